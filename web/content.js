// The page's content loader: reads content-manifest.json (written by tools/web/pack-content.mjs)
// and fetches sets of content files into the game's file system under /content/.
//   WardrobeContent.open(manifestUrl) -> Promise<loader>
//   loader.build                              the build's hash
//   loader.fetchSet(name, FS, onProgress)     fetches the files of set `name` not fetched yet, a
//                                             few at a time, and writes each to /content/<path>
//                                             (FS: mkdirTree and writeFile, as emscripten's FS);
//                                             onProgress(doneBytes, totalBytes) of the whole set
//   loader.hasSet(name)                       true once a fetchSet of it has finished
// Each file is asked for as content/<path>?v=<hash>, so a copy cached under that address is
// always the right one. A file that fails (network, HTTP error, wrong size or hash, stalled) is
// tried again a few times; then fetchSet rejects naming it, and a later fetchSet goes on from the
// files already written.
(function (global) {
  'use strict';

  var PARALLEL = 6;
  var TRIES = 3;
  var RETRY_WAIT_MS = [500, 2000];
  var STALL_MS = 30000; // no byte for this long: the fetch is abandoned and tried again
  var SAFE_PATH = /^[A-Za-z0-9_][A-Za-z0-9._-]*(\/[A-Za-z0-9_][A-Za-z0-9._-]*)*$/;
  var HASH = /^[0-9a-f]{16}$/;

  function sleep(ms) {
    return new Promise(function (resolve) {
      setTimeout(resolve, ms);
    });
  }

  function baseUrl() {
    if (global.document && global.document.baseURI) return global.document.baseURI;
    return global.location ? global.location.href : undefined;
  }

  // The manifest as the loader relies on it; anything else is refused as a whole.
  function checkManifest(m) {
    if (!m || typeof m !== 'object') throw new Error('the content manifest is not an object');
    if (typeof m.build !== 'string' || !m.build) throw new Error('the content manifest names no build');
    if (!m.files || typeof m.files !== 'object') throw new Error('the content manifest lists no files');
    Object.keys(m.files).forEach(function (path) {
      var f = m.files[path];
      if (!SAFE_PATH.test(path)) throw new Error('the content manifest names an unsafe path "' + path + '"');
      if (!f || !(f.size >= 0) || Math.floor(f.size) !== f.size || !HASH.test(f.hash)) {
        throw new Error('the content manifest has a bad entry for "' + path + '"');
      }
    });
    if (!m.sets || typeof m.sets !== 'object') throw new Error('the content manifest has no sets');
    Object.keys(m.sets).forEach(function (name) {
      var list = m.sets[name];
      if (!Array.isArray(list)) throw new Error('content set "' + name + '" is not a list');
      list.forEach(function (path) {
        if (!Object.prototype.hasOwnProperty.call(m.files, path)) {
          throw new Error('content set "' + name + '" names "' + path + '", which is not in the manifest');
        }
      });
    });
  }

  function hex8(buffer) {
    var bytes = new Uint8Array(buffer);
    var s = '';
    for (var i = 0; i < 8; ++i) s += (bytes[i] < 16 ? '0' : '') + bytes[i].toString(16);
    return s;
  }

  // SHA-256 of the bytes, first 16 hex digits; null where the browser offers no digest (a page
  // served over plain http from another machine).
  function shortHash(bytes) {
    var subtle = global.crypto && global.crypto.subtle;
    if (!subtle) return Promise.resolve(null);
    return subtle.digest('SHA-256', bytes).then(hex8);
  }

  // The body of a response, reporting bytes as they come; rejects when no byte comes for
  // STALL_MS (the fetch is then aborted).
  function readBody(response, onBytes, controller) {
    if (!response.body || !response.body.getReader) {
      return response.arrayBuffer().then(function (b) {
        onBytes(b.byteLength);
        return new Uint8Array(b);
      });
    }
    var reader = response.body.getReader();
    var chunks = [];
    var length = 0;
    return new Promise(function (resolve, reject) {
      var timer = null;
      function arm() {
        clearTimeout(timer);
        timer = setTimeout(function () {
          if (controller) controller.abort();
          reject(new Error('no data for ' + STALL_MS / 1000 + ' s'));
        }, STALL_MS);
      }
      function pump() {
        arm();
        reader.read().then(
          function (step) {
            if (step.done) {
              clearTimeout(timer);
              var all = new Uint8Array(length);
              var at = 0;
              chunks.forEach(function (c) {
                all.set(c, at);
                at += c.length;
              });
              resolve(all);
              return;
            }
            chunks.push(step.value);
            length += step.value.length;
            onBytes(step.value.length);
            pump();
          },
          function (e) {
            clearTimeout(timer);
            reject(e);
          },
        );
      }
      pump();
    });
  }

  function Loader(manifest, manifestUrl) {
    this.build = manifest.build;
    this._manifest = manifest;
    this._manifestUrl = manifestUrl;
    this._written = Object.create(null); // path -> true once in the file system
    this._fetching = Object.create(null); // path -> promise of the file's bytes being written
    this._sets = Object.create(null);
  }

  Loader.prototype.hasSet = function (name) {
    return this._sets[name] === true;
  };

  Loader.prototype._url = function (path) {
    return new URL('content/' + path + '?v=' + this._manifest.files[path].hash, this._manifestUrl).href;
  };

  // One try at one file: its checked bytes.
  Loader.prototype._fetchOnce = function (path, onBytes) {
    var entry = this._manifest.files[path];
    var controller = typeof AbortController === 'function' ? new AbortController() : null;
    return fetch(this._url(path), controller ? { signal: controller.signal } : {})
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return readBody(response, onBytes, controller);
      })
      .then(function (bytes) {
        if (bytes.length !== entry.size) throw new Error(bytes.length + ' bytes instead of ' + entry.size);
        return shortHash(bytes).then(function (hash) {
          if (hash !== null && hash !== entry.hash) throw new Error('the bytes are not of this build');
          return bytes;
        });
      });
  };

  // Fetches `path` (with retries) and writes it; `progress(delta)` is told of bytes as they come
  // and taken back when a try fails.
  Loader.prototype._fetchFile = function (path, FS, progress) {
    var self = this;
    var tries = 0;
    function attempt() {
      tries++;
      var counted = 0;
      return self
        ._fetchOnce(path, function (n) {
          counted += n;
          progress(n);
        })
        .then(
          function (bytes) {
            var file = '/content/' + path;
            try {
              FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
              FS.writeFile(file, bytes);
            } catch (e) {
              throw new Error('could not write ' + file + ': ' + (e.message || e.code || e));
            }
            progress(self._manifest.files[path].size - counted);
            self._written[path] = true;
          },
          function (e) {
            progress(-counted);
            if (tries >= TRIES) {
              throw new Error(
                'could not fetch content/' + path + ' after ' + TRIES + ' tries (' + (e.message || e) + ')',
              );
            }
            return sleep(RETRY_WAIT_MS[tries - 1]).then(attempt);
          },
        );
    }
    return attempt();
  };

  Loader.prototype.fetchSet = function (name, FS, onProgress) {
    var self = this;
    var list = Object.prototype.hasOwnProperty.call(this._manifest.sets, name) ? this._manifest.sets[name] : null;
    if (!list) return Promise.reject(new Error('there is no content set "' + name + '"'));
    var files = this._manifest.files;
    var total = 0;
    var done = 0;
    list.forEach(function (path) {
      total += files[path].size;
      if (self._written[path]) done += files[path].size;
    });
    function report() {
      if (!onProgress) return;
      try {
        onProgress(Math.max(0, Math.min(done, total)), total);
      } catch (e) {
        if (global.console) console.error('content progress: ' + e);
      }
    }
    function progress(delta) {
      done += delta;
      report();
    }
    report();
    var queue = list.filter(function (path) {
      return !self._written[path];
    });
    var failed = null;
    function worker() {
      if (failed || !queue.length) return Promise.resolve();
      var path = queue.shift();
      if (self._written[path]) return worker();
      // Another set's fetch (or an earlier call) may be fetching it already: wait for that one.
      var pending = self._fetching[path];
      if (pending) {
        return pending.then(
          function () {
            progress(files[path].size);
            return worker();
          },
          function (e) {
            failed = failed || e;
          },
        );
      }
      pending = self._fetchFile(path, FS, progress);
      self._fetching[path] = pending;
      return pending.then(
        function () {
          delete self._fetching[path];
          return worker();
        },
        function (e) {
          delete self._fetching[path];
          failed = failed || e;
        },
      );
    }
    var workers = [];
    for (var i = 0; i < Math.min(PARALLEL, queue.length); ++i) workers.push(worker());
    return Promise.all(workers).then(function () {
      if (failed) throw failed;
      self._sets[name] = true;
      done = total;
      report();
    });
  };

  function open(manifestUrl) {
    var url = new URL(manifestUrl, baseUrl()).href;
    var tries = 0;
    function attempt() {
      tries++;
      return fetch(url, { cache: 'no-cache' })
        .then(function (response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          return response.json();
        })
        .then(null, function (e) {
          if (tries >= TRIES)
            throw new Error('could not fetch ' + manifestUrl + ' after ' + TRIES + ' tries (' + (e.message || e) + ')');
          return sleep(RETRY_WAIT_MS[tries - 1]).then(attempt);
        });
    }
    return attempt().then(function (manifest) {
      checkManifest(manifest);
      return new Loader(manifest, url);
    });
  }

  global.WardrobeContent = { open: open };
})(typeof window !== 'undefined' ? window : globalThis);
