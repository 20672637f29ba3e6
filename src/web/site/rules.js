// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// "Правила игры": the rules of the game from the game module (the one source of the rules, in
// the language spoken), in a dialog that the help button and F1 open.

import { tr } from './words.js';

function block(kind, text) {
  const tags = { title: 'h2', heading: 'h3', item: 'li', paragraph: 'p' };
  const made = document.createElement(tags[kind] || 'p');
  made.textContent = text;
  return made;
}

// The rules as elements: the title, the topics as headings, items as lists.
export function rulesContent(blocks) {
  const content = document.createElement('div');
  content.className = 'rules-text';
  let list = null;
  for (const { kind, text } of blocks) {
    if (kind === 'item') {
      if (!list) {
        list = document.createElement('ul');
        content.append(list);
      }
      list.append(block(kind, text));
    } else {
      list = null;
      content.append(block(kind, text));
    }
  }
  return content;
}

// Opens the rules over the game; Escape or the button closes them.
export function showRules(module, page) {
  const blocks = JSON.parse(module.ccall('rulesJson', 'string'));
  page.showPanel(`${tr('Правила игры')} — ${page.applicationTitle}`, rulesContent(blocks), 'rules-window');
}
