// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <vector>

#include "ui/form_layouts.h"

namespace vekselgrad {

// The controls of a form in the order a reader takes them: row by row from the top, and left to
// right within a row. A control belongs to the row above when its top lies within that row's
// height, so that a smaller button beside a taller one reads in the same row.
std::vector<const ControlLayout*> readingOrder(const FormLayout& layout);

// The buttons of a form in reading order: the order of the Tab key.
std::vector<const ControlLayout*> tabOrder(const FormLayout& layout);

}  // namespace vekselgrad
