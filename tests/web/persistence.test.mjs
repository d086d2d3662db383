// A player's first visit on a touch screen, then a reload of the page: the coins spent, the dress
// bought and the photo taken are all still there, read back from the game's log and its screen.
import { newContext } from './lib/browser.mjs';
import { Game } from './lib/game.mjs';
import { check, expecting, test } from './lib/harness.mjs';
import {
  PATHS,
  closeAdIfShown,
  enterBoutique,
  menuSettled,
  regionAround,
  scrollDresses,
  sleep,
} from './lib/flows.mjs';
import { compare, figures } from './lib/pixels.mjs';

const PHOTO = 'Wardrobe Town0.png'; // the first photo of the doll gallery

for (const device of ['phone', 'tablet']) {
  test(`play and reload (${device}): coins, unlock and photo are kept`, async (t) => {
    const context = await newContext(t, device);
    const game = await Game.open(t, context, { name: 'visit' });
    await menuSettled(game, { settleMs: 500 });

    // Girl 1, the town map, the boutique.
    await enterBoutique(game, 1);
    await game.shot('1-boutique');
    const coinArea = await regionAround(game, PATHS.coins, 130, 45);
    const at100 = await game.canvasPng();

    // The first locked dress, bought for coins: 100 - 30.
    await scrollDresses(game);
    await game.tap(PATHS.item('dress_6'));
    await game.pointOf(PATHS.coinBuy, 5000); // the offer shows: the dress is locked
    await game.shot('2-offer');
    await game.tap(PATHS.coinBuy);
    await game.expectLog('NEW AM = 70 CURRMONEY70', 10000);
    await sleep(3000); // the label counts down and the coins' sparkle fades
    const at70 = await game.canvasPng();
    await game.shot('3-bought');

    // A photo, then the gallery from the photo's last frame.
    await game.tap(PATHS.camera);
    const saved = await game.expectLog('Saved image to doll gallery', 90000);
    await closeAdIfShown(game, t, { fromLine: saved });
    await sleep(1000);
    await game.shot('4-photo');
    await game.tap(PATHS.photoToGallery);
    await game.sceneLoaded(0);
    await game.expectLog(PHOTO, 20000);
    await sleep(1000);
    await game.shot('5-gallery');

    // The page again, as a player coming back.
    await game.reload();
    await menuSettled(game, { settleMs: 500 });
    await game.shot('6-reloaded');

    // The photo: the gallery lists it.
    await game.tap(PATHS.chooserBack);
    await sleep(800);
    await game.tap(PATHS.galleryButton);
    await expecting('after the reload the gallery does not list the photo', game.expectLog(PHOTO, 20000));
    await sleep(1000);
    await game.shot('7-gallery-after-reload');
    await game.back(); // the gallery -> the main panel
    await sleep(800);
    await game.tap(PATHS.play);
    await sleep(800);

    // The coins: the label shows 70 again, as right after the purchase, and not the first 100.
    await enterBoutique(game, 1);
    await sleep(1500);
    const reloaded = await game.canvasPng();
    await game.shot('8-boutique-after-reload');
    const same = await compare(at70, reloaded, {
      region: coinArea,
      search: 0,
      diffPath: t.out('coins-70.png'),
    });
    const other = await compare(at100, reloaded, {
      region: coinArea,
      search: 0,
      diffPath: t.out('coins-100.png'),
    });
    t.log(`coin label against the one after the purchase: ${figures(same)}`);
    t.log(`coin label against the one before it: ${figures(other)}`);
    check(
      same.offShare < 0.02,
      'after the reload the coin label does not show the balance left after the purchase',
    );
    check(
      other.offShare > 2 * same.offShare + 0.01,
      'after the reload the coin label looks like the first 100 coins',
    );

    // The unlock: dress 6 goes on at a tap, with no offer; dress 7 costs 30 of the 70 kept.
    await scrollDresses(game);
    await game.mark();
    await game.tap(PATHS.item('dress_6'));
    await game.expectLog('stickers/dress/dress_6', 10000);
    await sleep(1000);
    check(!(await game.shown(PATHS.coinBuy)), 'dress 6 is offered for sale again after the reload');
    await game.tap(PATHS.item('dress_7'));
    await game.tap(PATHS.coinBuy, 5000);
    await expecting(
      'after the reload dress 7 was not bought from 70 coins',
      game.expectLog('NEW AM = 40 CURRMONEY40', 10000),
    );
    await game.shot('9-second-purchase');
  });
}
