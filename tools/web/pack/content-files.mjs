// Which files of the native build's content folder go to the site. Everything the game can read
// goes; what the build system leaves there and what only the desktop or the tests read does not.
import fsp from 'node:fs/promises';
import path from 'node:path';

// Left behind by CMake in every build folder.
const BUILD_SYSTEM_FILES = new Set(['CMakeFiles', 'cmake_install.cmake', 'CTestTestfile.cmake', 'Makefile']);

// Generated beside the game's content but never read by the game in a browser:
// - icons/: the desktop window's icon (the page has icons of its own, drawn at pack time);
// - map.json: the art generator's record of the town map's layout, read by the content tests.
const NOT_FOR_THE_PAGE = ['icons/', 'map.json'];

// A path becomes a URL and a path in the page's file system: plain names only.
const SAFE_NAME = /^[A-Za-z0-9_][A-Za-z0-9._-]*$/;

export function isSafeContentPath(rel) {
  return rel.split('/').every((part) => SAFE_NAME.test(part) && part !== '..');
}

function leftOut(rel) {
  const parts = rel.split('/');
  if (parts.some((p) => p.startsWith('.') || BUILD_SYSTEM_FILES.has(p))) return true;
  return NOT_FOR_THE_PAGE.some((p) => (p.endsWith('/') ? rel.startsWith(p) : rel === p));
}

// The content files to ship, as paths relative to `root` with "/" separators, sorted.
export async function listContentFiles(root) {
  const found = [];
  async function walk(dir, prefix) {
    const entries = await fsp.readdir(dir, { withFileTypes: true });
    for (const e of entries) {
      const rel = prefix ? `${prefix}/${e.name}` : e.name;
      if (leftOut(rel)) continue;
      if (e.isDirectory()) {
        await walk(path.join(dir, e.name), rel);
      } else if (e.isFile() || (e.isSymbolicLink() && (await fsp.stat(path.join(dir, e.name))).isFile())) {
        if (!isSafeContentPath(rel)) {
          throw new Error(
            `content file "${rel}" has a name the page cannot use (letters, digits, ".", "_" and "-" only)`,
          );
        }
        found.push(rel);
      }
    }
  }
  await walk(root, '');
  return found.sort();
}
