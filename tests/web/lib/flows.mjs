// Steps of play that several cases share, with the scene paths and log lines of the real game
// (content/scenes/*.json; the desktop's end-to-end scripts in tests/e2e play the same steps).
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export const PATHS = {
  girl: (n) => `Canvas/ChooseLevel/Girls/girl_${n}`,
  chooserBack: 'Canvas/ChooseLevel/Back',
  play: 'Canvas/MainPanel/Play',
  galleryButton: 'Canvas/MainPanel/Buttons/Gallery',
  enterShop: 'Map/UI/EnterButton',
  item: (id) => `Canvas/Wardrobe/BottomPanel/ItemList/Content/${id}`,
  coinBuy: 'Canvas/Wardrobe/UnlockOffer/Box/CoinBuy',
  coins: 'Canvas/Wardrobe/TopBar/Coins/Amount',
  camera: 'Canvas/Wardrobe/TopBar/CameraButton',
  photoToGallery: 'Canvas/Photo/FinalFrame/Gallery/Icon',
  adClose: 'AdOverlay/FullScreen/Card/Close',
};

// Whether the page's game runs the simulated ad network with ads (its first lines say so).
export async function adMode(game) {
  const lines = await game.lines();
  const line = lines.find((l) => l.includes('Simulated ad network: ads '));
  if (!line) return 'on';
  return /ads (on|off|unsupported)/.exec(line)?.[1] ?? 'on';
}

// The menu once it stands still: its scene is built, the banner (with ads on) has come in and
// the panels' entrance is over.
export async function menuSettled(game, { settleMs = 2000 } = {}) {
  await game.expectLog('Scene 0 loaded', 60000);
  if ((await adMode(game)) === 'on') await game.expectLog('Banner loaded', 60000);
  await sleep(settleMs);
}

// A full-screen ad of the simulated network over the game is closed with its close control. The
// network starts one right after some steps (a photo): `fromLine` is the log line of that step,
// and an ad that has not started within waitMs after it is taken as not coming.
export async function closeAdIfShown(game, t, { fromLine = 0, waitMs = 3000 } = {}) {
  const started = await game.waitLog('ADS : SHOW START', { from: fromLine, timeoutMs: waitMs }).then(
    () => true,
    () => false,
  );
  if (!started && !(await game.shown(PATHS.adClose))) return false;
  await game.tap(PATHS.adClose, 5000);
  t?.log('a full-screen ad came up and was closed');
  await sleep(500);
  return true;
}

// From the level chooser: girl n's card, the town map, the boutique's Play button.
export async function enterBoutique(game, girl = 1) {
  await game.tap(PATHS.girl(girl));
  await game.sceneLoaded(1);
  await game.tap(PATHS.enterShop);
  await game.expectLog('STAGECHANGE1', 20000);
  await sleep(1500);
}

// Pages the dress list to its first locked dresses (dress_6 and on), as a finger would.
export async function scrollDresses(game) {
  await game.drag(900, 370, 300, 370, 30);
  await sleep(1500);
}

// A region of the canvas around the centre of the object at `path`, as fractions of the canvas,
// `halfW` x `halfH` canvas units (of 1080 x 1920) either side.
export async function regionAround(game, path, halfW, halfH) {
  const p = await game.pointOf(path);
  const r = await game.page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const fx = (p.x - r.left) / r.width;
  const fy = (p.y - r.top) / r.height;
  const hx = halfW / 1080;
  const hy = halfH / 1920;
  return {
    x0: Math.max(0, fx - hx),
    y0: Math.max(0, fy - hy),
    x1: Math.min(1, fx + hx),
    y1: Math.min(1, fy + hy),
  };
}
