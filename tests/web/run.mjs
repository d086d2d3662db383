#!/usr/bin/env node
// Runs the browser tests (tests/web/*.test.mjs) one after another, one line per case:
//   node tests/web/run.mjs [WORD...]
// Only cases whose file or name contains one of the WORDs run, when any are given. The site is
// WT_WEB_URL; without it, this serves WT_WEB_SITE (build-web/site) itself on a free port. The
// last line counts the cases ("web: N passed, N failed, N skipped"); the exit code is 1 when any
// failed or none ran.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { closeSharedBrowser } from './lib/browser.mjs';
import { Skip, makeContext, registry } from './lib/harness.mjs';
import { serveSite } from './lib/server.mjs';
import { outputDir, siteDir } from './lib/site.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const words = process.argv.slice(2);

process.on('unhandledRejection', (e) => {
  // A case that timed out may leave a browser call behind that fails once its context closes.
  if (process.env.WT_WEB_VERBOSE) console.error(`  (late failure: ${e?.message ?? e})`);
});

async function main() {
  // Without a site to test, the browser cases fail with that reason; the rest still run.
  let server = null;
  const site = siteDir();
  if (!process.env.WT_WEB_URL && fs.existsSync(path.join(site, 'index.html'))) {
    server = await serveSite(site);
    process.env.WT_WEB_URL = server.url;
  }
  fs.mkdirSync(outputDir(), { recursive: true });

  const files = fs
    .readdirSync(here)
    .filter((f) => f.endsWith('.test.mjs'))
    .sort();
  for (const file of files) {
    const before = registry.length;
    await import(pathToFileURL(path.join(here, file)).href);
    for (let i = before; i < registry.length; ++i) registry[i].file = file;
  }
  const chosen = registry.filter(
    (c) => !words.length || words.some((w) => c.file.includes(w) || c.name.includes(w)),
  );
  if (!chosen.length) {
    console.error(`web: no test matches ${words.join(' ')}`);
    console.log('web: 0 passed, 1 failed');
    return 1;
  }

  let passed = 0;
  let failed = 0;
  let skipped = 0;
  for (const c of chosen) {
    const { t, cleanup } = makeContext(c.name);
    const start = Date.now();
    let error = null;
    let timer = null;
    try {
      await Promise.race([
        Promise.resolve().then(() => c.fn(t)),
        new Promise((_, reject) => {
          timer = setTimeout(() => reject(new Error(`timed out after ${c.timeoutMs / 1000} s`)), c.timeoutMs);
        }),
      ]);
    } catch (e) {
      error = e;
    } finally {
      clearTimeout(timer);
    }
    const cleanupErrors = await cleanup();
    if (!error && cleanupErrors.length) error = cleanupErrors[0];
    const seconds = ((Date.now() - start) / 1000).toFixed(1);
    if (error instanceof Skip) {
      ++skipped;
      console.log(`skip ${c.name}: ${error.message}`);
    } else if (error) {
      ++failed;
      // The first line of the reason on the case's line; a browser call's log below it.
      const [first, ...rest] = String(error.message ?? error).split('\n');
      console.log(`FAIL ${c.name} (${seconds} s): ${first}`);
      for (const line of rest.filter((l) => l.trim()).slice(0, 12))
        t.log(line.replace(/\x1b\[[0-9;]*m/g, ''));
    } else {
      ++passed;
      console.log(`ok   ${c.name} (${seconds} s)`);
    }
    for (const line of t.lines) console.log(`     ${line}`);
  }

  await closeSharedBrowser();
  if (server) await server.close();
  console.log(`web: ${passed} passed, ${failed} failed, ${skipped} skipped`);
  return failed || !passed ? 1 : 0;
}

process.exitCode = await main();
