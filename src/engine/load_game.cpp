// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "engine/load_game.h"

#include <fstream>
#include <string>

namespace vekselgrad {
namespace {

constexpr std::string_view noGameYetAdvice =
    " Игры ещё нет: новую игру начинает кнопка «Нажми, чтобы начать снова».";
constexpr std::string_view damagedSetAdvice =
    " Эту игру продолжить нельзя: кнопка «Нажми, чтобы начать снова» начнёт новую игру.";

// What the failure says about the game: nothing when the folder is busy or a file cannot be
// read; a damaged set when a file is missing while others are there, or reads but holds wrong
// values.
enum class Verdict { none, noGameYet, damagedSet };

Verdict judge(const std::filesystem::path& folder, const StateFileError& error) {
    std::error_code ignored;
    if (std::filesystem::is_directory(error.file(), ignored)) {
        return Verdict::none;
    }
    if (holdsNoGame(folder)) {
        return Verdict::noGameYet;
    }
    if (!std::filesystem::exists(error.file(), ignored) || std::ifstream(error.file()).is_open()) {
        return Verdict::damagedSet;
    }
    return Verdict::none;
}

}  // namespace

void loadGame(const std::filesystem::path& folder, GameState& state, Data8Values data8) {
    try {
        loadState(folder, state, data8);
    } catch (const StateFileError& error) {
        switch (judge(folder, error)) {
            case Verdict::noGameYet:
                throw StateFileError(error.file(), error.what() + std::string(noGameYetAdvice));
            case Verdict::damagedSet:
                throw StateFileError(error.file(), error.what() + std::string(damagedSetAdvice));
            case Verdict::none:
                throw;
        }
    }
}

}  // namespace vekselgrad
