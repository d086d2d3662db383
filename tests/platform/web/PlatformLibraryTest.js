// The page's side of sharing, downloading and opening addresses: what reaches the browser's share
// sheet, downloads and tabs, what the C++ side is told, and the "Share picture" button.
var H = Harness;
var START_FAILED = 0, START_SHARE_SHEET = 1, START_DOWNLOADED = 2;
var SHARED = 0, CANCELLED = 1, NEEDS_TAP = 2, DOWNLOADED_INSTEAD = 3, BUTTON_DISMISSED = 4, FAILED = 5;

var PICTURE = [137, 80, 78, 71, 13, 10, 26, 10, 0, 255, 7];

// Calls wt_platform_share_file as WebShareSheet does; the return and the outcomes reported.
function Share(bytes, name, type) {
  var reports = [];
  var ptr = H.Put(bytes || PICTURE);
  var start = _wt_platform_share_file(
      ptr, (bytes || PICTURE).length, H.Put(name || 'shared img.png'),
      H.Put(type === undefined ? 'image/png' : type), H.Put('Wardrobe Town'),
      H.Put('Check this out! -> https://store.example/app?id=a&b=1'),
      H.AddFunction(function(outcome) { reports.push(outcome); }));
  // The module's memory is reused once the call returns: what was handed over must be a copy.
  HEAPU8.fill(0xEE, ptr, ptr + (bytes || PICTURE).length);
  return {start: start, reports: reports};
}

function TheButton() {
  var prompts = H.Prompts();
  H.ExpectEqual(prompts.length, 1, 'Share picture buttons shown');
  var button = prompts[0].querySelector('button');
  H.Expect(button && button.textContent === 'Share picture', 'the prompt holds a "Share picture" button');
  return {backdrop: prompts[0], button: button};
}

H.Case('the share sheet gets the file, the subject as title and the text', async function() {
  var share = Share();
  H.ExpectEqual(share.start, START_SHARE_SHEET, 'start');
  await H.Settle();
  H.ExpectEqual(share.reports, [SHARED], 'outcomes');
  H.ExpectEqual(H.shares.length, 1, 'share sheets asked');
  var data = H.shares[0];
  H.ExpectEqual(
      [data.title, data.text], ['Wardrobe Town', 'Check this out! -> https://store.example/app?id=a&b=1'],
      'title and text');
  H.ExpectEqual(data.files.length, 1, 'files');
  H.ExpectEqual(
      [data.files[0].name, data.files[0].type], ['shared img.png', 'image/png'], 'file name and type');
  H.ExpectEqual(await H.BytesOf(data.files[0]), PICTURE, 'file bytes');
  H.ExpectEqual(H.downloads.length, 0, 'downloads');
  H.ExpectEqual(H.Prompts().length, 0, 'buttons shown');
});

H.Case('a browser that cannot share the file downloads it at once under its name', async function() {
  var browsers = [
    {what: 'no Web Share', set: function() { H.SetWebShare(false); }},
    {what: 'canShare says no', set: function() { H.canShareAnswer = false; }},
    {
      what: 'canShare throws',
      set: function() { H.canShareAnswer = function() { throw new TypeError('no files'); }; }
    },
  ];
  for (var i = 0; i < browsers.length; i++) {
    H.Reset();
    browsers[i].set();
    var share = Share();
    H.ExpectEqual(share.start, START_DOWNLOADED, browsers[i].what + ': start');
    await H.Settle();
    H.ExpectEqual(share.reports, [], browsers[i].what + ': outcomes');
    H.ExpectEqual(H.shares.length, 0, browsers[i].what + ': share sheets asked');
    H.ExpectEqual(
        H.downloads.map(function(d) { return d.name; }), ['shared img.png'],
        browsers[i].what + ': downloads');
    H.ExpectEqual(await H.BytesOf(H.downloads[0].blob), PICTURE, browsers[i].what + ': downloaded bytes');
  }
});

H.Case('the share sheet is asked with the whole request, files included', async function() {
  var asked = [];
  H.canShareAnswer = function(data) {
    asked.push(data);
    return true;
  };
  Share();
  await H.Settle();
  H.ExpectEqual(asked.length, 1, 'canShare calls');
  H.Expect(
      asked[0].files && asked[0].files.length === 1 && asked[0].files[0] instanceof File,
      'canShare sees the file');
});

H.Case('closing the share sheet ends the share: no download, no button', async function() {
  H.shareAnswers.push(H.Refuse('AbortError'));
  var share = Share();
  await H.Settle();
  H.ExpectEqual(share.reports, [CANCELLED], 'outcomes');
  H.ExpectEqual(H.downloads.length, 0, 'downloads');
  H.ExpectEqual(H.Prompts().length, 0, 'buttons shown');
});

H.Case('another failure of the share sheet downloads the file instead', async function() {
  var errors = ['DataError', 'TypeError', 'InvalidStateError'];
  for (var i = 0; i < errors.length; i++) {
    H.Reset();
    H.shareAnswers.push(H.Refuse(errors[i]));
    var share = Share();
    await H.Settle();
    H.ExpectEqual(share.reports, [DOWNLOADED_INSTEAD], errors[i] + ': outcomes');
    H.ExpectEqual(
        H.downloads.map(function(d) { return d.name; }), ['shared img.png'], errors[i] + ': downloads');
  }
  H.Reset();
  H.shareAnswers.push(function() { throw new TypeError('thrown, not rejected'); });
  var thrown = Share();
  H.ExpectEqual(thrown.start, START_SHARE_SHEET, 'a share that throws: start');
  await H.Settle();
  H.ExpectEqual(thrown.reports, [DOWNLOADED_INSTEAD], 'a share that throws: outcomes');
});

H.Case('refused for want of a tap: the button shares the same file when tapped, then goes', async function() {
  H.shareAnswers.push(H.Refuse('NotAllowedError'));
  var share = Share();
  await H.Settle();
  H.ExpectEqual(share.reports, [NEEDS_TAP], 'outcomes before the tap');
  H.ExpectEqual(H.downloads.length, 0, 'downloads before the tap');
  TheButton().button.click();
  await H.Settle();
  H.ExpectEqual(share.reports, [NEEDS_TAP, SHARED], 'outcomes after the tap');
  H.ExpectEqual(H.Prompts().length, 0, 'buttons shown after the tap');
  H.ExpectEqual(H.shares.length, 2, 'share sheets asked');
  H.Expect(H.shares[1].files[0] === H.shares[0].files[0], 'the same file is shared again');
  H.ExpectEqual(H.shares[1].title, 'Wardrobe Town', 'title of the second share');
});

H.Case('after the tap, a refusal or a missing share sheet downloads the file', async function() {
  var afterTap = [
    {what: 'refused again', set: function() { H.shareAnswers.push(H.Refuse('NotAllowedError')); }},
    {what: 'Web Share gone', set: function() { H.SetWebShare(false); }},
  ];
  for (var i = 0; i < afterTap.length; i++) {
    H.Reset();
    H.shareAnswers.push(H.Refuse('NotAllowedError'));
    var share = Share();
    await H.Settle();
    afterTap[i].set();
    TheButton().button.click();
    await H.Settle();
    H.ExpectEqual(share.reports, [NEEDS_TAP, DOWNLOADED_INSTEAD], afterTap[i].what + ': outcomes');
    H.ExpectEqual(
        H.downloads.map(function(d) { return d.name; }), ['shared img.png'],
        afterTap[i].what + ': downloads');
    H.ExpectEqual(H.Prompts().length, 0, afterTap[i].what + ': buttons shown');
  }
});

H.Case(
    'a tap beside the button or Escape closes it unused, and the game never sees that tap', async function() {
      var gameSaw = [];
      var listen = function(event) { gameSaw.push(event.type); };
      ['pointerdown', 'pointerup', 'click', 'keydown'].forEach(function(
          type) { window.addEventListener(type, listen); });
      try {
        var closers = [
          {
            what: 'tap beside',
            close: function(prompt) {
              prompt.backdrop.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true}));
              prompt.backdrop.dispatchEvent(new PointerEvent('pointerup', {bubbles: true}));
              prompt.backdrop.click();
            }
          },
          {
            what: 'Escape',
            close: function() {
              document.body.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}));
            }
          },
        ];
        for (var i = 0; i < closers.length; i++) {
          H.Reset();
          gameSaw = [];
          H.shareAnswers.push(H.Refuse('NotAllowedError'));
          var share = Share();
          await H.Settle();
          var prompt = TheButton();
          // A key other than Escape leaves it open.
          document.body.dispatchEvent(new KeyboardEvent('keydown', {key: 'a', bubbles: true}));
          H.ExpectEqual(H.Prompts().length, 1, closers[i].what + ': buttons shown after another key');
          gameSaw = [];
          closers[i].close(prompt);
          await H.Settle();
          H.ExpectEqual(share.reports, [NEEDS_TAP, BUTTON_DISMISSED], closers[i].what + ': outcomes');
          H.ExpectEqual(H.Prompts().length, 0, closers[i].what + ': buttons shown');
          H.ExpectEqual(H.shares.length, 1, closers[i].what + ': share sheets asked');
          H.ExpectEqual(H.downloads.length, 0, closers[i].what + ': downloads');
          H.ExpectEqual(gameSaw, [], closers[i].what + ': events that reached the window');
        }
      } finally {
        ['pointerdown', 'pointerup', 'click', 'keydown'].forEach(function(
            type) { window.removeEventListener(type, listen); });
      }
    });

H.Case('a second refusal replaces the button; the first request hears it was closed', async function() {
  H.shareAnswers.push(H.Refuse('NotAllowedError'), H.Refuse('NotAllowedError'));
  var first = Share(PICTURE, 'first.png');
  await H.Settle();
  var second = Share([1, 2, 3], 'second.png');
  await H.Settle();
  H.ExpectEqual(first.reports, [NEEDS_TAP, BUTTON_DISMISSED], 'first outcomes');
  H.ExpectEqual(second.reports, [NEEDS_TAP], 'second outcomes');
  TheButton().button.click();
  await H.Settle();
  H.ExpectEqual(H.shares[2].files[0].name, 'second.png', 'the button shares the second file');
  H.ExpectEqual(second.reports, [NEEDS_TAP, SHARED], 'second outcomes after the tap');
  H.ExpectEqual(first.reports, [NEEDS_TAP, BUTTON_DISMISSED], 'first outcomes after the tap');
});

H.Case('a file of no known type is offered without one', async function() {
  Share(PICTURE, 'notes', '');
  await H.Settle();
  H.ExpectEqual([H.shares[0].files[0].name, H.shares[0].files[0].type], ['notes', ''], 'file name and type');
});

H.Case('a download gets its name, type and a copy of the bytes', async function() {
  var ptr = H.Put(PICTURE);
  var ok =
      _wt_platform_download_file(ptr, PICTURE.length, H.Put('12-24-26 1:05:09 PM.png'), H.Put('image/png'));
  HEAPU8.fill(0xEE, ptr, ptr + PICTURE.length);
  H.ExpectEqual(ok, 1, 'started');
  H.ExpectEqual(H.downloads.map(function(d) { return d.name; }), ['12-24-26 1:05:09 PM.png'], 'downloads');
  H.ExpectEqual(H.downloads[0].blob.type, 'image/png', 'type');
  H.ExpectEqual(await H.BytesOf(H.downloads[0].blob), PICTURE, 'bytes');
});

H.Case('an address opens in a new tab with no handle on the game page', async function() {
  var address = 'https://example.org/a?b=1&c=2;d';
  H.ExpectEqual(_wt_platform_open_tab(H.Put(address)), 1, 'opened');
  H.ExpectEqual(H.opened, [[address, '_blank', 'noopener']], 'window.open calls');
  var open = window.open;
  window.open = function() { throw new DOMException('blocked', 'SecurityError'); };
  try {
    H.ExpectEqual(_wt_platform_open_tab(H.Put(address)), 0, 'opened when window.open throws');
  } finally {
    window.open = open;
  }
});

H.Run();
