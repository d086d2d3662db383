// Runs the service worker (web/sw.template.js, with a build hash put in as pack-content does) in a
// context of its own, with an in-memory Cache Storage and a network that the test controls.
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

import { repoRoot } from './fixture-site.mjs';

export const SCOPE = 'https://game.test/';

class MemoryCache {
  constructor() {
    this.entries = new Map(); // url -> {status, statusText, headers, body}
  }
  static key(request) {
    return typeof request === 'string' ? request : request.url;
  }
  async match(request) {
    const e = this.entries.get(MemoryCache.key(request));
    return e
      ? new Response(e.body.slice(0), { status: e.status, statusText: e.statusText, headers: e.headers })
      : undefined;
  }
  async put(request, response) {
    // As the real Cache Storage: a partial response is refused; anything else is kept.
    if (response.status === 206) throw new TypeError('partial response');
    const body = await response.arrayBuffer();
    this.entries.set(MemoryCache.key(request), {
      status: response.status,
      statusText: response.statusText,
      headers: new Headers(response.headers),
      body,
    });
  }
  async keys() {
    return [...this.entries.keys()].map((url) => new Request(url));
  }
}

export class MemoryCacheStorage {
  constructor() {
    this.caches = new Map();
  }
  async open(name) {
    if (!this.caches.has(name)) this.caches.set(name, new MemoryCache());
    return this.caches.get(name);
  }
  async keys() {
    return [...this.caches.keys()];
  }
  async delete(name) {
    return this.caches.delete(name);
  }
  async has(name) {
    return this.caches.has(name);
  }
  // Test helpers: every response kept, across caches, and whether any is not a 200.
  all() {
    const out = [];
    for (const [name, c] of this.caches) for (const [url, e] of c.entries) out.push({ name, url, status: e.status });
    return out;
  }
}

// The site as the network serves it: path -> {body, status?, headers?}. `offline` makes every
// fetch fail as a browser's does; `log` records each fetch (url and the cache mode asked for).
export class Network {
  constructor(site) {
    this.site = site;
    this.offline = false;
    this.log = [];
    this.hang = new Set(); // paths that never answer
  }
  fetch = async (input, init = {}) => {
    const url = typeof input === 'string' ? input : input.url;
    this.log.push({ url, cache: init.cache, headers: init.headers || {} });
    if (this.offline) throw new TypeError('Failed to fetch');
    const u = new URL(url);
    const rel = u.pathname.slice(1) || 'index.html';
    if (this.hang.has(rel)) return new Promise(() => {});
    const entry = this.site[rel];
    if (!entry) return new Response('not found', { status: 404 });
    const etag = `"${entry.etag || 'e-' + rel}"`;
    const sent = (init.headers && (init.headers['If-None-Match'] || init.headers['if-none-match'])) || null;
    if (entry.status === undefined && sent === etag)
      return new Response(null, { status: 304, headers: { ETag: etag } });
    return new Response(entry.body, {
      status: entry.status || 200,
      headers: { ETag: etag, 'Content-Type': entry.type || 'application/octet-stream', ...(entry.headers || {}) },
    });
  };
  fetched(rel) {
    return this.log.filter((l) => new URL(l.url).pathname.slice(1) === rel);
  }
}

class ExtendableEvent {
  constructor(type, extra = {}) {
    this.type = type;
    this.waits = [];
    Object.assign(this, extra);
  }
  waitUntil(p) {
    this.waits.push(Promise.resolve(p));
  }
  settled() {
    // Waits that are added while earlier ones run are waited for too.
    const drain = async () => {
      let seen = 0;
      while (seen < this.waits.length) {
        const batch = this.waits.slice(seen);
        seen = this.waits.length;
        await Promise.all(batch);
      }
    };
    return drain();
  }
}

// One worker of build `build`; `caches` and `network` may be shared with an older worker.
export function startWorker({ build, caches, network }) {
  const template = fs.readFileSync(path.join(repoRoot, 'web', 'sw.template.js'), 'utf8');
  const source = template.replace("'__WT_BUILD__'", JSON.stringify(build));
  const listeners = {};
  const warnings = [];
  const worker = {
    registration: { scope: SCOPE, active: null },
    clients: { claimed: 0, claim: async () => void worker.clients.claimed++ },
    skippedWaiting: 0,
    skipWaiting: async () => void worker.skippedWaiting++,
    addEventListener: (type, fn) => (listeners[type] ||= []).push(fn),
  };
  const context = {
    self: worker,
    caches,
    fetch: network.fetch,
    crypto: globalThis.crypto,
    Response,
    Request,
    Headers,
    URL,
    setTimeout,
    clearTimeout,
    console: { ...console, warn: (m) => warnings.push(String(m)) },
    Uint8Array,
  };
  vm.createContext(context);
  vm.runInContext(source, context, { filename: 'sw.js' });

  async function dispatch(type, extra) {
    const event = new ExtendableEvent(type, extra);
    for (const fn of listeners[type] || []) fn(event);
    await event.settled();
    return event;
  }
  return {
    worker,
    warnings,
    install: () => dispatch('install'),
    async activate() {
      const event = await dispatch('activate');
      worker.registration.active = worker;
      return event;
    },
    // A page's request; resolves with the worker's response (null when it let the request go
    // to the network itself) and the event, whose waits can be awaited.
    async request(rel, { mode = 'cors', headers = {} } = {}) {
      const request = new Request(new URL(rel, SCOPE).href, { headers });
      if (mode === 'navigate') Object.defineProperty(request, 'mode', { value: 'navigate' });
      let answer = null;
      const event = new ExtendableEvent('fetch', {
        request,
        respondWith(p) {
          answer = Promise.resolve(p);
        },
      });
      for (const fn of listeners.fetch || []) fn(event);
      const response = answer ? await answer : null;
      return { response, event };
    },
  };
}
