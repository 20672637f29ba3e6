// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/hall_of_fame_table.h"

#include "players/result_standing.h"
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
        row.standing = standingAgainstStrongest(entry.rating, level);
    }
    return rows;
}

std::string hallOfFameStanding(const std::vector<HallOfFameRow>& rows) {
    const HallOfFameRow* shown = nullptr;
    for (const auto& row : rows) {
        if (!row.standing.empty() && (shown == nullptr || row.entered)) {
            shown = &row;
        }
    }
    if (shown == nullptr) {
        return {};
    }
    // TRANSLATORS: under a page of the hall of fame; %1$s is the place, %2$s where its rating
    // stands ("лучше, чем у 87 % партий сильнейшего игрока").
    return fill(tr("Место %1$s: %2$s"), {shown->cells[0], shown->standing});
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
