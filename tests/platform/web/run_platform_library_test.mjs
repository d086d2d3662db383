// Runs the page-side platform library's tests (PlatformLibraryTest.html beside this script) in
// headless Chromium and exits non-zero unless every case passed. The browser is $CHROMIUM, else
// chromium; it is driven over its DevTools pipe (file descriptors 3 and 4, messages ended by NUL),
// so the runner waits for the page's own "done" promise instead of guessing a time.
//
//   node tests/platform/web/run_platform_library_test.mjs
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const page = pathToFileURL(join(here, 'PlatformLibraryTest.html')).href;
const profile = mkdtempSync(join(tmpdir(), 'wt-platform-test-'));
const browser = spawn(
    process.env.CHROMIUM || 'chromium',
    [
      '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--remote-debugging-pipe',
      `--user-data-dir=${profile}`, 'about:blank'
    ],
    {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});

let nextId = 1;
const waiting = new Map();  // id -> the answer's promise
const events = new Map();   // event name -> listener
let received = '';
browser.stdio[4].on('data', (chunk) => {
  received += chunk.toString('utf8');
  let end;
  while ((end = received.indexOf('\0')) >= 0) {
    const message = JSON.parse(received.slice(0, end));
    received = received.slice(end + 1);
    if (message.method) {
      const listener = events.get(message.method);
      if (listener) listener(message.params);
      continue;
    }
    const answer = waiting.get(message.id);
    if (!answer) continue;
    waiting.delete(message.id);
    if (message.error)
      answer.reject(new Error(`${answer.method}: ${message.error.message}`));
    else
      answer.resolve(message.result);
  }
});

function send(method, params = {}, sessionId = undefined) {
  const id = nextId++;
  browser.stdio[3].write(JSON.stringify({id, method, params, sessionId}) + '\0');
  return new Promise((resolve, reject) => waiting.set(id, {resolve, reject, method}));
}

let finishing = false;
function finish(code, text) {
  if (finishing) return;
  finishing = true;
  if (text) (code ? console.error : console.log)(text);
  // The profile goes once the browser has let go of it.
  const cleanUp = () => {
    rmSync(profile, {recursive: true, force: true, maxRetries: 5});
    process.exit(code);
  };
  if (browser.exitCode !== null || browser.signalCode !== null)
    cleanUp();
  else {
    browser.once('exit', cleanUp);
    browser.kill();
  }
}

const deadline = setTimeout(() => finish(1, 'FAIL: the page did not finish its cases within 60 s'), 60000);
browser.on('error', (error) => finish(1, `FAIL: cannot start the browser: ${error.message}`));
browser.on('exit', () => finish(1, 'FAIL: the browser ended before the cases did'));
browser.stdio[3].on('error', () => {});

try {
  const {targetId} = await send('Target.createTarget', {url: 'about:blank'});
  const {sessionId} = await send('Target.attachToTarget', {targetId, flatten: true});
  const pageErrors = [];
  events.set(
      'Runtime.exceptionThrown',
      ({exceptionDetails}) => pageErrors.push(
          (exceptionDetails.exception && exceptionDetails.exception.description) || exceptionDetails.text));
  await send('Runtime.enable', {}, sessionId);
  await send('Page.enable', {}, sessionId);
  const loaded = new Promise((resolve) => events.set('Page.loadEventFired', resolve));
  await send('Page.navigate', {url: page}, sessionId);
  await loaded;
  const {result, exceptionDetails} = await send(
      'Runtime.evaluate', {
        expression: 'Harness.done',
        awaitPromise: true,
        returnByValue: true,
      },
      sessionId);
  clearTimeout(deadline);
  const errors = pageErrors.map((e) => `page error: ${e}`).join('\n');
  if (exceptionDetails || typeof result.value !== 'string') {
    finish(1, `FAIL: the page's cases did not run\n${errors}`);
  } else {
    const passed = /(^|\n)DONE 0 failed\n$/.test(result.value);
    finish(passed && !errors ? 0 : 1, (result.value + errors).trimEnd());
  }
} catch (error) {
  finish(1, `FAIL: ${error.message}`);
}
