// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The browser edition's page: starts the game module, draws the forms, and plays each click of
// a trading button on the nine files of the browser's storage: they are copied into the module's
// state folder, the click runs (waiting for the player inside it as the desktop program does),
// and the files it leaves are stored back all together.

import { GamePage } from './game_page.js';
import {
  GameBusy, StorageRefused, readStateFiles, stateFileNames, withGame, writeStateFiles,
} from './game_store.js';
import { UnloadableFiles, pickedStateFiles, zipArchive } from './game_files.js';

const importFolder = '/Импорт';
const played = 0;

// The page's own messages: about the browser's storage and the game's files, never the game.
const messages = {
  busy: 'С этой игрой сейчас работает другая вкладка. Повторите ход, когда она закончит.',
  unreadable: (cause) => `Браузер не дал прочитать сохранённую игру (${cause}): его хранилище `
    + 'закрыто для этой страницы. Ход не сыгран.',
  unsaved: (cause) => `Браузер не сохранил игру (${cause}): его хранилище переполнено или `
    + 'закрыто для этой страницы. В нём осталась игра, какой она была до этого хода. Освободите '
    + 'место или разрешите сайту хранить данные и повторите ход.',
  nothingToSave: 'Сохранённой игры ещё нет: начните игру кнопкой «Нажми, чтобы начать снова».',
  notLoaded: (reason) => `Игра не загружена, сохранённая игра не изменилась.\n${reason}`,
  loaded: 'Игра загружена из файлов. Нажмите кнопку торговли, чтобы продолжить её.',
  unreadableFiles: (cause) => `Браузер не дал прочитать выбранные файлы (${cause}).`,
};

const module = await createVekselgradModule();
const layouts = JSON.parse(module.ccall('formLayoutsJson', 'string'));
const gameFolder = module.ccall('gameFolderPath', 'string');
// The largest state file the game loads: a picked file is never read past it.
const stateFileSizeLimit = module.ccall('stateFileSizeLimit', 'number');
const title = layouts.applicationTitle;

function userDecimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value === ',' ? ',' : '.';
}
module.ccall('useDecimalSeparator', null, ['number'], [userDecimalSeparator().charCodeAt(0)]);

// --- The module's state folder ------------------------------------------------------------------

function fillFolder(folder, files) {
  if (!module.FS.analyzePath(folder).exists) module.FS.mkdir(folder);
  for (const name of module.FS.readdir(folder)) {
    if (name !== '.' && name !== '..') module.FS.unlink(`${folder}/${name}`);
  }
  for (const [name, bytes] of files) module.FS.writeFile(`${folder}/${name}`, bytes);
}

function folderFiles(folder, names) {
  const files = new Map();
  for (const name of names) {
    const path = `${folder}/${name}`;
    if (module.FS.analyzePath(path).exists) files.set(name, module.FS.readFile(path));
  }
  return files;
}

function sameFiles(a, b) {
  if (a.size !== b.size) return false;
  for (const [name, bytes] of a) {
    const other = b.get(name);
    if (!other || other.length !== bytes.length || other.some((byte, i) => byte !== bytes[i])) {
      return false;
    }
  }
  return true;
}

// --- Clicks, one after another ----------------------------------------------------------------

let queue = Promise.resolve();
let queued = 0;

function enqueue(task) {
  queued += 1;
  queue = queue.then(task).catch((error) => console.error(error)).finally(() => { queued -= 1; });
  return queue;
}

// How long the last click took, from the press to its files stored, and whether it waited for
// the player on the way (for the benchmark).
const lastClick = { milliseconds: 0, waited: false };

const page = new GamePage(layouts, document.getElementById('stage'), (button) => {
  const pressed = performance.now();
  const dialogsBefore = page.dialogsShown;
  enqueue(async () => {
    await playClick(button);
    await showEnteredHallOfFame();
  }).then(() => {
    lastClick.milliseconds = performance.now() - pressed;
    lastClick.waited = page.dialogsShown !== dialogsBefore;
  });
});
module.page = page;

// A busy game or a storage that refuses to keep the files is told to the player.
async function tellingStorageTrouble(task) {
  try {
    await task();
  } catch (error) {
    if (error instanceof GameBusy) await page.messageBox(messages.busy, title, false);
    else if (error instanceof StorageRefused) await page.messageBox(messages.unsaved(error.cause), title, false);
    else throw error;
  }
}

function playClick(button) {
  return tellingStorageTrouble(async () => {
    await withGame(async () => {
      let before;
      try {
        before = await readStateFiles();
      } catch (error) {
        if (error instanceof StorageRefused) {
          await page.messageBox(messages.unreadable(error.cause), title, false);
          return;
        }
        throw error;
      }
      fillFolder(gameFolder, before);
      const status = await module.ccall('pressTradingButton', 'number', ['string'], [button],
        { async: true });
      if (status !== played) return;  // the test numbers ran out: nothing is stored
      const after = folderFiles(gameFolder, stateFileNames);
      if (!sameFiles(before, after)) await writeStateFiles(after);
    });
  });
}

// --- Carrying the game: download and load ---------------------------------------------------

// Hands the player a ZIP archive of the files under the given name, as a download.
function offerArchive(files, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(zipArchive(files));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function downloadGame() {
  const files = await withGame(readStateFiles);
  if (files.size === 0) {
    await page.messageBox(messages.nothingToSave, title, false);
    return;
  }
  offerArchive(files, 'vekselgrad.zip');
}

async function loadGame(picked) {
  const files = await pickedStateFiles(picked, stateFileSizeLimit).catch((error) => error);
  if (files instanceof Error) {
    const reason = files instanceof UnloadableFiles ? files.message : messages.unreadableFiles(files.name);
    await page.messageBox(messages.notLoaded(reason), title, false);
    return;
  }
  fillFolder(importFolder, files);
  const problem = module.ccall('checkStateFiles', 'string', ['string'], [importFolder]);
  if (problem !== '') {
    await page.messageBox(messages.notLoaded(problem), title, false);
    return;
  }
  await withGame(() => writeStateFiles(files));
  page.buildTradingForm();
  await page.messageBox(messages.loaded, title, false);
}

// --- The history of the game -------------------------------------------------------------------
// F2 or the history button: the chart of the game as the browser's storage holds it.

const historyFolder = '/История';
const historyCaption = 'История игры — ВЕКСЕЛЬГРАД';

async function showHistory() {
  const files = await withGame(readStateFiles);
  fillFolder(historyFolder, files);
  const chart = JSON.parse(module.ccall('historyChartOf', 'string', ['string'], [historyFolder]));
  await page.showHistory(chart, historyCaption);
}

document.getElementById('history').addEventListener('click', () => enqueue(() => tellingStorageTrouble(showHistory)));
document.addEventListener('keydown', (event) => {
  if (event.key !== 'F2' || document.querySelector('dialog[open]')) return;
  event.preventDefault();
  enqueue(() => tellingStorageTrouble(showHistory));
});

// --- The hall of fame -----------------------------------------------------------------------------
// F3 or the hall of fame button, and after the click in which a result has entered it.

const hallOfFameCaption = 'Зал славы — ВЕКСЕЛЬГРАД';

async function showHallOfFame(enteredKey) {
  const stored = page.storedHallOfFame();
  const data = JSON.parse(module.ccall('hallOfFameOf', 'string', ['string'], [stored]));
  if (data.damaged) {
    page.setAsideHallOfFame(stored);
    page.storeHallOfFame('');
    await page.messageBox(data.damaged, title, false);
  }
  await page.showHallOfFame(data, hallOfFameCaption, enteredKey);
}

async function showEnteredHallOfFame() {
  if (page.hallOfFameRefused) {
    const cause = page.hallOfFameRefused;
    page.hallOfFameRefused = null;
    await page.messageBox(`Браузер не сохранил таблицу рекордов (${cause}).`, title, false);
  }
  if (!page.hallOfFameEntered) return;
  const key = page.hallOfFameEntered;
  page.hallOfFameEntered = null;
  await showHallOfFame(key);
}

document.getElementById('fame').addEventListener('click', () => enqueue(() => showHallOfFame('')));
document.addEventListener('keydown', (event) => {
  if (event.key !== 'F3' || document.querySelector('dialog[open]')) return;
  event.preventDefault();
  enqueue(() => showHallOfFame(''));
});

// --- Recording the game ---------------------------------------------------------------------------
// "Записать игру" starts a recording from the game as it is stored now; from then on the button
// downloads it: the starting files (start/), the gestures (script.txt) and the random numbers
// (random.txt) that the scripted driver replays to the same files.

const recordButton = document.getElementById('record');
let recordingStart = null;

async function startRecording() {
  recordingStart = await withGame(readStateFiles);
  module.ccall('startRecording', null, [], []);
  recordButton.textContent = 'Скачать запись';
}

function downloadRecording() {
  const files = new Map();
  for (const [name, bytes] of recordingStart) files.set(`start/${name}`, bytes);
  for (const [name, what] of [['script.txt', 'script'], ['random.txt', 'random']]) {
    files.set(name, new TextEncoder().encode(module.ccall('recorded', 'string', ['string'], [what])));
  }
  offerArchive(files, 'vekselgrad-recording.zip');
}

recordButton.addEventListener('click', () => enqueue(() => tellingStorageTrouble(async () => {
  if (recordingStart) downloadRecording();
  else await startRecording();
})));

document.getElementById('download').addEventListener('click', () => enqueue(() => tellingStorageTrouble(downloadGame)));
const picker = document.getElementById('picker');
document.getElementById('load').addEventListener('click', () => picker.click());
picker.addEventListener('change', () => {
  const picked = [...picker.files];
  picker.value = '';
  enqueue(() => tellingStorageTrouble(() => loadGame(picked)));
});

// --- Test hook ----------------------------------------------------------------------------------
// For the browser tests only, never reached from the page: fixed random numbers (as the driver's
// --random file, or its --seed), the decimal separator, whether a click is under way and the
// moment none is, the last click's time, and the stored files.
window.vekselgradTest = {
  useFixedNumbers: (text) => module.ccall('useFixedNumbers', 'string', ['string'], [text]),
  useFixedSeed: (seed) => module.ccall('useFixedSeed', 'string', ['number'], [seed]),
  useDecimalSeparator: (separator) => module.ccall('useDecimalSeparator', null, ['number'],
    [separator.charCodeAt(0)]),
  idle: async () => { while (queued > 0) await queue; },
  busy: () => queued > 0,
  lastClick: () => ({ ...lastClick }),
  storedFiles: async () => Object.fromEntries(
    [...await readStateFiles()].map(([name, bytes]) => [name, Array.from(bytes)])),
};

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');

requestAnimationFrame(() => requestAnimationFrame(() => {
  performance.mark('form4-painted');
  document.body.dataset.ready = 'true';
}));
