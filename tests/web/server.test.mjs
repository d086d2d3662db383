// The static server (tools/web/serve.mjs) on a small fixture folder: types, refusals of every
// way out of the folder, no listings, gzip, revalidation and the isolation headers.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { check, test } from './lib/harness.mjs';
import { runServer, startServer } from './lib/server.mjs';

// A site folder with one file of each kind, a folder without an index, links that stay inside and
// links that lead out, and secrets beside it: one in the parent folder, one in a sibling folder
// whose name starts with the site's (a check by name prefix alone would let it through).
function fixture(t) {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'wt-serve-'));
  t.defer(() => fs.rmSync(top, { recursive: true, force: true }));
  const site = path.join(top, 'site');
  const files = {
    'index.html': '<!doctype html><title>fixture</title>',
    'app.js': `console.log(${JSON.stringify('x'.repeat(4000))});`,
    'game.wasm': Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(5000, 7)]),
    'data.json': JSON.stringify({ list: Array.from({ length: 300 }, (_, i) => i) }),
    'manifest.webmanifest': '{"name": "fixture"}',
    'icon.png': Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 1, 2, 3]),
    'sound.wav': Buffer.from('RIFF....WAVE'),
    'font.ttf': Buffer.from([0, 1, 0, 0, 9, 9]),
    'sub/notes.txt': 'listed nowhere',
    'docs/index.html': '<p>docs</p>',
  };
  for (const [name, body] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
    fs.writeFileSync(path.join(site, name), body);
  }
  fs.writeFileSync(path.join(top, 'secret.txt'), 'SECRET-PARENT');
  fs.mkdirSync(path.join(top, 'site-evil'));
  fs.writeFileSync(path.join(top, 'site-evil', 'secret.txt'), 'SECRET-SIBLING');
  fs.symlinkSync(path.join(site, 'app.js'), path.join(site, 'inlink.js'));
  fs.symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'outlink.txt'));
  fs.symlinkSync(top, path.join(site, 'outdir'));
  fs.symlinkSync(path.join(top, 'site-evil', 'secret.txt'), path.join(site, 'sibling.txt'));
  return { site, files };
}

// One raw request: the path goes out exactly as written (no client-side clean-up of "..").
function request(port, p, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: p, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () =>
        resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }),
      );
    });
    req.on('error', reject);
    req.end();
  });
}

test('server: types, refusals and no listings', async (t) => {
  const { site, files } = fixture(t);
  const { port } = await startServer(t, [site]);
  const cases = [
    // [path, status, content type or null, file served]
    ['/', 200, 'text/html', 'index.html'],
    ['/index.html', 200, 'text/html', 'index.html'],
    ['/app.js', 200, 'text/javascript', 'app.js'],
    ['/app.js?v=3', 200, 'text/javascript', 'app.js'],
    ['/game.wasm', 200, 'application/wasm', 'game.wasm'],
    ['/data.json', 200, 'application/json', 'data.json'],
    ['/manifest.webmanifest', 200, 'application/manifest+json', 'manifest.webmanifest'],
    ['/icon.png', 200, 'image/png', 'icon.png'],
    ['/sound.wav', 200, 'audio/wav', 'sound.wav'],
    ['/font.ttf', 200, 'font/ttf', 'font.ttf'],
    ['/docs/', 200, 'text/html', 'docs/index.html'],
    ['/inlink.js', 200, 'text/javascript', 'app.js'],
    ['/sub/notes.txt', 200, 'text/plain', 'sub/notes.txt'],
    ['/sub/', 404, null, null],
    ['/sub', 301, null, null],
    ['//sub', 301, null, null],
    ['/missing.js', 404, null, null],
    ['/../secret.txt', 403, null, null],
    ['/%2e%2e/secret.txt', 403, null, null],
    ['/%2E%2E%2Fsecret.txt', 403, null, null],
    ['/sub/..%2f..%2fsecret.txt', 403, null, null],
    ['/sub/../../secret.txt', 403, null, null],
    ['/../site-evil/secret.txt', 403, null, null],
    ['/%2e%2e/site-evil/secret.txt', 403, null, null],
    ['/..%5csecret.txt', 400, null, null],
    ['/outlink.txt', 403, null, null],
    ['/outdir/secret.txt', 403, null, null],
    ['/outdir/', 403, null, null],
    ['/sibling.txt', 403, null, null],
    ['/%zz', 400, null, null],
    ['/app.js%00.png', 400, null, null],
  ];
  const wrong = [];
  for (const [p, status, type, file] of cases) {
    const r = await request(port, p);
    const body = r.body.toString('latin1');
    if (r.status !== status) wrong.push(`${p}: ${r.status}, expected ${status}`);
    if (type && !String(r.headers['content-type']).startsWith(type))
      wrong.push(`${p}: type ${r.headers['content-type']}, expected ${type}`);
    if (file && !r.body.equals(Buffer.from(files[file]))) wrong.push(`${p}: not the content of ${file}`);
    if (r.headers['cache-control'] !== 'no-cache')
      wrong.push(`${p}: Cache-Control ${r.headers['cache-control']}`);
    if (body.includes('SECRET')) wrong.push(`${p}: a file outside the folder was served`);
    if (body.includes('notes.txt')) wrong.push(`${p}: a folder was listed`);
    if (r.status === 301 && r.headers.location !== '/sub/')
      wrong.push(`${p}: Location ${r.headers.location}`);
  }
  check(!wrong.length, wrong.join('; '));
  t.log(`${cases.length} paths answered as expected`);
});

test('server: gzip, HEAD, revalidation, methods', async (t) => {
  const { site, files } = fixture(t);
  const { port } = await startServer(t, [site]);
  const wrong = [];
  // [file, accepted encodings, gzipped]
  const encodings = [
    ['game.wasm', 'gzip, deflate, br', true],
    ['app.js', 'gzip', true],
    ['data.json', 'br;q=1, gzip;q=0.5', true],
    ['data.json', 'gzip;q=0', false],
    ['data.json', '', false],
    ['data.json', 'br', false],
    ['data.json', 'deflate, gzip;q=0', false],
    ['icon.png', 'gzip', false],
    ['sound.wav', 'gzip', false],
  ];
  for (const [file, accept, gzipped] of encodings) {
    const r = await request(port, `/${file}`, { headers: accept ? { 'Accept-Encoding': accept } : {} });
    const zipped = r.headers['content-encoding'] === 'gzip';
    if (zipped !== gzipped) wrong.push(`${file} with "${accept}": gzip ${zipped}, expected ${gzipped}`);
    const body = zipped ? zlib.gunzipSync(r.body) : r.body;
    if (!body.equals(Buffer.from(files[file]))) wrong.push(`${file} with "${accept}": wrong content`);
    if (Number(r.headers['content-length']) !== r.body.length) wrong.push(`${file}: Content-Length is wrong`);
  }
  const head = await request(port, '/app.js', { method: 'HEAD' });
  if (head.status !== 200 || head.body.length !== 0)
    wrong.push(`HEAD: ${head.status} with ${head.body.length} bytes`);
  if (Number(head.headers['content-length']) !== Buffer.from(files['app.js']).length)
    wrong.push('HEAD: Content-Length is not the file size');
  for (const accept of ['', 'gzip']) {
    const headers = accept ? { 'Accept-Encoding': accept } : {};
    const first = await request(port, '/game.wasm', { headers });
    const again = await request(port, '/game.wasm', {
      headers: { ...headers, 'If-None-Match': first.headers.etag },
    });
    if (again.status !== 304 || again.body.length) wrong.push(`revalidation ("${accept}"): ${again.status}`);
  }
  // A changed file has a new tag: an old tag gets the new content.
  const before = await request(port, '/data.json');
  fs.writeFileSync(path.join(site, 'data.json'), '{"changed": true, "size": "different"}');
  const after = await request(port, '/data.json', { headers: { 'If-None-Match': before.headers.etag } });
  if (after.status !== 200 || !after.body.toString().includes('changed'))
    wrong.push('a changed file came back as 304');
  const post = await request(port, '/index.html', { method: 'POST' });
  if (post.status !== 405) wrong.push(`POST: ${post.status}, expected 405`);
  check(!wrong.length, wrong.join('; '));
});

test('server: isolation headers only with --isolate; port from PORT; refusals', async (t) => {
  const { site } = fixture(t);
  const wrong = [];
  const plain = await startServer(t, [site]);
  const isolated = await startServer(t, [site, '--isolate']);
  for (const [server, on] of [
    [plain, false],
    [isolated, true],
  ]) {
    for (const p of ['/', '/game.wasm', '/missing']) {
      const r = await request(server.port, p);
      const coop = r.headers['cross-origin-opener-policy'];
      const coep = r.headers['cross-origin-embedder-policy'];
      const ok = on ? coop === 'same-origin' && coep === 'require-corp' : !coop && !coep;
      if (!ok) wrong.push(`${on ? '--isolate' : 'plain'} ${p}: COOP ${coop}, COEP ${coep}`);
    }
  }
  // PORT chooses the port when --port is not given (0: any free one).
  const fromEnv = await startServer(t, [site], { env: { PORT: '0' }, freePort: false });
  if ((await request(fromEnv.port, '/')).status !== 200)
    wrong.push('the server started from PORT does not answer');
  // A port in use, a missing folder, a file for a folder, no folder at all, a bad port.
  const refusals = [
    [[site, '--port', String(plain.port)], 1, /cannot listen/],
    [[path.join(site, 'none')], 1, /is not a folder/],
    [[path.join(site, 'app.js')], 1, /is not a folder/],
    [[], 2, /no folder/],
    [[site, '--port', 'http'], 2, /bad port/],
    [[site, '--port', '70000'], 2, /bad port/],
    [[site, '--bogus'], 2, /unknown option/],
  ];
  for (const [args, code, message] of refusals) {
    const r = await runServer(args);
    if (r.code !== code || !message.test(r.err))
      wrong.push(`${args.join(' ')}: exit ${r.code}, "${r.err.trim()}"`);
  }
  check(!wrong.length, wrong.join('; '));
});
