// What the platform library needs around it in a page, stood in for: emscripten's library
// registry and runtime (the module's memory, strings in it, the table of functions), and the
// browser's share sheet, downloads and new tabs, which record what they are asked. Plus a small
// runner that writes one line per case into #results and "DONE <n> failed" at the end.
// run_platform_library_test.mjs runs the page in headless Chromium.

// Emscripten gathers library entries with mergeInto; the page gets them as globals: "$Name" as
// Name, a function "name" as "_name".
var LibraryManager = {library: {}};
function mergeInto(target, entries) { Object.assign(target, entries); }

var HEAPU8 = new Uint8Array(1 << 20);

function UTF8ToString(ptr) {
  var end = ptr;
  while (HEAPU8[end] !== 0) end++;
  return new TextDecoder().decode(HEAPU8.subarray(ptr, end));
}

var wasmFunctionTable = [null];
function dynCall(signature, index, args) { return wasmFunctionTable[index].apply(null, args); }

var Harness = {
  memoryTop: 16,

  ExposeLibrary: function() {
    var library = LibraryManager.library;
    Object.keys(library).forEach(function(key) {
      if (key.indexOf('__') >= 0) return;
      if (key[0] === '$')
        window[key.slice(1)] = library[key];
      else
        window['_' + key] = library[key];
    });
  },

  // Copies bytes (an array) or a string (UTF-8, NUL-ended) into the memory; the address.
  Put: function(value) {
    var bytes = typeof value === 'string' ? new TextEncoder().encode(value + '\0') : Uint8Array.from(value);
    var ptr = Harness.memoryTop;
    HEAPU8.set(bytes, ptr);
    Harness.memoryTop += bytes.length + 8;
    return ptr;
  },

  // A function pointer for `fn`.
  AddFunction: function(fn) {
    wasmFunctionTable.push(fn);
    return wasmFunctionTable.length - 1;
  },

  // --- the browser's side, recorded ---
  shares: [],        // the data navigator.share was given
  shareAnswers: [],  // what the next calls of navigator.share return: functions giving a promise
  canShareAnswer: true,
  downloads: [],  // {name, href, blob}
  opened: [],     // the arguments of window.open
  blobs: {},      // object URL -> blob

  // Web Share present (canShare answers `canShareAnswer`) or absent.
  SetWebShare: function(present) {
    Object.defineProperty(navigator, 'share', {
      configurable: true,
      value: present ?
          function(data) {
            Harness.shares.push(data);
            var answer = Harness.shareAnswers.shift();
            return answer ? answer() : Promise.resolve();
          } :
          undefined,
    });
    Object.defineProperty(navigator, 'canShare', {
      configurable: true,
      value: present ?
          function(data) {
            if (typeof Harness.canShareAnswer === 'function') return Harness.canShareAnswer(data);
            return Harness.canShareAnswer;
          } :
          undefined,
    });
  },

  Refuse: function(
      name) { return function() { return Promise.reject(new DOMException('refused in the test', name)); }; },

  Reset: function() {
    if (window.WardrobePlatform && WardrobePlatform.prompt) WardrobePlatform.closePrompt(false);
    Harness.shares = [];
    Harness.shareAnswers = [];
    Harness.canShareAnswer = true;
    Harness.downloads = [];
    Harness.opened = [];
    Harness.SetWebShare(true);
  },

  // Lets the share promises and what they start run to the end.
  Settle: function() {
    return new Promise(function(resolve) { setTimeout(resolve, 0); })
        .then(function() { return new Promise(function(resolve) { setTimeout(resolve, 0); }); });
  },

  Prompts: function() { return document.querySelectorAll('[data-wardrobe-share-prompt]'); },

  BytesOf: function(blob) {
    return blob.arrayBuffer().then(function(buffer) { return Array.from(new Uint8Array(buffer)); });
  },

  // --- the runner ---
  cases: [],
  Case: function(name, body) { Harness.cases.push({name: name, body: body}); },

  Expect: function(condition, what) {
    if (!condition) throw new Error(what);
  },

  ExpectEqual: function(actual, expected, what) {
    var a = JSON.stringify(actual), e = JSON.stringify(expected);
    if (a !== e) throw new Error(what + ': got ' + a + ', expected ' + e);
  },

  // Runs every case; Harness.done then holds the promise of the whole report's text.
  Run: function() { Harness.done = Harness.RunCases(); },

  RunCases: async function() {
    var out = document.getElementById('results');
    var failed = 0;
    for (var i = 0; i < Harness.cases.length; i++) {
      var c = Harness.cases[i];
      Harness.Reset();
      try {
        await c.body();
        out.textContent += 'PASS ' + c.name + '\n';
      } catch (e) {
        failed++;
        out.textContent += 'FAIL ' + c.name + ': ' + (e && e.message ? e.message : e) + '\n';
      }
    }
    out.textContent += 'DONE ' + failed + ' failed\n';
    return out.textContent;
  },
};

// Downloads and tabs are recorded, never started.
(function() {
var createObjectURL = URL.createObjectURL.bind(URL);
URL.createObjectURL = function(blob) {
  var url = createObjectURL(blob);
  Harness.blobs[url] = blob;
  return url;
};
document.addEventListener('click', function(event) {
  var link = event.target;
  if (link instanceof HTMLAnchorElement && link.hasAttribute('download')) {
    event.preventDefault();
    Harness.downloads.push({name: link.download, href: link.href, blob: Harness.blobs[link.href]});
  }
}, true);
window.open = function() {
  Harness.opened.push(Array.from(arguments));
  return null;
};
})();
