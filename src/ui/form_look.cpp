// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/form_look.h"

#include "ui/form_layouts.h"

namespace vekselgrad {

// Only text boxes get an entry, keyed by the control's name and starting from its shown caption. A
// duplicate name keeps the first caption, because map emplace does not replace an entry. The
// printed lines start empty.
FormLook freshLook(Form form) {
    FormLook look;
    for (const auto& control : formLayout(form).controls) {
        if (control.kind == ControlKind::textBox) {
            look.boxes.emplace(control.name, shownCaption(control));
        }
    }
    return look;
}

void setBox(FormLook& look, std::string_view box, std::string_view text) {
    const auto found = look.boxes.find(box);
    // A name with no entry is ignored rather than added, so the boxes stay exactly those of the
    // layout.
    if (found != look.boxes.end()) {
        found->second = text;
    }
}

void print(FormLook& look, std::string_view line) {
    look.printed.emplace_back(line);
}

void clearPrinted(FormLook& look) {
    look.printed.clear();
}

}  // namespace vekselgrad
