// After one visit the game starts without a network: its service worker serves the page, the
// game and the content. The site is served here by a server of this case's own, which is stopped
// before the reload (and the context is set offline as well), so nothing can come from it.
import fs from 'node:fs';
import path from 'node:path';

import { newContext } from './lib/browser.mjs';
import { menuSettled, sleep } from './lib/flows.mjs';
import { Game } from './lib/game.mjs';
import { check, test } from './lib/harness.mjs';
import { varied } from './lib/pixels.mjs';
import { serveSite } from './lib/server.mjs';
import { siteDir } from './lib/site.mjs';

// How many entries the page's caches hold, all caches together.
const cachedEntries = (page) =>
  page.evaluate(async () => {
    let n = 0;
    for (const name of await caches.keys()) n += (await (await caches.open(name)).keys()).length;
    return n;
  });

test('offline after the first visit: the menu shows', async (t) => {
  const site = siteDir();
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`no site at ${site}`);
  const server = await serveSite(site);
  let serving = true;
  t.defer(() => serving && server.close());
  const { url } = server;

  const context = await newContext(t, 'phone');
  const game = await Game.open(t, context, { url, name: 'online' });
  await menuSettled(game, { settleMs: 500 });
  const worker = await game.page.evaluate(
    (ms) =>
      Promise.race([
        navigator.serviceWorker.ready.then((r) => r.active && r.active.scriptURL),
        new Promise((resolve) => setTimeout(() => resolve(null), ms)),
      ]),
    30000,
  );
  check(worker, 'no service worker became active within 30 s');
  // The first visit may not yet be in the worker's hands; a second one, online, is.
  if (!(await game.page.evaluate(() => Boolean(navigator.serviceWorker.controller)))) {
    await game.reload();
    await menuSettled(game, { settleMs: 500 });
  }
  check(
    await game.page.evaluate(() => Boolean(navigator.serviceWorker.controller)),
    'the page is not controlled by its service worker',
  );
  // Whatever the worker keeps, it has kept once its caches stop growing.
  let entries = -1;
  for (let i = 0; i < 60; ++i) {
    const now = await cachedEntries(game.page);
    if (now === entries) break;
    entries = now;
    await sleep(1000);
  }
  t.log(`service worker ${worker}; ${entries} cached entries`);

  await server.close();
  serving = false;
  await context.setOffline(true);
  await game.reload();
  await menuSettled(game, { settleMs: 1000 });
  await game.shot('offline-menu');
  check(await varied(await game.canvasPng()), 'the canvas is blank offline');
  check(
    await game.shown('Canvas/ChooseLevel/Girls/girl_1'),
    'offline, the menu does not show the level chooser',
  );
});
