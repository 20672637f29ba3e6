// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/load_game.h"

#include <string>

#include "state/state_files.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

// TRANSLATORS: %1$s is the caption of the new game's button, "Нажми, чтобы начать снова".
constexpr std::string_view noGameYetAdvice =
    N_(" Игры ещё нет: новую игру начинает кнопка «%1$s».");
constexpr std::string_view damagedSetAdvice =
    N_(" Эту игру продолжить нельзя: кнопка «%1$s» начнёт новую игру.");

// The advice after the message, with the new game's button named as the form shows it.
std::string advice(std::string_view pattern) {
    return fill(tr(pattern), {tr("Нажми, чтобы начать снова")});
}

// What the failure says about the game: nothing when the folder is busy, or a file cannot be
// read or is not a file at all (a folder, a pipe, a device); a damaged set when a file is
// missing while others are there, or reads but holds wrong values.
enum class Verdict { none, noGameYet, damagedSet };

// Whether the file can be read: a read of no bytes opens it, and opens nothing but a file.
bool readable(StateStorage& storage, const std::string& name) {
    const FileRead read = storage.read(name, 0);
    return read.error == 0 && read.kind == EntryKind::file;
}

Verdict judge(StateStorage& storage, const StateFileError& error) {
    const std::string name = error.file().filename().string();
    const Entry entry = storage.look(name);
    if (entry.error != 0 || entry.kind == EntryKind::folder) {
        return Verdict::none;
    }
    if (holdsNoGame(storage)) {
        return Verdict::noGameYet;
    }
    if (entry.kind == EntryKind::missing ||
        (entry.kind == EntryKind::file && readable(storage, name))) {
        return Verdict::damagedSet;
    }
    return Verdict::none;
}

}  // namespace

bool holdsNoGame(StateStorage& storage) {
    for (const auto& file : stateFileSet) {
        const Entry entry = storage.look(file.name);
        if (entry.error != 0 || entry.kind != EntryKind::missing) {
            return false;
        }
    }
    return true;
}

GameState loadGame(StateStorage& storage, Data8Values data8) {
    GameState state;
    try {
        loadState(storage, state, data8);
    } catch (const StateFileError& error) {
        switch (judge(storage, error)) {
            case Verdict::noGameYet:
                throw StateFileError(error.file(), error.what() + advice(noGameYetAdvice));
            case Verdict::damagedSet:
                throw StateFileError(error.file(), error.what() + advice(damagedSetAdvice));
            case Verdict::none:
                throw;
        }
    }
    return state;
}

}  // namespace vekselgrad
