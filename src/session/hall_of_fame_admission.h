// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <string>

#include "endgame/hall_of_fame.h"
#include "session/front_end.h"

namespace vekselgrad {

// Once the results form has drawn up the figures of a finished game: when its rating enters the
// ten best of its level, the player is asked for a name and the entry is stored in the hall of
// fame of the folder. A damaged table is set aside and reported first. Returns the entry's game
// key, or "" when nothing entered. A file that cannot be read or written is a StateFileError.
std::string admitFinishedGame(const std::filesystem::path& folder, FrontEnd& frontEnd);

// The question that asks a name for an entry at `level`: it praises a result that earned its
// place, one that beat the tenth of a full table or made no loss; a loss entering a table that
// still has free places is only told that it was written down.
std::string playerNameQuestion(int level, bool earnedItsPlace);
bool earnedItsPlace(const HallOfFame& table, const HallOfFameEntry& entry);

// Today's date as the hall of fame writes it: dd.mm.yyyy.
std::string todaysDate();

}  // namespace vekselgrad
