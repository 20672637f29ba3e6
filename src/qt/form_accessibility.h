// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QString>

#include "qt/form_widget.h"

// What a screen reader finds of the game's forms (through AT-SPI on Linux). Each form is a window
// named after the game, holding one group named after the form ("Биржевые торги", "Итоги игры";
// the analysis is a document with its printed lines as its text). In the group, in the core's
// reading order: each value box as a read-only text named by the boxes that name it and described
// by its unit (the boxes stay editable with the mouse, as designed); the headings; the buttons;
// the results' chart, named by its title and described by its table. The captions, units and
// marks are read with their values and are not found apart. The trading form's group also holds
// a notification that says what changed after each click.
namespace vekselgrad::desktop {

// Installs the forms' accessible interfaces; the application's set-up calls it once.
void installFormAccessibility();

// Says `sentence` from the form's notification, without taking the focus away.
void announceFrom(FormWidget& form, const QString& sentence);

// What the form's notification said last; empty before anything.
QString lastAnnouncement(FormWidget& form);

// The form has taken the focus: a reader of the analysis starts on its document.
void formFocused(FormWidget& form);

}  // namespace vekselgrad::desktop
