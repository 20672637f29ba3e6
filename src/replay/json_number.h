// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>

// Numbers as the page reads them in JSON.
namespace vekselgrad {

// A number with every digit a double holds; a value beyond what JSON shows as a number is null.
std::string jsonNumber(double value);

}  // namespace vekselgrad
