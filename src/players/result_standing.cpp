// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/result_standing.h"

#include "text/words.h"

namespace vekselgrad {

int percentBeaten(const PlayerStanding& row, double rating) {
    int beaten = 0;
    for (int p = 0; p <= 100; ++p) {
        if (row.ratings[static_cast<std::size_t>(p)] < rating) {
            beaten = p;
        }
    }
    return beaten;
}

std::string standingText(StrategyKind player, int percent) {
    // TRANSLATORS: where a rating stands; %1$s is a whole number of percent, %2$s a computer
    // player in the genitive ("осторожного игрока").
    return fill(tr("лучше, чем у %1$s %% партий %2$s"),
                {std::to_string(percent), tr(strategySpec(player).ofPlayer)});
}

std::vector<std::string> resultStanding(double rating, int level) {
    std::vector<std::string> lines;
    for (const auto& spec : strategyTable()) {
        if (const PlayerStanding* row = playerStanding(spec.kind, level)) {
            lines.push_back(standingText(spec.kind, percentBeaten(*row, rating)));
        }
    }
    return lines;
}

std::string standingAgainstStrongest(double rating, int level) {
    const PlayerStanding* row = playerStanding(StrategyKind::best, level);
    return row ? standingText(StrategyKind::best, percentBeaten(*row, rating)) : std::string();
}

}  // namespace vekselgrad
