// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Carrying a game: the nine state files in one ZIP archive to download (stored as they are, so
// any unzip gives the desktop program's files byte for byte), and the files a player picks to
// load: the nine files themselves, for example from the desktop program's data folder, or such
// an archive.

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

async function inflateRaw(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The entries of a ZIP archive, read through its central directory; stored and deflated entries.
export async function unzipArchive(archive) {
  const view = new DataView(archive.buffer, archive.byteOffset, archive.byteLength);
  let end = archive.length - 22;
  while (end >= 0 && view.getUint32(end, true) !== 0x06054b50) end -= 1;
  if (end < 0) throw new Error('not a ZIP archive');
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const entries = new Map();
  for (let i = 0; i < count; i += 1) {
    if (view.getUint32(at, true) !== 0x02014b50) throw new Error('a damaged ZIP archive');
    const method = view.getUint16(at + 10, true);
    const size = view.getUint32(at + 20, true);
    const nameLength = view.getUint16(at + 28, true);
    const extraLength = view.getUint16(at + 30, true);
    const commentLength = view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const name = new TextDecoder().decode(archive.subarray(at + 46, at + 46 + nameLength));
    const dataStart = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    const data = archive.subarray(dataStart, dataStart + size);
    if (method === 0) entries.set(name, data.slice());
    else if (method === 8) entries.set(name, await inflateRaw(data));
    at += 46 + nameLength + extraLength + commentLength;
  }
  return entries;
}

// The state files among the picked files (name -> bytes): the nine names in any letter case,
// directly or inside ZIP archives, wherever the archive keeps them.
export async function pickedStateFiles(picked) {
  const found = new Map();
  const take = (path, bytes) => {
    const base = path.split(/[\\/]/).pop().toLowerCase();
    const name = gameFileNames.find((known) => known.toLowerCase() === base);
    if (name) found.set(name, bytes);
  };
  for (const file of picked) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (file.name.toLowerCase().endsWith('.zip')) {
      for (const [path, data] of await unzipArchive(bytes)) take(path, data);
    } else {
      take(file.name, bytes);
    }
  }
  return found;
}
