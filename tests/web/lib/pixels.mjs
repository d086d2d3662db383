// Picture comparison, done by the browser itself: it decodes the PNG files and reads their pixels
// back from a canvas, so the tests need no image library.
//
// compare(a, b) puts the smaller picture a over b at the offset that fits best (b may be a few
// pixels larger: the same screen laid out with one more row of pixels), and gives the mean
// absolute difference per channel (0-255) and the share of pixels where a channel differs by
// more than `threshold`, with a picture of the differences.
import fs from 'node:fs';

import { sharedBrowser } from './browser.mjs';

let pagePromise = null;

async function workPage() {
  if (!pagePromise) {
    pagePromise = (async () => {
      const context = await (await sharedBrowser()).newContext();
      return context.newPage();
    })();
  }
  return pagePromise;
}

// The browser's side: decodes two PNG files (base64) and compares them.
function compareInPage({ a, b, threshold, region, search, diffWanted }) {
  async function pixels(base64) {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }), {
      colorSpaceConversion: 'none',
      premultiplyAlpha: 'none',
    });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext('2d', { colorSpace: 'srgb' });
    ctx.drawImage(bitmap, 0, 0);
    return {
      width: bitmap.width,
      height: bitmap.height,
      data: ctx.getImageData(0, 0, bitmap.width, bitmap.height).data,
    };
  }
  return (async () => {
    const [pa, pb] = await Promise.all([pixels(a), pixels(b)]);
    if (pa.width > pb.width || pa.height > pb.height) {
      return {
        error:
          `the first picture (${pa.width}x${pa.height}) is larger than ` +
          `the second (${pb.width}x${pb.height})`,
      };
    }
    // The part of a compared, in a's pixels (the whole picture unless a region is given as fractions).
    const r = region ?? { x0: 0, y0: 0, x1: 1, y1: 1 };
    const x0 = Math.floor(r.x0 * pa.width);
    const x1 = Math.ceil(r.x1 * pa.width);
    const y0 = Math.floor(r.y0 * pa.height);
    const y1 = Math.ceil(r.y1 * pa.height);
    const measure = (ox, oy, diff) => {
      let sum = 0;
      let off = 0;
      for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
          const i = (y * pa.width + x) * 4;
          const j = ((y + oy) * pb.width + x + ox) * 4;
          const dr = Math.abs(pa.data[i] - pb.data[j]);
          const dg = Math.abs(pa.data[i + 1] - pb.data[j + 1]);
          const db = Math.abs(pa.data[i + 2] - pb.data[j + 2]);
          sum += dr + dg + db;
          const worst = Math.max(dr, dg, db);
          if (worst > threshold) ++off;
          if (diff) {
            const v = Math.min(255, worst * 4);
            diff[i] = v;
            diff[i + 1] = worst > threshold ? 0 : v;
            diff[i + 2] = worst > threshold ? 0 : v;
            diff[i + 3] = 255;
          }
        }
      }
      const n = Math.max(1, (x1 - x0) * (y1 - y0));
      return { mean: sum / (3 * n), offShare: off / n };
    };
    const cx = Math.floor((pb.width - pa.width) / 2);
    const cy = Math.floor((pb.height - pa.height) / 2);
    let best = null;
    for (let oy = cy - search; oy <= cy + search; ++oy) {
      for (let ox = cx - search; ox <= cx + search; ++ox) {
        if (ox < 0 || oy < 0 || ox + pa.width > pb.width || oy + pa.height > pb.height) continue;
        const m = measure(ox, oy, null);
        if (!best || m.mean < best.mean) best = { ...m, ox, oy };
      }
    }
    let diffPng = null;
    if (diffWanted) {
      const diff = new Uint8ClampedArray(pa.width * pa.height * 4);
      measure(best.ox, best.oy, diff);
      const canvas = new OffscreenCanvas(pa.width, pa.height);
      canvas.getContext('2d').putImageData(new ImageData(diff, pa.width, pa.height), 0, 0);
      const blob = await canvas.convertToBlob({ type: 'image/png' });
      const buf = new Uint8Array(await blob.arrayBuffer());
      let s = '';
      for (let i = 0; i < buf.length; i += 0x8000) s += String.fromCharCode(...buf.subarray(i, i + 0x8000));
      diffPng = btoa(s);
    }
    return {
      sizeA: `${pa.width}x${pa.height}`,
      sizeB: `${pb.width}x${pb.height}`,
      offset: [best.ox, best.oy],
      mean: best.mean,
      offShare: best.offShare,
      diffPng,
    };
  })();
}

// Compares PNG buffers a and b (a no larger than b). Options: threshold (a channel difference
// that counts a pixel as off, default 48), region ({x0, y0, x1, y1} as fractions of a), search
// (how many pixels the offset may move each way, default 1), diffPath (where to write the picture
// of the differences: grey where close, red where off).
export async function compare(a, b, { threshold = 48, region = null, search = 1, diffPath = null } = {}) {
  const page = await workPage();
  const result = await page.evaluate(compareInPage, {
    a: a.toString('base64'),
    b: b.toString('base64'),
    threshold,
    region,
    search,
    diffWanted: Boolean(diffPath),
  });
  if (result.error) throw new Error(result.error);
  if (diffPath && result.diffPng) fs.writeFileSync(diffPath, Buffer.from(result.diffPng, 'base64'));
  delete result.diffPng;
  return result;
}

// "mean 1.23, 0.45% off" for the log.
export function figures(r) {
  return `mean difference ${r.mean.toFixed(2)} per channel, ${(r.offShare * 100).toFixed(2)}% of pixels off`;
}

// Whether a picture is more than one colour: a canvas that was drawn on.
export async function varied(png) {
  const page = await workPage();
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const d = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let i = 0; i < d.length && colours.size < 16; i += 4 * 97)
      colours.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return colours.size >= 16;
  }, png.toString('base64'));
}
