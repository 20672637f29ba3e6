// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "lab/lab_window.h"

#include "players/trading_view.h"
#include "session/endgame_keys.h"

namespace vekselgrad::lab {
namespace {

// Where each kept box stands: Form4's Б(0), Б(1), saf(0), saf(1), baf(0), baf(7), Text5, Text12,
// Text17, Text18, Text25, and Form5's Text10 and Text14. Found by the letters that tell the
// names apart, for it runs on every box a click writes.
enum KeptBox : std::size_t {
    day,
    part,
    held,
    firm,
    cash,
    price,
    bank,
    totalResult,
    trend,
    stockIndex,
    purchasePrice,
    profit,
    rating,
    none
};

// The one kept box a name can be, told by its last letters, then the name checked whole.
KeptBox form4Box(std::string_view name) {
    if (name.size() < 5) {
        return none;
    }
    KeptBox candidate = none;
    std::string_view candidateName;
    switch (name[name.size() - 2]) {
        case '0':  // Б(0), saf(0), baf(0)
            candidate = name[0] == 's' ? held : name[0] == 'b' ? cash : day;
            candidateName = name[0] == 's' ? "saf(0)" : name[0] == 'b' ? "baf(0)" : "Б(0)";
            break;
        case '1':  // Б(1), saf(1), Text12, Text17, Text18
            if (name[0] == 'T') {
                const char last = name.back();
                candidate = last == '2' ? totalResult : last == '7' ? trend : stockIndex;
                candidateName = last == '2' ? "Text12" : last == '7' ? "Text17" : "Text18";
            } else {
                candidate = name[0] == 's' ? firm : part;
                candidateName = name[0] == 's' ? "saf(1)" : "Б(1)";
            }
            break;
        case '7':  // baf(7)
            candidate = price;
            candidateName = "baf(7)";
            break;
        case 't':  // Text5
            candidate = bank;
            candidateName = "Text5";
            break;
        case '2':  // Text25
            candidate = purchasePrice;
            candidateName = "Text25";
            break;
        default:
            break;
    }
    return name == candidateName ? candidate : none;
}

KeptBox form5Box(std::string_view name) {
    return name == "Text10" ? profit : name == "Text14" ? rating : none;
}

}  // namespace

void LabWindow::setBox(Form form, std::string_view box, std::string_view text) {
    const KeptBox kept = form == Form::Form4   ? form4Box(box)
                         : form == Form::Form5 ? form5Box(box)
                                               : none;
    if (kept != none) {
        boxes_[kept].assign(text);
    }
}

bool LabWindow::showsBox(Form form, std::string_view box) const {
    return form != Form::Form4 || form4Box(box) != none;
}

std::string_view LabWindow::text(std::string_view box) const {
    const KeptBox kept = form4Box(box);
    return kept == none ? std::string_view() : std::string_view(boxes_[kept]);
}

std::optional<std::string> LabWindow::inputBoxOrCancel(std::string_view body,
                                                       std::string_view caption) {
    const auto gesture = player_.next({GesturePlace::inputBox, body, caption}, *this);
    if (!gesture || gesture->kind == GestureKind::cancel) {
        return std::nullopt;
    }
    return gesture->text;
}

void LabWindow::showModal(Form form, EndgameEvents& events) {
    const std::optional<Form> under = shown_;
    shown_ = form;
    const GesturePlace place =
        form == Form::Form5 ? GesturePlace::form5Button : GesturePlace::form6Surface;
    while (shown_ == form) {
        const auto gesture = player_.next({place, {}, {}}, *this);
        if (!gesture) {
            break;
        }
        // A double click reaches the game as its click, then the double click.
        if (gesture->kind == GestureKind::doubleClick) {
            deliverEndgameGesture(GestureKind::click, events);
        }
        deliverEndgameGesture(gesture->kind, events);
    }
    shown_ = under;
}

void LabWindow::unload(Form form) {
    if (shown_ == form) {
        shown_.reset();
    }
}

std::optional<double> LabWindow::rating() const {
    if (boxes_[KeptBox::rating].empty()) {
        return std::nullopt;
    }
    return shownNumber(boxes_[KeptBox::rating]);
}

std::optional<double> LabWindow::profit() const {
    if (boxes_[KeptBox::profit].empty()) {
        return std::nullopt;
    }
    return shownNumber(boxes_[KeptBox::profit]);
}

}  // namespace vekselgrad::lab
