// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The browser edition's page: starts the game module, draws the forms, and plays each gesture of
// the player in the module's game session on the files of the browser's storage: they are copied
// into the module's game folder, the session plays (waiting for the player inside the click as
// the desktop program does), and the files it leaves are stored back all together.

import { GamePage, waiting } from './game_page.js';
import {
  GameBusy, StorageRefused, gameFileNames, knowGameFiles, readGameFiles, withGame, writeGameFiles,
} from './game_store.js';
import { UnloadableFiles, pickedStateFiles, zipArchive } from './game_files.js';
import { showRules } from './rules.js';
import {
  fill, rememberLanguage, speak, spokenLanguage, spokenLanguages, startingLanguage, tr,
  translatePage,
} from './words.js';

const importFolder = '/Импорт';
const hallOfFameKey = 'vekselgrad-hall-of-fame';
const damagedHallOfFameKey = 'vekselgrad-hall-of-fame-damaged';

// The page speaks the language the player chose last, else the browser's; the game module
// speaks it too, before it hands over any text.
speak(startingLanguage());
translatePage(document);
// The painted form's buttons say that they wait, in the language spoken.
waiting(document.getElementById('Form4'));

// The page's own messages: about the browser's storage and the game's files, never the game.
// A cause is the browser's own name of what went wrong.
const messages = {
  busy: tr('С этой игрой сейчас работает другая вкладка. Повторите ход, когда она закончит.'),
  unreadable: (cause) => fill(tr('Браузер не дал прочитать сохранённую игру (%1$s): его хранилище закрыто для этой страницы. Ход не сыгран.'), cause),
  unsaved: (cause) => fill(tr('Браузер не сохранил игру (%1$s): его хранилище переполнено или закрыто для этой страницы. В нём осталась игра, какой она была до этого хода. Освободите место или разрешите сайту хранить данные и повторите ход.'), cause),
  hallOfFameUnsaved: (cause) => fill(tr('Браузер не сохранил таблицу рекордов (%1$s).'), cause),
  nothingToSave: fill(tr('Сохранённой игры ещё нет: начните игру кнопкой «%1$s».'), tr('Нажми, чтобы начать снова')),
  notLoaded: (reason) => fill(tr('Игра не загружена, сохранённая игра не изменилась.\n%1$s'), reason),
  loaded: tr('Игра загружена из файлов. Нажмите кнопку торговли, чтобы продолжить её.'),
  unreadableFiles: (cause) => fill(tr('Браузер не дал прочитать выбранные файлы (%1$s).'), cause),
  noMarket: (date) => fill(tr('Рынка дня на %1$s нет: он бывает с 2000-01-01 по 2179-06-06. Проверьте дату на часах устройства.'), date),
};

// Lets the browser paint and answer the player between two pieces of the page's start.
const nextTask = () => new Promise((resolve) => { setTimeout(resolve, 0); });

const module = await createVekselgradModule();
await nextTask();
module.ccall('speakLanguage', 'string', ['string'], [spokenLanguage()]);
const layouts = JSON.parse(module.ccall('formLayoutsJson', 'string'));
const session = JSON.parse(module.ccall('sessionTableJson', 'string'));
knowGameFiles(session.files);
const gameFolder = module.ccall('gameFolderPath', 'string');
// The largest state file the game loads: a picked file is never read past it.
const title = layouts.applicationTitle;

function userDecimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value === ',' ? ',' : '.';
}

function useDecimalSeparator(separator) {
  module.ccall('useDecimalSeparator', null, ['number'], [separator.charCodeAt(0)]);
}

// --- The module's game folder -------------------------------------------------------------------
// Before each call the folder holds the stored game's files and the hall of fame; after it, what
// the session changed there is stored back.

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

// The hall of fame lives in localStorage, which replaces a key's text whole or not at all.
let hallOfFameRefused = null;

function storedHallOfFame() {
  try {
    return localStorage.getItem(hallOfFameKey);
  } catch (error) {
    hallOfFameRefused = error.name;
    return null;
  }
}

function keep(key, text) {
  try {
    if (text === null) localStorage.removeItem(key);
    else localStorage.setItem(key, text);
  } catch (error) {
    hallOfFameRefused = error.name;
  }
}

// The table as the session left it in the folder; a damaged table it set aside is kept apart.
function storeHallOfFame(before) {
  const text = (name) => new TextDecoder().decode(module.FS.readFile(`${gameFolder}/${name}`));
  for (const name of module.FS.readdir(gameFolder)) {
    if (name.startsWith(session.files.damagedHallOfFame)) keep(damagedHallOfFameKey, text(name));
  }
  const table = module.FS.analyzePath(`${gameFolder}/${session.files.hallOfFame}`).exists
    ? text(session.files.hallOfFame) : null;
  if (table !== before) keep(hallOfFameKey, table);
}

const noStore = Symbol('nothing to store');

// Runs `task` on the game folder, holding the game: the stored files go in before, and what the
// task changed is stored after, unless it answers noStore. Files that cannot be stored are
// reported by the session, which shows the screen from before the click again.
function withGameFolder(task) {
  return withGame(async () => {
    let before;
    try {
      before = await readGameFiles();
    } catch (error) {
      if (error instanceof StorageRefused) {
        await page.messageBox(messages.unreadable(error.cause), title, false);
        return;
      }
      throw error;
    }
    const table = storedHallOfFame();
    fillFolder(gameFolder, before);
    if (table !== null) module.FS.writeFile(`${gameFolder}/${session.files.hallOfFame}`, table);
    const outcome = await task();
    storeHallOfFame(table);
    if (outcome !== noStore) await storeGameFiles(before);
    await tellRefusedHallOfFame();
  });
}

async function storeGameFiles(before) {
  const after = folderFiles(gameFolder, gameFileNames);
  if (sameFiles(before, after)) return;
  try {
    await writeGameFiles(after);
  } catch (error) {
    if (!(error instanceof StorageRefused)) throw error;
    await module.ccall('clickNotKept', null, ['string'], [messages.unsaved(error.cause)],
      { async: true });
  }
}

async function tellRefusedHallOfFame() {
  if (!hallOfFameRefused) return;
  const cause = hallOfFameRefused;
  hallOfFameRefused = null;
  await page.messageBox(messages.hallOfFameUnsaved(cause), title, false);
}

// --- Clicks, one after another ----------------------------------------------------------------

let queue = Promise.resolve();
let queued = 0;

function enqueue(task) {
  queued += 1;
  queue = queue.then(task).catch((error) => console.error(error)).finally(() => { queued -= 1; });
  return queue;
}

// A busy game or a storage that cannot be read is told to the player.
async function tellingStorageTrouble(task) {
  try {
    await task();
  } catch (error) {
    if (error instanceof GameBusy) await page.messageBox(messages.busy, title, false);
    else if (error instanceof StorageRefused) await page.messageBox(messages.unreadable(error.cause), title, false);
    else throw error;
  }
}

// How long the last click took, from the press to its files stored, and whether it waited for
// the player on the way (for the benchmark).
const lastClick = { milliseconds: 0, waited: false };

const page = new GamePage(layouts, session, document.getElementById('stage'), (button) => {
  const pressed = performance.now();
  const dialogsBefore = page.dialogsShown;
  enqueue(() => playClick(button)).then(() => {
    lastClick.milliseconds = performance.now() - pressed;
    lastClick.waited = page.dialogsShown !== dialogsBefore;
  });
}, (form) => module.ccall('formMarkup', 'string', ['number'], [form]));
module.page = page;

function playClick(button) {
  return tellingStorageTrouble(() => withGameFolder(async () => {
    const status = await module.ccall('pressTradingButton', 'number', ['string'], [button],
      { async: true });
    // The test numbers ran out: the click is abandoned and nothing is stored.
    return status === session.status.played ? undefined : noStore;
  }));
}

// The trading form as the stored game last left it.
function showKeptScreen() {
  return tellingStorageTrouble(() => withGameFolder(async () => {
    module.ccall('showKeptScreen', null, [], []);
    return noStore;
  }));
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

function stateFilesOf(files) {
  return new Map([...files].filter(([name]) => session.files.state.includes(name)));
}

async function downloadGame() {
  const files = await withGame(readGameFiles);
  if (stateFilesOf(files).size === 0) {
    await page.messageBox(messages.nothingToSave, title, false);
    return;
  }
  offerArchive(files, 'vekselgrad.zip');
}

async function loadGame(picked) {
  const files = await pickedStateFiles(picked, session.files.sizeLimit).catch((error) => error);
  if (files instanceof Error) {
    const reason = files instanceof UnloadableFiles ? files.message : messages.unreadableFiles(files.name);
    await page.messageBox(messages.notLoaded(reason), title, false);
    return;
  }
  fillFolder(importFolder, stateFilesOf(files));
  const problem = module.ccall('checkStateFiles', 'string', ['string'], [importFolder]);
  if (problem !== '') {
    await page.messageBox(messages.notLoaded(problem), title, false);
    return;
  }
  await withGame(() => writeGameFiles(files));
  page.buildTradingForm();
  await showKeptScreen();
  await page.messageBox(messages.loaded, title, false);
}

// --- The history of the game and the hall of fame ------------------------------------------------
// F2 or the history button: the chart of the game as the browser's storage holds it. F3 or the
// hall of fame button: the table; after a click in which a result entered it, the session shows
// it by itself.

const historyCaption = `${tr('История игры')} — ${title}`;

function showHistory() {
  return tellingStorageTrouble(() => withGameFolder(async () => {
    const chart = JSON.parse(module.ccall('savedHistory', 'string'));
    await page.showHistory(chart, historyCaption);
    return noStore;
  }));
}

function showHallOfFame() {
  return tellingStorageTrouble(() => withGameFolder(async () => {
    await module.ccall('showHallOfFame', null, [], [], { async: true });
    return noStore;
  }));
}

function onKey(key, task) {
  document.addEventListener('keydown', (event) => {
    if (event.key !== key || document.querySelector('dialog[open]')) return;
    event.preventDefault();
    enqueue(task);
  });
}

document.getElementById('history').addEventListener('click', () => enqueue(showHistory));
onKey('F2', showHistory);
document.getElementById('fame').addEventListener('click', () => enqueue(showHallOfFame));
onKey('F3', showHallOfFame);

// --- The advice -----------------------------------------------------------------------------------
// F4 or "Совет": what the strongest player would do with the offer on display and why, in a
// message box. The session reads the stored game and changes nothing of it.

function showAdvice() {
  return tellingStorageTrouble(() => withGameFolder(async () => {
    await module.ccall('askAdvice', null, [], [], { async: true });
    return noStore;
  }));
}

document.getElementById('advice').addEventListener('click', () => enqueue(showAdvice));
onKey('F4', showAdvice);

// --- The market of the day ---------------------------------------------------------------------
// F6 starts a new game on the market of today's date as the player's clock tells it, the same
// market for every player that day. When its fifth day is over the session hands the code to the
// page below the results form and keeps it with the game's files. "Рынок дня" (and F5) opens a
// window that starts the market, shows the kept code again and replays a friend's code in the
// module.

let marketDateForTest = null;

function todayText() {
  const now = new Date();
  const two = (number) => String(number).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

function marketDate() {
  return marketDateForTest ?? todayText();
}

function startMarketOfTheDay() {
  const date = marketDate();
  return tellingStorageTrouble(() => withGameFolder(async () => {
    const status = await module.ccall('startMarketOfTheDay', 'number', ['string'], [date],
      { async: true });
    if (status === session.status.refused) await page.messageBox(messages.noMarket(date), title, false);
    return status === session.status.played ? undefined : noStore;
  }));
}

function checkCode(text) {
  return JSON.parse(module.ccall('verifyCode', 'string', ['string'], [text]));
}

// The window leaves the queue before a market it starts joins it.
async function showMarketWindow() {
  let start = false;
  await tellingStorageTrouble(() => withGameFolder(async () => {
    const code = module.ccall('keptResultCode', 'string');
    start = await page.showMarketWindow(marketDate(), code, checkCode);
    return noStore;
  }));
  if (start) enqueue(startMarketOfTheDay);
}

document.getElementById('market').addEventListener('click', () => enqueue(showMarketWindow));
onKey('F5', showMarketWindow);
onKey('F6', startMarketOfTheDay);

// --- Recording the game ---------------------------------------------------------------------------
// "Записать игру" starts a recording from the game as it is stored now; from then on the button
// downloads it: the starting files (start/), the gestures (script.txt) and the random numbers
// (random.txt) that the scripted driver replays to the same files.

const recordButton = document.getElementById('record');
let recordingStart = null;

async function startRecording() {
  recordingStart = stateFilesOf(await withGame(readGameFiles));
  module.ccall('startRecording', null, [], []);
  recordButton.removeAttribute('data-words');
  recordButton.textContent = tr('Скачать запись');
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

// --- The rules and the language ------------------------------------------------------------------
// F1 or "Правила игры": the rules of the game. The language selector keeps the player's choice
// and shows the page again in that language; the stored game is the same in any language.

function openRules() {
  return showRules(module, page);
}
document.getElementById('rules').addEventListener('click', () => enqueue(openRules));
onKey('F1', openRules);

const languageSelector = document.getElementById('language');
for (const { code, name } of spokenLanguages()) {
  languageSelector.append(Object.assign(document.createElement('option'), { value: code, textContent: name }));
}
languageSelector.value = spokenLanguage();
languageSelector.addEventListener('change', () => {
  rememberLanguage(languageSelector.value);
  enqueue(() => window.location.reload());
});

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
// --random file, or its --seed), the date of the market of the day, the decimal separator,
// whether a click is under way and the moment none is, the last click's time, and the stored
// files.
window.vekselgradTest = {
  useFixedNumbers: (text) => module.ccall('useFixedNumbers', 'string', ['string'], [text]),
  useMarketDate: (date) => { marketDateForTest = date; },
  useFixedSeed: (seed) => module.ccall('useFixedSeed', 'string', ['number'], [seed]),
  useDecimalSeparator: (separator) => enqueue(() => useDecimalSeparator(separator)),
  idle: async () => { while (queued > 0) await queue; },
  busy: () => queued > 0,
  lastClick: () => ({ ...lastClick }),
  tabOrder: (form) => layouts[form].controls.filter((c) => c.kind === 'button').map((c) => c.name),
  storedFiles: async () => Object.fromEntries(
    [...stateFilesOf(await readGameFiles())].map(([name, bytes]) => [name, Array.from(bytes)])),
};

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');

// The game takes clicks from now on; they wait in turn behind the player's decimal separator
// (the browser's number formats take a moment to load the first time) and the kept screen.
enqueue(async () => {
  await nextTask();
  useDecimalSeparator(userDecimalSeparator());
  await nextTask();
});
enqueue(showKeptScreen);
page.ready();
performance.mark('game-ready');
document.body.dataset.ready = 'true';
