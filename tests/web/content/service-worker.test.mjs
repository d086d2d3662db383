// web/sw.template.js, the service worker, with an in-memory Cache Storage and a network the
// test controls (support/sw-harness.mjs).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { MENU, fixtureFiles, fixtureManifest, shortHash } from './support/fixture-site.mjs';
import { MemoryCacheStorage, Network, SCOPE, startWorker } from './support/sw-harness.mjs';

const SHELL = {
  'index.html': '<!doctype html><title>Wardrobe Town</title>',
  'app.js': 'app();',
  'content.js': 'content();',
  'page.css': 'body {}',
  'wardrobe-town.js': 'game glue',
  'wardrobe-town.wasm': 'wasm bytes',
  'manifest.webmanifest': '{"name": "Wardrobe Town"}',
  'icons/icon-192.png': 'icon',
};

// A site of build `build`: `changes` replaces files (shell or content) by path.
function makeSite(build, changes = {}) {
  const files = fixtureFiles();
  const shell = { ...SHELL };
  for (const [p, text] of Object.entries(changes)) {
    if (p in shell) shell[p] = text;
    else files[p] = Buffer.from(text);
  }
  const shellEntries = {};
  for (const [p, text] of Object.entries(shell))
    shellEntries[p] = { size: Buffer.byteLength(text), hash: shortHash(Buffer.from(text)) };
  const manifest = fixtureManifest(files, { build, shell: shellEntries });
  const site = { 'content-manifest.json': { body: JSON.stringify(manifest), type: 'application/json' } };
  for (const [p, text] of Object.entries(shell))
    site[p] = { body: text, etag: `${build}-${shortHash(Buffer.from(text))}` };
  for (const [p, bytes] of Object.entries(files)) site[`content/${p}`] = { body: bytes };
  return { manifest, site, files };
}

const contentRel = (m, p) => `content/${p}?v=${m.files[p].hash}`;
const url = (rel) => new URL(rel, SCOPE).href;

async function installed(build = 'b1', { caches = new MemoryCacheStorage(), site = makeSite(build) } = {}) {
  const network = new Network(site.site);
  const worker = startWorker({ build, caches, network });
  await worker.install();
  await worker.activate();
  return { worker, caches, network, ...site };
}

const text = async (r) => Buffer.from(await r.arrayBuffer()).toString();

describe('install and activate', () => {
  test('keeps the shell, the manifest and the menu set, not the rest; only answers of 200', async () => {
    const caches = new MemoryCacheStorage();
    const { manifest, site } = makeSite('b1');
    const worker = startWorker({ build: 'b1', caches, network: new Network(site) });
    await worker.install();
    const kept = caches.all();
    assert.ok(
      kept.every((e) => e.name === 'wardrobe-town-b1' && e.status === 200),
      JSON.stringify(kept),
    );
    const urls = new Set(kept.map((e) => e.url));
    for (const p of Object.keys(SHELL)) assert.ok(urls.has(url(p)), p);
    assert.ok(urls.has(url('content-manifest.json')));
    for (const p of MENU) assert.ok(urls.has(url(contentRel(manifest, p))), p);
    for (const p of manifest.sets.game) assert.ok(!urls.has(url(contentRel(manifest, p))), p);
  });

  test('once kept it takes over: deletes the caches of other builds, leaves other caches, claims the pages', async () => {
    const caches = new MemoryCacheStorage();
    await caches.open('wardrobe-town-old');
    await caches.open('someone-else');
    const { worker } = await installed('b1', { caches });
    assert.equal(worker.worker.skippedWaiting, 1);
    assert.equal(worker.worker.clients.claimed, 1);
    assert.deepEqual((await caches.keys()).sort(), ['someone-else', 'wardrobe-town-b1']);
    assert.equal(worker.warnings.length, 0, worker.warnings.join('\n'));
  });

  test('once active, it fetches the rest of the content in the background', async () => {
    const { worker, caches, manifest } = await installed();
    const { event } = await worker.request('index.html', { mode: 'navigate' });
    await event.settled();
    const urls = new Set(caches.all().map((e) => e.url));
    for (const p of Object.keys(manifest.files)) assert.ok(urls.has(url(contentRel(manifest, p))), p);
  });

  test('an install for another build than the site holds fails and keeps nothing', async () => {
    const caches = new MemoryCacheStorage();
    const worker = startWorker({ build: 'b9', caches, network: new Network(makeSite('b1').site) });
    await assert.rejects(worker.install(), /the site holds build b1, this worker is of build b9/);
    assert.equal(caches.all().length, 0);
    assert.equal(worker.worker.skippedWaiting, 0);
  });

  test('a shell file that is not the one of the build fails the install', async () => {
    const { site } = makeSite('b1');
    site['wardrobe-town.wasm'] = { body: 'a wasm of another build' };
    const worker = startWorker({ build: 'b1', caches: new MemoryCacheStorage(), network: new Network(site) });
    await assert.rejects(worker.install(), /wardrobe-town\.wasm is not the file of build b1/);
  });
});

describe('offline', () => {
  test('the page, the game and the menu come from the cache', async () => {
    const { worker, network, manifest, files } = await installed();
    network.offline = true;
    const page = (await worker.request('', { mode: 'navigate' })).response;
    assert.equal(await text(page), SHELL['index.html']);
    assert.equal(await text((await worker.request('wardrobe-town.wasm')).response), SHELL['wardrobe-town.wasm']);
    for (const p of MENU) {
      const r = (await worker.request(contentRel(manifest, p))).response;
      assert.equal(r.status, 200);
      assert.ok(Buffer.from(await r.arrayBuffer()).equals(files[p]), p);
    }
  });

  test('content not kept yet fails as the network does', async () => {
    const caches = new MemoryCacheStorage();
    const { site, manifest } = makeSite('b1');
    const network = new Network(site);
    const worker = startWorker({ build: 'b1', caches, network });
    await worker.install();
    network.offline = true;
    await worker.activate(); // its background fetch fails quietly
    await assert.rejects(worker.request(contentRel(manifest, manifest.sets.game[0])), /Failed to fetch/);
  });
});

describe('serving', () => {
  test('the page is asked of the network first: a new one is served and kept', async () => {
    const { worker, network } = await installed();
    network.site['index.html'] = { body: 'the new page', etag: 'new' };
    const first = await worker.request('', { mode: 'navigate' });
    assert.equal(await text(first.response), 'the new page');
    await first.event.settled();
    network.offline = true;
    const { response, event } = await worker.request('index.html', { mode: 'navigate' });
    await event.settled();
    assert.equal(await text(response), 'the new page');
  });

  test('an unchanged page comes back as 304 and is served from the cache', async () => {
    const { worker, network } = await installed();
    const before = network.fetched('app.js').length;
    const r = (await worker.request('app.js')).response;
    assert.equal(r.status, 200);
    assert.equal(await text(r), SHELL['app.js']);
    const asked = network.fetched('app.js').slice(before);
    assert.equal(asked.length, 1);
    assert.ok(asked[0].headers['If-None-Match'], 'no validator was sent');
  });

  for (const [status, served] of [
    [500, 'cached'],
    [503, 'cached'],
    [404, 'as it is'],
  ]) {
    test(`a page answered with ${status} is ${served === 'cached' ? 'served from the cache' : 'passed on'} and not kept`, async () => {
      const { worker, network, caches } = await installed();
      network.site['app.js'] = { body: 'trouble', status };
      const r = (await worker.request('app.js')).response;
      if (served === 'cached') assert.equal(await text(r), SHELL['app.js']);
      else assert.equal(r.status, status);
      assert.ok(caches.all().every((e) => e.status === 200));
      network.offline = true;
      assert.equal(await text((await worker.request('app.js')).response), SHELL['app.js']);
    });
  }

  test('a slow network loses to the cached page', async () => {
    const { worker, network } = await installed();
    network.hang.add('index.html');
    const started = Date.now();
    const r = (await worker.request('', { mode: 'navigate' })).response;
    assert.equal(await text(r), SHELL['index.html']);
    assert.ok(Date.now() - started < 10000);
  });

  test('kept content is served without the network', async () => {
    const { worker, network, manifest } = await installed();
    await (await worker.request('app.js')).event.settled(); // the background fetch of the rest
    const before = network.log.length;
    for (const p of MENU) assert.equal((await worker.request(contentRel(manifest, p))).response.status, 200);
    assert.equal(network.log.length, before);
  });

  test('content is kept only when its bytes match the hash in its address', async () => {
    const caches = new MemoryCacheStorage();
    const { site, manifest } = makeSite('b1');
    const network = new Network(site);
    const worker = startWorker({ build: 'b1', caches, network });
    await worker.install(); // not active: no background fetch
    const [good, wrong, missing] = manifest.sets.game;
    site[`content/${wrong}`] = { body: 'bytes of another build' };
    delete site[`content/${missing}`];
    assert.equal((await worker.request(contentRel(manifest, good))).response.status, 200);
    assert.equal((await worker.request(contentRel(manifest, wrong))).response.status, 200);
    assert.equal((await worker.request(contentRel(manifest, missing))).response.status, 404);
    const urls = new Set(caches.all().map((e) => e.url));
    assert.ok(urls.has(url(contentRel(manifest, good))));
    assert.ok(!urls.has(url(contentRel(manifest, wrong))));
    assert.ok(!urls.has(url(contentRel(manifest, missing))));
  });

  test('leaves alone what is not its business', async () => {
    const { worker } = await installed();
    for (const [rel, headers] of [
      ['sw.js', {}],
      ['sounds.wav', { range: 'bytes=0-99' }],
    ]) {
      assert.equal((await worker.request(rel, { headers })).response, null, rel);
    }
    assert.equal((await worker.request('https://elsewhere.test/x.js')).response, null);
  });
});

describe('a new build', () => {
  test('keeps what did not change from the old cache, fetches the rest, then drops the old cache', async () => {
    const first = await installed('b1');
    const changes = { 'wardrobe-town.wasm': 'new wasm bytes', 'sprites/ui/title.png': 'a new title' };
    const next = makeSite('b2', changes);
    const network = new Network(next.site);
    const worker = startWorker({ build: 'b2', caches: first.caches, network });
    await worker.install();
    const fetched = network.log.map((l) => new URL(l.url).pathname.slice(1)).sort();
    assert.deepEqual(fetched, ['content-manifest.json', 'content/sprites/ui/title.png', 'wardrobe-town.wasm']);
    assert.deepEqual((await first.caches.keys()).sort(), ['wardrobe-town-b1', 'wardrobe-town-b2']);
    await worker.activate();
    assert.deepEqual(await first.caches.keys(), ['wardrobe-town-b2']);
    network.offline = true;
    assert.equal(await text((await worker.request('wardrobe-town.wasm')).response), 'new wasm bytes');
    assert.equal(
      await text((await worker.request(contentRel(next.manifest, 'sprites/ui/title.png'))).response),
      'a new title',
    );
  });
});
