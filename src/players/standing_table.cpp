// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/standing_table.h"

#include <algorithm>

#include "state/decimal_text.h"

namespace vekselgrad {
namespace {

// The fourth field of a line names which of a row's arrays its numbers fill.
constexpr std::string_view ratingsFigure = "rating";
constexpr std::string_view assetsFigure = "assets";

// Splits at each comma and keeps empty fields: "1,,x" gives three fields, and a line with no comma
// gives one. When find returns npos, substr takes the rest of the line.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

std::optional<double> numberOf(std::string_view field) {
    return parseDecimal(field);
}

// The field count must be exactly N, and each field must read as a decimal. On failure the array
// may be partly written, but the caller then discards the whole table.
template <std::size_t N>
bool readNumbers(std::span<const std::string_view> fields, std::array<double, N>& into) {
    if (fields.size() != N) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const auto number = numberOf(fields[i]);
        if (!number) {
            return false;
        }
        into[i] = *number;
    }
    return true;
}

// The row of the player and level, made where the table has none yet.
PlayerStanding& rowOf(std::vector<PlayerStanding>& table, StrategyKind player, int level) {
    // A linear search. A new row starts with zero games and zeroed arrays. The reference points
    // into the vector, so a later emplace_back can move the row; the caller uses it only before
    // the next row is made.
    for (auto& row : table) {
        if (row.player == player && row.level == level) {
            return row;
        }
    }
    return table.emplace_back(PlayerStanding{player, level, 0, {}, {}});
}

template <std::size_t N>
void writeLine(std::string& text, const PlayerStanding& row, std::string_view figure,
               const std::array<double, N>& values) {
    // One line holds the level, the strategy's word, the games, the figure word, then the N
    // values, ended by a newline.
    text += std::to_string(row.level) + ',' + std::string(strategySpec(row.player).word) + ',' +
            decimalText(row.games) + ',' + std::string(figure);
    for (const double value : values) {
        text += ',' + decimalText(value);
    }
    text += '\n';
}

}  // namespace

std::string standingTableText(std::span<const PlayerStanding> table) {
    std::string text;
    for (const auto& row : table) {
        // The ratings line comes before the assets line for each row, but reading accepts either
        // order.
        writeLine(text, row, ratingsFigure, row.ratings);
        writeLine(text, row, assetsFigure, row.medianAssets);
    }
    return text;
}

std::optional<std::vector<PlayerStanding>> readStandingTable(std::string_view text) {
    std::vector<PlayerStanding> table;
    for (std::size_t start = 0; start < text.size();) {
        // The last line need not end in a newline: find gives npos, and min clips it to the text's
        // end. Empty lines are skipped, a trailing one included.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        const auto fields = fieldsOf(line);
        // Each check runs only if the one before it passed: more than four fields (so at least one
        // number), a known strategy word, then a readable level and game count. Any failure, or a
        // level other than 1, 2 or 3, rejects the whole text.
        const StrategySpec* player = fields.size() > 4 ? strategyOfWord(fields[1]) : nullptr;
        const auto level = player ? numberOf(fields[0]) : std::nullopt;
        const auto games = level ? numberOf(fields[2]) : std::nullopt;
        if (!games || (*level != 1 && *level != 2 && *level != 3)) {
            return std::nullopt;
        }
        PlayerStanding& row = rowOf(table, player->kind, static_cast<int>(*level));
        // Both lines of a row set the game count, and the later line wins.
        row.games = *games;
        const auto numbers = std::span(fields).subspan(4);
        // A figure word other than the two known ones fails the read, as does a wrong count of
        // numbers.
        const bool read = fields[3] == ratingsFigure  ? readNumbers(numbers, row.ratings)
                          : fields[3] == assetsFigure ? readNumbers(numbers, row.medianAssets)
                                                      : false;
        if (!read) {
            return std::nullopt;
        }
    }
    return table;
}

std::span<const PlayerStanding> standingTable() {
    // The text is parsed once, on the first call. Text that does not read leaves the table empty
    // rather than partly filled.
    static const std::vector<PlayerStanding> table =
        readStandingTable(builtInStandingTable()).value_or(std::vector<PlayerStanding>{});
    return table;
}

const PlayerStanding* playerStanding(StrategyKind player, int level) {
    for (const auto& row : standingTable()) {
        // The first matching row wins. The pointer stays valid for the program's life, since the
        // table is a function-local static.
        if (row.player == player && row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace vekselgrad
