// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/hall_of_fame_json.h"

#include "replay/json_number.h"
#include "replay/transcript.h"
#include "session/hall_of_fame_table.h"
#include "text/words.h"

namespace vekselgrad::web {
namespace {

// One entry of the hall of fame. The game's key goes out under "key", and the numbers are written
// with jsonNumber.
std::string entryJson(const HallOfFameEntry& e) {
    return "{\"name\": " + jsonString(e.name) + ", \"rating\": " + jsonNumber(e.rating) +
           ", \"profit\": " + jsonNumber(e.profit) +
           ", \"totalAssets\": " + jsonNumber(e.totalAssets) + ", \"date\": " + jsonString(e.date) +
           ", \"key\": " + jsonString(e.gameKey) + "}";
}

}  // namespace

std::string hallOfFameJson(const HallOfFame& table, std::string_view enteredKey) {
    // The levels, columns, titles and standings arrays are each left open here. The return
    // statement adds their closing "]".
    std::string levels = "[";
    for (int level = 1; level <= 3; ++level) {
        std::string entries = "[";
        for (const auto& entry : table.ofLevel(level)) {
            // The ", " separator is added only once something follows the opening "[". An empty
            // level gives "[]".
            entries += (entries.size() > 1 ? ", " : "") + entryJson(entry);
        }
        levels += (level > 1 ? ", " : "") + entries + "]";
    }
    std::string columns = "[";
    // Column headings are translated into the language spoken, in the order of hallOfFameColumns.
    for (const HallOfFameColumn& column : hallOfFameColumns) {
        columns += (columns.size() > 1 ? ", " : "") + jsonString(tr(column.title));
    }
    std::string standings = "[";
    // Each level's standing text comes from its rows, which are built with `enteredKey`. The key
    // therefore decides which entry the text refers to.
    for (int level = 1; level <= 3; ++level) {
        standings += (level > 1 ? ", " : "") +
                     jsonString(hallOfFameStanding(hallOfFameRows(table, level, enteredKey)));
    }
    std::string titles = "[";
    for (int level = 1; level <= 3; ++level) {
        titles += (level > 1 ? ", " : "") + jsonString(hallOfFameLevelTitle(level));
    }
    // Closes the four open arrays and then the object.
    return "{\"levels\": " + levels + "], \"columns\": " + columns + "], \"titles\": " + titles +
           "], \"standings\": " + standings + "]}";
}

}  // namespace vekselgrad::web
