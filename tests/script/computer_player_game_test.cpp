// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// A computer player at the driver plays through the same gestures a script holds: its whole game
// prints the transcript that the script of its gestures prints, from the new game to the closed
// analysis, and leaves the same files.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/game_random.h"
#include "players/computer_gestures.h"
#include "replay/transcript.h"
#include "script/script_player.h"
#include "state/memory_store.h"

namespace vekselgrad {
namespace {

// The gestures a source hands out, as the lines of a script.
class WrittenDown : public GestureSource {
  public:
    explicit WrittenDown(GestureSource& source) : source_(source) {}
    std::optional<Gesture> next(const Prompt& prompt) override {
        auto gesture = source_.next(prompt);
        if (gesture) {
            script << gesture->line << '\n';
        }
        return gesture;
    }
    std::ostringstream script;

  private:
    GestureSource& source_;
};

struct PlayedGame {
    std::string transcript;
    std::string script;
    StateFileTexts files;
};

PlayedGame playedByComputer(StrategyKind kind, int level, std::int64_t seed) {
    ComputerPlayer player(makeStrategy(kind, level, static_cast<std::uint64_t>(seed)), level);
    ComputerGestures computer(player);
    WrittenDown gestures(computer);
    std::ostringstream out;
    Transcript transcript(out);
    GameRandom random(seed);
    MemoryStore store;
    script::ScriptPlayer driver(store, gestures, transcript, random, ',');
    computer.watch(driver.form4());
    driver.playToEnd();
    return {out.str(), gestures.script.str(), store.fileTexts()};
}

PlayedGame playedFromScript(const std::string& lines, std::int64_t seed) {
    std::istringstream in(lines);
    GestureQueue gestures(readScript(in));
    std::ostringstream out;
    Transcript transcript(out);
    GameRandom random(seed);
    MemoryStore store;
    script::ScriptPlayer driver(store, gestures, transcript, random, ',');
    driver.playToEnd();
    return {out.str(), lines, store.fileTexts()};
}

TEST(ComputerPlayerGame, PrintsTheTranscriptOfItsGesturesAsAScript) {
    for (const auto& strategy : strategyTable()) {
        for (int level = 1; level <= 3; ++level) {
            const std::int64_t seed = 100 + level;
            const PlayedGame computer = playedByComputer(strategy.kind, level, seed);
            const PlayedGame script = playedFromScript(computer.script, seed);
            ASSERT_EQ(computer.transcript, script.transcript) << strategy.word << " " << level;
            ASSERT_EQ(computer.files, script.files) << strategy.word << " " << level;

            // From the new game at its level to the analysis closed, then nothing more.
            EXPECT_TRUE(computer.script.starts_with("new\ntype " + std::to_string(level) + "\n"));
            EXPECT_TRUE(computer.script.ends_with("achievements\ncontinue\nclick\ndblclick\n"))
                << computer.script.substr(computer.script.size() - 80);
            EXPECT_NE(computer.transcript.find("{\"unload\": \"Form6\"}\n{\"unload\": \"Form5\"}"),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vekselgrad
