// Parts of tools/web/pack-content.mjs that need no native build: reading strace's output, and
// which files of a content folder go to the site.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';

import { inPool } from '../../../tools/web/pack/art.mjs';
import { isSafeContentPath, listContentFiles } from '../../../tools/web/pack/content-files.mjs';
import { buildHash } from '../../../tools/web/pack/hashing.mjs';
import { parseTrace } from '../../../tools/web/pack/scene-trace.mjs';

describe('reading a trace', () => {
  // Lines as strace -f writes them, threads interleaved.
  const trace = [
    '100 openat(AT_FDCWD, "/c/scenes/menu.json", O_RDONLY) = 3',
    '100 newfstatat(AT_FDCWD, "/c/scenes/game.json", {st_mode=S_IFREG|0644, st_size=34426, ...}, 0) = 0',
    '101 openat(AT_FDCWD, "/c/sprites/ui/title.png", O_RDONLY <unfinished ...>',
    '100 openat(AT_FDCWD, "/c/sprites/ui/gone.png", O_RDONLY) = -1 ENOENT (No such file or directory)',
    '101 <... openat resumed>) = 7',
    '100 openat(AT_FDCWD, "/c/sprites/ui/odd\\"name.png", O_RDONLY) = 8',
    '100 openat(AT_FDCWD, "/c/sprites/a\\303\\251.png", O_RDONLY) = 9',
    '100 openat(AT_FDCWD, "/c/sprites/../scenes/menu.json", O_RDONLY) = 10',
    '100 openat(AT_FDCWD, "relative.txt", O_RDONLY) = 11',
    '100 access("/c/sounds/Theme.wav", R_OK) = -1 ENOENT (No such file or directory)',
    '100 openat(AT_FDCWD, "/c/sounds/Theme.wav", O_RDONLY) = 12',
    '100 +++ exited with 0 +++',
  ].join('\n');
  const { seen, absent } = parseTrace(trace);

  for (const [name, p, inSeen, inAbsent] of [
    ['an opened file', '/c/scenes/menu.json', true, false],
    ['a file only looked at', '/c/scenes/game.json', true, false],
    ['a call still running when another thread wrote', '/c/sprites/ui/title.png', true, false],
    ['a file that is not there', '/c/sprites/ui/gone.png', false, true],
    ['a quote inside a name', '/c/sprites/ui/odd"name.png', true, false],
    ['a name in UTF-8, written in octal', '/c/sprites/a\u00e9.png', true, false],
    ['a relative path', 'relative.txt', false, false],
    ['a file missing first, then found', '/c/sounds/Theme.wav', true, false],
  ]) {
    test(name, () => {
      assert.equal(seen.has(p), inSeen, `seen ${p}`);
      assert.equal(absent.has(p), inAbsent, `absent ${p}`);
    });
  }
  test('a path through ".." counts as the file it names', () => {
    assert.ok(!seen.has('/c/sprites/../scenes/menu.json'));
  });
});

describe('the files that go to the site', () => {
  test('build files, hidden files, the desktop icon and the map layout stay behind', async () => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'wt-content-'));
    try {
      for (const f of [
        'scenes/menu.json',
        'sprites/ui/a.png',
        'sounds/Theme.wav',
        'catalogue.json',
        'map.json',
        'icons/wardrobe-town.png',
        'cmake_install.cmake',
        'CMakeFiles/x/y.txt',
        '.artgen.stamp',
        'sprites/.hidden.png',
      ]) {
        fs.mkdirSync(path.join(root, path.dirname(f)), { recursive: true });
        fs.writeFileSync(path.join(root, f), 'x');
      }
      fs.symlinkSync(path.join(root, 'sprites/ui/a.png'), path.join(root, 'sprites/ui/linked.png'));
      assert.deepEqual(await listContentFiles(root), [
        'catalogue.json',
        'scenes/menu.json',
        'sounds/Theme.wav',
        'sprites/ui/a.png',
        'sprites/ui/linked.png',
      ]);

      fs.writeFileSync(path.join(root, 'sprites/ui/a b.png'), 'x');
      await assert.rejects(listContentFiles(root), /"sprites\/ui\/a b\.png" has a name the page cannot use/);
    } finally {
      fs.rmSync(root, { recursive: true, force: true });
    }
  });

  for (const [p, safe] of [
    ['sprites/ui/p_town.wardrobe.bakery.png', true],
    ['../settings.sqlite3', false],
    ['sprites/../../x', false],
    ['/etc/passwd', false],
    ['sprites//x.png', false],
    ['sprites/x.png?v=1', false],
  ]) {
    test(`"${p}" is ${safe ? '' : 'not '}a content path`, () => assert.equal(isSafeContentPath(p), safe));
  }
});

test('the build hash depends on every name and hash, not on their order', () => {
  const a = [
    ['content/a', { hash: '1' }],
    ['b', { hash: '2' }],
  ];
  assert.equal(buildHash(a), buildHash([...a].reverse()));
  assert.notEqual(
    buildHash(a),
    buildHash([
      ['content/a', { hash: '1' }],
      ['b', { hash: '3' }],
    ]),
  );
  assert.notEqual(
    buildHash(a),
    buildHash([
      ['content/a', { hash: '1' }],
      ['c', { hash: '2' }],
    ]),
  );
});

test('the pool runs at most its limit at once and reports the first failure after the running ones end', async () => {
  let running = 0;
  let most = 0;
  const ended = [];
  const work = async (i) => {
    running++;
    most = Math.max(most, running);
    await new Promise((r) => setTimeout(r, 5));
    running--;
    if (i === 3) throw new Error('item 3');
    ended.push(i);
  };
  await assert.rejects(inPool([...Array(20).keys()], 4, work), /item 3/);
  assert.equal(most, 4);
  assert.equal(running, 0);
  assert.ok(ended.length < 19, 'work went on long after the failure');
});
