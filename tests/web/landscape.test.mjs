// A phone held sideways: the find-the-difference puzzle takes the whole page (within the aspects
// its layout holds up at), its pictures side by side, played by touch; turning the phone upright
// during the puzzle gives the portrait layout, and leaving the puzzle the 9:16 letterbox again.
import { newContext } from './lib/browser.mjs';
import { PATHS, menuSettled, sleep } from './lib/flows.mjs';
import { Game } from './lib/game.mjs';
import { check, test } from './lib/harness.mjs';

const SCREEN = 'Canvas/FindDiff/Screen';
const SIDEWAYS = { width: 915, height: 412 };
const UPRIGHT = { width: 412, height: 915 };

// The canvas's backing store, its place on the page (CSS px) and the page in device pixels.
async function layout(game) {
  return game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    const dpr = window.devicePixelRatio;
    return {
      width: c.width,
      height: c.height,
      left: r.left,
      top: r.top,
      pageW: Math.round(window.innerWidth * dpr),
      pageH: Math.round(window.innerHeight * dpr),
    };
  });
}

// The client point (CSS px) at the centre of a shown object.
const centre = (game, path) => game.pointOf(path);

async function settled(game) {
  await game.frames(6);
  await sleep(300);
}

test('find the difference on a phone held sideways, by touch', async (t) => {
  const context = await newContext(t, 'phone', { viewport: SIDEWAYS });
  const game = await Game.open(t, context, { name: 'landscape' });
  await menuSettled(game, { settleMs: 500 });
  let l = await layout(game);
  t.log(`menu: canvas ${l.width}x${l.height} on a ${l.pageW}x${l.pageH} page`);
  check(l.width < l.height, 'the menu keeps the 9:16 letterbox on a sideways page');

  await game.tap(PATHS.girl(1));
  await game.sceneLoaded(1);
  await game.tap('Map/UI/MiniGameButton');
  await game.expectLog('FindDiff: opened', 20000);
  const picture = /FindDiffManager: picture (pair_\d+)/.exec((await game.lines()).join('\n'))?.[1];
  check(picture, 'no picture named in the log');
  await settled(game);
  l = await layout(game);
  t.log(`puzzle: canvas ${l.width}x${l.height} at ${l.left},${l.top} on a ${l.pageW}x${l.pageH} page`);
  check(l.height === l.pageH, `the puzzle's canvas is ${l.height} tall, the page ${l.pageH}`);
  // 915 x 412 is wider than 2:1, the widest the puzzle lays out for: bars at the sides only.
  check(Math.abs(l.width - 2 * l.pageH) <= 1, `the puzzle's canvas is ${l.width} wide, not twice its height`);
  await game.shot('start');

  await game.tap(`${SCREEN}/StartScreen/Panel/PlayButton`);
  await game.expectLog('FindDiff: playing', 10000);
  await settled(game);
  await game.shot('playing');
  const left = await centre(game, `${SCREEN}/ArtAnchor`);
  const right = await centre(game, `${SCREEN}/BottomView`);
  const at = (p) => `${Math.round(p.x)},${Math.round(p.y)}`;
  t.log(`pictures at ${at(left)} and ${at(right)}`);
  check(right.x - left.x > SIDEWAYS.width * 0.35, 'the pictures do not stand side by side');
  check(Math.abs(left.y - right.y) < 2, 'the pictures are not level');

  // A difference tapped on the second picture, where the finger sees it.
  await game.tap(`${SCREEN}/BottomView/BottomImg/Spot2`);
  await game.expectLog('2OBJ FOUNJD', 10000);

  // Upright during the puzzle: the portrait layout in the letterbox; sideways again: side by side.
  await game.page.setViewportSize(UPRIGHT);
  await settled(game);
  l = await layout(game);
  check(
    l.width < l.height && l.width === l.pageW,
    `upright: canvas ${l.width}x${l.height}, not the letterbox of ${l.pageW}x${l.pageH}`,
  );
  const top = await centre(game, `${SCREEN}/ArtAnchor`);
  const bottom = await centre(game, `${SCREEN}/BottomView`);
  check(
    bottom.y - top.y > UPRIGHT.height * 0.2 && Math.abs(top.x - bottom.x) < 2,
    'upright: the pictures are not stacked',
  );
  await game.shot('upright');
  await game.page.setViewportSize(SIDEWAYS);
  await settled(game);
  l = await layout(game);
  check(l.width > l.height, 'sideways again: the puzzle did not take the page back');
  await game.tap(`${SCREEN}/ArtAnchor/${picture}/Picture/Spot3`);
  await game.expectLog('4OBJ FOUNJD', 10000);

  // Leaving: the map in the letterbox.
  await game.tap(`${SCREEN}/Header/LeaveButton`);
  await settled(game);
  l = await layout(game);
  check(l.width < l.height, `back on the map the canvas is ${l.width}x${l.height}, not the letterbox`);
  check(await game.shown('Map/UI/MiniGameButton'), 'the map is not shown after leaving');
  await game.shot('map');
});
