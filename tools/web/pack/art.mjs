// Smaller PNG art for the page; the choices are measured in tools/web/content-packing.md:
// - "palette": pngquant to 256 colours with alpha (--quality 95-100, so art it cannot hold at
//   that quality is left alone), then optipng -o1; no visible change at the sizes the game shows
//   the art, and about a quarter of the bytes;
// - "lossless": optipng -o2, the same pixels (stored as RGB where the picture is opaque, which
//   the native decoder's fast path takes as it takes RGBA), for the find-the-difference
//   pictures, where two copies quantised apart would differ in places the player compares.
// - "music": sounds longer than MUSIC_SECONDS (the theme tune, most of the menu's bytes) resampled
//   to 22.05 kHz by sox's high-quality resampler: half the bytes before the first frame, and
//   nothing lost that a phone's or a tablet's speaker plays; short effects are kept as they are.
// Results are kept in a cache folder under the hash of the input and of the recipe, so packing
// again costs only the art that changed.
import { execFile } from 'node:child_process';
import crypto from 'node:crypto';
import fsp from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

const PNGQUANT_ARGS = ['--quality=95-100', '--strip', '--skip-if-larger', '--force'];
const OPTIPNG_ARGS = { palette: ['-quiet', '-o1'], lossless: ['-quiet', '-o2'] };
const MUSIC_SECONDS = 10;
const MUSIC_RATE = 22050;
// pngquant's exit codes when it keeps the input: 98 = the result would be larger,
// 99 = the quality floor cannot be met.
const PNGQUANT_KEPT = new Set([98, 99]);

export function artRecipe(rel) {
  if (rel.startsWith('sounds/') && rel.endsWith('.wav')) return 'music';
  if (!rel.endsWith('.png')) return 'copy';
  if (rel.startsWith('sprites/finddiff/')) return 'lossless';
  if (rel.startsWith('sprites/')) return 'palette';
  return 'lossless';
}

async function toolVersion(tool, args) {
  try {
    const { stdout, stderr } = await run(tool, args);
    return `${stdout}${stderr}`.split('\n')[0].trim();
  } catch (e) {
    if (e.code === 'ENOENT') {
      throw new Error(
        `${tool} is not installed (Debian package "${tool}", ` +
          'scripts/setup.sh); pack with --no-art to copy the art as it is',
      );
    }
    return `${e.stdout ?? ''}${e.stderr ?? ''}`.split('\n')[0].trim();
  }
}

// Width and height from a PNG's header, or null when the bytes are not a PNG.
export function pngSize(bytes) {
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  if (bytes.length < 24 || signature.some((b, i) => bytes[i] !== b)) return null;
  if (bytes.toString('latin1', 12, 16) !== 'IHDR') return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The colour type of a PNG (2 RGB, 3 palette, 6 RGBA, ...), for the report.
export function pngColourType(bytes) {
  return pngSize(bytes) ? bytes[25] : -1;
}

// Runs fn over items, at most `limit` at a time; rejects with the first error once the
// running ones have ended.
export async function inPool(items, limit, fn) {
  let next = 0;
  let failure = null;
  async function worker() {
    while (next < items.length && !failure) {
      const item = items[next++];
      try {
        await fn(item);
      } catch (e) {
        failure ??= e;
      }
    }
  }
  await Promise.all(Array.from({ length: Math.max(1, Math.min(limit, items.length)) }, worker));
  if (failure) throw failure;
}

export class ArtProcessor {
  // cacheDir: where results are kept (null: none).
  constructor({ cacheDir }) {
    this.cacheDir = cacheDir;
    this.used = new Set();
    this.pending = new Map(); // cache key -> promise of the processed bytes
    this.stats = { palette: 0, lossless: 0, kept: 0, cached: 0, resampled: 0 };
  }

  async init() {
    const versions = [
      await toolVersion('pngquant', ['--version']),
      await toolVersion('optipng', ['-v']),
      await toolVersion('sox', ['--version']),
    ];
    this.recipeKey = crypto
      .createHash('sha256')
      .update(JSON.stringify({ versions, PNGQUANT_ARGS, OPTIPNG_ARGS, MUSIC_RATE, v: 1 }))
      .digest('hex')
      .slice(0, 12);
    if (this.cacheDir) await fsp.mkdir(this.cacheDir, { recursive: true });
    this.work = await fsp.mkdtemp(path.join(os.tmpdir(), 'wt-art-'));
  }

  async close() {
    if (this.work) await fsp.rm(this.work, { recursive: true, force: true });
    if (!this.cacheDir) return;
    // What this run did not use is art that changed or went: dropped, so the cache stays the
    // size of one site's art.
    for (const name of await fsp.readdir(this.cacheDir)) {
      if (!this.used.has(name)) await fsp.rm(path.join(this.cacheDir, name), { force: true });
    }
  }

  // Writes the processed copy of `input` (content path `rel`) to `output`.
  async process(rel, input, output) {
    const recipe = artRecipe(rel);
    const bytes = await fsp.readFile(input);
    if (recipe === 'copy') return fsp.writeFile(output, bytes);
    if (recipe === 'music' && !(wavSeconds(bytes) > MUSIC_SECONDS)) return fsp.writeFile(output, bytes);
    const digest = crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 32);
    const key = `${digest}-${recipe}-${this.recipeKey}.${recipe === 'music' ? 'wav' : 'png'}`;
    // Two files with the same bytes are processed once.
    let result = this.pending.get(key);
    if (!result) {
      result = this.#cachedOrShrunk(rel, recipe, bytes, key);
      this.pending.set(key, result);
    }
    await fsp.writeFile(output, await result);
  }

  async #cachedOrShrunk(rel, recipe, bytes, key) {
    if (!this.cacheDir) return this.#shrink(rel, recipe, bytes);
    this.used.add(key);
    const file = path.join(this.cacheDir, key);
    try {
      const kept = await fsp.readFile(file);
      this.stats.cached++;
      return kept;
    } catch (e) {
      if (e.code !== 'ENOENT') throw e;
    }
    const result = await this.#shrink(rel, recipe, bytes);
    const part = path.join(this.cacheDir, `${key}.${process.pid}.part`);
    await fsp.writeFile(part, result);
    await fsp.rename(part, file);
    return result;
  }

  async #resample(rel, bytes) {
    const dir = await fsp.mkdtemp(path.join(this.work, 'f-'));
    try {
      const source = path.join(dir, 'in.wav');
      const target = path.join(dir, 'out.wav');
      await fsp.writeFile(source, bytes);
      try {
        await run('sox', ['-V1', source, '-b', '16', target, 'rate', '-h', String(MUSIC_RATE)]);
      } catch (e) {
        throw new Error(`${rel}: sox failed (${e.code}): ${e.stderr ?? e.message}`);
      }
      const out = await fsp.readFile(target);
      // A tool that wrote something else than this sound is a fault of the tool: stop.
      const seconds = wavSeconds(out);
      if (!(Math.abs(seconds - wavSeconds(bytes)) < 0.05)) throw new Error(`${rel}: the resampled sound is not as long`);
      this.stats.resampled++;
      return out.length < bytes.length ? out : bytes;
    } finally {
      await fsp.rm(dir, { recursive: true, force: true });
    }
  }

  async #shrink(rel, recipe, bytes) {
    if (recipe === 'music') return this.#resample(rel, bytes);
    const size = pngSize(bytes);
    if (!size) throw new Error(`${rel}: not a PNG file`);
    const dir = await fsp.mkdtemp(path.join(this.work, 'f-'));
    try {
      const source = path.join(dir, 'in.png');
      const target = path.join(dir, 'out.png');
      await fsp.writeFile(source, bytes);
      let quantised = false;
      if (recipe === 'palette') {
        try {
          await run('pngquant', [...PNGQUANT_ARGS, '--output', target, '--', source]);
          quantised = true;
        } catch (e) {
          if (!PNGQUANT_KEPT.has(e.code))
            throw new Error(`${rel}: pngquant failed (${e.code}): ${e.stderr ?? e.message}`);
        }
      }
      if (!quantised) await fsp.copyFile(source, target);
      try {
        await run('optipng', [...OPTIPNG_ARGS[quantised ? 'palette' : 'lossless'], '--', target]);
      } catch (e) {
        throw new Error(`${rel}: optipng failed (${e.code}): ${e.stderr ?? e.message}`);
      }
      const out = await fsp.readFile(target);
      const outSize = pngSize(out);
      // A tool that wrote something else than this picture is a fault of the tool: stop.
      if (!outSize || outSize.width !== size.width || outSize.height !== size.height) {
        throw new Error(`${rel}: the processed file is not a ${size.width}x${size.height} PNG`);
      }
      if (out.length >= bytes.length) {
        this.stats.kept++;
        return bytes;
      }
      this.stats[quantised ? 'palette' : 'lossless']++;
      return out;
    } finally {
      await fsp.rm(dir, { recursive: true, force: true });
    }
  }
}

// The length in seconds of a PCM WAV file (its data chunk over its byte rate), or NaN.
export function wavSeconds(bytes) {
  if (bytes.length < 12 || bytes.toString('latin1', 0, 4) !== 'RIFF' || bytes.toString('latin1', 8, 12) !== 'WAVE')
    return NaN;
  let byteRate = 0;
  for (let at = 12; at + 8 <= bytes.length; ) {
    const id = bytes.toString('latin1', at, at + 4);
    const size = bytes.readUInt32LE(at + 4);
    if (id === 'fmt ' && at + 20 <= bytes.length) byteRate = bytes.readUInt32LE(at + 16);
    if (id === 'data') return byteRate > 0 ? size / byteRate : NaN;
    at += 8 + size + (size & 1);
  }
  return NaN;
}
