// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Any bytes as the hall of fame's file. They read as a table or are reported as a damaged one;
// a table that reads writes a text that reads back to the same text, with at most ten results of
// a level and every name tidy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "endgame/hall_of_fame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vekselgrad::HallOfFame table;
    try {
        table = vekselgrad::HallOfFame::fromText(text);
    } catch (const vekselgrad::DamagedHallOfFame&) {
        return 0;
    }
    const std::string written = table.text();
    if (vekselgrad::HallOfFame::fromText(written).text() != written) {
        std::abort();
    }
    for (int level = 1; level <= 3; ++level) {
        if (table.ofLevel(level).size() > vekselgrad::hallOfFamePlaces) {
            std::abort();
        }
    }
    for (const auto& entry : table.entries()) {
        if (vekselgrad::tidyPlayerName(entry.name) != entry.name) {
            std::abort();
        }
    }
    return 0;
}
