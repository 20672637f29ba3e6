// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

// The lines every program of the game prints under its version (--version): who holds the
// copyright, the licence, and that there is no warranty, as GNU programs print them.
namespace vekselgrad {

inline constexpr char licenceNotice[] =
    "Copyright (C) 2026 Vekselgrad developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later\n"
    "<https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace vekselgrad
