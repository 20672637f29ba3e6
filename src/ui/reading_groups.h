// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <vector>

#include "ui/box_fields.h"
#include "ui/form_layouts.h"

// The controls of a form in reading order, gathered as a reader takes them together: a field's
// boxes that follow one another ("Цена:" 13 "руб."), a heading, a row of buttons. A front end
// that cannot show the designed form whole (a narrow screen) lays them out one group under the
// other, and a screen reader meets them in the same order.
namespace vekselgrad {

enum class GroupKind { field, heading, buttons };

struct ReadingGroup {
    GroupKind kind;
    std::vector<const ControlLayout*> controls;  // in reading order
    const BoxField* field = nullptr;             // for a field
};

std::vector<ReadingGroup> readingGroups(const FormLayout& layout);

}  // namespace vekselgrad
