// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/session_json.h"

#include <array>
#include <string_view>
#include <utility>

#include "endgame/hall_of_fame_file.h"
#include "replay/gestures.h"
#include "replay/play_status.h"
#include "replay/transcript.h"
#include "session/endgame_keys.h"
#include "session/game_session.h"
#include "session/screen_file.h"
#include "state/state_file_format.h"

namespace vekselgrad::web {
namespace {

// The eleven keys whose names become the member names of the endgameKeys and scrollKeys objects;
// their order here is the order in which those members are written.
constexpr std::array<std::pair<FormKey, std::string_view>, 11> keyNames{{
    {FormKey::enter, "enter"},
    {FormKey::space, "space"},
    {FormKey::escape, "escape"},
    {FormKey::up, "up"},
    {FormKey::down, "down"},
    {FormKey::pageUp, "pageUp"},
    {FormKey::pageDown, "pageDown"},
    {FormKey::home, "home"},
    {FormKey::end, "end"},
    {FormKey::left, "left"},
    {FormKey::right, "right"},
}};

// Gives each place the name the page uses for it.
std::string_view placeName(GesturePlace place) {
    switch (place) {
        case GesturePlace::form4Button:
            return "Form4";
        case GesturePlace::inputBox:
            return "inputBox";
        case GesturePlace::form5Button:
            return "Form5";
        case GesturePlace::form6Surface:
            return "Form6";
    }
    // Reached only for a value outside the four cases, which gets an empty name.
    return "";
}

// Writes each item with `write` and puts ", " between neighbours, never before the first. For
// example, three items that write as A, B and C give "A, B, C", and no items give an empty string.
template <typename Items, typename Write>
std::string joined(const Items& items, Write write) {
    std::string json;
    for (const auto& item : items) {
        json += (json.empty() ? "" : ", ") + write(item);
    }
    return json;
}

// One object per row of gestureTable, in the table's order, so the page sees the same words,
// places, controls and keys as the session.
std::string gesturesJson() {
    return "[" +
           joined(gestureTable(),
                  [](const GestureSpec& g) {
                      return "{\"word\": " + jsonString(g.word) +
                             ", \"place\": " + jsonString(placeName(g.place)) +
                             ", \"control\": " + jsonString(g.control) +
                             ", \"russianKey\": " + jsonString(g.russianKey) +
                             ", \"latinKey\": " + jsonString(g.latinKey) + "}";
                  }) +
           "]";
}

// Maps each key that produces at least one gesture on `form` to the words of those gestures. Keys
// with none are left out, so a form with no key gestures gives "{}".
std::string endgameKeysJson(Form form) {
    std::string json;
    for (const auto& [key, name] : keyNames) {
        const auto gestures = endgameKeyGestures(form, key);
        if (!gestures.empty()) {
            json +=
                (json.empty() ? "" : ", ") + jsonString(name) + ": [" +
                joined(gestures, [](GestureKind g) { return jsonString(gestureSpec(g).word); }) +
                "]";
        }
    }
    return "{" + json + "}";
}

// Any step that is neither line nor page is written as "whole", and any axis but down as "across".
// The direction goes out as a bare integer, so a key scrolling one line back gives "direction": -1
// only if the session's value is -1.
std::string scrollJson(const AnalysisScroll& scroll) {
    const std::string_view step = scroll.step == ScrollStep::line   ? "line"
                                  : scroll.step == ScrollStep::page ? "page"
                                                                    : "whole";
    return "{\"axis\": " + jsonString(scroll.axis == ScrollAxis::down ? "down" : "across") +
           ", \"step\": " + jsonString(step) +
           ", \"direction\": " + std::to_string(scroll.direction) + "}";
}

// Only keys for which analysisScroll returns a scroll get a member.
std::string scrollKeysJson() {
    std::string json;
    for (const auto& [key, name] : keyNames) {
        if (const auto scroll = analysisScroll(key)) {
            json += (json.empty() ? "" : ", ") + jsonString(name) + ": " + scrollJson(*scroll);
        }
    }
    return "{" + json + "}";
}

// The state names keep the order of stateFileNames, and sizeLimit is written as a number rather
// than a string.
std::string filesJson() {
    return "{\"state\": [" +
           joined(stateFileNames, [](std::string_view n) { return jsonString(n); }) +
           "], \"screen\": " + jsonString(screenFileName) +
           ", \"resultCode\": " + jsonString(resultCodeFileName) +
           ", \"hallOfFame\": " + jsonString(hallOfFameFileName) +
           ", \"damagedHallOfFame\": " + jsonString(setAsideHallOfFamePrefix) +
           ", \"sizeLimit\": " + std::to_string(stateFileSizeLimit) + "}";
}

}  // namespace

// The words of a click and of the second click of a double click on the analysis form.
std::string surfaceJson() {
    return "{\"click\": " + jsonString(gestureSpec(GestureKind::click).word) +
           ", \"doubleClick\": " + jsonString(gestureSpec(GestureKind::doubleClick).word) + "}";
}

// Only Form5 and Form6 get endgameKeys. "refused" carries the status of PlayStatus::wrongScript,
// the same number startMarketOfTheDay returns for a date it cannot read.
std::string sessionJson() {
    return "{\"gestures\": " + gesturesJson() + ", \"surface\": " + surfaceJson() +
           ", \"endgameKeys\": {\"Form5\": " + endgameKeysJson(Form::Form5) +
           ", \"Form6\": " + endgameKeysJson(Form::Form6) + "}" +
           ", \"scrollKeys\": " + scrollKeysJson() +
           ", \"status\": {\"played\": " + std::to_string(exitStatus(PlayStatus::played)) +
           ", \"numbersRanOut\": " + std::to_string(exitStatus(PlayStatus::numbersRanOut)) +
           ", \"refused\": " + std::to_string(exitStatus(PlayStatus::wrongScript)) +
           "}, \"files\": " + filesJson() + "}";
}

}  // namespace vekselgrad::web
