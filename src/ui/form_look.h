// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ports.h"

namespace vekselgrad {

// What a form shows: the text of each of its boxes and the lines printed on its surface, from
// the top down.
struct FormLook {
    std::map<std::string, std::string, std::less<>> boxes;
    std::vector<std::string> printed;

    friend bool operator==(const FormLook&, const FormLook&) = default;
};

// A form as it is loaded: every box with its fixed caption in the language spoken (a box that
// the game fills is empty), nothing printed.
FormLook freshLook(Form form);

// Follows what the game does to a form, as a window layer shows it.
void setBox(FormLook& look, std::string_view box, std::string_view text);
void print(FormLook& look, std::string_view line);
void clearPrinted(FormLook& look);

}  // namespace vekselgrad
