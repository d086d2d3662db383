// A small site for the loader's and the service worker's tests: a few content files, their
// manifest (as pack-content writes it) and a local server that can be told to fail.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..', '..');

export const shortHash = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16);

// Content files by path: menu files and game files, one of them large enough to come in chunks.
export function fixtureFiles() {
  const big = Buffer.alloc(300 * 1024);
  for (let i = 0; i < big.length; ++i) big[i] = (i * 7 + (i >> 9)) & 0xff;
  return {
    'scenes/menu.json': Buffer.from('{"objects": []}'),
    'sprites/ui/title.png': Buffer.from('title picture'),
    'sounds/Theme.wav': big,
    'scenes/game.json': Buffer.from('{"objects": [1]}'),
    'sprites/map/background.png': Buffer.from('map picture'),
    'sprites/stickers/hair/hair_3.png': Buffer.from('hair picture'),
    'sprites/stickers/hair/hair_4.png': Buffer.from('another hair picture'),
    'sprites/stickers/hair/hair_8.png': Buffer.from('a third hair picture'),
    'sprites/stickers/dress/dress_1.png': Buffer.from('dress picture'),
    'sprites/stickers/dress/dress_2.png': Buffer.from('another dress picture'),
    'sprites/stickers/shoes/shoes_1.png': Buffer.from('shoes picture'),
    'sprites/stickers/shoes/shoes_2.png': Buffer.from('more shoes'),
  };
}

export const MENU = ['scenes/menu.json', 'sprites/ui/title.png', 'sounds/Theme.wav'];

export function fixtureManifest(files, { build = 'b0000000000000001', shell = {} } = {}) {
  const described = {};
  for (const [p, bytes] of Object.entries(files)) described[p] = { size: bytes.length, hash: shortHash(bytes) };
  return {
    build,
    files: described,
    shell,
    sets: { menu: MENU, game: Object.keys(files).filter((p) => !MENU.includes(p)) },
  };
}

// Serves `routes` (path from the root -> Buffer, or a function (req, res) that answers itself) on
// 127.0.0.1. Records every request; `inFlight` / `maxInFlight` count the requests being answered.
export async function startServer(routes) {
  const server = {
    routes,
    requests: [],
    inFlight: 0,
    maxInFlight: 0,
    delayMs: 0,
  };
  const httpServer = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    server.requests.push(url.pathname + url.search);
    server.inFlight++;
    server.maxInFlight = Math.max(server.maxInFlight, server.inFlight);
    res.on('close', () => server.inFlight--);
    setTimeout(() => {
      const route = server.routes[decodeURIComponent(url.pathname.slice(1))];
      if (typeof route === 'function') return route(req, res, url);
      if (!route) {
        res.writeHead(404, { 'Content-Type': 'text/plain' });
        return res.end('not found');
      }
      res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': route.length });
      // Large files in several writes, so that they reach the page in chunks.
      for (let at = 0; at < route.length; at += 64 * 1024) res.write(route.subarray(at, at + 64 * 1024));
      res.end();
    }, server.delayMs);
  });
  await new Promise((resolve) => httpServer.listen(0, '127.0.0.1', resolve));
  server.url = `http://127.0.0.1:${httpServer.address().port}/`;
  server.close = () => new Promise((resolve) => httpServer.close(resolve));
  server.contentRequests = () => server.requests.filter((r) => r.startsWith('/content/'));
  return server;
}

// A site's routes: the manifest and every content file under content/.
export function siteRoutes(files, manifest) {
  const routes = { 'content-manifest.json': Buffer.from(JSON.stringify(manifest)) };
  for (const [p, bytes] of Object.entries(files)) routes[`content/${p}`] = bytes;
  return routes;
}

// web/content.js loaded as the page loads it, in a context of its own; returns WardrobeContent.
export function loadContentScript() {
  const source = fs.readFileSync(path.join(repoRoot, 'web', 'content.js'), 'utf8');
  const context = {
    fetch,
    URL,
    AbortController,
    setTimeout,
    clearTimeout,
    crypto: globalThis.crypto,
    console,
    Uint8Array,
  };
  context.window = context;
  vm.createContext(context);
  vm.runInContext(source, context, { filename: 'content.js' });
  return context.WardrobeContent;
}

// An in-memory stand-in for emscripten's FS, the two calls the loader makes.
export function memoryFS() {
  const fsMock = {
    files: new Map(),
    dirs: new Set(),
    mkdirTree(dir) {
      fsMock.dirs.add(dir);
    },
    writeFile(file, data) {
      const dir = file.substring(0, file.lastIndexOf('/'));
      if (!fsMock.dirs.has(dir)) throw new Error(`no folder ${dir}`);
      fsMock.files.set(file, Buffer.from(data));
    },
  };
  return fsMock;
}
