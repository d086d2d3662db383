// Content hashes of the site: a file's short hash names its version (content.js asks for
// "content/<path>?v=<hash>", so a cached copy is never stale), and the build hash changes
// whenever any file of the site does.
import crypto from 'node:crypto';
import fsp from 'node:fs/promises';

// Hex digits kept of a SHA-256: 64 bits tell versions of one file apart with room to spare.
export const SHORT_HASH_DIGITS = 16;

export function shortHash(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex').slice(0, SHORT_HASH_DIGITS);
}

export async function describeFile(file) {
  const bytes = await fsp.readFile(file);
  return { size: bytes.length, hash: shortHash(bytes) };
}

// One hash over every entry's name and hash, in name order, so that the order in which the
// files were listed does not matter.
export function buildHash(entries) {
  const lines = [...entries].map(([name, e]) => `${name}\t${e.hash}\n`).sort();
  return shortHash(lines.join(''));
}
