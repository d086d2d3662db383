// The page of Wardrobe Town: checks that the browser can run the game, lays the canvas out,
// fetches the menu's content and reads the kept folders back before the game starts, keeps
// those folders in the browser's storage after every change, fetches the rest of the content
// while the player is on the menu, turns the browser's back button into the game's back key, and
// offers the test hooks of window.wardrobe.
(function () {
  'use strict';

  var CANVAS_W = 1080;
  var CANVAS_H = 1920;
  var KEPT = ['/data', '/cache']; // folders kept in IndexedDB
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var label = loading.querySelector('.label');

  // ---- test hooks and the log -------------------------------------------------------------
  var readyResolve;
  var logWaiters = [];
  var wardrobe = (window.wardrobe = {
    ready: new Promise(function (resolve) {
      readyResolve = resolve;
    }),
    logLines: [],
    get framesPresented() {
      return (window.Module && Module.wtFramesPresented) || 0;
    },
    waitLog: function (text, timeoutMs, fromIndex) {
      timeoutMs = timeoutMs === undefined ? 30000 : timeoutMs;
      fromIndex = fromIndex || 0;
      for (var i = fromIndex; i < wardrobe.logLines.length; ++i)
        if (wardrobe.logLines[i].indexOf(text) >= 0) return Promise.resolve(i);
      return new Promise(function (resolve, reject) {
        var waiter = { text: text, from: fromIndex, resolve: resolve };
        logWaiters.push(waiter);
        setTimeout(function () {
          var at = logWaiters.indexOf(waiter);
          if (at < 0) return;
          logWaiters.splice(at, 1);
          reject(new Error('no log line with "' + text + '" within ' + timeoutMs + ' ms'));
        }, timeoutMs);
      });
    },
    pointOf: function (path) {
      if (!window.Module || !Module.calledRun) return { error: 'the game is not running' };
      var p = JSON.parse(Module.ccall('wt_point_of', 'string', ['string'], [path]));
      return p.error ? p : screenToClient(p.x, p.y);
    },
    canvasPoint: function (x, y) {
      return screenToClient((x * canvas.width) / CANVAS_W, (y * canvas.height) / CANVAS_H);
    },
    stats: function () {
      if (!window.Module || !Module.calledRun) return { frames: 0, meanMs: 0, worstMs: 0 };
      return JSON.parse(Module.ccall('wt_stats', 'string', [], []));
    },
  });

  function log(line) {
    line = String(line);
    wardrobe.logLines.push(line);
    console.log('[wt] ' + line);
    var index = wardrobe.logLines.length - 1;
    for (var i = logWaiters.length - 1; i >= 0; --i) {
      var w = logWaiters[i];
      if (index >= w.from && line.indexOf(w.text) >= 0) {
        logWaiters.splice(i, 1);
        w.resolve(index);
      }
    }
  }

  // Game screen pixels (the canvas's backing store, origin at the lower left) -> client CSS px.
  function screenToClient(x, y) {
    var r = canvas.getBoundingClientRect();
    return {
      x: r.left + (x / canvas.width) * r.width,
      y: r.top + ((canvas.height - y) / canvas.height) * r.height,
    };
  }

  // ---- can this browser run the game? -------------------------------------------------------
  // The game needs WebAssembly with tail calls (its timed routines) and exception handling.
  function supported() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') return false;
    var head = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0];
    // (func return_call 0)
    var tailCall = head.concat([10, 6, 1, 4, 0, 18, 0, 11]);
    // (tag) (func try catch 0 end)
    var exceptions = head.concat([13, 3, 1, 0, 0, 10, 9, 1, 7, 0, 6, 64, 7, 0, 11, 11]);
    try {
      return WebAssembly.validate(new Uint8Array(tailCall)) && WebAssembly.validate(new Uint8Array(exceptions));
    } catch (e) {
      return false;
    }
  }

  function showOnly(id) {
    ['loading', 'unsupported', 'elsewhere', 'goodbye'].forEach(function (p) {
      document.getElementById(p).hidden = p !== id;
    });
  }

  function notice(text) {
    var n = document.getElementById('notice');
    n.textContent = text;
    n.hidden = false;
    setTimeout(function () {
      n.hidden = true;
    }, 6000);
  }

  if (!supported()) {
    showOnly('unsupported');
    log('This browser cannot run the game: WebAssembly with tail calls and exceptions is needed');
    return;
  }

  // The service worker keeps the game for offline play. It is registered once the first frame is
  // shown, so that what it fetches does not compete with what the first frame needs.
  // Resolves once the worker controls the page (so that the rest of the content, fetched through
  // it, is kept as it arrives), or after a few seconds without it.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return Promise.resolve();
    var controlled = new Promise(function (resolve) {
      if (navigator.serviceWorker.controller) return resolve();
      navigator.serviceWorker.addEventListener('controllerchange', resolve);
      setTimeout(resolve, 4000);
    });
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      log('Offline play is not available: ' + e);
    });
    return controlled;
  }

  // ---- layout: the game screen in device pixels, centred ---------------------------------
  // The same rule as the desktop window's (FitScreen, engine/render/Letterbox.cpp), so a page and
  // a window of the same size in device pixels show the same picture: the largest 9:16
  // rectangle, or, while the game asks for the whole page (screenFill, handed over by
  // web/lib/canvas.js) and the page is wider than tall, all of it, kept between the narrowest and
  // widest aspects the game's layout holds up at.
  var screenFill = null; // { min, max } (width / height) while the game asks for the whole page
  // The centred rectangle of aspect aw : ah inside w x h; an aspect of 0 is the whole area.
  function fitAspect(w, h, aw, ah) {
    w = Math.max(w, 1);
    h = Math.max(h, 1);
    var vw = w;
    var vh = h;
    if (aw > 0 && ah > 0) {
      if (w * ah > h * aw) vw = Math.floor((h * aw + Math.floor(ah / 2)) / ah);
      else vh = Math.floor((w * ah + Math.floor(aw / 2)) / aw);
    }
    vw = Math.min(Math.max(vw, 1), w);
    vh = Math.min(Math.max(vh, 1), h);
    return { x: Math.floor((w - vw) / 2), y: Math.floor((h - vh) / 2), w: vw, h: vh };
  }
  function fit(w, h) {
    if (!screenFill || w <= h) return fitAspect(w, h, CANVAS_W, CANVAS_H);
    var one = 10000; // aspects as whole-number ratios, as the game's own rule has them
    var ratio = function (a) {
      return Math.round(Math.min(Math.max(a, 1e-4), 1e4) * one);
    };
    var aspect = w / h;
    if (screenFill.max > 0 && aspect > screenFill.max) return fitAspect(w, h, ratio(screenFill.max), one);
    if (screenFill.min > 0 && aspect < screenFill.min) return fitAspect(w, h, ratio(screenFill.min), one);
    return fitAspect(w, h, 0, 0);
  }
  function layout() {
    var dpr = window.devicePixelRatio || 1;
    var v = fit(Math.round(window.innerWidth * dpr), Math.round(window.innerHeight * dpr));
    canvas.style.left = v.x / dpr + 'px';
    canvas.style.top = v.y / dpr + 'px';
    canvas.style.width = v.w / dpr + 'px';
    canvas.style.height = v.h / dpr + 'px';
    if (canvas.width !== v.w) canvas.width = v.w;
    if (canvas.height !== v.h) canvas.height = v.h;
  }
  layout();
  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);

  // ---- progress -----------------------------------------------------------------------------
  function progress(done, total) {
    var share = total > 0 ? Math.min(1, done / total) : 0;
    fill.style.width = Math.round(share * 100) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(share * 100)));
    label.textContent = 'Loading… ' + Math.round(share * 100) + '%';
  }

  // ---- the kept folders ---------------------------------------------------------------------
  // Every change under /data and /cache is written through to IndexedDB right after the frame
  // that made it (the settings store commits once per frame; a photo is written in one go).
  var storageOk = true;
  var dirty = false;
  var syncing = false;
  var syncAgain = false;
  function kept(path) {
    return typeof path === 'string' && KEPT.some(function (k) {
      return path === k || path.indexOf(k + '/') === 0;
    });
  }
  function persistSoon() {
    if (dirty || !storageOk) return;
    dirty = true;
    setTimeout(persistNow, 0);
  }
  function persistNow() {
    if (!storageOk) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    dirty = false;
    syncing = true;
    Module.FS.syncfs(false, function (err) {
      syncing = false;
      if (err) storageRefused('writing', err);
      if (syncAgain) {
        syncAgain = false;
        persistNow();
      }
    });
  }
  function storageRefused(what, err) {
    if (!storageOk) return;
    storageOk = false;
    log('Storage: ' + what + ' the kept folders failed (' + (err && (err.message || err.errno || err)) +
        '); progress will not be kept');
    notice('This browser window cannot keep your progress: coins and photos last until you close it.');
  }
  function watchWrites(FS) {
    function wrap(name, paths) {
      var original = FS[name];
      if (typeof original !== 'function') return;
      FS[name] = function () {
        var result = original.apply(this, arguments);
        for (var i = 0; i < paths.length; ++i) {
          var a = arguments[paths[i]];
          if (kept(a && typeof a === 'object' ? a.path : a)) persistSoon();
        }
        return result;
      };
    }
    wrap('write', [0]);
    wrap('truncate', [0]);
    wrap('rename', [0, 1]);
    wrap('unlink', [0]);
    wrap('rmdir', [0]);
    wrap('mkdir', [0]);
    // ftruncate gets a descriptor: any truncation may be of a kept file.
    var ft = FS.ftruncate;
    if (typeof ft === 'function') {
      FS.ftruncate = function () {
        var result = ft.apply(this, arguments);
        persistSoon();
        return result;
      };
    }
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && window.Module && Module.calledRun) persistNow();
  });
  window.addEventListener('pagehide', function () {
    if (window.Module && Module.calledRun) persistNow();
  });
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (granted) {
      log('Storage: persistent storage ' + (granted ? 'granted' : 'not granted (the browser may clear it when short of space)'));
    });
  }

  // ---- the browser's back button ------------------------------------------------------------
  // The page keeps one history entry of its own above the one it was opened with; going back from
  // it is the game's back key, and the entry is put back. The entry is added at the player's
  // first tap: browsers skip entries a page adds without one.
  var onGameEntry = false;
  var quitting = false;
  function pushGameEntry() {
    if (onGameEntry || quitting) return;
    history.pushState({ wardrobe: 'game' }, '');
    onGameEntry = true;
  }
  window.addEventListener('pointerdown', pushGameEntry, true);
  window.addEventListener('keydown', pushGameEntry, true);
  window.addEventListener('popstate', function () {
    if (quitting || !onGameEntry) return;
    onGameEntry = false;
    if (window.Module && Module.calledRun) {
      Module._wt_input_back(1);
      Module._wt_input_back(0);
    }
    pushGameEntry();
  });

  // ---- content and start --------------------------------------------------------------------
  var contentLoader = null;
  var gameSet = null; // the promise of the rest of the content, once asked for
  var waitingFor = null;
  function fetchRest() {
    if (gameSet || !contentLoader) return;
    gameSet = contentLoader
      .fetchSet('game', Module.FS, function (done, total) {
        if (waitingFor) progress(done, total);
      })
      .then(
        function () {
          log('Content: all of the game is here');
        },
        function (e) {
          log('Content: ' + e.message);
          gameSet = null; // asked again when the player wants the game
          if (waitingFor) label.textContent = 'No connection: the game will go on when it is back.';
          setTimeout(fetchRest, 5000);
        }
      );
  }

  // What the menu needs arrives while the game's code downloads; it is written into the file
  // system once that exists.
  var staged = [];
  var stagingFS = {
    mkdirTree: function () {},
    writeFile: function (path, data) {
      staged.push([path, data]);
    },
  };
  var menuReady = WardrobeContent.open('content-manifest.json').then(function (loader) {
    contentLoader = loader;
    log('Content: build ' + loader.build);
    return loader.fetchSet('menu', stagingFS, progress);
  });
  menuReady.catch(function (e) {
    log('Content: ' + e.message);
    label.textContent = 'The game could not be loaded. Check the connection and reload the page.';
  });

  window.Module = {
    canvas: canvas,
    // The game screen's shape, asked by the game at the start of a frame (web/lib/canvas.js):
    // the canvas is laid out for it before that frame reads the canvas's size.
    wtScreenShape: function (shape) {
      screenFill = shape;
      layout();
    },
    print: log,
    printErr: log,
    preRun: [
      function () {
        var FS = Module.FS;
        KEPT.concat(['/pictures', '/content']).forEach(function (dir) {
          try {
            FS.mkdir(dir);
          } catch (e) {}
        });
        KEPT.forEach(function (dir) {
          FS.mount(FS.filesystems.IDBFS, {}, dir);
        });
        Module.addRunDependency('kept-folders');
        FS.syncfs(true, function (err) {
          if (err) storageRefused('reading', err);
          watchWrites(FS);
          Module.removeRunDependency('kept-folders');
        });
        Module.addRunDependency('menu-content');
        menuReady.then(function () {
          staged.forEach(function (entry) {
            FS.mkdirTree(entry[0].substring(0, entry[0].lastIndexOf('/')));
            FS.writeFile(entry[0], entry[1]);
          });
          staged = [];
          Module.removeRunDependency('menu-content');
        });
      },
    ],
    wtPage: {
      sceneReady: function (scene) {
        if (scene === 'menu' || (contentLoader && contentLoader.hasSet(scene))) {
          if (waitingFor) {
            waitingFor = null;
            loading.hidden = true;
            loading.classList.remove('over');
          }
          return true;
        }
        if (!waitingFor) {
          waitingFor = scene;
          loading.classList.add('over');
          loading.hidden = false;
          label.textContent = 'Loading…';
        }
        fetchRest();
        return false;
      },
      firstFrame: function () {
        loading.hidden = true;
        wardrobe.firstFrameMs = performance.now();
        log('Page: first frame shown after ' + Math.round(wardrobe.firstFrameMs) + ' ms');
        readyResolve();
        keepForOffline().then(fetchRest);
      },
      quit: function () {
        quitting = true;
        persistNow();
        // Back where the player came from; a page opened on its own has nowhere to go back to.
        history.go(onGameEntry ? -2 : -1);
        setTimeout(function () {
          showOnly('goodbye');
        }, 400);
      },
    },
  };
  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });

  document.getElementById('retry').addEventListener('click', function () {
    location.reload();
  });

  // One game per browser profile: two tabs would each keep the settings in memory and write over
  // each other's purchases and photos in the shared storage. The lock is held for the page's life
  // and freed by the browser when the tab closes or crashes.
  function holdDataLock() {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks
        .request('wardrobe-town-data', { ifAvailable: true }, function (lock) {
          resolve(!!lock);
          return lock ? new Promise(function () {}) : undefined;
        })
        .catch(function () {
          resolve(true);
        });
    });
  }

  holdDataLock().then(function (held) {
    if (!held) {
      showOnly('elsewhere');
      log('Not starting: the game is already open in another tab or window');
      return;
    }
    var script = document.createElement('script');
    script.src = 'wardrobe-town.js';
    script.onerror = function () {
      label.textContent = 'The game could not be loaded. Check the connection and reload the page.';
    };
    document.body.appendChild(script);
  });
})();
