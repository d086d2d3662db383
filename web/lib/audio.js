// The game's sound in the page (engine/web/WebAudioDevice.cpp): one AudioContext, each clip's
// samples kept as an AudioBuffer, and per voice a buffer source played through a gain per side.
//
// Browsers let a page sound only after a tap or a key: the context is made (or resumed) on the
// first pointerdown, touchend or keydown. Until it runs, the clock is the page's own and sources
// are not made; once it runs, the clock becomes the context's (without a jump) and the game is
// called back to start the voices still sounding where their time says. A hidden page suspends
// the context, and a shown one resumes it: the sources and the clock stand still meanwhile.
mergeInto(LibraryManager.library, {
  $WtAudio: {
    isOpen: false,
    Context: null, // the browser's AudioContext class
    ctx: null,
    failed: false, // the context could not be made: the game plays silently
    allowed: false, // the context has run: sources may be made
    wallStart: 0, // seconds of performance.now() at the opening
    clockBase: 0, // once allowed, the clock is ctx.currentTime + clockBase
    hiddenSuspend: false, // the context was suspended because the page was hidden
    clips: null, // clip number -> {buffer, data (samples not yet in a buffer), frames, rate}
    voices: null, // voice id -> {source, left, right, nodes}
    onAllowed: 0, // the game's callback (a function pointer) and its argument
    user: 0,

    wall: function () {
      return performance.now() / 1000 - WtAudio.wallStart;
    },
    now: function () {
      var A = WtAudio;
      return A.allowed && A.ctx ? A.ctx.currentTime + A.clockBase : A.wall();
    },
    // On a tap or key: the context is made or resumed (browsers allow it only then).
    wake: function () {
      var A = WtAudio;
      if (!A.isOpen || A.failed || document.hidden) return;
      if (!A.ctx) {
        try {
          A.ctx = new A.Context();
        } catch (e) {
          A.failed = true;
          console.warn('Audio: no AudioContext, playing silently: ' + e);
          return;
        }
        A.ctx.addEventListener('statechange', A.stateChanged);
      }
      if (A.ctx.state !== 'running' && A.ctx.state !== 'closed') {
        var resumed = A.ctx.resume();
        if (resumed && resumed.then) resumed.then(A.stateChanged, function () {});
      }
      if (!A.allowed) {
        // Older iOS Safari unlocks its output only for a sound started inside the gesture.
        try {
          var silence = A.ctx.createBufferSource();
          silence.buffer = A.ctx.createBuffer(1, 1, A.ctx.sampleRate);
          silence.connect(A.ctx.destination);
          silence.start(0);
        } catch (e) {}
      }
      A.stateChanged();
    },
    stateChanged: function () {
      var A = WtAudio;
      if (!A.ctx || A.allowed || A.ctx.state !== 'running') return;
      A.clockBase = A.wall() - A.ctx.currentTime;
      A.allowed = true;
      // Between frames, never inside a call of the game's.
      Promise.resolve().then(function () {
        if (A.isOpen && A.onAllowed) {{{ makeDynCall('vi', 'A.onAllowed') }}}(A.user);
      });
    },
    visibilityChanged: function () {
      var A = WtAudio;
      if (!A.ctx) return;
      if (document.hidden) {
        if (A.ctx.state === 'running') {
          A.hiddenSuspend = true;
          A.ctx.suspend();
        }
      } else if (A.hiddenSuspend) {
        A.hiddenSuspend = false;
        var resumed = A.ctx.resume();
        if (resumed && resumed.catch) resumed.catch(function () {});
      }
    },
    // The samples go into an AudioBuffer (with the context's help once there is one).
    makeBuffer: function (entry) {
      var A = WtAudio;
      var channels = entry.data.length;
      var buffer = A.ctx
        ? A.ctx.createBuffer(channels, entry.frames, entry.rate)
        : new AudioBuffer({ numberOfChannels: channels, length: entry.frames, sampleRate: entry.rate });
      for (var c = 0; c < channels; ++c) {
        if (buffer.copyToChannel) buffer.copyToChannel(entry.data[c], c);
        else buffer.getChannelData(c).set(entry.data[c]);
      }
      entry.buffer = buffer;
      entry.data = null;
      return buffer;
    },
    disconnect: function (v) {
      v.nodes.forEach(function (node) {
        try {
          node.disconnect();
        } catch (e) {}
      });
    },
    stopVoice: function (voice) {
      var A = WtAudio;
      var v = A.voices && A.voices.get(voice);
      if (!v) return;
      A.voices.delete(voice);
      v.source.onended = null;
      try {
        v.source.stop();
      } catch (e) {}
      A.disconnect(v);
    },
    setGain: function (node, value) {
      // A few milliseconds of glide: a step of the gain in the middle of a wave clicks.
      var t = WtAudio.ctx.currentTime;
      node.gain.cancelScheduledValues(t);
      node.gain.setTargetAtTime(value, t, 0.005);
    },
  },

  // 1 when open; 0 without Web Audio; -1 when the page's sound is open already.
  wt_audio_open__deps: ['$WtAudio'],
  wt_audio_open: function () {
    var A = WtAudio;
    if (A.isOpen) return -1;
    var Context = typeof window !== 'undefined' && (window.AudioContext || window.webkitAudioContext);
    if (!Context) return 0;
    A.isOpen = true;
    A.Context = Context;
    A.ctx = null;
    A.failed = false;
    A.allowed = false;
    A.hiddenSuspend = false;
    A.wallStart = performance.now() / 1000;
    A.clockBase = 0;
    A.clips = new Map();
    A.voices = new Map();
    A.onAllowed = 0;
    A.user = 0;
    ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
      window.addEventListener(type, A.wake, true);
    });
    document.addEventListener('visibilitychange', A.visibilityChanged);
    // For the page's tests: what the sound is doing.
    Module['wtAudioProbe'] = function () {
      return {
        context: A.ctx ? A.ctx.state : 'none',
        allowed: A.allowed,
        voices: A.voices ? A.voices.size : 0,
        clips: A.clips ? A.clips.size : 0,
      };
    };
    // Where the browser lets pages sound without a tap, there is no need to wait for one.
    if (navigator.getAutoplayPolicy && navigator.getAutoplayPolicy('audiocontext') === 'allowed') A.wake();
    return 1;
  },

  wt_audio_on_allowed__deps: ['$WtAudio'],
  wt_audio_on_allowed: function (fn, user) {
    WtAudio.onAllowed = fn;
    WtAudio.user = user;
  },

  wt_audio_close__deps: ['$WtAudio'],
  wt_audio_close: function () {
    var A = WtAudio;
    if (!A.isOpen) return;
    Array.from(A.voices.keys()).forEach(A.stopVoice);
    ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
      window.removeEventListener(type, A.wake, true);
    });
    document.removeEventListener('visibilitychange', A.visibilityChanged);
    if (A.ctx) {
      A.ctx.removeEventListener('statechange', A.stateChanged);
      var closed = A.ctx.close();
      if (closed && closed.catch) closed.catch(function () {});
    }
    A.isOpen = false;
    A.ctx = null;
    A.allowed = false;
    A.clips = null;
    A.voices = null;
    A.onAllowed = 0;
    A.user = 0;
  },

  wt_audio_now__deps: ['$WtAudio'],
  wt_audio_now: function () {
    return WtAudio.now();
  },

  // `samples`: frames * channels interleaved 16-bit samples in the wasm memory. 1 when kept.
  wt_audio_upload__deps: ['$WtAudio'],
  wt_audio_upload: function (clip, samples, frames, channels, rate) {
    var A = WtAudio;
    if (!A.isOpen || frames <= 0 || channels <= 0) return 0;
    var data = [];
    var first = samples >> 1;
    for (var c = 0; c < channels; ++c) {
      var d = new Float32Array(frames);
      for (var i = 0, at = first + c; i < frames; ++i, at += channels) d[i] = HEAP16[at] / 32768;
      data.push(d);
    }
    var entry = { buffer: null, data: data, frames: frames, rate: rate };
    // Browsers without the AudioBuffer constructor keep the samples until there is a context.
    if (A.ctx || typeof AudioBuffer === 'function') {
      try {
        A.makeBuffer(entry);
      } catch (e) {
        console.warn('Audio: cannot make a buffer of ' + channels + ' channels at ' + rate + ' Hz: ' + e);
        return 0;
      }
    }
    A.clips.set(clip, entry);
    return 1;
  },

  wt_audio_forget__deps: ['$WtAudio'],
  wt_audio_forget: function (clip) {
    if (WtAudio.clips) WtAudio.clips.delete(clip);
  },

  // Plays the clip for the voice from `offset` seconds, in place of the voice's source. Before the
  // page may sound nothing is made (the game starts its voices again then); 1 unless it fails.
  wt_audio_start__deps: ['$WtAudio'],
  wt_audio_start: function (voice, clip, offset, pitch, loop, left, right) {
    var A = WtAudio;
    var entry = A.isOpen ? A.clips.get(clip) : null;
    if (!entry) return 0;
    A.stopVoice(voice);
    if (!A.allowed) return 1;
    var ctx = A.ctx;
    try {
      var buffer = entry.buffer || A.makeBuffer(entry);
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.playbackRate.value = pitch;
      // A mono clip is heard on both sides (up-mixed as speakers); then each side has its gain.
      var both = ctx.createGain();
      both.channelCount = 2;
      both.channelCountMode = 'explicit';
      both.channelInterpretation = 'speakers';
      var split = ctx.createChannelSplitter(2);
      var l = ctx.createGain();
      var r = ctx.createGain();
      l.gain.value = left;
      r.gain.value = right;
      var merge = ctx.createChannelMerger(2);
      source.connect(both);
      both.connect(split);
      split.connect(l, 0);
      split.connect(r, 1);
      l.connect(merge, 0, 0);
      r.connect(merge, 0, 1);
      merge.connect(ctx.destination);
      var v = { source: source, left: l, right: r, nodes: [source, both, split, l, r, merge] };
      source.onended = function () {
        if (A.voices && A.voices.get(voice) === v) A.voices.delete(voice);
        A.disconnect(v);
      };
      var duration = buffer.duration;
      source.start(0, loop ? (duration > 0 ? offset % duration : 0) : Math.min(offset, duration));
      A.voices.set(voice, v);
      return 1;
    } catch (e) {
      console.warn('Audio: cannot start a sound: ' + e);
      return 0;
    }
  },

  wt_audio_stop__deps: ['$WtAudio'],
  wt_audio_stop: function (voice) {
    WtAudio.stopVoice(voice);
  },

  wt_audio_gains__deps: ['$WtAudio'],
  wt_audio_gains: function (voice, left, right) {
    var A = WtAudio;
    var v = A.voices && A.voices.get(voice);
    if (!v) return;
    A.setGain(v.left, left);
    A.setGain(v.right, right);
  },
});
