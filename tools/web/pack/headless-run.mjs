// The command line of a headless run of the native game in a scratch folder of its own: its data,
// cache and pictures folders and its log file ("game.log") all there, so that nothing of the
// player's is read or written. Callers add what the run is for (scene, script, frames, window).
import path from 'node:path';

export function scratchRunArgs(work) {
  return [
    '--headless',
    '--data-dir',
    path.join(work, 'data'),
    '--cache-dir',
    path.join(work, 'cache'),
    '--pictures-dir',
    path.join(work, 'pictures'),
    '--log',
    path.join(work, 'game.log'),
  ];
}
