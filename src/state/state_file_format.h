// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "state/game_state.h"

// The nine state files' contents: which values each holds, how a game state is written into
// them and read back with every check a load makes.
namespace vekselgrad {

struct StateFileSpec {
    std::string_view name;
    int values;
};

// The nine files in the order every action reads and writes them; slots follow one another.
inline constexpr std::array<std::string_view, 9> stateFileNames{
    "Data.txt",  "Data1.txt", "Data2.txt", "Data3.txt", "Data4.txt",
    "Data5.txt", "Data6.txt", "Data7.txt", "Data8.txt"};

// The file set with the number of values of each file.
inline constexpr std::array<StateFileSpec, 9> stateFileSet{{{stateFileNames[0], 20},
                                                            {stateFileNames[1], 20},
                                                            {stateFileNames[2], 20},
                                                            {stateFileNames[3], 20},
                                                            {stateFileNames[4], 20},
                                                            {stateFileNames[5], 20},
                                                            {stateFileNames[6], 19},
                                                            {stateFileNames[7], 21},
                                                            {stateFileNames[8], 21}}};

// A real state file is a few hundred bytes; one past this size is damaged and is not read whole.
inline constexpr std::size_t stateFileSizeLimit = 65536;

using StateFileTexts = std::array<std::string, stateFileSet.size()>;
using StateFilePaths = std::array<std::filesystem::path, stateFileSet.size()>;

enum class Data8Values {
    play,             // 21 values: every trading action and the results action
    totalsIfPresent,  // 23 values when the results action wrote them, else 21 (the analysis)
};

// The nine files' bytes for `state`. Data8.txt holds 23 values when `state` carries the two
// totals of the results form, 21 otherwise.
StateFileTexts stateFileTexts(const GameState& state);

// The game state in the nine files' bytes. A missing value, a value of the wrong kind, a damaged
// fixed number, level or news flag is reported as a StateFileError naming the file (by its path
// in `paths`) and the value's position.
GameState parseStateFiles(const StateFileTexts& texts, const StateFilePaths& paths,
                          Data8Values data8);

}  // namespace vekselgrad
