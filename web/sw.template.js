// The service worker of Wardrobe Town: after one visit the game starts with no network.
// tools/web/pack-content.mjs writes sw.js from this template with the build's hash in BUILD, so
// every new build is a new worker, which the browser installs beside the old one.
//
// - Install: fetches content-manifest.json (which must be of this build) and keeps, in a cache of
//   this build, the shell (every file of the site outside content/: page, scripts, wasm, icons)
//   and the menu's content. Files an older build's cache already holds with the same hash are
//   copied from there instead of fetched again. Every file kept is checked against its hash.
// - Once installed it takes over from an older worker at once (skipWaiting, clients.claim).
// - Activate: deletes the caches of other builds; then fetches the rest of the content in the
//   background, a couple of files at a time, carrying on after a restart of the worker.
// - Content ("content/<path>?v=<hash>", the hash in the address): cache first; fetched files are
//   kept once their bytes match the hash in their address.
// - Everything else of the site (index.html, app.js, the manifests, the game's code): network
//   first, so that a new build's page is picked up at once, the cached copy sent again when the
//   server says it has not changed (304), and used when the network fails or is slow.
// - Failed responses are never kept.
'use strict';

const BUILD = '__WT_BUILD__';
const CACHE_PREFIX = 'wardrobe-town-';
const CACHE = CACHE_PREFIX + BUILD;
// This build's own copy of the content manifest (the served one may be of a newer build).
const BUILD_MANIFEST = '__build-manifest.json';
const NETWORK_WAIT_MS = 4000; // then a slow network loses to the cached copy
const INSTALL_PARALLEL = 4;
const FILL_PARALLEL = 2;
const FILL_RETRY_MS = 60000;

const inScope = (rel) => new URL(rel, self.registration.scope).href;
const contentUrl = (path, hash) => inScope('content/' + path + '?v=' + hash);

async function shortHash(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  let hex = '';
  for (let i = 0; i < 8; ++i) hex += digest[i].toString(16).padStart(2, '0');
  return hex;
}

// Headers of a response rebuilt from its bytes: the body is already decoded, so its coding and
// length on the wire no longer apply.
function storedHeaders(headers) {
  const out = new Headers(headers);
  out.delete('content-encoding');
  out.delete('content-length');
  return out;
}

// A whole response held in memory, from which any number of Responses can be made.
async function hold(response) {
  return {
    status: response.status,
    statusText: response.statusText,
    headers: storedHeaders(response.headers),
    body: await response.arrayBuffer(),
  };
}
const respond = (held) =>
  new Response(held.body.slice(0), { status: held.status, statusText: held.statusText, headers: held.headers });

async function pool(items, limit, fn) {
  let next = 0;
  let failure = null;
  async function worker() {
    while (next < items.length && !failure) {
      const item = items[next++];
      try {
        await fn(item);
      } catch (e) {
        failure = failure || e;
      }
    }
  }
  await Promise.all(Array.from({ length: Math.min(limit, items.length) }, worker));
  if (failure) throw failure;
}

// ---- this build's manifest ----------------------------------------------------------------
let manifestPromise = null;
function buildManifest() {
  if (!manifestPromise) {
    manifestPromise = caches
      .open(CACHE)
      .then((cache) => cache.match(inScope(BUILD_MANIFEST)))
      .then((r) => {
        if (!r) throw new Error('build ' + BUILD + ' has no manifest in its cache');
        return r.json();
      });
    manifestPromise.catch(() => {
      manifestPromise = null;
    });
  }
  return manifestPromise;
}

// ---- install --------------------------------------------------------------------------------
// A copy of `url` with this hash from any of our caches (an older build's, or this one's from an
// install that was cut short), or null.
async function keptCopy(url, hash) {
  for (const name of await caches.keys()) {
    if (!name.startsWith(CACHE_PREFIX)) continue;
    const hit = await (await caches.open(name)).match(url);
    if (!hit) continue;
    const held = await hold(hit);
    if ((await shortHash(held.body)) === hash) return held;
  }
  return null;
}

async function fetchChecked(url, hash) {
  const response = await fetch(url, { cache: 'no-cache' });
  if (response.status !== 200) throw new Error(url + ': HTTP ' + response.status);
  const held = await hold(response);
  if ((await shortHash(held.body)) !== hash) {
    throw new Error(url + ' is not the file of build ' + BUILD + ' (was the site changed after packing?)');
  }
  return held;
}

async function install() {
  const response = await fetch(inScope('content-manifest.json'), { cache: 'no-cache' });
  if (response.status !== 200) throw new Error('content-manifest.json: HTTP ' + response.status);
  const text = await response.text();
  const manifest = JSON.parse(text);
  if (manifest.build !== BUILD) {
    throw new Error('the site holds build ' + manifest.build + ', this worker is of build ' + BUILD);
  }
  const cache = await caches.open(CACHE);
  const wanted = Object.keys(manifest.shell).map((rel) => ({ url: inScope(rel), hash: manifest.shell[rel].hash }));
  for (const path of manifest.sets.menu)
    wanted.push({ url: contentUrl(path, manifest.files[path].hash), hash: manifest.files[path].hash });
  await pool(wanted, INSTALL_PARALLEL, async (w) => {
    const held = (await keptCopy(w.url, w.hash)) || (await fetchChecked(w.url, w.hash));
    await cache.put(w.url, respond(held));
  });
  const json = { headers: { 'Content-Type': 'application/json' } };
  await cache.put(inScope('content-manifest.json'), new Response(text, json));
  await cache.put(inScope(BUILD_MANIFEST), new Response(text, json));
}

self.addEventListener('install', (event) => {
  // Once this build is kept it takes over at once instead of waiting for every page of the old
  // one to close (a phone's single tab is often only reloaded): the page is network first, so an
  // open page is of the newest build already whenever it could reach the server.
  event.waitUntil(
    install()
      .then(() => self.skipWaiting())
      .catch((e) => {
        console.warn('[wt-sw] build ' + BUILD + ' not installed: ' + e.message);
        throw e;
      }),
  );
});

// ---- activate and the background fetch of the rest ------------------------------------------
async function activate() {
  for (const name of await caches.keys()) {
    if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
  }
  await self.clients.claim();
}

self.addEventListener('activate', (event) => {
  // The rest is fetched after activation: fetches wait while a worker activates.
  event.waitUntil(activate().then(() => void fill()));
});

// Content being fetched, by address, so that the page and the background fetch share one
// download of a file.
const inFlight = new Map();

// A content file from the cache, else from the network (kept when its bytes match `hash`).
async function contentFile(url, hash) {
  const cache = await caches.open(CACHE);
  const hit = await cache.match(url);
  if (hit) return hit;
  let pending = inFlight.get(url);
  if (!pending) {
    pending = (async () => {
      const held = await hold(await fetch(url));
      if (held.status === 200 && (await shortHash(held.body)) === hash) await cache.put(url, respond(held));
      return held;
    })();
    inFlight.set(url, pending);
    pending.then(
      () => inFlight.delete(url),
      () => inFlight.delete(url),
    );
  }
  return respond(await pending);
}

let filling = null;
let filled = false;
let lastFillFailure = -Infinity;

async function fillOnce() {
  const manifest = await buildManifest();
  const cache = await caches.open(CACHE);
  const have = new Set((await cache.keys()).map((r) => r.url));
  const missing = Object.keys(manifest.files)
    .map((path) => ({ url: contentUrl(path, manifest.files[path].hash), hash: manifest.files[path].hash }))
    .filter((f) => !have.has(f.url));
  await pool(missing, FILL_PARALLEL, async (f) => {
    const response = await contentFile(f.url, f.hash);
    if (response.status !== 200) throw new Error(f.url + ': HTTP ' + response.status);
  });
  // A file whose bytes did not match was not kept: the next round tries it again.
  const now = new Set((await cache.keys()).map((r) => r.url));
  return missing.every((f) => now.has(f.url));
}

function fill() {
  if (filled) return Promise.resolve();
  if (!filling) {
    filling = fillOnce()
      .then((complete) => {
        filled = complete;
        if (!complete) lastFillFailure = Date.now();
      })
      .catch((e) => {
        lastFillFailure = Date.now();
        console.warn('[wt-sw] the rest of the content is not kept yet: ' + e.message);
      })
      .then(() => {
        filling = null;
      });
  }
  return filling;
}

// ---- fetch ----------------------------------------------------------------------------------
function timeout(ms) {
  return new Promise((resolve, reject) => setTimeout(() => reject(new Error('no answer within ' + ms + ' ms')), ms));
}

// `keep` extends the event's life while the copy is written, so that the page does not wait for
// the whole body (the game's wasm compiles as it streams in).
async function networkFirst(url, key, keep) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match(key);
  const headers = {};
  if (cached && cached.headers.get('etag')) headers['If-None-Match'] = cached.headers.get('etag');
  else if (cached && cached.headers.get('last-modified'))
    headers['If-Modified-Since'] = cached.headers.get('last-modified');
  let response;
  try {
    const asked = fetch(url, { headers, cache: cached ? 'no-store' : 'no-cache' });
    asked.catch(() => {}); // a late failure after the cached copy won the race
    response = cached ? await Promise.race([asked, timeout(NETWORK_WAIT_MS)]) : await asked;
  } catch (e) {
    if (cached) return cached;
    throw e;
  }
  if (response.status === 304 && cached) return cached;
  if (response.status === 200) {
    // Kept as a plain response (not marked as redirected, which a navigation refuses).
    keep(hold(response.clone()).then((held) => cache.put(key, respond(held))));
    return response;
  }
  // A server in trouble: what we have is better. Anything else (a 404) goes to the page as it is.
  return cached && response.status >= 500 ? cached : response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || request.headers.has('range')) return;
  const scope = self.registration.scope;
  if (!request.url.startsWith(scope)) return;
  const url = new URL(request.url);
  const rel = request.url.slice(scope.length).split(/[?#]/)[0];
  if (rel === 'sw.js') return;
  if (!filled && Date.now() - lastFillFailure > FILL_RETRY_MS && self.registration.active) event.waitUntil(fill());
  const version = url.searchParams.get('v');
  if (rel.startsWith('content/') && version) {
    event.respondWith(contentFile(url.href, version));
    return;
  }
  const key = request.mode === 'navigate' || rel === '' ? inScope('index.html') : inScope(rel);
  event.respondWith(networkFirst(request.mode === 'navigate' ? request.url : key, key, (p) => event.waitUntil(p)));
});
