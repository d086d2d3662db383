// tools/web/serve.mjs, as a program (started on a free port, its "Serving ... on URL" line read,
// stopped with the case) or in this process.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { repoRoot } from './site.mjs';

export const serveScript = path.join(repoRoot, 'tools', 'web', 'serve.mjs');

// Starts serve.mjs with `args` (a free port unless the args or env name one); resolves with
// {url, port, child} once it listens, or rejects with what it printed when it exits first.
export function startServer(t, args, { env = {}, freePort = true } = {}) {
  const all = freePort ? [...args, '--port', '0'] : args;
  const child = spawn(process.execPath, [serveScript, ...all], {
    env: { ...process.env, ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let out = '';
  let err = '';
  t.defer(
    () =>
      new Promise((resolve) => {
        if (child.exitCode !== null || child.signalCode !== null) return resolve();
        child.once('exit', resolve);
        child.kill('SIGTERM');
      }),
  );
  return new Promise((resolve, reject) => {
    child.stdout.on('data', (d) => {
      out += d;
      const m = /Serving .* on (http:\/\/localhost:(\d+)\/)/.exec(out);
      if (m) resolve({ url: m[1], port: Number(m[2]), child });
    });
    child.stderr.on('data', (d) => {
      err += d;
    });
    child.on('exit', (code) =>
      reject(Object.assign(new Error(`serve.mjs exited with ${code}: ${err}`), { code, err })),
    );
  });
}

// Runs serve.mjs to its end (for its refusals); resolves with {code, out, err}.
export function runServer(args, { env = {}, timeoutMs = 10000 } = {}) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [serveScript, ...args], {
      env: { ...process.env, ...env },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => (out += d));
    child.stderr.on('data', (d) => (err += d));
    const timer = setTimeout(() => child.kill('SIGKILL'), timeoutMs);
    child.on('exit', (code, signal) => {
      clearTimeout(timer);
      resolve({ code: signal ?? code, out, err });
    });
  });
}

// Serves `dir` from this process on a free port: {url, close()}.
export async function serveSite(dir) {
  const { serve } = await import(pathToFileURL(serveScript).href);
  const server = await serve(dir, { port: 0 });
  return { url: `http://localhost:${server.port}/`, close: () => server.close() };
}
