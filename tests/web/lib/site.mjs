// Where the tests find what they work on. Each can be set from the environment:
//   WT_WEB_URL      the served site (run.sh starts a server; without it run.mjs serves
//                   WT_WEB_SITE itself)
//   WT_WEB_SITE     the site's folder (build-web/site), for tests that start a server of their own
//   WT_WEB_OUT      screenshots and logs (build-web/test-output)
//   WT_GAME         the native game, for the desktop screenshots (build/app/wardrobe-town)
//   CHROMIUM        the browser (chromium on PATH, else /usr/bin/chromium)
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

export function siteDir() {
  return path.resolve(process.env.WT_WEB_SITE || path.join(repoRoot, 'build-web', 'site'));
}

export function outputDir() {
  return path.resolve(process.env.WT_WEB_OUT || path.join(repoRoot, 'build-web', 'test-output'));
}

export function nativeGame() {
  return path.resolve(process.env.WT_GAME || path.join(repoRoot, 'build', 'app', 'wardrobe-town'));
}

// The address of the site, ending in "/"; set by run.mjs before the tests run.
export function siteUrl() {
  const url = process.env.WT_WEB_URL;
  if (!url)
    throw new Error(
      `no site to test: none at ${siteDir()} (scripts/web.sh --build-only makes it) and no WT_WEB_URL`,
    );
  return url.endsWith('/') ? url : `${url}/`;
}

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    if (!dir) continue;
    const candidate = path.join(dir, 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  return '/usr/bin/chromium';
}
