// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The result code of a market of the day on the page: the code with a button that copies it, and
// the window where a player pastes a friend's code and learns whether it holds. The code is
// checked by the game module; the page only hands it the pasted text.

import { element } from './elements.js';
import { fill, tr } from './words.js';

// A code is a few hundred characters; a pasted text is never handed on longer than this (the
// module refuses it as no code all the same).
const pastedTextLimit = 20000;

// Copies the field's text: through the clipboard where the browser allows it, else by selecting
// it for the browser's own copy command.
async function copyField(field, said) {
  field.focus();
  field.select();
  try {
    await navigator.clipboard.writeText(field.value);
  } catch {
    document.execCommand('copy');
  }
  said.textContent = tr('Код скопирован.');
}

// The code with what it is and a button that copies it; `date` is '' for the kept code.
export function resultCodePanel(code, date) {
  const panel = element('section', 'result-code');
  const about = date === ''
    ? tr('Код результата последнего рынка дня. Друг проверит его в игре.')
    : fill(tr('Код результата рынка дня %1$s. Друг проверит его в игре: «Рынок дня».'), date);
  const field = Object.assign(element('textarea', 'result-code-text'), { readOnly: true, rows: 3, value: code });
  field.id = `result-code-${document.querySelectorAll('.result-code-text').length}`;
  const label = element('label', 'result-code-about', about);
  label.htmlFor = field.id;
  const said = element('div', 'result-code-said');
  said.setAttribute('role', 'status');
  const copy = element('button', 'dialog-button result-code-copy', tr('Копировать'));
  copy.type = 'button';
  copy.addEventListener('click', () => copyField(field, said));
  const buttons = element('div', 'dialog-buttons');
  buttons.append(said, copy);
  panel.append(label, field, buttons);
  return panel;
}

// Where a friend's code is checked: `check(text)` answers { holds, report } for a pasted text.
// The window stays open for another code until the player closes it.
export function codeCheckForm(check) {
  const form = element('form', 'code-check');
  form.method = 'dialog';
  const field = Object.assign(element('textarea', 'code-check-text'), {
    id: 'code-check-text', rows: 4, maxLength: pastedTextLimit, spellcheck: false,
  });
  field.setAttribute('autocomplete', 'off');
  const label = element('label', 'code-check-about', tr('Вставьте код результата, который прислал друг:'));
  label.htmlFor = field.id;
  const verdict = element('div', 'code-check-verdict');
  verdict.setAttribute('role', 'status');
  verdict.setAttribute('aria-live', 'polite');
  const checkButton = element('button', 'dialog-button', tr('Проверить'));
  checkButton.type = 'button';
  checkButton.addEventListener('click', () => {
    verdict.textContent = '';
    const { holds, report } = check(field.value.slice(0, pastedTextLimit));
    verdict.classList.toggle('holds', holds);
    verdict.textContent = report;
  });
  const close = element('button', 'dialog-button', tr('Закрыть'));
  close.type = 'submit';
  const buttons = element('div', 'dialog-buttons');
  buttons.append(checkButton, close);
  form.append(label, field, verdict, buttons);
  return { form, field };
}
