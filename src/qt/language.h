// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QString>

// The language the desktop program speaks: the one of --lang, else the one the player chose
// last from the menu (kept in the program's settings), else the system's; Russian when in doubt.
namespace vekselgrad::desktop {

QString startingLanguage(const QString& fromCommandLine);

// Speaks the language from now on: the game's texts, and Qt's own buttons (Отмена, Cancel);
// the choice is kept for the next start when `remember` says so.
void speakOnDesktop(const QString& code, bool remember);

}  // namespace vekselgrad::desktop
