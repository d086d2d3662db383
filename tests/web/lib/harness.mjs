// The tests' side of the tiny runner (run.mjs): test files register their cases with test(), and
// the runner runs them one after another. Each case gets a context `t`:
//   t.name          the case's name
//   t.log(text)     a line of figures, printed under the case's line
//   t.defer(fn)     cleanup run after the case, passed or not (last registered runs first)
//   t.skip(reason)  ends the case as skipped (throws)
//   t.out(file)     a path in the case's own output folder (emptied at its first use) for
//                   screenshots and logs
import fs from 'node:fs';
import path from 'node:path';

import { outputDir } from './site.mjs';

export const registry = [];

export class Skip extends Error {}

// test(name, fn, {timeoutMs}) registers a case; fn(t) may be async.
export function test(name, fn, { timeoutMs = 240000 } = {}) {
  registry.push({ name, fn, timeoutMs });
}

export function slug(name) {
  return name
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-|-$/g, '');
}

export function makeContext(name) {
  const deferred = [];
  const lines = [];
  const folder = path.join(outputDir(), slug(name));
  let fresh = false;
  const t = {
    name,
    lines,
    log: (text) => lines.push(String(text)),
    defer: (fn) => deferred.push(fn),
    skip: (reason) => {
      throw new Skip(reason);
    },
    out: (file) => {
      if (!fresh) {
        fs.rmSync(folder, { recursive: true, force: true }); // nothing left from an earlier run
        fresh = true;
      }
      fs.mkdirSync(folder, { recursive: true });
      return path.join(folder, file);
    },
  };
  const cleanup = async () => {
    const errors = [];
    while (deferred.length) {
      try {
        await deferred.pop()();
      } catch (e) {
        errors.push(e);
      }
    }
    return errors;
  };
  return { t, cleanup };
}

// Fails with `message` unless `condition` holds.
export function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Awaits `promise`; when it fails, the error says `what` went wrong first, then why.
export async function expecting(what, promise) {
  try {
    return await promise;
  } catch (e) {
    throw new Error(`${what} (${String(e.message ?? e).split('\n')[0]})`);
  }
}
