// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "session/code_verification.h"

namespace vekselgrad {
namespace {

// The code of the scenario market-of-the-day-whole-game: the market of 2026-03-14 at level 2
// (one refused level first), two purchases, a refused sale, the rest declined; rating -52.
constexpr std::string_view playedCode = "ASVhAmdV9S8VEPIVX-BU9Q_u7u7q8Fiup7s";

class CodeVerification : public ::testing::Test {
  protected:
    static ResultCode played() { return *decodeResultCode(playedCode).code; }
};

TEST_F(CodeVerification, ThePlayedGameHoldsWithItsRating) {
    const auto verification = verifyResultCode(playedCode);
    EXPECT_EQ(verification.verdict, CodeVerdict::holds) << verification.report;
    EXPECT_EQ(verification.replayedRating, -52);
    EXPECT_EQ(verification.report, "Код верен: рынок дня 2026-03-14, уровень 2, рейтинг -52.");
}

// One gesture changed and the code sealed again with a matching check, as a cheat would: the
// replay tells it from the game played.
TEST_F(CodeVerification, AChangedGestureSealedAgainDoesNotHold) {
    struct Case {
        std::string what;
        std::function<void(ResultCode&)> change;
        std::optional<std::int64_t> replayedRating;  // when the replay reaches the end
    };
    const std::vector<Case> cases{
        {"more shares bought", [](ResultCode& c) { c.gestures[3].typed = "50"; }, -54},
        {"a purchase declined",
         [](ResultCode& c) {
             c.gestures[2] = {GestureKind::skip, {}};
             c.gestures.erase(c.gestures.begin() + 3);
         },
         std::nullopt},
        {"a skip turned into a purchase",
         [](ResultCode& c) { c.gestures[4].kind = GestureKind::buy; }, std::nullopt},
        {"another rating claimed", [](ResultCode& c) { c.rating = 100; }, -52},
        {"another level claimed", [](ResultCode& c) { c.level = 3; }, -52},
        {"another day", [](ResultCode& c) { c.date = *marketDateOfText("2026-03-15"); },
         std::nullopt},
        {"the last skip left out", [](ResultCode& c) { c.gestures.pop_back(); }, std::nullopt},
        {"a skip after the end",
         [](ResultCode& c) {
             c.gestures.push_back({GestureKind::skip, {}});
         },
         std::nullopt},
        {"the level cancelled",
         [](ResultCode& c) {
             c.gestures[1] = {GestureKind::cancel, {}};
         },
         std::nullopt},
    };
    for (const auto& [what, change, replayedRating] : cases) {
        ResultCode changed = played();
        change(changed);
        const auto verification = verifyResultCode(encodeResultCode(changed));
        EXPECT_EQ(verification.verdict, CodeVerdict::doesNotHold) << what;
        EXPECT_TRUE(verification.report.starts_with("Код не подтверждается")) << what;
        if (replayedRating) {
            EXPECT_EQ(verification.replayedRating, replayedRating) << what;
        }
    }
}

// The same gesture changed in the text without a new check: refused before any replay.
TEST_F(CodeVerification, AChangedGestureWithTheOldCheckIsRefusedByTheCheck) {
    ResultCode changed = played();
    changed.gestures[3].typed = "50";
    const std::string sealedAgain = encodeResultCode(changed);
    const std::string oldCheck = std::string(playedCode.substr(playedCode.size() - 6));
    const std::string withOldCheck =
        sealedAgain.substr(0, sealedAgain.size() - oldCheck.size()) + oldCheck;
    const auto verification = verifyResultCode(withOldCheck);
    EXPECT_EQ(verification.verdict, CodeVerdict::refused);
    EXPECT_FALSE(verification.replayedRating);
    EXPECT_EQ(verification.report,
              "Код повреждён: не сходится его контрольная сумма (знак изменён, пропущен или "
              "лишний).");
}

}  // namespace
}  // namespace vekselgrad
