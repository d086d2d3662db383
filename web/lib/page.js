// What the game asks of its page (app/web/WebApp.cpp); the page's side is Module.wtPage, set up
// by web/app.js before the game starts.
mergeInto(LibraryManager.library, {
  // 1 once the content of the named scene ("menu", "game") is in the file system; until then the
  // page shows its progress over the game.
  wt_page_scene_ready: function (scene) {
    return Module.wtPage.sceneReady(UTF8ToString(scene)) ? 1 : 0;
  },
  wt_page_first_frame: function () {
    Module.wtPage.firstFrame();
  },
  // The game asked to quit (the back key on its main menu).
  wt_page_quit: function () {
    Module.wtPage.quit();
  },
});
