// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>

// Where the page stops showing the designed trading form: when the form, scaled to fit the
// window, would show its value boxes' text smaller than the page's smallest text, or the text of
// a control whose colours stand less apart than normal text needs smaller than large text (the
// black caption of "Неучастие" on its magenta). Below that size the page lays the form's
// reading groups out one under the other.
namespace vekselgrad::web {

// The page's smallest text, in em of the browser's text size (14 CSS px at the usual 16).
inline constexpr double smallestTextEm = 0.875;

// The media query of a narrow screen, in em of the browser's text size, so that a larger text
// size switches sooner: "(max-width: 36.46em), (max-height: 28.08em)". `barHeight` is the height
// of the page's button bar under the form, in pixels of the designed form, with which it scales.
std::string narrowScreenQuery(int barHeight);

}  // namespace vekselgrad::web
