// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>

// The three forms' layouts as one JSON object for the page, which draws the forms from it:
// {"applicationTitle", "twipsPerPixel",
//  "Form4": {"caption", "width", "height", "background", "font", "controls": [...]}, ...}.
// Places and sizes stay in twips; colours are "#rrggbb"; a form without a background of its own
// has null.
namespace vekselgrad::web {

std::string layoutsJson();

}  // namespace vekselgrad::web
