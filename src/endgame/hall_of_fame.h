// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

// The hall of fame: the ten best finished games of each level, kept across games. A game is
// known by its course (see gameKey), so it enters at most once however often its results are
// drawn up.
namespace vekselgrad {

inline constexpr int hallOfFamePlaces = 10;
inline constexpr std::size_t playerNameLength = 30;  // characters

struct HallOfFameEntry {
    int level = 1;
    double rating = 0;
    double profit = 0;
    double totalAssets = 0;
    std::string date;  // dd.mm.yyyy, the day the result entered
    std::string gameKey;
    std::string name;
};

// The entry of a finished game, from the state that its results form reads: the rating, profit
// and total assets that the results form shows, and the game's key. Nothing when the state does
// not hold the history of the first fourteen parts (which the results form always finds), or
// when its level is not 1, 2 or 3.
std::optional<HallOfFameEntry> finishedGameEntry(const GameState& s);

// What identifies a game: its level and its history of the first fourteen parts (assets and
// stock index), which a game writes once, at the end of each part, and never changes again; the
// fifteenth is saved only after the results form has first been shown. 16 hexadecimal digits.
std::string gameKey(const GameState& s);

// A player's name as the table keeps it: blanks at the ends and control characters dropped, at
// most playerNameLength characters; an empty name becomes "Игрок".
std::string tidyPlayerName(std::string_view typed);

enum class Admission {
    enters,     // among the ten best of its level
    alreadyIn,  // the same game is in the table
    tooLow,     // ten better or equal results of its level are in the table
};

class HallOfFame {
  public:
    // The entries of a level, best first; of equal ratings the earlier stands higher.
    std::vector<HallOfFameEntry> ofLevel(int level) const;
    const std::vector<HallOfFameEntry>& entries() const { return entries_; }
    const std::string& lastName() const { return lastName_; }

    Admission admissionOf(const HallOfFameEntry& entry) const;
    // Puts an entry that enters in its place; an eleventh entry of its level drops out. Its name
    // becomes the last name used.
    void admit(HallOfFameEntry entry);

    // The table as its file holds it (UTF-8 text), and back. A text that is not such a table
    // throws DamagedHallOfFame.
    std::string text() const;
    static HallOfFame fromText(std::string_view text);

  private:
    void place(HallOfFameEntry entry);

    std::vector<HallOfFameEntry> entries_;  // by level, then best first
    std::string lastName_;
};

class DamagedHallOfFame : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vekselgrad
