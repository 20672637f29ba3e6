// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

// The command line of vekselgrad-term, read before the terminal is taken over.
namespace vekselgrad::term {

struct TermOptions {
    std::optional<std::filesystem::path> stateDir;  // nothing: the user's data folder
    std::optional<std::filesystem::path> recordDir;
    std::optional<std::int64_t> seed;
    std::optional<char> decimalSeparator;  // nothing: the locale's
    std::optional<std::string> language;   // nothing: the one the environment asks for
    bool colour = true;
};

// The command line answered on standard output or standard error, and the exit status.
struct Answered {
    int exitStatus;
};

inline constexpr int exitWrongCommandLine = 2;

// The options of a game, or the answer to --help or --version (status 0) or to a mistake
// (status 2). NO_COLOR in the environment, when not empty, asks for monochrome too.
std::variant<TermOptions, Answered> readCommandLine(std::span<char* const> arguments,
                                                    const char* noColour);

}  // namespace vekselgrad::term
