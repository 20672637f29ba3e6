// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/reading_groups.h"

#include "ui/reading_order.h"

namespace vekselgrad {
namespace {

// Buttons are grouped by the rows of the reading order: a row of buttons stays a row.
bool sameRow(const ControlLayout& above, const ControlLayout& below) {
    return below.top < above.top + above.height;
}

// Whether `control` goes on the group that the controls before it have begun.
bool continues(const ReadingGroup& group, const ControlLayout& control, const BoxField* field) {
    switch (group.kind) {
        case GroupKind::field:
            return control.kind == ControlKind::textBox && field == group.field;
        case GroupKind::buttons:
            return control.kind == ControlKind::button && sameRow(*group.controls.front(), control);
        case GroupKind::heading:
            break;
    }
    return false;
}

GroupKind kindOf(const FormLayout& layout, const ControlLayout& control) {
    if (control.kind == ControlKind::button) {
        return GroupKind::buttons;
    }
    return isHeading(layout.form, control.name) ? GroupKind::heading : GroupKind::field;
}

}  // namespace

std::vector<ReadingGroup> readingGroups(const FormLayout& layout) {
    std::vector<ReadingGroup> groups;
    for (const ControlLayout* control : readingOrder(layout)) {
        const BoxField* field = fieldOf(layout.form, control->name);
        if (!groups.empty() && continues(groups.back(), *control, field)) {
            groups.back().controls.push_back(control);
            continue;
        }
        groups.push_back({kindOf(layout, *control), {control}, field});
    }
    return groups;
}

}  // namespace vekselgrad
