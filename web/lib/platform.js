// The page's side of the platform services (platform/share/WebShareSheet, platform/gallery/
// WebPhotoGallery, platform/address/WebAddressOpener): sharing a picture through the Web Share API
// or downloading it, and opening a web page in a new tab. Linked with --js-library; the C++ side
// reaches each wt_platform_* function through an extern "C" declaration.
//
// Sharing needs the player's activation: the game shares from a tap, which the browser keeps for a
// few seconds. Should the browser still refuse the share (NotAllowedError), a small "Share picture"
// button is shown over the page; tapping it shares (or downloads) with a tap of its own, and a tap
// beside it or Escape closes it.

mergeInto(LibraryManager.library, {
  $WardrobePlatform: {
    // Returns of wt_platform_share_file (ShareStart in WebShareSheet.cpp).
    START_FAILED: 0,
    START_SHARE_SHEET: 1,
    START_DOWNLOADED: 2,
    // Outcomes reported later (ShareOutcome in WebShareSheet.cpp).
    SHARED: 0,
    CANCELLED: 1,
    NEEDS_TAP: 2,
    DOWNLOADED_INSTEAD: 3,
    BUTTON_DISMISSED: 4,
    FAILED: 5,

    // The "Share picture" button while it is shown: {element, request, onKey}.
    prompt: null,

    // The `size` bytes of the module's memory at `ptr`, a view to make a Blob or File of at once:
    // both copy what they are made from, and the memory is reused (or moved) once the call ends.
    bytesAt: function(ptr, size) { return HEAPU8.subarray(ptr, ptr + size); },

    // Downloads `blob` as the file `name`; false when there is no page to do it from.
    download: function(blob, name) {
      if (typeof document === 'undefined' || !document.body) return false;
      try {
        var url = URL.createObjectURL(blob);
        var link = document.createElement('a');
        link.href = url;
        link.download = name;
        link.rel = 'noopener';
        link.style.display = 'none';
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The download reads the blob after the click returns; let it go once it surely has.
        setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
        return true;
      } catch (e) {
        return false;
      }
    },

    canShare: function(data) {
      if (typeof navigator === 'undefined' || typeof navigator.share !== 'function' ||
          typeof navigator.canShare !== 'function') {
        return false;
      }
      try {
        return navigator.canShare(data);
      } catch (e) {
        return false;
      }
    },

    // Shares request = {file, title, text, report} or downloads its file; a START_* value. After
    // START_SHARE_SHEET, request.report gets the outcome. `fromButton`: the player has just tapped
    // the "Share picture" button, so a refusal now is not for want of a tap.
    shareOrDownload: function(request, fromButton) {
      var data = {files: [request.file], title: request.title, text: request.text};
      if (!WardrobePlatform.canShare(data)) {
        return WardrobePlatform.download(request.file, request.file.name) ?
            WardrobePlatform.START_DOWNLOADED :
            WardrobePlatform.START_FAILED;
      }
      var sharing;
      try {
        sharing = navigator.share(data);
      } catch (e) {
        sharing = Promise.reject(e);
      }
      sharing.then(
          function() { request.report(WardrobePlatform.SHARED); },
          function(error) {
            var name = error && error.name;
            if (name === 'AbortError') {
              request.report(WardrobePlatform.CANCELLED);
            } else if (name === 'NotAllowedError' && !fromButton && WardrobePlatform.showPrompt(request)) {
              request.report(WardrobePlatform.NEEDS_TAP);
            } else {
              request.report(
                  WardrobePlatform.download(request.file, request.file.name) ?
                      WardrobePlatform.DOWNLOADED_INSTEAD :
                      WardrobePlatform.FAILED);
            }
          });
      return WardrobePlatform.START_SHARE_SHEET;
    },

    // Shows the "Share picture" button for `request`, in place of one already shown; false when
    // there is no page to show it on.
    showPrompt: function(request) {
      WardrobePlatform.closePrompt(true);
      if (typeof document === 'undefined' || !document.body) return false;
      var backdrop = document.createElement('div');
      backdrop.setAttribute('data-wardrobe-share-prompt', '');
      backdrop.style.cssText =
          'position:fixed;left:0;top:0;right:0;bottom:0;z-index:2147483647;display:flex;' +
          'align-items:center;justify-content:center;background:rgba(0,0,0,0.25);touch-action:none';
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Share picture';
      button.style.cssText =
          'font:600 20px system-ui,sans-serif;padding:14px 28px;border:0;border-radius:28px;' +
          'background:#fff;color:#333;box-shadow:0 4px 16px rgba(0,0,0,0.3);cursor:pointer';
      backdrop.appendChild(button);

      // Taps on the button and beside it are the page's, never the game's.
      var keep = function(event) { event.stopPropagation(); };
      ['pointerdown', 'pointerup', 'mousedown', 'mouseup', 'touchstart', 'touchend', 'wheel'].forEach(
          function(type) { backdrop.addEventListener(type, keep); });
      backdrop.addEventListener('click', function(event) {
        event.stopPropagation();
        if (event.target === backdrop) WardrobePlatform.closePrompt(true);
      });
      button.addEventListener('click', function(event) {
        event.stopPropagation();
        WardrobePlatform.closePrompt(false);
        var start = WardrobePlatform.shareOrDownload(request, true);
        if (start === WardrobePlatform.START_DOWNLOADED) request.report(WardrobePlatform.DOWNLOADED_INSTEAD);
        if (start === WardrobePlatform.START_FAILED) request.report(WardrobePlatform.FAILED);
      });
      var onKey = function(event) {
        if (event.key !== 'Escape') return;
        event.stopPropagation();
        WardrobePlatform.closePrompt(true);
      };
      document.addEventListener('keydown', onKey, true);
      WardrobePlatform.prompt = {element: backdrop, request: request, onKey: onKey};
      document.body.appendChild(backdrop);
      button.focus();
      return true;
    },

    // Removes the button if shown; `dismissed`: it closed unused, which its request is told.
    closePrompt: function(dismissed) {
      var prompt = WardrobePlatform.prompt;
      if (!prompt) return;
      WardrobePlatform.prompt = null;
      prompt.element.remove();
      document.removeEventListener('keydown', prompt.onKey, true);
      if (dismissed) prompt.request.report(WardrobePlatform.BUTTON_DISMISSED);
    },
  },

  wt_platform_share_file__deps: ['$WardrobePlatform', '$dynCall'],
  wt_platform_share_file: function(bytes, size, name, type, title, text, report) {
    var request;
    try {
      request = {
        file:
            new File([WardrobePlatform.bytesAt(bytes, size)], UTF8ToString(name), {type: UTF8ToString(type)}),
        title: UTF8ToString(title),
        text: UTF8ToString(text),
        report: function(outcome) { dynCall('vi', report, [outcome]); },
      };
    } catch (e) {
      return WardrobePlatform.START_FAILED;
    }
    return WardrobePlatform.shareOrDownload(request, false);
  },

  wt_platform_download_file__deps: ['$WardrobePlatform'],
  wt_platform_download_file: function(bytes, size, name, type) {
    try {
      var blob = new Blob([WardrobePlatform.bytesAt(bytes, size)], {type: UTF8ToString(type)});
      return WardrobePlatform.download(blob, UTF8ToString(name)) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  // The opened tab gets no handle on this page ("noopener"), so window.open returns nothing to
  // check: 0 only when there is no window or it threw.
  wt_platform_open_tab: function(address) {
    if (typeof window === 'undefined' || typeof window.open !== 'function') return 0;
    try {
      window.open(UTF8ToString(address), '_blank', 'noopener');
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
