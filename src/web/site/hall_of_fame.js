// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The hall of fame as the page shows it: a table of the ten places of each level, from the core's
// JSON (web/hall_of_fame_json.h), with its headings in the language spoken; the result that has
// just entered is marked. Each table has its level as caption and its columns' heads.

const places = 10;

function cell(tag, text, className) {
  const made = document.createElement(tag);
  made.textContent = text;
  if (className) made.className = className;
  return made;
}

function levelTable(title, columns, entries, enteredKey) {
  const table = document.createElement('table');
  table.append(cell('caption', title));
  const head = document.createElement('tr');
  for (const column of columns) {
    const heading = cell('th', column);
    heading.scope = 'col';
    head.append(heading);
  }
  table.append(head);
  for (let place = 0; place < places; place += 1) {
    const entry = entries[place];
    const row = document.createElement('tr');
    row.append(cell('td', String(place + 1), 'number'));
    if (entry) {
      row.append(cell('td', entry.name), cell('td', String(entry.rating), 'number'),
        cell('td', String(entry.profit), 'number'), cell('td', String(entry.totalAssets), 'number'),
        cell('td', entry.date));
      if (entry.key === enteredKey) {
        row.className = 'entered';
        row.setAttribute('aria-current', 'true');
      }
    } else {
      for (let i = 1; i < columns.length; i += 1) row.append(cell('td', ''));
    }
    table.append(row);
  }
  return table;
}

// The three levels' tables, in a list that scrolls.
export function hallOfFameTables(data, enteredKey) {
  const tables = document.createElement('div');
  tables.className = 'hall-of-fame';
  data.levels.forEach((entries, i) => {
    tables.append(levelTable(data.titles[i], data.columns, entries, enteredKey));
    if (data.standings?.[i]) tables.append(cell('p', data.standings[i], 'standing'));
  });
  return tables;
}
