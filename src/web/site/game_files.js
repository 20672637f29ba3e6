// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Carrying a game: the nine state files in one ZIP archive to download (stored as they are, so
// any unzip gives the desktop program's files byte for byte), and the files a player picks to
// load: the nine files themselves, for example from the desktop program's data folder, or such
// an archive.

import { fill, tr, trn } from './words.js';
import { gameFileNames } from './game_store.js';

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function dosTime(date) {
  return {
    time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
    day: ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
  };
}

class ByteWriter {
  constructor() { this.parts = []; this.length = 0; }
  bytes(data) { this.parts.push(data); this.length += data.length; }
  numbers(...pairs) {  // [value, size in bytes] little-endian
    const size = pairs.reduce((sum, [, width]) => sum + width, 0);
    const data = new Uint8Array(size);
    const view = new DataView(data.buffer);
    let at = 0;
    for (const [value, width] of pairs) {
      if (width === 2) view.setUint16(at, value, true);
      else view.setUint32(at, value, true);
      at += width;
    }
    this.bytes(data);
  }
}

// The files (name -> bytes) as a ZIP archive without compression.
export function zipArchive(files, date = new Date()) {
  const out = new ByteWriter();
  const central = new ByteWriter();
  const { time, day } = dosTime(date);
  let count = 0;
  for (const [name, bytes] of files) {
    const nameBytes = new TextEncoder().encode(name);
    const crc = crc32(bytes);
    const offset = out.length;
    out.numbers([0x04034b50, 4], [20, 2], [0, 2], [0, 2], [time, 2], [day, 2], [crc, 4],
      [bytes.length, 4], [bytes.length, 4], [nameBytes.length, 2], [0, 2]);
    out.bytes(nameBytes);
    out.bytes(bytes);
    central.numbers([0x02014b50, 4], [20, 2], [20, 2], [0, 2], [0, 2], [time, 2], [day, 2],
      [crc, 4], [bytes.length, 4], [bytes.length, 4], [nameBytes.length, 2], [0, 2], [0, 2],
      [0, 2], [0, 2], [0, 4], [offset, 4]);
    central.bytes(nameBytes);
    count += 1;
  }
  const centralOffset = out.length;
  for (const part of central.parts) out.bytes(part);
  out.numbers([0x06054b50, 4], [0, 2], [0, 2], [count, 2], [count, 2], [central.length, 4],
    [centralOffset, 4], [0, 2]);
  return new Blob(out.parts, { type: 'application/zip' });
}

// --- Loading picked files -------------------------------------------------------------------------
// Only the nine state files are read, each at most up to the game's limit on a state file's size
// (the core's, handed over by the page): a picked file or an archive entry larger than that is
// refused from its size as the browser or the archive declares it, and one that proves larger
// while it is read or inflated is stopped at the limit, so no hostile file is ever read or
// inflated whole. A file that cannot be loaded is named in the player's language.

// What keeps the picked files from loading; its message is shown to the player.
export class UnloadableFiles extends Error {}

const zipEnd = 0x06054b50;
const zipEntry = 0x02014b50;
const zipLocal = 0x04034b50;
const zipEndSize = 22;
// The end record sits in the archive's last 22 bytes plus a comment of at most 65535 bytes.
const zipEndSearch = zipEndSize + 0xffff;
// A game's archive lists a few entries in a few hundred bytes; a list longer than this is no
// game's archive.
const zipDirectoryLimit = 1 << 20;
// Deflating a file can lengthen it by a few bytes per block of up to 64 KiB.
const deflateSlack = 1024;

// A file named as the player picked it: "Data3.txt", or a file in an archive.
function pickedFile(name) {
  return { name, inArchive: null };
}
function fileInArchive(name, archive) {
  return { name, inArchive: archive };
}

function tooLarge(file, limit) {
  const detail = fill(trn('в нём больше %1$s байта', 'в нём больше %1$s байт', limit), limit);
  return new UnloadableFiles(file.inArchive === null
    ? fill(tr('Файл «%1$s» повреждён: %2$s.'), file.name, detail)
    : fill(tr('Файл «%1$s» в архиве «%2$s» повреждён: %3$s.'), file.name, file.inArchive, detail));
}

function damagedArchive(archive, detail) {
  return new UnloadableFiles(fill(tr('Архив «%1$s» повреждён: %2$s.'), archive, detail));
}

// The game file's own name for a path (a state file or the screen kept beside them), in any
// letter case and in any folder, or null.
function stateFileNamed(path) {
  const base = path.split(/[\\/]/).pop().toLowerCase();
  return gameFileNames.find((known) => known.toLowerCase() === base) ?? null;
}

async function bytesOf(blob) {
  return new Uint8Array(await blob.arrayBuffer());
}

// A picked state file, read no further than one byte past the limit.
async function readStateFile(file, limit) {
  if (file.size > limit) throw tooLarge(pickedFile(file.name), limit);
  const bytes = await bytesOf(file.slice(0, limit + 1));
  if (bytes.length > limit) throw tooLarge(pickedFile(file.name), limit);
  return bytes;
}

// Inflates raw deflate data chunk by chunk, stopping as soon as the output passes the limit;
// null then. Damaged data throws.
async function inflateAtMost(data, limit) {
  const reader = new Blob([data]).stream()
    .pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const parts = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    length += value.length;
    if (length > limit) {
      reader.cancel().catch(() => {});
      return null;
    }
    parts.push(value);
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

// The end record of a ZIP archive: where its list of entries starts and how long it is.
async function archiveDirectory(archive) {
  const tailStart = Math.max(0, archive.size - zipEndSearch);
  const tail = await bytesOf(archive.slice(tailStart));
  const view = new DataView(tail.buffer);
  let end = tail.length - zipEndSize;
  while (end >= 0 && view.getUint32(end, true) !== zipEnd) end -= 1;
  if (end < 0) {
    throw new UnloadableFiles(fill(tr('Файл «%1$s» — не ZIP-архив или повреждён.'), archive.name));
  }
  const count = view.getUint16(end + 10, true);
  const size = view.getUint32(end + 12, true);
  const offset = view.getUint32(end + 16, true);
  if (size > zipDirectoryLimit) throw damagedArchive(archive.name, tr('его оглавление слишком велико'));
  if (offset + size > tailStart + end) throw damagedArchive(archive.name, tr('его оглавление обрывается'));
  return { count, listing: await bytesOf(archive.slice(offset, offset + size)) };
}

// The entries of the archive's list: name, method, sizes, checksum and where the entry starts.
function listedEntries(archive, { count, listing }) {
  const view = new DataView(listing.buffer);
  const entries = [];
  let at = 0;
  for (let i = 0; i < count; i += 1) {
    if (at + 46 > listing.length || view.getUint32(at, true) !== zipEntry) {
      throw damagedArchive(archive.name, tr('его оглавление испорчено'));
    }
    const nameLength = view.getUint16(at + 28, true);
    entries.push({
      method: view.getUint16(at + 10, true),
      crc: view.getUint32(at + 16, true),
      packedSize: view.getUint32(at + 20, true),
      size: view.getUint32(at + 24, true),
      local: view.getUint32(at + 42, true),
      path: new TextDecoder().decode(listing.subarray(at + 46, at + 46 + nameLength)),
    });
    at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
  }
  return entries;
}

// One state file of the archive, read and inflated no further than the limit allows.
async function readEntry(archive, entry, limit) {
  const named = fileInArchive(entry.path, archive.name);
  if (entry.size > limit || entry.packedSize > limit + deflateSlack) throw tooLarge(named, limit);
  const header = await bytesOf(archive.slice(entry.local, entry.local + 30));
  const view = new DataView(header.buffer);
  if (header.length < 30 || view.getUint32(0, true) !== zipLocal) {
    throw damagedArchive(archive.name, fill(tr('не найден файл «%1$s»'), entry.path));
  }
  const dataStart = entry.local + 30 + view.getUint16(26, true) + view.getUint16(28, true);
  const packed = await bytesOf(archive.slice(dataStart, dataStart + entry.packedSize));
  if (packed.length < entry.packedSize) throw damagedArchive(archive.name, fill(tr('файл «%1$s» обрывается'), entry.path));
  let bytes;
  if (entry.method === 0) {
    bytes = packed;
  } else if (entry.method === 8) {
    bytes = await inflateAtMost(packed, limit).catch(() => {
      throw damagedArchive(archive.name, fill(tr('файл «%1$s» не распаковывается'), entry.path));
    });
    if (bytes === null) throw tooLarge(named, limit);
  } else {
    throw new UnloadableFiles(fill(tr('Файл «%1$s» в архиве «%2$s» сжат способом, которого игра не знает: сохраните архив без сжатия или со сжатием Deflate.'), entry.path, archive.name));
  }
  if (bytes.length !== entry.size || crc32(bytes) !== entry.crc) {
    throw damagedArchive(archive.name, fill(tr('файл «%1$s» не совпадает со своей контрольной суммой'), entry.path));
  }
  return bytes;
}

// The state files among the picked files (name -> bytes): the nine names in any letter case,
// directly or inside ZIP archives, wherever the archive keeps them. `limit` is the largest state
// file the game loads, in bytes. Throws UnloadableFiles with the player's message.
export async function pickedStateFiles(picked, limit) {
  const found = new Map();
  for (const file of picked) {
    if (file.name.toLowerCase().endsWith('.zip')) {
      const entries = listedEntries(file, await archiveDirectory(file));
      for (const entry of entries) {
        const name = stateFileNamed(entry.path);
        if (name) found.set(name, await readEntry(file, entry, limit));
      }
    } else {
      const name = stateFileNamed(file.name);
      if (name) found.set(name, await readStateFile(file, limit));
    }
  }
  return found;
}
