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

// The file set in the order every action reads and writes it; slots follow one another.
inline constexpr std::array<StateFileSpec, 9> stateFileSet{{{"Data.txt", 20},
                                                            {"Data1.txt", 20},
                                                            {"Data2.txt", 20},
                                                            {"Data3.txt", 20},
                                                            {"Data4.txt", 20},
                                                            {"Data5.txt", 20},
                                                            {"Data6.txt", 19},
                                                            {"Data7.txt", 21},
                                                            {"Data8.txt", 21}}};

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
