// The browser build's figures, measured in Debian's headless chromium at a phone's size (412 x 915
// CSS px, device scale 2.625, touch), each beside its anchor in the same run:
//   - first frame from navigation, over loopback and with the network throttled (10 Mbit/s,
//     40 ms), a fresh profile each time; anchor: a bare page that fetches a script and puts one
//     frame of the same size onto a canvas;
//   - bytes fetched before the first frame (as sent: compressed where the server compresses),
//     beside all the bytes of the site;
//   - the frame step's cost on the map and in the wardrobe (one thread, the page's own figures);
//     anchor: a bare page putting a whole frame of the same size onto its canvas every animation
//     frame, which a game that redraws everything pays at least;
//   - frames copied to the canvas while nothing moves (menu, girl chooser, map at rest);
//   - the wasm file's size, raw and gzip -9.
//
// Usage: node bench/web_bench.mjs [SITE_DIR] (default build-web/site; scripts/web.sh --build-only
// makes it). Needs tests/web's playwright-core (scripts/setup.sh installs it) and chromium.
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const PHONE = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const THROTTLED = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
const ROUNDS = Number(process.env.WT_BENCH_ROUNDS || 3);

// The anchor page: a script fetched like the game's, then one whole frame put onto a canvas of the
// game's size, and the same every animation frame when asked (?every).
const anchorHtml = `<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1">
<body style="margin:0;background:#cfdceb"><canvas id="c"></canvas><script src="anchor.js"></script></body>`;
const anchorJs = `(function(){var dpr=devicePixelRatio,w=Math.round(innerWidth*dpr),h=Math.round(innerHeight*dpr);
if(w*16>h*9)w=Math.floor((h*9+8)/16);else h=Math.floor((w*16+4)/9);var c=document.getElementById('c');c.width=w;c.height=h;
c.style.width=w/dpr+'px';c.style.height=h/dpr+'px';var ctx=c.getContext('2d',{alpha:false});
var px=new Uint8ClampedArray(w*h*4);for(var i=0;i<px.length;i+=4){px[i]=246;px[i+1]=216;px[i+2]=232;px[i+3]=255;}
var img=new ImageData(px,w,h);ctx.putImageData(img,0,0);window.firstFrameMs=performance.now();
var n=0,total=0,worst=0;window.stats=function(){var s={frames:n,meanMs:n?total/n:0,worstMs:worst};n=0;total=0;worst=0;return s;};
if(location.search.indexOf('every')>=0){(function f(){var t=performance.now();px[(n*4)%px.length]^=1;ctx.putImageData(img,0,0);
var ms=performance.now()-t;n++;total+=ms;worst=Math.max(worst,ms);requestAnimationFrame(f);})();}})();`;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const p = path.join(dir, 'chromium');
    if (fs.existsSync(p)) return p;
  }
  throw new Error('chromium is not on PATH (scripts/setup.sh installs it)');
}

function startServer() {
  const anchorDir = fs.mkdtempSync(path.join(os.tmpdir(), 'wt-anchor-'));
  fs.writeFileSync(path.join(anchorDir, 'index.html'), anchorHtml);
  fs.writeFileSync(path.join(anchorDir, 'anchor.js'), anchorJs);
  const servers = [site, anchorDir].map((dir) => {
    const child = spawn(process.execPath, [path.join(root, 'tools/web/serve.mjs'), dir, '--port', '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    return new Promise((resolve, reject) => {
      let out = '';
      child.stdout.on('data', (d) => {
        out += d;
        const m = out.match(/http:\/\/localhost:(\d+)\//);
        if (m) resolve({ child, url: `http://localhost:${m[1]}/` });
      });
      child.on('exit', (code) => reject(new Error(`the server for ${dir} stopped (${code})`)));
    });
  });
  return Promise.all(servers);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function launch() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  return chromium.launch({ executablePath: chromiumPath(), args });
}

// One visit with a fresh profile: ms to the first frame, and bytes fetched before it.
async function firstVisit(browser, url, throttle, isGame) {
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'allow' });
  const page = await context.newPage();
  if (throttle) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', THROTTLED);
  }
  await page.goto(url);
  const ms = isGame
    ? await page.evaluate(() => window.wardrobe.ready.then(() => window.wardrobe.firstFrameMs))
    : await page.evaluate(() => new Promise((r) => (function w() { window.firstFrameMs ? r(window.firstFrameMs) : setTimeout(w, 5); })()));
  const bytes = await page.evaluate((t) => {
    const nav = performance.getEntriesByType('navigation')[0];
    let sum = nav ? nav.transferSize : 0;
    for (const e of performance.getEntriesByType('resource')) if (e.responseEnd <= t) sum += e.transferSize;
    return sum;
  }, ms);
  await context.close();
  return { ms, bytes };
}

async function tap(page, scenePath) {
  for (let i = 0; i < 100; ++i) {
    const p = await page.evaluate((s) => window.wardrobe.pointOf(s), scenePath);
    if (!p.error) return page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(100);
  }
  throw new Error(`nothing to tap at ${scenePath}`);
}

async function settle(page, ms) {
  await page.waitForTimeout(ms);
  await page.evaluate(() => window.wardrobe.stats());
}

async function idleFrames(page, ms) {
  const before = await page.evaluate(() => window.wardrobe.framesPresented);
  await page.waitForTimeout(ms);
  return (await page.evaluate(() => window.wardrobe.framesPresented)) - before;
}

async function framesAndIdle(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(url);
  await page.evaluate(() => window.wardrobe.ready);
  const out = {};
  await settle(page, 1500);
  out.menuIdle = await idleFrames(page, 3000);
  await tap(page, 'Canvas/MainPanel/Play');
  await settle(page, 1500);
  out.chooserIdle = await idleFrames(page, 3000);
  const from = await page.evaluate(() => window.wardrobe.logLines.length);
  await tap(page, 'Canvas/ChooseLevel/Girls/girl_1');
  await page.evaluate((f) => window.wardrobe.waitLog('Scene 1 loaded', 60000, f), from);
  await settle(page, 2000);
  out.mapIdle = await idleFrames(page, 3000);
  out.map = await page.evaluate(() => window.wardrobe.stats());
  await tap(page, 'Map/UI/EnterButton');
  await page.evaluate((f) => window.wardrobe.waitLog('STAGECHANGE1', 30000, f), from);
  await settle(page, 2000);
  // Dressing: a few items of the open list, then the wardrobe at rest.
  for (let i = 1; i <= 4; ++i) {
    await tap(page, `Canvas/Wardrobe/BottomPanel/ItemList/Content/dress_${i}`).catch(() => {});
    await page.waitForTimeout(400);
  }
  await page.waitForTimeout(2000);
  out.wardrobe = await page.evaluate(() => window.wardrobe.stats());
  await context.close();
  return out;
}

async function anchorFrames(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(url + '?every');
  await page.waitForTimeout(1000);
  await page.evaluate(() => window.stats());
  await page.waitForTimeout(4000);
  const s = await page.evaluate(() => window.stats());
  await context.close();
  return s;
}

function siteBytes() {
  let total = 0;
  const walk = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (e.isDirectory()) walk(p);
      else total += fs.statSync(p).size;
    }
  };
  walk(site);
  return total;
}

const [game, anchor] = await startServer();
const browser = await launch();
try {
  const rows = [];
  for (const [label, throttle] of [['loopback', false], ['10 Mbit/s, 40 ms', true]]) {
    const g = [], a = [];
    for (let i = 0; i < ROUNDS; ++i) {
      g.push(await firstVisit(browser, game.url, throttle, true));
      a.push(await firstVisit(browser, anchor.url, throttle, false));
    }
    rows.push({ label, game: median(g.map((x) => x.ms)), bytes: median(g.map((x) => x.bytes)),
      anchor: median(a.map((x) => x.ms)) });
  }
  const frames = await framesAndIdle(browser, game.url);
  const bare = await anchorFrames(browser, anchor.url);
  const wasm = fs.readFileSync(path.join(site, 'wardrobe-town.wasm'));
  const mb = (b) => (b / 1e6).toFixed(2) + ' MB';
  console.log(`Site: ${site}, chromium ${browser.version()}, ${os.cpus().length} cores, load ${os.loadavg()[0].toFixed(1)}; medians of ${ROUNDS} fresh visits`);
  for (const r of rows)
    console.log(`first frame (${r.label}): ${r.game.toFixed(0)} ms; anchor (bare canvas page) ${r.anchor.toFixed(0)} ms; fetched before it ${mb(r.bytes)}`);
  console.log(`all of the site: ${mb(siteBytes())}`);
  const f = (s) => `${s.meanMs.toFixed(2)} ms mean, ${s.worstMs.toFixed(2)} ms worst over ${s.frames} frames`;
  console.log(`frame step on the map at rest: ${f(frames.map)}`);
  console.log(`frame step in the wardrobe while dressing: ${f(frames.wardrobe)}`);
  console.log(`anchor, a whole frame put onto the canvas every animation frame: ${f(bare)}`);
  console.log(`frames copied to the canvas in 3 s at rest: menu ${frames.menuIdle}, girl chooser ${frames.chooserIdle}, map ${frames.mapIdle}`);
  console.log(`wasm: ${mb(wasm.length)}, gzip -9 ${mb(zlib.gzipSync(wasm, { level: 9 }).length)}`);
} finally {
  await browser.close();
  game.child.kill();
  anchor.child.kill();
}
