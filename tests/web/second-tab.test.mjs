// A second tab of the game in the same browser profile does not start: the two would share the
// stored coins, unlocks and photos and write over each other. It says the game is open elsewhere,
// and starts once the first tab is closed and the player tries again.
import { newContext } from './lib/browser.mjs';
import { Game } from './lib/game.mjs';
import { check, test } from './lib/harness.mjs';

const elsewhereShown = (page) =>
  page.evaluate(() => {
    const e = document.getElementById('elsewhere');
    return !!e && !e.hidden && e.offsetHeight > 0;
  });

test('a second tab says the game is open elsewhere, and plays once the first is closed', async (t) => {
  const context = await newContext(t, 'phone');
  const first = await Game.open(t, context, { name: 'first' });
  const second = await Game.open(t, context, { name: 'second', wait: false });
  await second.page.waitForFunction(
    () => {
      const e = document.getElementById('elsewhere');
      return e && !e.hidden && e.offsetHeight > 0;
    },
    null,
    { timeout: 30000 },
  );
  check(
    !(await second.page.evaluate(() => window.Module && window.Module.calledRun)),
    'the second tab started the game',
  );
  await second.page.screenshot({ path: t.out('second-tab.png') });

  await first.page.close();
  await second.page.click('#retry');
  await second.page.waitForFunction(() => window.wardrobe && window.wardrobe.firstFrameMs > 0, null, {
    timeout: 60000,
  });
  check(!(await elsewhereShown(second.page)), 'the message stays after the game started');
});
