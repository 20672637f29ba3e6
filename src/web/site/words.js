// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The page's own words in the language spoken, from the message catalogues that the build
// compiles into catalogue.js (po/compile_catalogue.py): the Russian text is the key and the
// default, as in the game's core. The language is the one the player chose last in the page,
// else the browser's first that the game speaks, else Russian.

const catalogue = self.vekselgradCatalogue || {};
const languageKey = 'vekselgrad-language';
let spoken = 'ru';

// The languages the page speaks: [{code, name}], Russian first.
export function spokenLanguages() {
  const others = Object.entries(catalogue).filter(([code]) => code !== 'ru')
    .map(([code, language]) => ({ code, name: language.name }));
  return [{ code: 'ru', name: catalogue.ru?.name || 'Русский' }, ...others];
}

function spokenCode(tag) {
  const code = String(tag || '').toLowerCase().split(/[-_.]/)[0];
  return spokenLanguages().some((language) => language.code === code) ? code : null;
}

function rememberedLanguage() {
  try {
    return localStorage.getItem(languageKey);
  } catch {
    return null;
  }
}

// The language to speak at the page's start.
export function startingLanguage() {
  const remembered = spokenCode(rememberedLanguage());
  if (remembered) return remembered;
  for (const tag of navigator.languages || [navigator.language]) {
    const code = spokenCode(tag);
    if (code) return code;
  }
  return 'ru';
}

export function speak(code) {
  spoken = spokenCode(code) || 'ru';
  document.documentElement.lang = spoken;
}

export function spokenLanguage() {
  return spoken;
}

// Keeps the player's choice for the next visit.
export function rememberLanguage(code) {
  try {
    localStorage.setItem(languageKey, code);
  } catch {
    // A storage closed to the page keeps nothing; the choice holds for this visit.
  }
}

// The text in the language spoken.
export function tr(russian) {
  const found = catalogue[spoken]?.messages?.[russian];
  if (Array.isArray(found)) return found[0];
  return found || russian;
}

// The form of a text that follows the count n (`one` and `many` are the Russian forms after 1
// and after 5), by the plural rule of the language spoken.
export function trn(one, many, n) {
  const language = catalogue[spoken];
  const forms = language?.messages?.[one];
  if (!Array.isArray(forms)) return Math.abs(n) === 1 ? one : many;
  // eslint-disable-next-line no-new-func
  const rule = new Function('n', `return +(${language.plural});`);
  return forms[Math.min(rule(Math.abs(n)), forms.length - 1)];
}

// A text with its parts put in: %1$s the first value, %2$s the second.
export function fill(pattern, ...values) {
  return pattern.replace(/%(\d+)\$s|%%/g, (whole, number) => {
    if (whole === '%%') return '%';
    const value = values[Number(number) - 1];
    return value === undefined ? whole : String(value);
  });
}

// The page's own texts marked in its HTML: an element's text (data-words), or one of its
// attributes (data-words-attribute names it).
export function translatePage(root) {
  for (const element of root.querySelectorAll('[data-words]')) {
    if (!element.dataset.russian) element.dataset.russian = element.textContent.replace(/\s+/g, ' ').trim();
    element.textContent = tr(element.dataset.russian);
  }
  for (const element of root.querySelectorAll('[data-words-attribute]')) {
    const attribute = element.dataset.wordsAttribute;
    const key = `russian${attribute.replace(/(^|-)(\w)/g, (_, __, letter) => letter.toUpperCase())}`;
    if (!element.dataset[key]) element.dataset[key] = element.getAttribute(attribute);
    element.setAttribute(attribute, tr(element.dataset[key]));
  }
}
