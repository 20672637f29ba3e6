// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/hall_of_fame_table.h"

#include "ui/number_text.h"
#include "ui/ports.h"

namespace vekselgrad {
namespace {

bool isEntry(const HallOfFameEntry& entry, std::string_view enteredKey) {
    return !enteredKey.empty() && entry.gameKey == enteredKey;
}

}  // namespace

std::string hallOfFameCaption() {
    return std::string(tr("Зал славы")) + " — " + std::string(tr(applicationTitle));
}

std::string hallOfFameLevelTitle(int level) {
    // TRANSLATORS: the page of the hall of fame of a level; %1$s is the level, 1, 2 or 3.
    return fill(tr("Уровень %1$s"), {std::to_string(level)});
}

std::vector<HallOfFameRow> hallOfFameRows(const HallOfFame& table, int level,
                                          std::string_view enteredKey) {
    const auto entries = table.ofLevel(level);
    std::vector<HallOfFameRow> rows(hallOfFamePlaces);
    for (std::size_t place = 0; place < rows.size(); ++place) {
        HallOfFameRow& row = rows[place];
        row.cells[0] = std::to_string(place + 1);
        if (place >= entries.size()) {
            continue;
        }
        const HallOfFameEntry& entry = entries[place];
        row.cells[1] = entry.name;
        row.cells[2] = plainText(entry.rating, '.');
        row.cells[3] = plainText(entry.profit, '.');
        row.cells[4] = plainText(entry.totalAssets, '.');
        row.cells[5] = entry.date;
        row.entered = isEntry(entry, enteredKey);
    }
    return rows;
}

int levelOfEntry(const HallOfFame& table, std::string_view enteredKey) {
    for (const auto& entry : table.entries()) {
        if (isEntry(entry, enteredKey)) {
            return entry.level;
        }
    }
    return 0;
}

}  // namespace vekselgrad
