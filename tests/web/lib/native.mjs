// The desktop game, headless, as the reference for what the page should show: it plays an input
// script (docs/scripting.md) in fresh folders and hands back its screenshots.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { scratchRunArgs } from '../../../tools/web/pack/headless-run.mjs';
import { nativeGame } from './site.mjs';

// Runs the game headless in a window of `width` x `height` pixels on `script` (lines of the
// script language; "screenshot NAME" writes NAME.png in a scratch folder). Returns
// {shots: {NAME: Buffer}, log}. `content` is the content folder, `ads` the ad mode.
export async function runNative({ width, height, script, content, ads = 'on', timeoutMs = 120000 }) {
  const game = nativeGame();
  if (!fs.existsSync(game)) throw new Error(`no native game at ${game} (build it, or set WT_GAME)`);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wt-web-native-'));
  try {
    const names = [];
    const lines = script.map((line) => {
      const m = /^screenshot (\S+)$/.exec(line);
      if (!m) return line;
      names.push(m[1]);
      return `screenshot ${path.join(work, `${m[1]}.png`)}`;
    });
    fs.writeFileSync(path.join(work, 'script.txt'), `${lines.join('\n')}\nquit\n`);
    const logFile = path.join(work, 'game.log');
    const args = [
      ...scratchRunArgs(work),
      '--window',
      `${width}x${height}`,
      '--ads',
      ads,
      '--script',
      path.join(work, 'script.txt'),
      '--frames',
      '100000',
    ];
    const code = await new Promise((resolve, reject) => {
      const child = spawn(game, args, { env: { ...process.env, WT_CONTENT_DIR: content }, stdio: 'ignore' });
      const timer = setTimeout(() => child.kill('SIGKILL'), timeoutMs);
      child.on('error', reject);
      child.on('exit', (c, signal) => {
        clearTimeout(timer);
        resolve(signal ? signal : c);
      });
    });
    const log = fs.existsSync(logFile) ? fs.readFileSync(logFile, 'utf8') : '';
    if (code !== 0) {
      const tail = log
        .split('\n')
        .filter((l) => !l.includes('BANNER'))
        .slice(-10)
        .join('\n');
      throw new Error(`the native game ended with ${code}:\n${tail}`);
    }
    const shots = {};
    for (const name of names) shots[name] = fs.readFileSync(path.join(work, `${name}.png`));
    return { shots, log };
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}
