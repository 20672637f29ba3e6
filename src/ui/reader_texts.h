// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string_view>

#include "text/words.h"
#include "ui/ports.h"

// What a screen reader says besides the game's own texts: the name of the game's window, the
// names of its forms, a name for the one value box that no box of its form names, and the column
// heads of the history chart's table. Each stands here once, marked for the catalogue: look it
// up with tr() where it is said.
namespace vekselgrad {

// The window of the game, as the reader names it (its title bar keeps the form's caption).
inline constexpr std::string_view gameWindowName = N_("Вексельград");

// A form as the reader names the group of its controls.
constexpr std::string_view formReaderName(Form form) {
    switch (form) {
        case Form::Form5:
            return N_("Итоги игры");
        case Form::Form6:
            return N_("Тактический анализ");
        case Form::Form4:
            break;
    }
    return N_("Биржевые торги");
}

// Text21, the change of the stock index, stands between "(" and ")" with no caption of its own.
inline constexpr std::string_view indexChangeName = N_("Изменение индекса:");

// The first two columns of the history chart's table: the day and the part of each place.
inline constexpr std::string_view dayColumnName = N_("День");
inline constexpr std::string_view partColumnName = N_("Часть");

}  // namespace vekselgrad
