// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The page's half of the window layer: draws Form4, Form5 and Form6 from the core's layout data,
// shows the message and input boxes, and hands the player's gestures on the end-of-game forms
// back to the click that waits for them. It holds no rule of the game: every text comes from
// the core.

import { hallOfFameTables } from './hall_of_fame.js';
import { historyChartSvg } from './history_chart.js';
import { tr } from './words.js';

const formNames = { 4: 'Form4', 5: 'Form5', 6: 'Form6' };
const historyWindowSize = { width: 640, height: 420 };
const doubleClickMilliseconds = 500;

// The browser's names of the keys of the end-of-game forms, as the game session names them.
const formKeys = {
  Enter: 'enter', ' ': 'space', Escape: 'escape', ArrowUp: 'up', ArrowDown: 'down',
  PageUp: 'pageUp', PageDown: 'pageDown', Home: 'home', End: 'end', ArrowLeft: 'left',
  ArrowRight: 'right',
};

// The desktop program's stand-ins for the designed faces; the site serves them as web fonts
// (Liberation Serif and Sans cut down and renamed, see fonts/LICENSES.txt).
const standIns = {
  'Times New Roman': 'Vekselgrad Serif',
  'Monotype Corsiva': 'Z003',
  'Small Fonts': 'Vekselgrad Sans',
  'MS Sans Serif': 'Vekselgrad Sans',
};
// The form surface of a window without a colour of its own.
const systemWindowColour = '#f0f0f0';

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

function applyFont(target, font) {
  const standIn = standIns[font.face];
  target.style.fontFamily = standIn ? `"${font.face}", "${standIn}"` : `"${font.face}"`;
  target.style.fontSize = `${(font.points * 4) / 3}px`;
  target.style.fontWeight = font.bold ? '700' : '400';
  target.style.fontStyle = font.italic ? 'italic' : 'normal';
}

// One form drawn from its layout: a surface of the layout's size in pixels, its boxes, its
// buttons and the lines printed on it.
class FormSurface {
  constructor(layout, twipsPerPixel) {
    const pixels = (twips) => `${Math.round(twips / twipsPerPixel)}px`;
    this.width = Math.round(layout.width / twipsPerPixel);
    this.height = Math.round(layout.height / twipsPerPixel);
    this.root = element('div', 'form-surface');
    this.root.style.width = `${this.width}px`;
    this.root.style.height = `${this.height}px`;
    this.root.style.background = layout.background ?? systemWindowColour;
    applyFont(this.root, layout.font);
    this.printed = element('div', 'printed');
    this.root.append(this.printed);
    // A form without buttons, the analysis, grows with its printed lines, so that its frame
    // scrolls to the end of a long or wide text as the desktop program's form does.
    this.growsWithPrinted = layout.controls.every((control) => control.kind !== 'button');
    this.boxes = new Map();
    this.buttons = new Map();
    // The layout lists the controls in reading order, which makes the order of the Tab key.
    for (const control of layout.controls) {
      const made = control.kind === 'button' ? this.addButton(control) : this.addBox(control);
      made.dataset.name = control.name;
      Object.assign(made.style, {
        left: pixels(control.left), top: pixels(control.top),
        width: pixels(control.width), height: pixels(control.height),
        background: control.background, color: control.text,
      });
      applyFont(made, control.font);
      this.root.append(made);
    }
  }

  addBox(control) {
    const box = element('div', 'text-box', control.caption);
    this.boxes.set(control.name, box);
    return box;
  }

  addButton(control) {
    const button = element('button', 'form-button', control.caption);
    button.type = 'button';
    this.buttons.set(control.name, button);
    return button;
  }

  setBox(name, text) {
    const box = this.boxes.get(name);
    if (box) box.textContent = text;
    else console.warn(`no box ${name}`);
  }

  print(line) {
    this.printed.append(element('div', 'printed-line', line === '' ? '\u00a0' : line));
    this.fitPrinted();
  }

  clearPrinted() {
    this.printed.replaceChildren();
    this.fitPrinted();
  }

  fitPrinted() {
    if (!this.growsWithPrinted) return;
    this.root.style.width = `${Math.max(this.width, this.printed.scrollWidth)}px`;
    this.root.style.height = `${Math.max(this.height, this.printed.scrollHeight)}px`;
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

// Scales a form's surface to fit the space it is given, never above twice its size.
function fitInto(surface, frame, room) {
  const scale = Math.min(room.width / surface.width, room.height / surface.height, 2);
  surface.root.style.transform = `scale(${scale})`;
  frame.style.width = `${surface.width * scale}px`;
  frame.style.height = `${surface.height * scale}px`;
}

export class GamePage {
  constructor(layouts, session, stage, onTradingButton) {
    this.layouts = layouts;
    this.session = session;
    this.stage = stage;
    this.onTradingButton = onTradingButton;
    this.endgameForms = new Map();  // form number -> { dialog, surface, frame, queue, waiter }
    this.dialogsShown = 0;  // message boxes, input boxes and end-of-game forms so far
    this.buildTradingForm();
    window.addEventListener('resize', () => this.fitAll());
  }

  buildTradingForm() {
    this.tradingForm = new FormSurface(this.layouts.Form4, this.layouts.twipsPerPixel);
    this.tradingForm.root.id = 'Form4';
    for (const [name, button] of this.tradingForm.buttons) {
      button.addEventListener('click', () => this.onTradingButton(name));
    }
    this.stage.replaceChildren(this.tradingForm.root);
    this.fitAll();
  }

  fitAll() {
    const bar = document.getElementById('carry');
    const room = { width: window.innerWidth, height: window.innerHeight - (bar?.offsetHeight ?? 0) };
    fitInto(this.tradingForm, this.stage, room);
    for (const shown of this.endgameForms.values()) {
      const caption = shown.dialog.querySelector('.caption');
      fitInto(shown.surface, shown.frame, {
        width: window.innerWidth * 0.96, height: window.innerHeight * 0.96 - caption.offsetHeight,
      });
    }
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

  messageBox(text, caption, information) {
    const dialog = this.dialog(caption);
    const body = element('div', 'dialog-body');
    if (information) body.append(element('div', 'information-icon', 'i'));
    body.append(element('div', 'dialog-text', text));
    const ok = element('button', 'dialog-button', 'OK');
    ok.type = 'submit';
    const form = element('form');
    form.method = 'dialog';
    form.append(body, element('div', 'dialog-buttons'));
    form.lastChild.append(ok);
    dialog.append(form);
    return this.showDialog(dialog, ok, () => undefined);
  }

  inputBox(body, caption) {
    const dialog = this.dialog(caption);
    return this.questionDialog(dialog, body, { autocomplete: 'off' }).shown;
  }

  showModal(number) {
    this.dialogsShown += 1;
    const shown = this.load(number);
    shown.dialog.showModal();
    this.fitAll();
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
    Object.assign(frame.style, {
      left: `${pixels(chart.place.left)}px`, top: `${pixels(chart.place.top)}px`,
      width: `${pixels(chart.place.width)}px`, height: `${pixels(chart.place.height)}px`,
    });
    const standing = element('div', 'rating-standing');
    for (const line of chart.standing ?? []) standing.append(element('div', '', line));
    frame.append(historyChartSvg(chart, pixels(chart.place.width), pixels(chart.place.height)),
      standing);
    shown.surface.root.append(frame);
  }

  // The history of the game as saved, in a window of its own that the player closes.
  showHistory(chart, caption) {
    const dialog = this.dialog(caption);
    dialog.classList.add('history-window');
    const form = element('form');
    form.method = 'dialog';
    const picture = historyChartSvg(chart, historyWindowSize.width, historyWindowSize.height);
    picture.removeAttribute('width');
    picture.removeAttribute('height');
    const close = element('button', 'dialog-button', tr('Закрыть'));
    close.type = 'submit';
    const buttons = element('div', 'dialog-buttons');
    buttons.append(close);
    form.append(picture, buttons);
    dialog.append(form);
    return this.showDialog(dialog, close, () => undefined);
  }

  // --- The hall of fame --------------------------------------------------------------------------

  // The player's name for the hall of fame, the offered one selected; null when cancelled.
  askName(body, offered) {
    const dialog = this.dialog(this.layouts.applicationTitle);
    dialog.classList.add('name-dialog');
    const { answer, shown } = this.questionDialog(dialog, body, { value: offered, maxLength: 60 });
    answer.select();
    return shown;
  }

  // A question answered in a line of text, with OK and Отмена: the answer field and the promise of
  // the typed text, or of null when the player cancelled or closed the dialog.
  questionDialog(dialog, body, fieldSettings) {
    const form = element('form');
    form.method = 'dialog';
    const answer = Object.assign(element('input', 'dialog-answer'), { type: 'text' }, fieldSettings);
    answer.setAttribute('aria-label', body);
    const ok = element('button', 'dialog-button', 'OK');
    ok.type = 'submit';
    ok.value = 'ok';
    const cancel = element('button', 'dialog-button', tr('Отмена'));
    cancel.type = 'button';
    cancel.addEventListener('click', () => dialog.close('cancel'));
    const buttons = element('div', 'dialog-buttons');
    buttons.append(ok, cancel);
    form.append(element('div', 'dialog-text', body), answer, buttons);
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
    form.append(content, buttons);
    dialog.append(form);
    return this.showDialog(dialog, close, () => undefined);
  }

  get applicationTitle() {
    return this.layouts.applicationTitle;
  }

  // --- Dialogs and the end-of-game forms ---------------------------------------------------------

  // A modal window with its caption shown in full (an empty caption leaves the bar empty).
  dialog(caption) {
    const dialog = element('dialog', 'game-dialog');
    dialog.append(element('div', 'caption', caption));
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
  // empty boxes, nothing printed.
  load(number) {
    const loaded = this.endgameForms.get(number);
    if (loaded) return loaded;
    const layout = this.layouts[formNames[number]];
    const surface = new FormSurface(layout, this.layouts.twipsPerPixel);
    surface.root.id = formNames[number];
    const frame = element('div', 'form-frame');
    frame.append(surface.root);
    const dialog = element('dialog', 'form-window');
    dialog.append(element('div', 'caption', layout.caption), frame);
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
    if (surface.buttons.size === 0) {
      surface.root.tabIndex = 0;
      this.watchDoubleClicks(surface.root, hand);
    }
    return shown;
  }

  endgameKey(event, number, shown, hand) {
    const key = formKeys[event.key];
    if (!key || (event.target.tagName === 'BUTTON' && (key === 'enter' || key === 'space'))) return;
    const gestures = this.session.endgameKeys[formNames[number]][key] ?? [];
    const scroll = this.session.scrollKeys[key];
    if (gestures.length === 0 && !scroll && key !== 'escape') return;
    event.preventDefault();
    for (const gesture of gestures) hand(gesture);
    if (scroll) scrollBy(shown.frame, scroll);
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
