// A browser without WebAssembly tail calls gets the page's message (#unsupported) instead of a
// blank page, and a browser with them does not.
//
// Chromium is started with V8's flag that switched tail calls off. V8 has dropped that flag since
// tail calls shipped (chromium 156 accepts it and changes nothing), so when a probe module still
// validates, the page gets a script that makes its WebAssembly refuse tail calls as such a browser
// does (lib/noTailCalls.mjs); the case says which of the two it used.
import { launch, newContext } from './lib/browser.mjs';
import { Game } from './lib/game.mjs';
import { check, test } from './lib/harness.mjs';
import { PLAIN_CALL_PROBE, TAIL_CALL_PROBE, noTailCallsScript } from './lib/noTailCalls.mjs';

const V8_FLAG = '--js-flags=--no-experimental-wasm-return-call';

const message = (page) =>
  page.evaluate(() => {
    const e = document.getElementById('unsupported');
    if (!e) return null;
    const style = getComputedStyle(e);
    const shown =
      !e.hidden && style.display !== 'none' && style.visibility !== 'hidden' && e.offsetHeight > 0;
    return { shown, text: e.innerText.replace(/\s+/g, ' ').trim() };
  });

const probe = (page, bytes) => page.evaluate((b) => WebAssembly.validate(new Uint8Array(b)), bytes);

test('a browser without wasm tail calls sees a message, not a blank page', async (t) => {
  // A browser that has them: the game starts and the message stays hidden.
  const normal = await Game.open(t, await newContext(t, 'phone'), { name: 'supported' });
  const onNormal = await message(normal.page);
  check(onNormal, 'the page has no #unsupported element');
  check(!onNormal.shown, 'the page shows #unsupported in a browser that runs the game');

  const browser = await launch([V8_FLAG]);
  t.defer(() => browser.close());
  const context = await newContext(t, 'phone', { browser });
  const blank = await context.newPage();
  if (await probe(blank, TAIL_CALL_PROBE)) {
    t.log(
      `chromium ${browser.version()} keeps tail calls with ${V8_FLAG}: they are refused by a page script`,
    );
    await context.addInitScript({ content: noTailCallsScript });
    await blank.reload();
    check(!(await probe(blank, TAIL_CALL_PROBE)), 'the page script did not switch tail calls off');
    check(await probe(blank, PLAIN_CALL_PROBE), 'the page script refuses modules without tail calls too');
  } else {
    t.log(`chromium ${browser.version()}: ${V8_FLAG} switched tail calls off`);
  }
  await blank.close();

  const old = await Game.open(t, context, { name: 'unsupported', wait: false });
  await old.page
    .waitForFunction(
      () => {
        const e = document.getElementById('unsupported');
        return e && !e.hidden && e.offsetHeight > 0;
      },
      null,
      { timeout: 30000 },
    )
    .catch(() => {});
  await old.shot('message');
  const shown = await message(old.page);
  check(shown && shown.shown, `no #unsupported message without tail calls: ${await old.describe()}`);
  check(shown.text.length >= 20, `the #unsupported message has no text to read: "${shown.text}"`);
  t.log(`the message: "${shown.text}"`);
});
