// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "replay/result_code.h"

// Checking a result code: its gestures are played on the market of its date through the real
// rules, in a session on a game kept in memory, and the code holds when they make a whole game
// that ends with the code's level and rating.
namespace vekselgrad {

enum class CodeVerdict {
    holds,        // the gestures give the code's game and rating
    refused,      // the text is no code, or its check shows it damaged
    doesNotHold,  // a sound code whose gestures give another game or rating, or none
    notChecked,   // the replay's game could not be kept
};

struct CodeVerification {
    CodeVerdict verdict = CodeVerdict::refused;
    std::optional<ResultCode> code;              // the code as it was read
    std::optional<std::int64_t> replayedRating;  // the rating the gestures reached
    std::string report;                          // what the player is told, in the language spoken
};

CodeVerification verifyResultCode(std::string_view text);

}  // namespace vekselgrad
