#!/usr/bin/env node
// A small static file server for the web build of the game, in plain Node (no packages):
//   node tools/web/serve.mjs FOLDER [--port N] [--isolate]
// It serves FOLDER on localhost (port N, else $PORT, else 8000; 0 takes a free port) and prints
// "Serving FOLDER on http://localhost:N/" once it listens.
//
// - Only files inside FOLDER are served: a request naming a place outside it (with "..", in any
//   encoding, or through a symbolic link that leads out) is refused, and so is a folder without an
//   index.html (no listings).
// - Every answer says "Cache-Control: no-cache", so the page's service worker, not the browser's
//   HTTP cache, decides what is kept; ETags let a revalidation come back as 304.
// - .wasm, .js and .json files (and the other text files) are gzipped for a client that accepts it.
// - --isolate adds the headers of cross-origin isolation (COOP/COEP), which a threaded build needs.
import fs from 'node:fs';
import fsp from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.map': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.wav': 'audio/wav',
  '.ogg': 'audio/ogg',
  '.mp3': 'audio/mpeg',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};
const GZIPPED = new Set([
  '.wasm',
  '.js',
  '.mjs',
  '.json',
  '.map',
  '.webmanifest',
  '.html',
  '.css',
  '.svg',
  '.txt',
]);
const MAX_GZIP_CACHE = 256 * 1024 * 1024; // bytes of compressed files kept in memory

function usage(message) {
  if (message) process.stderr.write(`serve.mjs: ${message}\n`);
  process.stderr.write('usage: node tools/web/serve.mjs FOLDER [--port N] [--isolate]\n');
  process.exit(2);
}

function parseArgs(argv) {
  const options = { dir: null, port: process.env.PORT ?? '8000', isolate: false };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--isolate') options.isolate = true;
    else if (a === '--port') options.port = argv[++i];
    else if (a.startsWith('--port=')) options.port = a.slice('--port='.length);
    else if (a === '-h' || a === '--help') usage();
    else if (a.startsWith('-')) usage(`unknown option ${a}`);
    else if (options.dir === null) options.dir = a;
    else usage(`one folder only (got ${options.dir} and ${a})`);
  }
  if (options.dir === null) usage('no folder given');
  if (!/^\d{1,5}$/.test(String(options.port)) || Number(options.port) > 65535)
    usage(`bad port '${options.port}'`);
  options.port = Number(options.port);
  return options;
}

// Gzipped copies of files, kept while the file's size and time stay the same.
class GzipCache {
  constructor() {
    this.entries = new Map();
    this.bytes = 0;
  }

  async get(file, stat) {
    const key = `${stat.size}:${stat.mtimeMs}`;
    const hit = this.entries.get(file);
    if (hit && hit.key === key) return hit.data;
    const data = zlib.gzipSync(await fsp.readFile(file), { level: 6 });
    if (hit) this.bytes -= hit.data.length;
    this.entries.set(file, { key, data });
    this.bytes += data.length;
    for (const [name, entry] of this.entries) {
      if (this.bytes <= MAX_GZIP_CACHE) break;
      this.entries.delete(name);
      this.bytes -= entry.data.length;
    }
    return data;
  }
}

function acceptsGzip(header) {
  if (!header) return false;
  for (const part of String(header).split(',')) {
    const [coding, ...params] = part.trim().toLowerCase().split(';');
    if (coding !== 'gzip' && coding !== '*') continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return !q || Number(q.slice(2)) > 0;
  }
  return false;
}

function inside(root, p) {
  return p === root || p.startsWith(root.endsWith(path.sep) ? root : root + path.sep);
}

export function createHandler(rootDir, { isolate = false } = {}) {
  const root = fs.realpathSync(path.resolve(rootDir));
  const gzip = new GzipCache();

  function send(res, status, text, extra = {}) {
    const body = Buffer.from(`${text}\n`);
    res.writeHead(status, {
      'Content-Type': 'text/plain; charset=utf-8',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
      ...extra,
    });
    res.end(res.req.method === 'HEAD' ? undefined : body);
  }

  // The file a request path names, or an HTTP status that refuses it.
  async function resolve(urlPath) {
    let decoded;
    try {
      decoded = decodeURIComponent(urlPath);
    } catch {
      return { status: 400 };
    }
    if (decoded.includes('\0') || decoded.includes('\\')) return { status: 400 };
    if (decoded.split('/').includes('..')) return { status: 403 };
    const wanted = path.join(root, path.normalize(`/${decoded}`));
    if (!inside(root, wanted)) return { status: 403 };
    let real;
    try {
      real = await fsp.realpath(wanted);
    } catch {
      return { status: 404 };
    }
    if (!inside(root, real)) return { status: 403 }; // a link that leads out of the folder
    let stat = await fsp.stat(real);
    if (stat.isDirectory()) {
      // One leading slash only: "//name/" would send the browser to another host.
      if (!decoded.endsWith('/')) return { redirect: `/${urlPath.replace(/^\/+/, '')}/` };
      try {
        real = await fsp.realpath(path.join(real, 'index.html'));
        if (!inside(root, real)) return { status: 403 };
        stat = await fsp.stat(real);
      } catch {
        return { status: 404 }; // no listing of a folder's files
      }
    }
    if (!stat.isFile()) return { status: 404 };
    return { file: real, stat };
  }

  return async function handle(req, res) {
    const extra = isolate
      ? {
          'Cross-Origin-Opener-Policy': 'same-origin',
          'Cross-Origin-Embedder-Policy': 'require-corp',
          'Cross-Origin-Resource-Policy': 'same-origin',
        }
      : {};
    try {
      if (req.method !== 'GET' && req.method !== 'HEAD') {
        send(res, 405, 'Method not allowed', { ...extra, Allow: 'GET, HEAD' });
        return;
      }
      const rawPath = String(req.url ?? '/').split(/[?#]/)[0];
      if (!rawPath.startsWith('/')) {
        send(res, 400, 'Bad request', extra);
        return;
      }
      const found = await resolve(rawPath);
      if (found.redirect) {
        send(res, 301, 'Moved', { ...extra, Location: found.redirect });
        return;
      }
      if (!found.file) {
        const words = { 400: 'Bad request', 403: 'Forbidden', 404: 'Not found' };
        send(res, found.status, words[found.status] ?? 'Error', extra);
        return;
      }
      const { file, stat } = found;
      const ext = path.extname(file).toLowerCase();
      const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
      const headers = {
        'Content-Type': TYPES[ext] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
        ETag: etag,
        'Last-Modified': stat.mtime.toUTCString(),
        ...extra,
      };
      const zipped = GZIPPED.has(ext);
      if (zipped) headers.Vary = 'Accept-Encoding';
      const useGzip = zipped && acceptsGzip(req.headers['accept-encoding']);
      const tag = useGzip ? `${etag.slice(0, -1)}-gz"` : etag;
      headers.ETag = tag;
      const match = req.headers['if-none-match'];
      if (match && match.split(',').some((t) => t.trim().replace(/^W\//, '') === tag)) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      if (useGzip) {
        const data = await gzip.get(file, stat);
        headers['Content-Encoding'] = 'gzip';
        headers['Content-Length'] = data.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : data);
        return;
      }
      headers['Content-Length'] = stat.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      const stream = fs.createReadStream(file);
      stream.on('error', (e) => {
        process.stderr.write(`serve.mjs: reading ${file} failed: ${e.message}\n`);
        res.destroy();
      });
      stream.pipe(res);
    } catch (e) {
      process.stderr.write(`serve.mjs: ${req.method} ${req.url}: ${e.message}\n`);
      if (!res.headersSent) send(res, 500, 'Internal error', extra);
      else res.destroy();
    }
  };
}

// Listens on the loopback addresses only (IPv4, and IPv6 where the machine has it), so that
// "localhost" reaches the server whichever address a client tries first.
export async function serve(dir, { port = 8000, isolate = false } = {}) {
  const handler = createHandler(dir, { isolate });
  const listen = (host, p) =>
    new Promise((resolvePromise, reject) => {
      const server = http.createServer(handler);
      server.once('error', reject);
      server.listen(p, host, () => {
        server.off('error', reject);
        resolvePromise(server);
      });
    });
  const v4 = await listen('127.0.0.1', port);
  const actual = v4.address().port;
  const servers = [v4];
  try {
    servers.push(await listen('::1', actual));
  } catch (e) {
    if (!['EADDRNOTAVAIL', 'EAFNOSUPPORT'].includes(e.code)) {
      v4.close();
      throw e;
    }
  }
  return {
    port: actual,
    // Stops listening and drops the open keep-alive connections too, so that a client finds the
    // server gone at once (a test of the page without a network).
    close: () =>
      Promise.all(
        servers.map(
          (s) =>
            new Promise((r) => {
              s.close(r);
              s.closeAllConnections();
            }),
        ),
      ),
  };
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  const dir = path.resolve(options.dir);
  let stat;
  try {
    stat = fs.statSync(dir);
  } catch {
    stat = null;
  }
  if (!stat || !stat.isDirectory()) {
    process.stderr.write(`serve.mjs: ${dir} is not a folder\n`);
    process.exit(1);
  }
  let server;
  try {
    server = await serve(dir, options);
  } catch (e) {
    process.stderr.write(`serve.mjs: cannot listen on port ${options.port}: ${e.message}\n`);
    process.exit(1);
  }
  process.stdout.write(`Serving ${dir} on http://localhost:${server.port}/\n`);
  const stop = () => server.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

// Run as a program (not imported by a test).
const invoked = process.argv[1] ? fs.realpathSync(path.resolve(process.argv[1])) : '';
if (invoked === fileURLToPath(import.meta.url)) await main();
