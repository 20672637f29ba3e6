// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QString>
#include <QStringList>
#include <variant>

// The desktop program's command line, read before anything needs a display, so that a
// mistake or a request for help is answered on a terminal without a window system.
namespace vekselgrad::desktop {

struct DesktopOptions {
    QString stateDir;   // empty: the user's data folder of the game
    QString recordDir;  // the folder that --record names; empty: no recording
    QString language;   // the code that --lang names; empty: the one remembered or the system's
};

// An answer already given on standard output or standard error, and the exit status.
struct Answered {
    int exitStatus;
};

inline constexpr int exitWrongCommandLine = 2;

// The options of a game to play, or the answer to --help, --help-all or --version (status 0),
// or to an unknown option or a stray argument (status 2).
std::variant<DesktopOptions, Answered> readCommandLine(const QStringList& arguments);

}  // namespace vekselgrad::desktop
