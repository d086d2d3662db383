// The game in a page, played through the page's test hooks (window.wardrobe): taps by scene
// path as the native --script does, waits on the game's log, pictures of the canvas.
import fs from 'node:fs';

import { siteUrl } from './site.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Game {
  constructor(t, page, name) {
    this.t = t;
    this.page = page;
    this.name = name;
    this.cursor = 0; // expectLog looks at lines from here on
    this.console = [];
    this.cdp = null;
  }

  // A new page of `context` on the site, once the game's first frame is on the canvas. The page's
  // console is kept in the output folder as NAME-console.txt.
  static async open(t, context, { url = siteUrl(), name = 'page', wait = true } = {}) {
    const page = await context.newPage();
    const game = new Game(t, page, name);
    page.on('console', (m) => game.console.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => game.console.push(`pageerror: ${e.message}`));
    t.defer(() => fs.writeFileSync(t.out(`${name}-console.txt`), `${game.console.join('\n')}\n`));
    await page.goto(url, { waitUntil: 'load' });
    if (wait) await game.ready();
    return game;
  }

  // Waits for wardrobe.ready; on a timeout the error says what the page shows instead.
  async ready(timeoutMs = 120000) {
    await this.page.waitForFunction(() => window.wardrobe && window.wardrobe.ready, null, { timeout: 30000 });
    const ok = await this.page.evaluate(
      (ms) =>
        Promise.race([
          window.wardrobe.ready.then(() => true),
          new Promise((resolve) => setTimeout(() => resolve(false), ms)),
        ]),
      timeoutMs,
    );
    if (!ok)
      throw new Error(`the game's first frame did not come within ${timeoutMs} ms: ${await this.describe()}`);
    this.cursor = 0;
  }

  // What the page shows and the last lines of the game's log, for failure messages.
  async describe() {
    return this.page.evaluate(() => {
      const shown = [...document.querySelectorAll('.panel')]
        .filter((p) => !p.hidden && p.id)
        .map((p) => `#${p.id} "${p.innerText.replace(/\s+/g, ' ').trim()}"`);
      const log = window.wardrobe ? window.wardrobe.logLines.slice(-8) : [];
      return `panels shown: ${shown.join(', ') || 'none'}; last log lines: ${JSON.stringify(log)}`;
    });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.ready();
  }

  async lines(from = 0) {
    return this.page.evaluate((f) => window.wardrobe.logLines.slice(f), from);
  }

  async lineCount() {
    return this.page.evaluate(() => window.wardrobe.logLines.length);
  }

  // Index of the first log line at or after `from` containing `text`; throws after timeoutMs.
  async waitLog(text, { from = 0, timeoutMs = 30000 } = {}) {
    try {
      return await this.page.evaluate(
        ([s, ms, f]) => window.wardrobe.waitLog(s, ms, f),
        [text, timeoutMs, from],
      );
    } catch (e) {
      throw new Error(`no log line "${text}" within ${timeoutMs} ms: ${await this.describe()}`);
    }
  }

  // As the native script's log-wait: each looks at lines after the one the previous matched.
  async expectLog(text, timeoutMs = 30000) {
    const at = await this.waitLog(text, { from: this.cursor, timeoutMs });
    this.cursor = at + 1;
    return at;
  }

  // Later expectLog calls look only at lines written from now on.
  async mark() {
    this.cursor = await this.lineCount();
    return this.cursor;
  }

  // Client coordinates of the shown object at `path`, waiting up to timeoutMs for it to show.
  async pointOf(path, timeoutMs = 10000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const p = await this.page.evaluate((s) => window.wardrobe.pointOf(s), path);
      if (!p.error) return p;
      if (Date.now() > end) throw new Error(`no shown object at ${path}: ${p.error}`);
      await sleep(100);
    }
  }

  async shown(path) {
    const p = await this.page.evaluate((s) => window.wardrobe.pointOf(s), path);
    return !p.error;
  }

  async tap(path, timeoutMs = 10000) {
    const p = await this.pointOf(path, timeoutMs);
    await this.page.touchscreen.tap(p.x, p.y);
  }

  // Client coordinates of a point of the game canvas (1080 x 1920, origin at the lower left).
  async canvasPoint(x, y) {
    return this.page.evaluate(([a, b]) => window.wardrobe.canvasPoint(a, b), [x, y]);
  }

  async tapCanvas(x, y) {
    const p = await this.canvasPoint(x, y);
    await this.page.touchscreen.tap(p.x, p.y);
  }

  // A finger pressed at canvas point (x1, y1), moved to (x2, y2) over `steps` frames, lifted.
  async drag(x1, y1, x2, y2, steps = 20) {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    const from = await this.canvasPoint(x1, y1);
    const to = await this.canvasPoint(x2, y2);
    const touch = (type, p) =>
      this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
    await touch('touchStart', from);
    await this.frames(1);
    for (let i = 1; i <= steps; ++i) {
      const k = i / steps;
      await touch('touchMove', { x: from.x + (to.x - from.x) * k, y: from.y + (to.y - from.y) * k });
      await this.frames(1);
    }
    await touch('touchEnd', null);
  }

  // The browser's animation frames, which the game's frames follow: waits for n of them.
  async frames(n) {
    await this.page.evaluate(
      (count) =>
        new Promise((resolve) => {
          let k = 0;
          const step = () => (++k >= count ? resolve() : requestAnimationFrame(step));
          requestAnimationFrame(step);
        }),
      n,
    );
  }

  // After a change of scene the game ignores presses for two frames (they were aimed at the old
  // scene): waits for the scene's line and a few frames more.
  async sceneLoaded(number, timeoutMs = 60000) {
    const at = await this.expectLog(`Scene ${number} loaded`, timeoutMs);
    await this.frames(4);
    return at;
  }

  async back() {
    await this.page.keyboard.press('Escape');
  }

  async framesPresented() {
    return this.page.evaluate(() => window.wardrobe.framesPresented);
  }

  // The canvas's pixels, exactly as the game put them there, as a PNG.
  async canvasPng() {
    const url = await this.page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
    return Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
  }

  async canvasSize() {
    return this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height };
    });
  }

  // A screenshot of the page into the output folder (NAME-file.png).
  async shot(file) {
    const path = this.t.out(`${file}.png`);
    await this.page.screenshot({ path });
    return path;
  }
}
