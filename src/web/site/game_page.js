// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The page's half of the window layer: shows Form4, Form5 and Form6 from the markup the core
// makes of their layouts (web/form_markup.h; Form4's stands in the page from its first paint),
// shows the message and input boxes, and hands the player's gestures on the end-of-game forms
// back to the click that waits for them. It holds no rule of the game: every text comes from
// the core. Where the forms stand and how large they are is the page's style alone.

import { element } from './elements.js';
import { hallOfFameTables } from './hall_of_fame.js';
import { drawHistoryInto } from './history_chart.js';
import { codeCheckForm, resultCodePanel } from './result_code.js';
import { fill, spokenLanguage, tr } from './words.js';

const formNames = { 4: 'Form4', 5: 'Form5', 6: 'Form6' };
const doubleClickMilliseconds = 500;

// The browser's names of the keys of the end-of-game forms, as the game session names them.
const formKeys = {
  Enter: 'enter', ' ': 'space', Escape: 'escape', ArrowUp: 'up', ArrowDown: 'down',
  PageUp: 'pageUp', PageDown: 'pageDown', Home: 'home', End: 'end', ArrowLeft: 'left',
  ArrowRight: 'right',
};

let lastId = 0;

// An element with an id of its own, for the names and descriptions of dialogs.
function identified(made) {
  lastId += 1;
  made.id = `page-${lastId}`;
  return made;
}

function fromMarkup(html) {
  const template = document.createElement('template');
  template.innerHTML = html;
  return template.content.firstElementChild;
}

// One form as the page shows it: its boxes and buttons by their layout names, and the lines
// printed on it.
class FormSurface {
  constructor(root) {
    this.root = root;
    this.printed = root.querySelector('.printed');
    this.boxes = new Map([...root.querySelectorAll('.text-box')].map((box) => [box.dataset.name, box]));
    this.buttons = new Map([...root.querySelectorAll('.form-button')]
      .map((button) => [button.dataset.name, button]));
  }

  setBox(name, text) {
    const box = this.boxes.get(name);
    if (box) box.textContent = text;
    else console.warn(`no box ${name}`);
  }

  print(line) {
    this.printed.append(element('div', 'printed-line', line === '' ? '\u00a0' : line));
  }

  clearPrinted() {
    this.printed.replaceChildren();
  }

  showLook(look) {
    for (const [name, text] of Object.entries(look.boxes)) this.setBox(name, text);
    this.clearPrinted();
    for (const line of look.printed) this.print(line);
  }
}

// Scrolls a form's frame as the game session says a key scrolls the analysis: by a line, a page
// or to the end.
function scrollBy(frame, scroll) {
  const down = scroll.axis === 'down';
  const line = 20;
  const page = down ? frame.clientHeight : frame.clientWidth;
  const whole = down ? frame.scrollHeight : frame.scrollWidth;
  const distance = { line, page, whole }[scroll.step] * scroll.direction;
  frame.scrollBy(down ? { top: distance } : { left: distance });
}

// A trading form whose buttons say "Загрузка…" and take no click until the game can.
export function waiting(root) {
  for (const button of root.querySelectorAll('.form-button')) {
    button.setAttribute('aria-disabled', 'true');
    button.dataset.loading = tr('Загрузка…');
  }
  return root;
}

export class GamePage {
  // `markupOf(number)` gives a form's markup from the game module.
  constructor(layouts, session, stage, onTradingButton, markupOf) {
    this.layouts = layouts;
    this.session = session;
    this.stage = stage;
    this.onTradingButton = onTradingButton;
    this.markupOf = markupOf;
    this.endgameForms = new Map();  // form number -> { dialog, surface, frame, queue, waiter }
    this.dialogsShown = 0;  // message boxes, input boxes and end-of-game forms so far
    this.announcer = document.getElementById('announcer');
    // The trading form that the page painted is the Russian one; in another language the
    // module's takes its place, waiting as well.
    const painted = stage.querySelector('#Form4');
    this.useTradingForm(painted && spokenLanguage() === 'ru' ? painted : waiting(fromMarkup(markupOf(4))));
  }

  // The trading form as the page painted it, its buttons waiting for the game module.
  useTradingForm(root) {
    if (!root.isConnected) this.stage.querySelector('#Form4')?.replaceWith(root);
    if (!root.isConnected) this.stage.prepend(root);
    this.tradingForm = new FormSurface(root);
    for (const [name, button] of this.tradingForm.buttons) {
      button.addEventListener('click', () => {
        if (button.getAttribute('aria-disabled') !== 'true') this.onTradingButton(name);
      });
    }
  }

  // The game takes clicks: the buttons stop waiting.
  ready() {
    for (const button of this.tradingForm.buttons.values()) {
      button.removeAttribute('aria-disabled');
      delete button.dataset.loading;
    }
  }

  // A fresh trading form, as a form is loaded: fixed captions, empty boxes.
  buildTradingForm() {
    this.useTradingForm(fromMarkup(this.markupOf(4)));
  }

  form(number) {
    return number === 4 ? this.tradingForm : this.load(number).surface;
  }

  // --- The calls of the module's window layer ---------------------------------------------------

  setBox(number, name, text) {
    this.form(number).setBox(name, text);
  }

  print(number, line) {
    this.form(number).print(line);
  }

  clearPrinted(number) {
    this.form(number).clearPrinted();
  }

  showLook(number, look) {
    this.form(number).showLook(look);
  }

  // What the click changed, said by the page's live region without moving the focus. The same
  // sentence again is said again.
  announce(sentence) {
    this.announcer.textContent = '';
    requestAnimationFrame(() => { this.announcer.textContent = sentence; });
  }

  focusButton(name) {
    this.tradingForm.buttons.get(name)?.focus();
  }

  // A message box is an alert dialog named by its caption (by its text where the caption is
  // empty) and described by its text.
  messageBox(text, caption, information) {
    const dialog = this.dialog(caption);
    dialog.setAttribute('role', 'alertdialog');
    const body = element('div', 'dialog-body');
    if (information) {
      const icon = element('div', 'information-icon', 'i');
      icon.setAttribute('aria-hidden', 'true');
      body.append(icon);
    }
    const said = identified(element('div', 'dialog-text', text));
    body.append(said);
    dialog.setAttribute('aria-describedby', said.id);
    if (caption.trim() === '') dialog.setAttribute('aria-labelledby', said.id);
    const ok = element('button', 'dialog-button', 'OK');
    ok.type = 'submit';
    const form = element('form');
    form.method = 'dialog';
    form.append(body, element('div', 'dialog-buttons'));
    form.lastChild.append(ok);
    dialog.append(form);
    return this.showDialog(dialog, ok, () => undefined);
  }

  // Every input box of the game asks a number: a phone shows its keyboard of digits.
  inputBox(body, caption) {
    const dialog = this.dialog(caption);
    return this.questionDialog(dialog, body, { autocomplete: 'off', inputMode: 'numeric' }).shown;
  }

  showModal(number) {
    this.dialogsShown += 1;
    const shown = this.load(number);
    shown.dialog.showModal();
    if (number === 5) shown.surface.buttons.get('Command1')?.focus();
    else shown.surface.root.focus();
  }

  nextEndgameGesture(number) {
    const shown = this.load(number);
    if (shown.queue.length > 0) return Promise.resolve(shown.queue.shift());
    return new Promise((resolve) => { shown.waiter = resolve; });
  }

  unload(number) {
    const shown = this.endgameForms.get(number);
    if (!shown) return;
    this.endgameForms.delete(number);
    if (shown.dialog.open) shown.dialog.close();
    shown.dialog.remove();
  }

  // --- The history chart -------------------------------------------------------------------------

  // The chart in the results form's empty right half, once the achievements button has drawn up
  // the figures; drawn again at every press. Files that cannot be read leave the half empty.
  showResultsChart(chart) {
    const shown = this.endgameForms.get(5);
    if (!shown || chart.error !== undefined) return;
    shown.surface.root.querySelector('.results-chart')?.remove();
    const pixels = (twips) => Math.round(twips / this.layouts.twipsPerPixel);
    const frame = element('div', 'results-chart');
    for (const side of ['left', 'top', 'width', 'height']) {
      frame.style.setProperty(`--${side}`, pixels(chart.place[side]));
    }
    const drawing = element('div', 'chart-frame');
    const standing = element('div', 'rating-standing');
    for (const line of chart.standing ?? []) standing.append(element('div', '', line));
    frame.append(drawing, standing);
    shown.surface.root.insertBefore(frame, shown.surface.root.querySelector('.group.buttons'));
    drawHistoryInto(drawing, chart);
  }

  // The history of the game as saved, in a window of its own that the player closes.
  showHistory(chart, caption) {
    const dialog = this.dialog(caption);
    dialog.classList.add('history-window');
    const form = element('form');
    form.method = 'dialog';
    const picture = element('div', 'chart-frame');
    const close = element('button', 'dialog-button', tr('Закрыть'));
    close.type = 'submit';
    const buttons = element('div', 'dialog-buttons');
    buttons.append(close);
    form.append(picture, buttons);
    dialog.append(form);
    const shown = this.showDialog(dialog, close, () => undefined);
    drawHistoryInto(picture, chart);
    return shown;
  }

  // --- The result code of a market of the day ---------------------------------------------------

  // The code of the market of the day just over, below the results form that shows next.
  showResultCode(code, date) {
    this.load(5).dialog.append(resultCodePanel(code, date));
  }

  // The window of "Рынок дня": a button that starts the market of `date`, the code kept from the
  // last market of the day (or why there is none yet), and the field where a friend's code is
  // checked with `check`. Answers true when the player chose to start the market.
  showMarketWindow(date, keptCode, check) {
    const dialog = this.dialog(`${tr('Рынок дня')} — ${this.layouts.applicationTitle}`);
    dialog.classList.add('market-window');
    const about = element('p', 'market-about',
      tr('Рынок дня один и тот же у каждого игрока в этот день. Когда пятый день окончен, игра '
        + 'даёт код результата, который друг может проверить здесь же.'));
    const start = element('button', 'dialog-button market-start', fill(tr('Начать рынок дня %1$s'), date));
    start.type = 'button';
    start.addEventListener('click', () => dialog.close('start'));
    const kept = keptCode === ''
      ? element('p', 'market-no-code', tr('Кода результата ещё нет: сыграйте рынок дня до конца.'))
      : resultCodePanel(keptCode, '');
    const { form } = codeCheckForm(check);
    dialog.append(about, start, kept, form);
    return this.showDialog(dialog, start, () => dialog.returnValue === 'start');
  }

  // --- The hall of fame --------------------------------------------------------------------------

  // The player's name for the hall of fame, the offered one selected; null when cancelled.
  askName(body, offered) {
    const dialog = this.dialog(this.layouts.applicationTitle);
    dialog.classList.add('name-dialog');
    const { answer, shown } = this.questionDialog(dialog, body, {
      value: offered, maxLength: 60, autocomplete: 'nickname',
    });
    answer.select();
    return shown;
  }

  // A question answered in a line of text, with OK and Отмена: the answer field and the promise of
  // the typed text, or of null when the player cancelled or closed the dialog. The dialog and its
  // field are named by the caption and described by the body.
  questionDialog(dialog, body, fieldSettings) {
    const form = element('form');
    form.method = 'dialog';
    const said = identified(element('div', 'dialog-text', body));
    const answer = Object.assign(element('input', 'dialog-answer'), { type: 'text' }, fieldSettings);
    const named = dialog.getAttribute('aria-labelledby');
    answer.setAttribute('aria-labelledby', named);
    answer.setAttribute('aria-describedby', said.id);
    dialog.setAttribute('aria-describedby', said.id);
    if (dialog.querySelector('.caption').textContent.trim() === '') {
      dialog.setAttribute('aria-labelledby', said.id);
      answer.setAttribute('aria-labelledby', said.id);
    }
    const ok = element('button', 'dialog-button', 'OK');
    ok.type = 'submit';
    ok.value = 'ok';
    const cancel = element('button', 'dialog-button', tr('Отмена'));
    cancel.type = 'button';
    cancel.addEventListener('click', () => dialog.close('cancel'));
    const buttons = element('div', 'dialog-buttons');
    buttons.append(ok, cancel);
    form.append(said, answer, buttons);
    dialog.append(form);
    const shown = this.showDialog(dialog, answer, () => (dialog.returnValue === 'ok' ? answer.value : null));
    return { answer, shown };
  }

  showHallOfFame(data, enteredKey) {
    return this.showPanel(`${tr('Зал славы')} — ${this.layouts.applicationTitle}`,
      hallOfFameTables(data, enteredKey), 'hall-of-fame-window');
  }

  // A window of its own over the game with `content` and a button that closes it.
  showPanel(caption, content, className) {
    const dialog = this.dialog(caption);
    dialog.classList.add(className);
    const form = element('form');
    form.method = 'dialog';
    const close = element('button', 'dialog-button', tr('Закрыть'));
    close.type = 'submit';
    const buttons = element('div', 'dialog-buttons');
    buttons.append(close);
    // The content scrolls: it takes the focus, so that it scrolls from the keyboard too, and is
    // named by the window's caption.
    content.tabIndex = 0;
    content.setAttribute('role', 'region');
    content.setAttribute('aria-labelledby', dialog.getAttribute('aria-labelledby'));
    form.append(content, buttons);
    dialog.append(form);
    const shown = this.showDialog(dialog, close, () => undefined);
    content.querySelector('tr.entered')?.scrollIntoView({ block: 'nearest' });
    return shown;
  }

  get applicationTitle() {
    return this.layouts.applicationTitle;
  }

  // --- Dialogs and the end-of-game forms ---------------------------------------------------------

  // A modal window named by its caption, which it shows in full (an empty caption leaves the bar
  // empty).
  dialog(caption) {
    const dialog = element('dialog', 'game-dialog');
    const bar = identified(element('div', 'caption', caption));
    dialog.setAttribute('aria-labelledby', bar.id);
    dialog.append(bar);
    return dialog;
  }

  showDialog(dialog, focused, answerOf) {
    this.dialogsShown += 1;
    document.body.append(dialog);
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        const answer = answerOf();
        dialog.remove();
        resolve(answer);
      });
      dialog.showModal();
      focused.focus();
    });
  }

  // Form5 and Form6 are loaded afresh when the game first refers to them: fixed captions,
  // empty boxes, nothing printed. The window is named after the form (its caption bar says
  // "Form1", as designed).
  load(number) {
    const loaded = this.endgameForms.get(number);
    if (loaded) return loaded;
    const surface = new FormSurface(fromMarkup(this.markupOf(number)));
    const frame = element('div', 'form-frame');
    frame.append(surface.root);
    const dialog = element('dialog', 'form-window');
    for (const size of ['--form-width', '--form-height']) {
      dialog.style.setProperty(size, surface.root.style.getPropertyValue(size));
    }
    dialog.setAttribute('aria-labelledby', surface.root.id);
    const caption = this.layouts[formNames[number]].caption;
    dialog.append(element('div', 'caption', caption), frame);
    document.body.append(dialog);
    const shown = { dialog, surface, frame, queue: [], waiter: null };
    this.endgameForms.set(number, shown);
    const hand = (gesture) => this.hand(shown, gesture);
    // A form of the game stays up until the game unloads it: Escape is no way out of its own. The
    // keys do what the game session says (on Form6 Escape is the double click that closes it) or
    // scroll a long analysis. A browser that closes the window all the same (a phone's back
    // gesture) sees it shown again.
    dialog.addEventListener('keydown', (event) => this.endgameKey(event, number, shown, hand));
    dialog.addEventListener('cancel', (event) => event.preventDefault());
    dialog.addEventListener('close', () => {
      if (this.endgameForms.get(number) === shown) dialog.showModal();
    });
    for (const [name, button] of surface.buttons) {
      const gesture = this.session.gestures.find(
        (g) => g.place === formNames[number] && g.control === name);
      if (gesture) button.addEventListener('click', () => hand(gesture.word));
    }
    if (surface.buttons.size === 0) this.watchDoubleClicks(surface.root, hand);
    return shown;
  }

  endgameKey(event, number, shown, hand) {
    const key = formKeys[event.key];
    if (!key || (event.target.tagName === 'BUTTON' && (key === 'enter' || key === 'space'))) return;
    // The keys in the result code's field and on its button are theirs.
    if (event.target.closest('.result-code')) return;
    const gestures = this.session.endgameKeys[formNames[number]][key] ?? [];
    const scroll = this.session.scrollKeys[key];
    if (gestures.length === 0 && !scroll && key !== 'escape') return;
    event.preventDefault();
    for (const gesture of gestures) hand(gesture);
    // The frame scrolls the designed form; on a narrow screen the whole window scrolls.
    const scrolled = getComputedStyle(shown.frame).overflowY === 'visible' ? shown.dialog : shown.frame;
    if (scroll) scrollBy(scrolled, scroll);
  }

  // A click, and a second click soon after and near it as the double click, for the mouse and
  // for touch alike.
  watchDoubleClicks(target, hand) {
    const { click, doubleClick } = this.session.surface;
    let last = null;
    target.addEventListener('click', (event) => {
      const now = event.timeStamp;
      const near = last && Math.hypot(event.clientX - last.x, event.clientY - last.y) < 24;
      if (last && near && now - last.time < doubleClickMilliseconds) {
        last = null;
        hand(doubleClick);
      } else {
        last = { time: now, x: event.clientX, y: event.clientY };
        hand(click);
      }
    });
  }

  hand(shown, gesture) {
    if (shown.waiter) {
      const waiter = shown.waiter;
      shown.waiter = null;
      waiter(gesture);
    } else {
      shown.queue.push(gesture);
    }
  }
}
