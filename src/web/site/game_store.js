// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The browser's storage for the files of a game: the nine state files (their exact bytes,
// Windows-1251, CRLF), the screen and the last market of the day's result code kept beside them,
// in IndexedDB, replaced all together in one transaction, and a lock that keeps the clicks of
// two tabs on the same game from interleaving.

// The names of the game's files, as the game session names them (knowGameFiles).
export let gameFileNames = [];

export function knowGameFiles(files) {
  gameFileNames = [...files.state, files.screen, files.resultCode];
}

const databaseName = 'vekselgrad';
const fileStore = 'files';
const gameLock = 'vekselgrad-game';
// A second tab waits this long for a click of the first one, as a second desktop program does.
const lockWaitMilliseconds = 2000;

// The storage cannot be used or refused to keep the files; `cause` is the browser's own name for
// the failure (QuotaExceededError, InvalidStateError, ...).
export class StorageRefused extends Error {
  constructor(cause) {
    super(cause);
    this.cause = cause;
  }
}

// Another tab holds the game for a click of its own longer than a second tab waits.
export class GameBusy extends Error {}

function request(done) {
  return new Promise((resolve, reject) => {
    done.onsuccess = () => resolve(done.result);
    done.onerror = () => reject(new StorageRefused(done.error?.name ?? 'UnknownError'));
  });
}

let opened = null;

function database() {
  if (!opened) {
    let opening;
    try {
      opening = indexedDB.open(databaseName, 1);
    } catch (error) {
      return Promise.reject(new StorageRefused(error.name));
    }
    opening.onupgradeneeded = () => opening.result.createObjectStore(fileStore);
    opened = request(opening).catch((error) => {
      opened = null;
      throw error;
    });
  }
  return opened;
}

// The files of the stored game, name -> bytes; a game never saved has none.
export async function readGameFiles() {
  const db = await database();
  const transaction = db.transaction(fileStore, 'readonly');
  const store = transaction.objectStore(fileStore);
  const files = new Map();
  await Promise.all(gameFileNames.map(async (name) => {
    const bytes = await request(store.get(name));
    if (bytes instanceof Uint8Array) files.set(name, bytes);
  }));
  return files;
}

// Replaces the stored files with `files` in one transaction: when it fails, or the tab is closed
// before it completes, the storage keeps the whole old set.
export async function writeGameFiles(files) {
  const db = await database();
  await new Promise((resolve, reject) => {
    let transaction;
    try {
      // The transaction is all or nothing at any durability; the browser's default one does not
      // wait for the disk's flush, which would double a click's time.
      transaction = db.transaction(fileStore, 'readwrite');
      const store = transaction.objectStore(fileStore);
      for (const name of gameFileNames) {
        if (files.has(name)) store.put(files.get(name), name);
        else store.delete(name);
      }
    } catch (error) {
      reject(new StorageRefused(error.name));
      return;
    }
    transaction.oncomplete = () => resolve();
    transaction.onabort = () => reject(new StorageRefused(transaction.error?.name ?? 'AbortError'));
    transaction.onerror = (event) => event.preventDefault();
  });
  navigator.storage?.persist?.();
}

// Runs `task` holding the game, so that no other tab reads or replaces the files meanwhile.
export async function withGame(task) {
  if (!navigator.locks) return task();
  try {
    return await navigator.locks.request(
      gameLock, { signal: AbortSignal.timeout(lockWaitMilliseconds) }, task);
  } catch (error) {
    if (error?.name === 'TimeoutError' || error?.name === 'AbortError') throw new GameBusy();
    throw error;
  }
}
