// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/endgame_keys.h"

#include <array>

namespace vekselgrad {
namespace {

// Both gesture lists are constexpr arrays with static storage, so the spans that
// endgameKeyGestures returns stay valid after it returns. The order matters: the click comes
// before the double click, so the form gets its first click before the close.
constexpr std::array<GestureKind, 1> clickOnly{GestureKind::click};
constexpr std::array<GestureKind, 2> clickAndDoubleClick{GestureKind::click,
                                                         GestureKind::doubleClick};

struct ScrollKey {
    FormKey key;
    AnalysisScroll scroll;
};

// analysisScroll searches this table front to back, and each key appears once. Vertical keys use
// the down axis with a sign for the direction, so Page Up gives {down, page, -1}. Enter, Space and
// Escape are absent, so they scroll nothing.
constexpr std::array<ScrollKey, 8> scrollKeys{{
    {FormKey::down, {ScrollAxis::down, ScrollStep::line, +1}},
    {FormKey::up, {ScrollAxis::down, ScrollStep::line, -1}},
    {FormKey::pageDown, {ScrollAxis::down, ScrollStep::page, +1}},
    {FormKey::pageUp, {ScrollAxis::down, ScrollStep::page, -1}},
    {FormKey::end, {ScrollAxis::down, ScrollStep::whole, +1}},
    {FormKey::home, {ScrollAxis::down, ScrollStep::whole, -1}},
    {FormKey::right, {ScrollAxis::across, ScrollStep::line, +1}},
    {FormKey::left, {ScrollAxis::across, ScrollStep::line, -1}},
}};

}  // namespace

// The form is checked before the key, so on any form but Form6 even Enter yields an empty span.
std::span<const GestureKind> endgameKeyGestures(Form form, FormKey key) {
    if (form != Form::Form6) {
        return {};
    }
    switch (key) {
        case FormKey::enter:
        case FormKey::space:
            return clickOnly;
        case FormKey::escape:
            return clickAndDoubleClick;
        default:
            return {};
    }
}

std::optional<AnalysisScroll> analysisScroll(FormKey key) {
    for (const auto& scrollKey : scrollKeys) {
        if (scrollKey.key == key) {
            return scrollKey.scroll;
        }
    }
    return std::nullopt;
}

// Each of the four gestures calls exactly one event and returns true. Any other gesture calls
// nothing, and the caller learns this from the false.
bool deliverEndgameGesture(GestureKind gesture, EndgameEvents& events) {
    switch (gesture) {
        case GestureKind::achievements:
            events.achievementsClicked();
            return true;
        case GestureKind::continueOn:
            events.continueClicked();
            return true;
        case GestureKind::click:
            events.analysisClicked();
            return true;
        case GestureKind::doubleClick:
            events.analysisDoubleClicked();
            return true;
        default:
            return false;
    }
}

}  // namespace vekselgrad
