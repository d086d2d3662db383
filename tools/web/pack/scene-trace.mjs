// Which content files a scene reads, found by running the native game headless under strace
// and keeping every file of the content folder (and the font) that a file system call named.
// A scene is built whole when it loads and a sprite reads its file's header then, so the load
// shows every file the scene will draw; the menu is also driven through all of its panels
// (menu-panels.script) in case one of them reads something when it opens.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import fsp from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { scratchRunArgs } from './headless-run.mjs';

const run = promisify(execFile);

export const MENU_PANELS_SCRIPT = path.join(path.dirname(fileURLToPath(import.meta.url)), 'menu-panels.script');

// One line of strace output: "PID name(args) = result" (or an unfinished or resumed part).
// Every quoted string of a file call is a path; other calls are not traced.
const QUOTED = /"((?:[^"\\]|\\.)*)"/g;

// strace writes bytes outside printable ASCII as escapes (octal or hex); names are UTF-8.
function unescapeStrace(s) {
  const bytes = [];
  for (let i = 0; i < s.length; ++i) {
    if (s[i] !== '\\') {
      bytes.push(...Buffer.from(s[i], 'utf8'));
      continue;
    }
    const rest = s.slice(i + 1);
    const m = /^(x[0-9a-fA-F]{2}|[0-7]{1,3})/.exec(rest);
    if (m) {
      bytes.push(m[1][0] === 'x' ? parseInt(m[1].slice(1), 16) : parseInt(m[1], 8));
      i += m[1].length;
    } else {
      const c = rest[0] ?? '';
      bytes.push(...Buffer.from({ n: '\n', t: '\t', r: '\r', v: '\v', f: '\f' }[c] ?? c, 'utf8'));
      i += 1;
    }
  }
  return Buffer.from(bytes).toString('utf8');
}

// The paths named in a trace: `seen` (calls that did not fail with ENOENT) and `absent`.
export function parseTrace(text) {
  const seen = new Set();
  const absent = new Set();
  for (const line of text.split('\n')) {
    const missing = / = -1 ENOENT\b/.test(line);
    for (const m of line.matchAll(QUOTED)) {
      const p = unescapeStrace(m[1]);
      if (!p.startsWith('/')) continue;
      (missing ? absent : seen).add(path.normalize(p));
    }
  }
  for (const p of seen) absent.delete(p);
  return { seen, absent };
}

// Runs the game on `contentDir` (absolute) in scene `scene` under strace; returns the content
// paths (relative, "/" separators) it touched and those it looked for but did not find, plus
// whether it touched `fontFile`.
export async function traceScene({ game, contentDir, scene, script, frames, fontFile, strace = 'strace' }) {
  const work = await fsp.mkdtemp(path.join(os.tmpdir(), 'wt-trace-'));
  try {
    const traceFile = path.join(work, 'trace.txt');
    const args = [
      '-f',
      '-qq',
      '-e',
      'trace=%file',
      '-o',
      traceFile,
      '--',
      game,
      ...scratchRunArgs(work),
      '--scene',
      String(scene),
      '--frames',
      String(frames),
      '--seed',
      '1',
    ];
    if (script) args.push('--script', script);
    try {
      await run(strace, args, {
        env: { ...process.env, WT_CONTENT_DIR: contentDir, SDL_AUDIODRIVER: 'dummy' },
        maxBuffer: 64 * 1024 * 1024,
        timeout: 120000,
      });
    } catch (e) {
      if (e.code === 'ENOENT' && e.path === strace) {
        throw new Error(
          `${strace} is not installed (Debian package "strace", scripts/setup.sh): it finds the files each scene reads`,
        );
      }
      let log = '';
      try {
        log = fs.readFileSync(path.join(work, 'game.log'), 'utf8').split('\n').slice(-15).join('\n');
      } catch {
        // no log written
      }
      throw new Error(
        `tracing scene ${scene}: the game failed (${e.code ?? e.signal ?? e.message})\n${log || e.stderr || ''}`,
      );
    }
    const { seen, absent } = parseTrace(await fsp.readFile(traceFile, 'utf8'));
    const inContent = (set) =>
      [...set]
        .filter((p) => p.startsWith(contentDir + path.sep))
        .map((p) =>
          p
            .slice(contentDir.length + 1)
            .split(path.sep)
            .join('/'),
        );
    return {
      read: new Set(inContent(seen)),
      missing: inContent(absent).sort(),
      font: seen.has(path.normalize(fontFile)),
    };
  } finally {
    await fsp.rm(work, { recursive: true, force: true });
  }
}
