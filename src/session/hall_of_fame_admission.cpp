// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/hall_of_fame_admission.h"

#include <array>
#include <ctime>

#include "endgame/hall_of_fame_file.h"
#include "state/state_files.h"
#include "text/words.h"

namespace vekselgrad {

std::string playerNameQuestion(int level, bool earnedItsPlace) {
    // TRANSLATORS: %1$s is the level of the game, 1, 2 or 3.
    const std::string_view greeting =
        earnedItsPlace ? tr("Ваш результат вошёл в десятку лучших игр уровня %1$s!\nВаше имя:")
                       : tr("Ваш результат записан в зал славы уровня %1$s: в нём ещё есть "
                            "свободные места.\nВаше имя:");
    // The level number is written as text into %1$s of whichever greeting was chosen.
    return fill(greeting, {std::to_string(level)});
}

// A result earns its place when its profit is not negative, or when the level's table already
// holds hallOfFamePlaces entries. For example, a profit of -500 in a table with free places gives
// false and the free-places greeting.
bool earnedItsPlace(const HallOfFame& table, const HallOfFameEntry& entry) {
    return entry.profit >= 0 ||
           table.ofLevel(entry.level).size() >= static_cast<std::size_t>(hallOfFamePlaces);
}

std::string todaysDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // 16 bytes hold the ten characters of dd.mm.yyyy and the terminator. The array is zeroed, so
    // if strftime writes nothing the result is empty.
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%d.%m.%Y", &local);
    return text.data();
}

// Returns the admitted game's key, or empty when there is no finished game, the game doesn't
// enter, or the player cancels. Load failures propagate to the caller.
std::string admitFinishedGame(const std::filesystem::path& folder, FrontEnd& frontEnd) {
    GameState state;
    loadState(folder, state, Data8Values::totalsIfPresent);
    auto entry = finishedGameEntry(state);
    if (!entry) {
        return {};
    }
    const LoadedHallOfFame loaded = loadHallOfFame(folder);
    // A damaged table is reported, but admission goes on with the table as loaded.
    if (!loaded.damageReport.empty()) {
        frontEnd.messageBox(loaded.damageReport, tr(applicationTitle), MessageIcon::none);
    }
    if (loaded.table.admissionOf(*entry) != Admission::enters) {
        return {};
    }
    // The placement is judged against the table before the entry is added. The last name typed is
    // offered, tidied.
    const auto name = frontEnd.askPlayerName(
        playerNameQuestion(entry->level, earnedItsPlace(loaded.table, *entry)),
        tidyPlayerName(loaded.table.lastName()));
    if (!name) {
        return {};
    }
    entry->name = tidyPlayerName(*name);
    entry->date = todaysDate();
    // The key is copied before the entry is moved away.
    std::string key = entry->gameKey;
    admitToHallOfFame(folder, std::move(*entry));
    return key;
}

}  // namespace vekselgrad
