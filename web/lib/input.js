// The page's input for the game (engine/web/WebInput.cpp): Pointer Events on the canvas (the
// mouse and the first finger; other fingers ignored), the wheel, Escape as the back key and the
// keys of keyboard play (Tab, arrows, Enter, Space, letters for the shortcuts).
// The browser's back button is the page's (web/app.js), which calls wt_input_back too.
mergeInto(LibraryManager.library, {
  wt_input_listen: function () {
    var canvas = Module['canvas'];
    var active = null; // pointerId of the pointer the game follows
    function toCanvas(e) {
      var r = canvas.getBoundingClientRect();
      return [
        ((e.clientX - r.left) * canvas.width) / Math.max(r.width, 1),
        ((e.clientY - r.top) * canvas.height) / Math.max(r.height, 1),
      ];
    }
    // A resting frame loop (engine/web/WebFrameLoop.cpp) runs again at the next animation frame.
    function wake() {
      Module['_wt_frame_loop_wake']();
    }
    function send(type, e) {
      var p = toCanvas(e);
      Module['_wt_input_pointer'](type, p[0], p[1]);
      wake();
    }
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (active !== null || !e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      active = e.pointerId;
      try {
        canvas.setPointerCapture(e.pointerId);
      } catch (err) {}
      send(0, e);
    });
    canvas.addEventListener('pointermove', function (e) {
      if (e.pointerId !== active) return;
      e.preventDefault();
      // Coalesced events keep a fast finger's path (a drag through a list).
      var list = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
      if (!list.length) list = [e];
      for (var i = 0; i < list.length; ++i) send(1, list[i]);
    });
    function up(e) {
      if (e.pointerId !== active) return;
      e.preventDefault();
      active = null;
      send(2, e);
    }
    canvas.addEventListener('pointerup', up);
    canvas.addEventListener('pointercancel', up);
    canvas.addEventListener(
      'wheel',
      function (e) {
        e.preventDefault();
        var p = toCanvas(e);
        // A notch is about 100 CSS pixels of scrolling; lines count as a third of one.
        var scale = e.deltaMode === 1 ? 1 / 3 : e.deltaMode === 2 ? 3 : 1 / 100;
        Module['_wt_input_scroll'](p[0], p[1], -e.deltaX * scale, -e.deltaY * scale);
        wake();
      },
      { passive: false }
    );
    canvas.addEventListener('contextmenu', function (e) {
      e.preventDefault();
    });
    // Keys for keyboard play, as the engine numbers them (eng::Key in engine/core/Input.hpp):
    // letters and digits are their lower-case character code, the others below.
    var named = {
      Backspace: 8, Tab: 9, Enter: 13, ' ': 32, ArrowUp: 256, ArrowDown: 257, ArrowLeft: 258,
      ArrowRight: 259, Home: 260, End: 261, PageUp: 262, PageDown: 263,
    };
    function keyCode(e) {
      if (e.key.length === 1 && /[0-9a-z]/i.test(e.key)) return e.key.toLowerCase().charCodeAt(0);
      if (e.key === 'Enter' && e.location === 3) return 264; // the keypad's Enter
      if (named.hasOwnProperty(e.key)) return named[e.key];
      var f = /^F([0-9]{1,2})$/.exec(e.key);
      if (f && +f[1] >= 1 && +f[1] <= 12) return 265 + (+f[1] - 1);
      return 0;
    }
    window.addEventListener('keydown', function (e) {
      if (e.key === 'Escape') {
        e.preventDefault();
        if (!e.repeat) Module['_wt_input_back'](1);
        wake();
        return;
      }
      var code = keyCode(e);
      if (!code || e.key === 'F11' || e.altKey || e.metaKey) return; // the browser's own keys
      // With Ctrl only undo and redo are the game's (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y); the page
      // cannot quit, and Ctrl+R, Ctrl+L... stay the browser's.
      var letter = e.key.toLowerCase();
      if (e.ctrlKey && letter !== 'z' && letter !== 'y') return;
      e.preventDefault();
      var mods = (e.ctrlKey ? 1 : 0) | (e.shiftKey ? 2 : 0);
      Module['_wt_input_key'](code, mods, e.repeat ? 1 : 0);
      wake();
    });
    window.addEventListener('keyup', function (e) {
      if (e.key === 'Escape') {
        e.preventDefault();
        Module['_wt_input_back'](0);
        wake();
      }
    });
    // The page shown again or resized: the next frame draws at once, not after the rest's end.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'visible') wake();
    });
    window.addEventListener('resize', wake);
  },
});
