// web/content.js, the page's content loader, against a local server.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  MENU,
  fixtureFiles,
  fixtureManifest,
  loadContentScript,
  memoryFS,
  siteRoutes,
  startServer,
} from './support/fixture-site.mjs';

const files = fixtureFiles();
const manifest = fixtureManifest(files);
const WardrobeContent = loadContentScript();

async function withSite(routes, fn) {
  const server = await startServer(routes);
  try {
    return await fn(server);
  } finally {
    await server.close();
  }
}

function setBytes(set) {
  return manifest.sets[set].reduce((n, p) => n + files[p].length, 0);
}

describe('fetching sets', () => {
  let server;
  before(async () => {
    server = await startServer(siteRoutes(files, manifest));
  });
  after(() => server.close());

  test('writes each file of the set under /content, asked for by its hash, and nothing of the other set', async () => {
    const loader = await WardrobeContent.open(`${server.url}content-manifest.json`);
    assert.equal(loader.build, manifest.build);
    const fs = memoryFS();
    const seen = [];
    await loader.fetchSet('menu', fs, (done, total) => seen.push([done, total]));
    assert.deepEqual([...fs.files.keys()].sort(), MENU.map((p) => `/content/${p}`).sort());
    for (const p of MENU) assert.ok(fs.files.get(`/content/${p}`).equals(files[p]), p);
    for (const p of MENU) assert.ok(server.requests.includes(`/content/${p}?v=${manifest.files[p].hash}`), p);
    assert.equal(loader.hasSet('menu'), true);
    assert.equal(loader.hasSet('game'), false);

    // Progress: of the whole set, never going back, in more steps than files (the large one
    // reports as it comes), ending complete.
    const total = setBytes('menu');
    assert.ok(seen.every(([, t]) => t === total));
    assert.ok(
      seen.every(([d], i) => i === 0 || d >= seen[i - 1][0]),
      JSON.stringify(seen),
    );
    assert.ok(seen.length > MENU.length + 1);
    assert.deepEqual(seen.at(-1), [total, total]);
  });

  test('a set fetched once is not fetched again; the next set fetches only its own files', async () => {
    const loader = await WardrobeContent.open(`${server.url}content-manifest.json`);
    const fs = memoryFS();
    await loader.fetchSet('menu', fs);
    const before = server.contentRequests().length;
    let last = null;
    await loader.fetchSet('menu', fs, (d, t) => (last = [d, t]));
    assert.equal(server.contentRequests().length, before);
    assert.deepEqual(last, [setBytes('menu'), setBytes('menu')]);
    await loader.fetchSet('game', fs);
    assert.equal(server.contentRequests().length - before, manifest.sets.game.length);
    assert.equal(fs.files.size, Object.keys(files).length);
  });

  test('two sets asked for at once share files they both name', async () => {
    const shared = { ...manifest, sets: { a: manifest.sets.game, b: manifest.sets.game.slice(2) } };
    await withSite(siteRoutes(files, shared), async (s) => {
      const loader = await WardrobeContent.open(`${s.url}content-manifest.json`);
      const fs = memoryFS();
      await Promise.all([loader.fetchSet('a', fs), loader.fetchSet('b', fs)]);
      assert.equal(s.contentRequests().length, manifest.sets.game.length);
      assert.ok(loader.hasSet('a') && loader.hasSet('b'));
    });
  });

  test('at most six files are asked for at once', async () => {
    server.delayMs = 30;
    server.maxInFlight = 0;
    try {
      const loader = await WardrobeContent.open(`${server.url}content-manifest.json`);
      await loader.fetchSet('game', memoryFS());
      assert.ok(server.maxInFlight <= 6, `${server.maxInFlight} at once`);
      assert.ok(server.maxInFlight >= 2, 'the files were fetched one at a time');
    } finally {
      server.delayMs = 0;
    }
  });

  test('an unknown set is refused', async () => {
    const loader = await WardrobeContent.open(`${server.url}content-manifest.json`);
    await assert.rejects(loader.fetchSet('credits', memoryFS()), /no content set "credits"/);
  });
});

describe('failures', () => {
  test('a file that fails twice is tried again and arrives', async () => {
    const routes = siteRoutes(files, manifest);
    let failures = 2;
    const real = routes['content/sprites/ui/title.png'];
    routes['content/sprites/ui/title.png'] = (req, res) => {
      if (failures-- > 0) {
        res.writeHead(503);
        return res.end();
      }
      res.writeHead(200);
      res.end(real);
    };
    await withSite(routes, async (s) => {
      const loader = await WardrobeContent.open(`${s.url}content-manifest.json`);
      const fs = memoryFS();
      await loader.fetchSet('menu', fs);
      assert.ok(fs.files.get('/content/sprites/ui/title.png').equals(real));
    });
  });

  test('a file that keeps failing rejects the set naming it; a later call fetches only what is missing', async () => {
    const routes = siteRoutes(files, manifest);
    const real = routes['content/sprites/ui/title.png'];
    delete routes['content/sprites/ui/title.png'];
    await withSite(routes, async (s) => {
      const loader = await WardrobeContent.open(`${s.url}content-manifest.json`);
      const fs = memoryFS();
      await assert.rejects(loader.fetchSet('menu', fs), /content\/sprites\/ui\/title\.png after 3 tries \(HTTP 404\)/);
      assert.equal(loader.hasSet('menu'), false);
      assert.equal(s.requests.filter((r) => r.startsWith('/content/sprites/ui/title.png')).length, 3);
      assert.ok(!fs.files.has('/content/sprites/ui/title.png'));

      s.routes['content/sprites/ui/title.png'] = real; // the connection is back
      const before = s.contentRequests().length;
      await loader.fetchSet('menu', fs);
      assert.deepEqual(s.contentRequests().slice(before), [
        `/content/sprites/ui/title.png?v=${manifest.files['sprites/ui/title.png'].hash}`,
      ]);
      assert.ok(loader.hasSet('menu'));
    });
  });

  // A server that answers every unknown address with its page, or a cache holding another build's
  // file, gives a 200 with the wrong bytes: never written.
  for (const [name, wrong, reason] of [
    ['other bytes of the same size', Buffer.from('TITLE PICTURE'), /not of this build/],
    ['a page instead of the file', Buffer.from('<!doctype html><title>Wardrobe Town</title>'), /bytes instead of 13/],
  ]) {
    test(`${name} is refused`, async () => {
      const routes = siteRoutes(files, manifest);
      routes['content/sprites/ui/title.png'] = wrong;
      await withSite(routes, async (s) => {
        const loader = await WardrobeContent.open(`${s.url}content-manifest.json`);
        const fs = memoryFS();
        await assert.rejects(loader.fetchSet('menu', fs), reason);
        assert.ok(!fs.files.has('/content/sprites/ui/title.png'));
      });
    });
  }

  test('a file system that cannot take a file rejects the set', async () => {
    await withSite(siteRoutes(files, manifest), async (s) => {
      const loader = await WardrobeContent.open(`${s.url}content-manifest.json`);
      const fs = memoryFS();
      fs.writeFile = () => {
        throw Object.assign(new Error('FS error'), { code: 'ENOSPC' });
      };
      await assert.rejects(loader.fetchSet('menu', fs), /could not write \/content\/.*FS error/);
    });
  });

  test('a manifest that cannot be fetched rejects open after three tries', async () => {
    await withSite({}, async (s) => {
      await assert.rejects(
        WardrobeContent.open(`${s.url}content-manifest.json`),
        /content-manifest\.json after 3 tries \(HTTP 404\)/,
      );
      assert.equal(s.requests.length, 3);
    });
  });

  const bad = (change) => {
    const m = structuredClone(manifest);
    change(m);
    return m;
  };
  for (const [name, m, reason] of [
    [
      'a path out of the content folder',
      bad((m) => (m.files['../data/settings.sqlite3'] = m.files['scenes/menu.json'])),
      /unsafe path "\.\.\/data/,
    ],
    [
      'an absolute path',
      bad((m) => (m.files['/etc/passwd'] = m.files['scenes/menu.json'])),
      /unsafe path "\/etc\/passwd"/,
    ],
    ['an empty part of a path', bad((m) => (m.files['sprites//x.png'] = m.files['scenes/menu.json'])), /unsafe path/],
    [
      'a set naming a file not listed',
      bad((m) => m.sets.menu.push('sprites/ui/missing.png')),
      /names "sprites\/ui\/missing\.png"/,
    ],
    [
      'a hash that is not one',
      bad((m) => (m.files['scenes/menu.json'].hash = '../../x')),
      /bad entry for "scenes\/menu\.json"/,
    ],
    ['no build', bad((m) => delete m.build), /names no build/],
  ]) {
    test(`a manifest with ${name} is refused`, async () => {
      await withSite({ 'content-manifest.json': Buffer.from(JSON.stringify(m)) }, async (s) => {
        await assert.rejects(WardrobeContent.open(`${s.url}content-manifest.json`), reason);
      });
    });
  }
});
