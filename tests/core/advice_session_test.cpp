// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The advice asked for in a game session: it reads the trading form and, of the stored game, only
// the level and the firms; it changes no file and draws no random number, and the recording notes
// that it was asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/game_random.h"
#include "fake_ports.h"
#include "replay/game_recording.h"
#include "session/game_session.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

struct FileSeen {
    std::string bytes;
    std::filesystem::file_time_type written;
    friend bool operator==(const FileSeen&, const FileSeen&) = default;
};

std::map<std::string, FileSeen> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, FileSeen> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {
            {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
            std::filesystem::last_write_time(entry.path())};
    }
    return files;
}

class AdviceSessionTest : public testing::Test {
  protected:
    TempFolder folder;
    testing_ports::FakeWindow window;
    GameRandom random{1234};
    GameSession session{folder.path(), window, random, {.decimalSeparator = ','}};

    std::string askedAdvice() {
        session.press(GestureKind::advice);
        return window.events.back();
    }
};

TEST_F(AdviceSessionTest, ChangesNoFileDrawsNoNumberAndIsNoted) {
    EXPECT_EQ(askedAdvice(),
              "msgbox На экране нет предложения, и советовать нечего. Игру начинает кнопка «Нажми, "
              "чтобы начать снова». | Совет | information");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    window.answers.emplace_back("1");
    session.press(GestureKind::newGame);
    for (int i = 0; i < 7; ++i) {
        session.press(GestureKind::skip);
    }
    auto recording = std::make_unique<MemoryRecording>(random);
    const MemoryRecording& recorded = *recording;
    session.startRecording(std::move(recording));
    const auto before = filesIn(folder.path());
    const std::size_t shown = window.events.size();

    const std::string advice = askedAdvice();
    EXPECT_TRUE(advice.starts_with("msgbox Нажмите «")) << advice;
    EXPECT_TRUE(advice.ends_with(" | Совет | information")) << advice;
    EXPECT_EQ(window.events.size(), shown + 1);  // the advice and nothing else
    EXPECT_EQ(filesIn(folder.path()), before);
    EXPECT_EQ(recorded.script(), "advice\n");
    EXPECT_EQ(recorded.numbers(), "");
}

// Changing what the player has not seen (the other firms' prices and trends, the cash in the
// files) changes nothing of the advice; the level, which the player chose, does.
TEST_F(AdviceSessionTest, ReadsOnlyWhatThePlayerSees) {
    window.answers.emplace_back("1");
    session.press(GestureKind::newGame);
    for (int i = 0; i < 9; ++i) {
        session.press(GestureKind::skip);
    }
    const std::string advice = askedAdvice();

    GameState state;
    loadState(folder.path(), state);
    for (int k = 1; k <= firmCount; ++k) {
        state.firm(k).price = 77;
        state.firm(k).marketState = 0;
    }
    state.cash = -50000;
    saveState(folder.path(), state);
    EXPECT_EQ(askedAdvice(), advice);

    state.level = 3;
    saveState(folder.path(), state);
    EXPECT_NE(askedAdvice(), advice);
}

}  // namespace
}  // namespace vekselgrad
