// A menu that stands still costs the page no canvas work: once it has settled, no frame is copied
// to the canvas for 2 s. A tap brings the canvas back to life (the counter does count).
import { newContext } from './lib/browser.mjs';
import { PATHS, menuSettled, sleep } from './lib/flows.mjs';
import { Game } from './lib/game.mjs';
import { check, test } from './lib/harness.mjs';

const QUIET_MS = 2000;
const SETTLE_LIMIT_MS = 20000; // the menu's entrance and the banner are over well before this

test('a still menu copies no frames to the canvas', async (t) => {
  const context = await newContext(t, 'phone');
  const game = await Game.open(t, context, { name: 'idle' });
  await menuSettled(game, { settleMs: 0 });
  const start = Date.now();
  await game.page.evaluate(() => window.wardrobe.stats()); // counts from here
  let last = await game.framesPresented();
  const first = last;
  let quietSince = Date.now();
  while (Date.now() - quietSince < QUIET_MS) {
    check(
      Date.now() - start < SETTLE_LIMIT_MS,
      `frames are still copied to the canvas ${SETTLE_LIMIT_MS / 1000} s after the menu came ` +
        `(${last - first} since)`,
    );
    await sleep(100);
    const now = await game.framesPresented();
    if (now !== last) {
      last = now;
      quietSince = Date.now();
    }
  }
  const stats = await game.page.evaluate(() => window.wardrobe.stats());
  const settled = ((quietSince - start) / 1000).toFixed(1);
  t.log(
    `settled ${settled} s after the banner; ${last} frames presented in all, ${last - first} while settling`,
  );
  t.log(
    `game steps meanwhile: ${stats.frames}, mean ${stats.meanMs.toFixed(2)} ms, ` +
      `worst ${stats.worstMs.toFixed(2)} ms`,
  );
  check(last > 0, 'no frame was ever presented');

  await game.tap(PATHS.girl(1));
  await game.sceneLoaded(1);
  await sleep(500);
  check((await game.framesPresented()) > last, 'a tap that changes the screen presented no frame');
});
