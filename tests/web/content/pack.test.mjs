// tools/web/pack-content.mjs on the real content of a native build (WT_NATIVE_BUILD, else
// build/): the site's content matches its manifest, the menu set alone runs the menu through all
// of its panels and draws it as the original art does, and every packed picture decodes in the
// game's own decoder (the recompressed ones to the very same pixels).
// Processed art is kept in WT_PACK_CACHE (else build-web/pack-cache, the web build's own), so a
// run after the web build packs in seconds.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';

import { artRecipe, inPool, pngSize } from '../../../tools/web/pack/art.mjs';
import { buildHash, describeFile } from '../../../tools/web/pack/hashing.mjs';
import { scratchRunArgs } from '../../../tools/web/pack/headless-run.mjs';
import { MENU_PANELS_SCRIPT } from '../../../tools/web/pack/scene-trace.mjs';
import { repoRoot } from './support/fixture-site.mjs';

const run = promisify(execFile);
const native = path.resolve(process.env.WT_NATIVE_BUILD || path.join(repoRoot, 'build'));
const game = path.join(native, 'app', 'wardrobe-town');
const pixels = path.join(native, 'tests', 'e2e', 'e2e_pixels');
const cache = path.resolve(process.env.WT_PACK_CACHE || path.join(repoRoot, 'build-web', 'pack-cache'));

let work;
let site;
let manifest;

before(async () => {
  for (const f of [game, pixels, path.join(native, 'content', 'scenes', 'menu.json')]) {
    assert.ok(fs.existsSync(f), `${f} is missing: build the native game first (or set WT_NATIVE_BUILD)`);
  }
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'wt-pack-test-'));
  site = path.join(work, 'site');
  fs.mkdirSync(site);
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>Wardrobe Town</title>');
  fs.writeFileSync(path.join(site, 'wardrobe-town.wasm'), 'not a real game');
  await run(
    process.execPath,
    [
      path.join(repoRoot, 'tools', 'web', 'pack-content.mjs'),
      '--native-build',
      native,
      '--site',
      site,
      '--cache',
      cache,
    ],
    { maxBuffer: 16 * 1024 * 1024 },
  );
  manifest = JSON.parse(fs.readFileSync(path.join(site, 'content-manifest.json'), 'utf8'));
});

after(() => work && fs.rmSync(work, { recursive: true, force: true }));

// Runs the native game headless on `content`; resolves with its log lines, rejects on a
// failure exit.
async function runGame(content, args) {
  const dirs = fs.mkdtempSync(path.join(work, 'run-'));
  const log = path.join(dirs, 'game.log');
  try {
    await run(
      game,
      [...scratchRunArgs(dirs), '--seed', '1', ...args],
      {
        env: { ...process.env, WT_CONTENT_DIR: content },
        maxBuffer: 64 * 1024 * 1024,
        timeout: 120000,
      },
    );
  } catch (e) {
    const tail = fs.existsSync(log) ? fs.readFileSync(log, 'utf8').split('\n').slice(-10).join('\n') : '';
    throw new Error(`the game failed (${e.code ?? e.signal}) on ${content}:\n${tail}`);
  }
  return fs.readFileSync(log, 'utf8').split('\n');
}

// Lines that say the game missed a file ("Resources: no sprite at ...", "AudioClip: no sound
// at ...") or met other trouble (warnings and errors).
const troubles = (lines) => lines.filter((l) => /: no [a-z ]+ at "|^\[(E|W)\]/.test(l));

describe('the packed site', () => {
  test('every content file is listed with its size and hash, in exactly one set', async () => {
    const onDisk = [];
    const walk = (dir, prefix) => {
      for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
        const rel = prefix ? `${prefix}/${e.name}` : e.name;
        if (e.isDirectory()) walk(path.join(dir, e.name), rel);
        else onDisk.push(rel);
      }
    };
    walk(path.join(site, 'content'), '');
    assert.deepEqual(onDisk.sort(), Object.keys(manifest.files).sort());
    for (const [f, e] of Object.entries(manifest.files))
      assert.deepEqual(await describeFile(path.join(site, 'content', f)), e, f);
    const listed = [...manifest.sets.menu, ...manifest.sets.game];
    assert.equal(new Set(listed).size, listed.length, 'a file is in both sets');
    assert.deepEqual([...listed].sort(), Object.keys(manifest.files).sort());
    assert.ok(manifest.sets.menu.includes('fonts/Quicksand-Bold.ttf'));
    assert.ok(!Object.keys(manifest.files).some((f) => f.startsWith('CMakeFiles/') || f.endsWith('.cmake')));
  });

  test('the build hash covers the content and the shell, and the service worker names it', async () => {
    for (const [f, e] of Object.entries(manifest.shell)) assert.deepEqual(await describeFile(path.join(site, f)), e, f);
    for (const f of ['index.html', 'wardrobe-town.wasm', 'content.js', 'manifest.webmanifest', 'icons/icon-192.png']) {
      assert.ok(manifest.shell[f], `${f} is not in the shell`);
    }
    const entries = [
      ...Object.entries(manifest.files).map(([f, e]) => [`content/${f}`, e]),
      ...Object.entries(manifest.shell),
    ];
    assert.equal(manifest.build, buildHash(entries));
    const sw = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
    assert.ok(sw.includes(`const BUILD = ${JSON.stringify(manifest.build)};`));
    assert.ok(!sw.includes('__WT_BUILD__'));
  });

  test('the web app manifest names icons of its sizes', () => {
    const app = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
    assert.equal(app.name, 'Wardrobe Town');
    assert.equal(app.display, 'standalone');
    assert.equal(app.orientation, 'portrait');
    for (const icon of app.icons) {
      const size = pngSize(fs.readFileSync(path.join(site, icon.src)));
      assert.equal(`${size.width}x${size.height}`, icon.sizes, icon.src);
    }
  });
});

describe('the menu set', () => {
  let menuOnly;
  before(() => {
    menuOnly = path.join(work, 'menu-only');
    for (const f of manifest.sets.menu) {
      fs.mkdirSync(path.join(menuOnly, path.dirname(f)), { recursive: true });
      fs.symlinkSync(path.join(site, 'content', f), path.join(menuOnly, f));
    }
  });

  test('alone, runs the menu through all of its panels with no file missing', async () => {
    const lines = await runGame(menuOnly, ['--scene', '0', '--script', MENU_PANELS_SCRIPT, '--frames', '3000']);
    assert.deepEqual(troubles(lines), []);
  });

  test('draws the menu as the original art does, to within what nobody sees', async () => {
    const script = path.join(work, 'shot.script');
    const shot = (name) => path.join(work, `${name}.png`);
    for (const [name, content] of [
      ['packed', menuOnly],
      ['original', path.join(native, 'content')],
    ]) {
      fs.writeFileSync(script, `wait-seconds 1\nscreenshot ${shot(name)}\nquit\n`);
      await runGame(content, ['--scene', '0', '--window', '1080x1920', '--script', script, '--frames', '600']);
    }
    // Quantised art moves the anti-aliased edges by a few levels; a change anyone could see
    // moves whole areas, or edges by much more. Art drawn at under half its size is averaged
    // from its half-size copy, where a palette's step can land on a single pixel of a small
    // detail (an eye's highlight): a few such pixels in a frame are not a visible change.
    const differing = (levels) =>
      run(pixels, ['same', shot('packed'), shot('original'), String(levels)]).then(
        () => 0,
        (e) => Number(/^(\d+) of/.exec(e.stdout)?.[1]),
      );
    const far = await differing(32);
    assert.ok(far < 1920 * 1080 * 0.0001, `${far} pixels differ by more than 32 levels`);
    // The girl chooser's eight dolls drawn at a third of their size are mostly such details.
    const off = await differing(4);
    assert.ok(off < 1920 * 1080 * 0.005, `${off} pixels differ by more than 4 levels`);
  });
});

describe('the packed art', () => {
  test('every picture decodes in the game to its size; the recompressed ones to the same pixels', async () => {
    const pngs = Object.keys(manifest.files).filter((f) => f.endsWith('.png'));
    const failures = [];
    await inPool(pngs, Math.min(8, os.availableParallelism()), async (f) => {
      const packed = path.join(site, 'content', f);
      const original = path.join(native, 'content', f);
      try {
        const [a, b] = await Promise.all([run(pixels, ['size', packed]), run(pixels, ['size', original])]);
        if (a.stdout.trim() !== b.stdout.trim())
          failures.push(`${f}: ${a.stdout.trim()} instead of ${b.stdout.trim()}`);
        if (artRecipe(f) === 'lossless') await run(pixels, ['same', packed, original, '0']);
      } catch (e) {
        failures.push(`${f}: ${(e.stdout || e.message).trim()}`);
      }
    });
    assert.deepEqual(failures, []);
    assert.ok(
      pngs.some((f) => artRecipe(f) === 'lossless'),
      'no picture was recompressed without loss',
    );
  });

  test('the game scene loads on the packed content with no file missing', async () => {
    const lines = await runGame(path.join(site, 'content'), ['--scene', '1', '--frames', '60']);
    assert.ok(lines.some((l) => l.includes('Scene 1 loaded')));
    assert.deepEqual(troubles(lines), []);
  });
});
