// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/saved_history.h"

#include "endgame/hall_of_fame.h"
#include "players/result_standing.h"
#include "players/standing_table.h"
#include "text/words.h"
#include "ui/number_text.h"
#include "ui/ports.h"

namespace vekselgrad {

std::string historyCaption() {
    return std::string(tr("История игры")) + " — " + std::string(tr(applicationTitle));
}

std::vector<std::string> ratingStanding(const GameState& state) {
    const auto entry = finishedGameEntry(state);
    if (!entry) {
        return {};
    }
    std::vector<std::string> lines = resultStanding(entry->rating, entry->level);
    if (!lines.empty()) {
        // TRANSLATORS: above the lines that say where the rating stands among the computer
        // players' games; %1$s is the rating, %2$s the level.
        lines.insert(lines.begin(),
                     fill(tr("Рейтинг %1$s на уровне %2$s:"),
                          {plainText(entry->rating, '.'), std::to_string(entry->level)}));
    }
    return lines;
}

std::optional<MedianPath> strongestPlayersPath(const GameState& state) {
    const double level = state.level;
    if (!(level == 1 || level == 2 || level == 3)) {
        return std::nullopt;
    }
    const PlayerStanding* row = playerStanding(StrategyKind::best, static_cast<int>(level));
    if (!row) {
        return std::nullopt;
    }
    // TRANSLATORS: the legend of the line of the chart that shows the median of the strongest
    // computer player's games; %1$s is that player in the genitive ("сильнейшего игрока").
    return MedianPath{
        fill(tr("Медиана партий %1$s"), {tr(strategySpec(StrategyKind::best).ofPlayer)}),
        row->medianAssets};
}

}  // namespace vekselgrad
