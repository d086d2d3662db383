// The page shows what the desktop game shows: the menu drawn in the browser's canvas against the
// native game's headless screenshot of a window of the same size in device pixels. The fonts are
// rasterised by different code on the two sides, so text edges may differ a little; a wrong screen
// differs over whole panels. The native main panel, a screen the page does not show at that
// moment, must fail the same thresholds, so they are known to catch a wrong screen.
import fs from 'node:fs';
import path from 'node:path';

import { newContext } from './lib/browser.mjs';
import { menuSettled, adMode } from './lib/flows.mjs';
import { Game } from './lib/game.mjs';
import { check, test } from './lib/harness.mjs';
import { runNative } from './lib/native.mjs';
import { compare, figures } from './lib/pixels.mjs';
import { nativeGame, siteDir } from './lib/site.mjs';

const THRESHOLD = 48; // a channel difference that counts a pixel as off
const MAX_MEAN = 3; // per channel, of 255
const MAX_OFF = 0.01; // share of pixels off

const passes = (r) => r.mean <= MAX_MEAN && r.offShare <= MAX_OFF;

for (const device of ['phone', 'tablet']) {
  test(`the menu as the desktop draws it (${device})`, async (t) => {
    if (!fs.existsSync(nativeGame())) t.skip(`no native game at ${nativeGame()} (build it, or set WT_GAME)`);
    const content = path.join(siteDir(), 'content');
    if (!fs.existsSync(content)) t.skip(`no site content at ${content} (set WT_WEB_SITE)`);
    const context = await newContext(t, device);
    const game = await Game.open(t, context, { name: 'menu' });
    await menuSettled(game);
    const browser = await game.canvasPng();
    fs.writeFileSync(t.out('browser.png'), browser);
    await game.shot('page');

    // The native window is the page's viewport in device pixels, which the page letterboxes as
    // the desktop window does.
    const win = await game.page.evaluate(() => ({
      width: Math.round(window.innerWidth * window.devicePixelRatio),
      height: Math.round(window.innerHeight * window.devicePixelRatio),
    }));
    const canvas = await game.canvasSize();
    const ads = await adMode(game);
    const native = await runNative({
      width: win.width,
      height: win.height,
      content,
      ads,
      script: [
        ...(ads === 'on' ? ['log-wait "Banner loaded" 60'] : ['wait-frames 2']),
        'wait-seconds 2',
        'screenshot menu',
        'tap Canvas/ChooseLevel/Back',
        'wait-seconds 2',
        'screenshot main',
      ],
    });
    fs.writeFileSync(t.out('native.png'), native.shots.menu);
    fs.writeFileSync(t.out('native-main.png'), native.shots.main);

    const right = await compare(native.shots.menu, browser, {
      threshold: THRESHOLD,
      diffPath: t.out('diff.png'),
    });
    const wrong = await compare(native.shots.main, browser, { threshold: THRESHOLD });
    t.log(`window ${win.width}x${win.height}, canvas ${canvas.width}x${canvas.height}, ads ${ads}`);
    t.log(`menu against the native menu: ${figures(right)} (offset ${right.offset.join(',')})`);
    t.log(`menu against the native main panel: ${figures(wrong)}`);
    check(
      right.sizeA === `${canvas.width}x${canvas.height}`,
      `the canvas is ${canvas.width}x${canvas.height}, the desktop's game screen ${right.sizeA}`,
    );
    check(
      passes(right),
      `the page's menu differs from the desktop's: ${figures(right)} ` +
        `(at most ${MAX_MEAN} and ${MAX_OFF * 100}%)`,
    );
    check(!passes(wrong), `the thresholds do not tell the menu from the main panel: ${figures(wrong)}`);
  });
}
