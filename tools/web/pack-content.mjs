#!/usr/bin/env node
// Packs the game's content for the web site (plain Node, no packages):
//   node tools/web/pack-content.mjs --native-build build --site build-web/site [options]
// Run it once the site holds the page and the game's wasm: it writes, into the site,
//   content/                 the content files the game reads, the art made smaller (pack/art.mjs),
//                            and fonts/Quicksand-Bold.ttf
//   content-manifest.json    {"build", "files": {path: {size, hash}}, "shell": {...},
//                             "sets": {"menu": [...], "game": [...]}}
//   icons/icon-192.png, icons/icon-512.png, manifest.webmanifest, content.js, sw.js
// The "menu" set is every file the menu scene reads (found by tracing the native game through
// all of the menu's panels, pack/scene-trace.mjs), the "game" set the rest, the files the game
// scene reads when it loads first.
//
// Options:
//   --native-build DIR   the native build: DIR/content, DIR/app/wardrobe-town, DIR/tools/appicon/appicon
//   --content DIR  --game FILE  --appicon FILE   each of those on its own
//   --site DIR           the site folder (required)
//   --cache DIR          where processed art is kept between runs (default: pack-cache beside the site)
//   --jobs N             files processed at once (default: the cores this process may use)
//   --no-art             copy the art as it is (quicker, four times the bytes)
//   --font FILE          the game's font (default: Debian's Quicksand Bold)
import fs from 'node:fs';
import fsp from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';

import { ArtProcessor, inPool, pngColourType } from './pack/art.mjs';
import { listContentFiles } from './pack/content-files.mjs';
import { buildHash, describeFile } from './pack/hashing.mjs';
import { MENU_PANELS_SCRIPT, traceScene } from './pack/scene-trace.mjs';
import { copyPageFiles, describeShell, drawIcons, writeServiceWorker } from './pack/site-shell.mjs';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const FONT_FILE = '/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf';
const FONT_PATH = 'fonts/Quicksand-Bold.ttf';

function usage(message) {
  if (message) process.stderr.write(`pack-content: ${message}\n`);
  process.stderr.write(
    'usage: node tools/web/pack-content.mjs --native-build DIR --site DIR [--cache DIR] [--jobs N] [--no-art]\n',
  );
  process.exit(2);
}

function parseArgs(argv) {
  const o = { art: true, font: FONT_FILE, web: path.join(repoRoot, 'web') };
  const valued = {
    '--native-build': 'native',
    '--content': 'content',
    '--game': 'game',
    '--appicon': 'appicon',
    '--site': 'site',
    '--cache': 'cache',
    '--jobs': 'jobs',
    '--font': 'font',
  };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const [name, inline] =
      a.startsWith('--') && a.includes('=') ? [a.slice(0, a.indexOf('=')), a.slice(a.indexOf('=') + 1)] : [a];
    if (name === '--no-art') o.art = false;
    else if (name === '-h' || name === '--help') usage();
    else if (valued[name]) {
      const value = inline ?? argv[++i];
      if (value === undefined) usage(`${name} needs a value`);
      o[valued[name]] = value;
    } else usage(`unknown argument ${a}`);
  }
  if (o.native) {
    o.content ??= path.join(o.native, 'content');
    o.game ??= path.join(o.native, 'app', 'wardrobe-town');
    o.appicon ??= path.join(o.native, 'tools', 'appicon', 'appicon');
  }
  for (const k of ['content', 'game', 'appicon', 'site']) if (!o[k]) usage(`no ${k} given (--${k} or --native-build)`);
  o.jobs = o.jobs === undefined ? os.availableParallelism() : Number(o.jobs);
  if (!Number.isInteger(o.jobs) || o.jobs < 1) usage('--jobs takes a whole number from 1');
  for (const k of ['content', 'game', 'appicon', 'site', 'font', 'web']) o[k] = path.resolve(o[k]);
  o.cache = path.resolve(o.cache ?? path.join(path.dirname(o.site), 'pack-cache'));
  return o;
}

const say = (line) => process.stdout.write(`pack-content: ${line}\n`);
const mib = (n) => `${(n / (1024 * 1024)).toFixed(2)} MiB`;

async function requireFile(file, what) {
  try {
    if ((await fsp.stat(file)).isFile()) return;
  } catch {
    // reported below
  }
  throw new Error(`${what} not found at ${file}`);
}

// The sets: the menu's files (with the font, which the menu draws every label with), then the
// rest, the game scene's own files first so that they arrive first.
async function findSets(o, files) {
  const shipped = new Set(files);
  const contentDir = fs.realpathSync(o.content);
  const menu = await traceScene({
    game: o.game,
    contentDir,
    scene: 0,
    script: MENU_PANELS_SCRIPT,
    frames: 3000,
    fontFile: o.font,
  });
  const game = await traceScene({ game: o.game, contentDir, scene: 1, frames: 30, fontFile: o.font });
  for (const [name, t] of [
    ['menu', menu],
    ['game', game],
  ]) {
    if (t.missing.length)
      say(`warning: the ${name} scene looked for content that is not there: ${t.missing.join(', ')}`);
    const unshipped = [...t.read].filter((f) => !shipped.has(f)).sort();
    if (unshipped.length) say(`warning: the ${name} scene reads files the site leaves out: ${unshipped.join(', ')}`);
  }
  if (!menu.read.has('scenes/menu.json'))
    throw new Error('the trace of the menu saw no scenes/menu.json: the trace is broken');
  if (!menu.font) say(`warning: the menu did not read the font ${o.font}; it goes in the menu set all the same`);
  const menuSet = [...menu.read].filter((f) => shipped.has(f)).sort();
  const inMenu = new Set(menuSet);
  const first = [...game.read].filter((f) => shipped.has(f) && !inMenu.has(f)).sort();
  const firstSet = new Set(first);
  const rest = files.filter((f) => !inMenu.has(f) && !firstSet.has(f));
  return { menu: [...menuSet, FONT_PATH], game: [...first, ...rest] };
}

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const started = Date.now();
  await requireFile(path.join(o.content, 'scenes', 'menu.json'), 'the game content (build the native game first)');
  await requireFile(o.game, 'the native game');
  await requireFile(o.appicon, 'the icon program');
  await requireFile(o.font, 'the font (Debian package fonts-quicksand)');
  for (const page of ['index.html', 'wardrobe-town.wasm']) {
    if (!fs.existsSync(path.join(o.site, page)))
      say(`warning: ${page} is not in ${o.site} yet; the service worker will not keep it`);
  }

  const files = await listContentFiles(o.content);
  const sets = await findSets(o, files);
  say(
    `sets: menu ${sets.menu.length} files, game ${sets.game.length} files ` +
      `(traced in ${((Date.now() - started) / 1000).toFixed(1)} s)`,
  );

  const out = path.join(o.site, 'content');
  if (o.content === out || o.content.startsWith(out + path.sep)) {
    throw new Error(`the site's content folder ${out} would hold the content packed from: pick another --site`);
  }
  await fsp.rm(out, { recursive: true, force: true });
  for (const dir of new Set(files.map((f) => path.dirname(f))))
    await fsp.mkdir(path.join(out, dir), { recursive: true });
  await fsp.mkdir(path.join(out, path.dirname(FONT_PATH)), { recursive: true });
  await fsp.copyFile(o.font, path.join(out, FONT_PATH));

  const artStarted = Date.now();
  const art = o.art ? new ArtProcessor({ cacheDir: o.cache }) : null;
  if (art) await art.init();
  try {
    await inPool(files, o.jobs, (f) =>
      art
        ? art.process(f, path.join(o.content, f), path.join(out, f))
        : fsp.copyFile(path.join(o.content, f), path.join(out, f)),
    );
  } finally {
    if (art) await art.close();
  }
  const artSeconds = (Date.now() - artStarted) / 1000;

  await drawIcons(o.appicon, o.site);
  await copyPageFiles(o.web, o.site);

  const described = {};
  const sourceBytes = {};
  for (const f of [...files, FONT_PATH]) {
    described[f] = await describeFile(path.join(out, f));
    sourceBytes[f] = f === FONT_PATH ? described[f].size : (await fsp.stat(path.join(o.content, f))).size;
  }
  const shell = await describeShell(o.site);
  const build = buildHash([
    ...Object.entries(described).map(([f, e]) => [`content/${f}`, e]),
    ...Object.entries(shell),
  ]);
  const manifest = { build, files: described, shell, sets };
  await fsp.writeFile(path.join(o.site, 'content-manifest.json'), `${JSON.stringify(manifest, null, 1)}\n`);
  await writeServiceWorker(o.web, o.site, build);

  const sum = (list, table) => list.reduce((n, f) => n + (typeof table[f] === 'number' ? table[f] : table[f].size), 0);
  const all = Object.keys(described);
  say(`build ${build}`);
  say(
    `content: ${mib(sum(all, sourceBytes))} -> ${mib(sum(all, described))}; ` +
      `menu set: ${mib(sum(sets.menu, sourceBytes))} -> ${mib(sum(sets.menu, described))}`,
  );
  if (art) {
    const types = {};
    for (const f of files.filter((f) => f.endsWith('.png'))) {
      const bytes = await fsp.readFile(path.join(out, f));
      const name = { 2: 'RGB', 3: 'palette', 6: 'RGBA' }[pngColourType(bytes)] ?? 'other';
      types[name] = (types[name] ?? 0) + 1;
    }
    const s = art.stats;
    say(
      `art: ${artSeconds.toFixed(1)} s on ${o.jobs} jobs (${s.palette} quantised, ${s.lossless} recompressed, ` +
        `${s.kept} kept as they were, ${s.resampled} sounds resampled, ${s.cached} from the cache); PNGs now ${JSON.stringify(types)}`,
    );
  }
  say(`done in ${((Date.now() - started) / 1000).toFixed(1)} s`);
}

main().catch((e) => {
  process.stderr.write(`pack-content: ${e.message}\n`);
  process.exit(1);
});
