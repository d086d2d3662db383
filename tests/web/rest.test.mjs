// A menu that stands still lets the page rest: once it has settled, the game's loop runs a frame
// only every 0.1 s (engine/web/WebFrameLoop.cpp) instead of one per animation frame, and a tap
// wakes it at once. The steps and the renderer's main-thread time (CDP Performance.getMetrics,
// TaskDuration) over a window of rest are logged beside those of an empty page running a
// requestAnimationFrame loop (the anchor), measured right after in the same browser.
import { newContext } from './lib/browser.mjs';
import { PATHS, menuSettled, sleep } from './lib/flows.mjs';
import { Game } from './lib/game.mjs';
import { check, test } from './lib/harness.mjs';

const WINDOW_MS = Number(process.env.WT_REST_WINDOW_MS || 5000);
const SETTLE_LIMIT_MS = 20000; // the menu's entrance and the banner are over well before this
const MAX_STEPS_PER_S = 15; // resting: 10 a second; running: one per animation frame (60)

// The renderer's main-thread busy time (s) of `page` so far.
async function taskSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration')?.value ?? 0;
}

// Steps run and main-thread time of `page` over WINDOW_MS.
async function measure(page, cdp, steps) {
  const s0 = await steps();
  const c0 = await taskSeconds(cdp);
  const t0 = Date.now();
  await sleep(WINDOW_MS);
  const seconds = (Date.now() - t0) / 1000;
  return {
    stepsPerS: ((await steps()) - s0) / seconds,
    cpuPercent: (100 * ((await taskSeconds(cdp)) - c0)) / seconds,
  };
}

// Waits until no frame has been copied to the canvas for `quietMs`.
async function quiet(game, quietMs = 1500) {
  const start = Date.now();
  let last = await game.framesPresented();
  let since = Date.now();
  while (Date.now() - since < quietMs) {
    check(Date.now() - start < SETTLE_LIMIT_MS, 'the menu never stood still');
    await sleep(100);
    const now = await game.framesPresented();
    if (now !== last) [last, since] = [now, Date.now()];
  }
}

test('a still menu rests the page and a tap wakes it', async (t) => {
  const context = await newContext(t, 'phone');
  const game = await Game.open(t, context, { name: 'rest' });
  await menuSettled(game, { settleMs: 0 });
  await quiet(game);
  const cdp = await context.newCDPSession(game.page);
  await cdp.send('Performance.enable');
  let steps = 0;
  const countSteps = async () => (steps += (await game.page.evaluate(() => window.wardrobe.stats())).frames);
  await countSteps();
  const rest = await measure(game.page, cdp, countSteps);

  // The anchor: an empty page with a requestAnimationFrame loop, alone in the browser meanwhile.
  const anchorPage = await context.newPage();
  await anchorPage.setContent(
    '<canvas width="1082" height="1924"></canvas><script>let n = 0;' +
      '(function f() { ++n; requestAnimationFrame(f); })();</script>',
  );
  const anchorCdp = await context.newCDPSession(anchorPage);
  await anchorCdp.send('Performance.enable');
  const anchor = await measure(anchorPage, anchorCdp, () => anchorPage.evaluate(() => n));
  await anchorPage.close();
  t.log(
    `menu at rest over ${WINDOW_MS / 1000} s: ${rest.stepsPerS.toFixed(1)} game steps/s, renderer main ` +
      `thread ${rest.cpuPercent.toFixed(2)} % busy; anchor (empty page, rAF loop): ` +
      `${anchor.stepsPerS.toFixed(1)} animation frames/s, ${anchor.cpuPercent.toFixed(2)} % busy`,
  );
  check(
    rest.stepsPerS <= MAX_STEPS_PER_S,
    `the game ran ${rest.stepsPerS.toFixed(1)} steps a second on a still menu (at most ${MAX_STEPS_PER_S} when resting)`,
  );

  // A tap wakes it: the girl's card reacts in the next frames, not only at the rest's end.
  await quiet(game);
  const before = await game.framesPresented();
  await game.tap(PATHS.girl(1));
  const tapped = Date.now();
  while ((await game.framesPresented()) === before && Date.now() - tapped < 5000) await sleep(5);
  const woke = Date.now() - tapped;
  t.log(`a tap on the resting menu showed its first changed frame after ${woke} ms`);
  check((await game.framesPresented()) > before, 'a tap on the resting menu presented no frame');
  await game.sceneLoaded(1);
});
