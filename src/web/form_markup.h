// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <string_view>

#include "ui/ports.h"

// A form of the game as the page's HTML, the one arrangement of its controls for every screen:
// the controls in the core's reading groups, in reading order, each carrying its designed place,
// size, colours and face as CSS custom properties (in pixels of the designed form). The page's
// style places them as designed where the form fits the screen with legible text, and one group
// under the other on a narrow screen. A screen reader finds the value boxes as read-only text
// boxes named by the boxes that name them and described by their units, the headings as
// headings, and the names, units and marks nowhere else; the form is a group named after it.
namespace vekselgrad::web {

enum class FormButtons {
    ready,    // the game takes a click
    loading,  // the page is painted before the game module has arrived: the buttons wait
};

std::string formMarkup(Form form, FormButtons buttons = FormButtons::ready);

}  // namespace vekselgrad::web
