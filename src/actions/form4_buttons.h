// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <string_view>

#include "ui/ports.h"

// The five buttons of the trading form Form4 and the click each starts, for every front end.
namespace vekselgrad {

// Whether `control` names one of Form4's five buttons.
bool isForm4Button(std::string_view control);

// Presses the Form4 button whose control is named `control`: Command1 "Продажа", Command2
// "Скупка", Command3 "Неучастие", Command4 "Вложить в банк", Command5 "Нажми, чтобы начать снова".
// The click plays on the state files of `folder`. Returns false, doing nothing, for a name that is
// no button of Form4.
bool pressForm4Button(std::string_view control, const std::filesystem::path& folder, Ports& ports);

}  // namespace vekselgrad
