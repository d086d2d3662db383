// The browser's back button is the game's back key: from the town map it returns to the menu,
// from the level chooser to the main panel, and the page stays on the site, the same document.
// The screens are told apart by their pictures (the main panel stays laid out under the level
// chooser, so a scene path alone cannot say which one is in front).
import { newContext } from './lib/browser.mjs';
import { PATHS, menuSettled, sleep } from './lib/flows.mjs';
import { Game } from './lib/game.mjs';
import { check, expecting, test } from './lib/harness.mjs';
import { compare, figures } from './lib/pixels.mjs';
import { siteUrl } from './lib/site.mjs';

const ABOVE_BANNER = { x0: 0, y0: 0, x1: 1, y1: 0.88 };

async function looksLike(game, picture) {
  return compare(picture, await game.canvasPng(), { region: ABOVE_BANNER, search: 0 });
}
const same = (r) => r.offShare < 0.01;

test('the back button: map -> menu -> main panel, on the same page', async (t) => {
  const context = await newContext(t, 'phone');
  const game = await Game.open(t, context, { name: 'back' });
  await menuSettled(game, { settleMs: 500 });
  await game.page.evaluate(() => (window.wtSamePage = true)); // gone if the page is loaded anew
  const chooser = await game.canvasPng();

  // The back key first: the map's back leads to the menu's level chooser.
  await game.tap(PATHS.girl(1));
  await game.sceneLoaded(1);
  await game.back();
  await expecting('the back key on the map did not lead to the menu', game.sceneLoaded(0, 15000));
  await sleep(2000);
  const afterKey = await looksLike(game, chooser);
  t.log(`after the back key, against the level chooser: ${figures(afterKey)}`);
  check(same(afterKey), 'the back key on the map did not lead to the level chooser');

  // The same with the browser's back button.
  await game.tap(PATHS.girl(2));
  await game.sceneLoaded(1);
  await game.expectLog('stickers/hair/hair_4', 20000); // girl 2's own hair: she is on the map
  await game.shot('map');
  await game.page.goBack({ timeout: 10000 });
  check(game.page.url().startsWith(siteUrl()), `back left the site for ${game.page.url()}`);
  await expecting('the back button on the map did not lead to the menu', game.sceneLoaded(0, 15000));
  await sleep(2000);
  await game.shot('back-to-menu');
  const afterButton = await looksLike(game, chooser);
  t.log(`after the back button, against the level chooser: ${figures(afterButton)}`);
  check(same(afterButton), 'the back button on the map did not lead to the level chooser');

  // Once more: the level chooser's back is the main panel, and the page still stays.
  await game.page.goBack({ timeout: 10000 });
  await sleep(2000);
  await game.shot('main-panel');
  const main = await looksLike(game, chooser);
  t.log(`after the second back, against the level chooser: ${figures(main)}`);
  check(!same(main), 'the back button on the level chooser did not open the main panel');
  check(game.page.url().startsWith(siteUrl()), `the second back left the site for ${game.page.url()}`);
  check(
    await game.page.evaluate(() => window.wtSamePage === true),
    'the page was loaded anew by the back button',
  );
});
