// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/reading_order.h"

#include <algorithm>
#include <utility>

namespace vekselgrad {

std::vector<const ControlLayout*> readingOrder(const FormLayout& layout) {
    std::vector<const ControlLayout*> byTop;
    for (const auto& control : layout.controls) {
        byTop.push_back(&control);
    }
    // The sort is stable, so controls with equal tops keep their layout order for the row pass
    // below.
    std::stable_sort(
        byTop.begin(), byTop.end(),
        [](const ControlLayout* a, const ControlLayout* b) { return a->top < b->top; });
    std::vector<std::pair<int, const ControlLayout*>> rows;  // row number, control
    int row = 0;
    int rowBottom = 0;
    for (const ControlLayout* control : byTop) {
        // The bottom of a row is the lowest bottom among its controls. For example, A has top 100
        // and height 300, so the row ends at 400; B with top 350 joins that row, and C with top
        // 400 starts the next.
        const bool startsARow = rows.empty() || control->top >= rowBottom;
        if (!rows.empty() && startsARow) {
            ++row;
        }
        const int bottom = control->top + control->height;
        rowBottom = startsARow ? bottom : std::max(rowBottom, bottom);
        rows.emplace_back(row, control);
    }
    // Controls are ordered by row first and then by their left edge. Stability keeps controls with
    // equal left edges in the order of their tops.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first, a.second->left) < std::pair(b.first, b.second->left);
    });
    std::vector<const ControlLayout*> ordered;
    for (const auto& [rowNumber, control] : rows) {
        ordered.push_back(control);
    }
    return ordered;
}

// This is a filter over readingOrder, so the Tab order follows the same row rules.
std::vector<const ControlLayout*> tabOrder(const FormLayout& layout) {
    std::vector<const ControlLayout*> buttons;
    for (const ControlLayout* control : readingOrder(layout)) {
        if (control->kind == ControlKind::button) {
            buttons.push_back(control);
        }
    }
    return buttons;
}

}  // namespace vekselgrad
