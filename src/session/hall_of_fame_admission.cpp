// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/hall_of_fame_admission.h"

#include <array>
#include <ctime>

#include "endgame/hall_of_fame_file.h"
#include "state/state_files.h"

namespace vekselgrad {

std::string playerNameQuestion(int level) {
    return "Ваш результат вошёл в десятку лучших игр уровня " + std::to_string(level) +
           "!\nВаше имя:";
}

std::string todaysDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%d.%m.%Y", &local);
    return text.data();
}

std::string admitFinishedGame(const std::filesystem::path& folder, FrontEnd& frontEnd) {
    GameState state;
    loadState(folder, state, Data8Values::totalsIfPresent);
    auto entry = finishedGameEntry(state);
    if (!entry) {
        return {};
    }
    const LoadedHallOfFame loaded = loadHallOfFame(folder);
    if (!loaded.damageReport.empty()) {
        frontEnd.messageBox(loaded.damageReport, applicationTitle, MessageIcon::none);
    }
    if (loaded.table.admissionOf(*entry) != Admission::enters) {
        return {};
    }
    const auto name = frontEnd.askPlayerName(playerNameQuestion(entry->level),
                                             tidyPlayerName(loaded.table.lastName()));
    if (!name) {
        return {};
    }
    entry->name = tidyPlayerName(*name);
    entry->date = todaysDate();
    std::string key = entry->gameKey;
    admitToHallOfFame(folder, std::move(*entry));
    return key;
}

}  // namespace vekselgrad
