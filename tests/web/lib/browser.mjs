// Debian's chromium driven by playwright-core: never a browser of playwright's own. One browser
// serves the whole run; every case makes its own context (fresh storage) unless it needs a browser
// started with other flags.
import { chromium } from 'playwright-core';

import { chromiumPath } from './site.mjs';

// What this machine's headless chromium needs: no GPU, no QUIC, none of the background traffic
// of a fresh profile (component updates, sync, first-run pages).
const FLAGS = [
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Touch devices the game is played on, as CSS pixels and device pixel ratios.
export const DEVICES = {
  phone: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true },
  tablet: { viewport: { width: 800, height: 1280 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
};

// The flags a launch gets: the sandbox cannot start as root, so only then is it turned off.
export function launchArgs(extra = []) {
  const args = [...FLAGS, ...extra];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

export async function launch(extra = []) {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: launchArgs(extra),
  });
}

let shared = null;

export async function sharedBrowser() {
  if (!shared) shared = launch();
  return shared;
}

export async function closeSharedBrowser() {
  if (!shared) return;
  const b = shared;
  shared = null;
  await (await b).close();
}

// A fresh context of the named device, closed when the case ends.
export async function newContext(t, device = 'phone', { browser = null, ...options } = {}) {
  const b = browser ?? (await sharedBrowser());
  const context = await b.newContext({ ...DEVICES[device], ...options });
  t.defer(() => context.close());
  return context;
}
