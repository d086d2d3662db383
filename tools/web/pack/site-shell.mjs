// The files of the site around the content that pack-content writes: the page's icons, the web
// app manifest, the content loader and the service worker (made from its template with the
// build's hash); and the list of the shell, every file of the site outside content/ that the
// service worker keeps for offline starts.
import { execFile } from 'node:child_process';
import fsp from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';

import { describeFile } from './hashing.mjs';

const run = promisify(execFile);

export const ICON_SIZES = [192, 512];
const BUILD_MARK = "'__WT_BUILD__'";

// Files of the site that are not part of the shell: the content and its manifest (listed on
// their own) and the service worker itself (it names the build, so it cannot be in it).
const NOT_SHELL = new Set(['content', 'content-manifest.json', 'sw.js']);

// Draws the icons with the game's own icon program at each size (sharp at any size, as it
// draws with cairo).
export async function drawIcons(appicon, siteDir) {
  const dir = path.join(siteDir, 'icons');
  await fsp.mkdir(dir, { recursive: true });
  for (const size of ICON_SIZES) {
    const file = path.join(dir, `icon-${size}.png`);
    try {
      await run(appicon, [file, String(size)]);
    } catch (e) {
      throw new Error(`drawing the ${size} px icon with ${appicon} failed (${e.code ?? e.message})`);
    }
  }
}

export async function copyPageFiles(webDir, siteDir) {
  for (const name of ['content.js', 'manifest.webmanifest']) {
    await fsp.copyFile(path.join(webDir, name), path.join(siteDir, name));
  }
}

export async function writeServiceWorker(webDir, siteDir, build) {
  const template = await fsp.readFile(path.join(webDir, 'sw.template.js'), 'utf8');
  const marks = template.split(BUILD_MARK).length - 1;
  if (marks !== 1) throw new Error(`web/sw.template.js must name ${BUILD_MARK} once (found ${marks})`);
  const text =
    `// Made by tools/web/pack-content.mjs from web/sw.template.js for build ${build}.\n` +
    template.replace(BUILD_MARK, JSON.stringify(build));
  await fsp.writeFile(path.join(siteDir, 'sw.js'), text);
}

// Every file of the site outside content/, with its size and hash, by path from the site.
export async function describeShell(siteDir) {
  const shell = {};
  async function walk(dir, prefix) {
    for (const e of await fsp.readdir(dir, { withFileTypes: true })) {
      const rel = prefix ? `${prefix}/${e.name}` : e.name;
      if (e.name.startsWith('.') || (!prefix && NOT_SHELL.has(e.name))) continue;
      if (e.isDirectory()) await walk(path.join(dir, e.name), rel);
      else if (e.isFile()) shell[rel] = await describeFile(path.join(dir, e.name));
    }
  }
  await walk(siteDir, '');
  return Object.fromEntries(Object.entries(shell).sort(([a], [b]) => (a < b ? -1 : 1)));
}
