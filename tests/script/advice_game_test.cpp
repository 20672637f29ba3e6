// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The advisor over whole games of the strongest computer player: asked before every offer, it
// names the button the player presses next and the answer it gives, and the game played with the
// advice asked is the game played without it, transcript and files.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_random.h"
#include "players/computer_gestures.h"
#include "replay/transcript.h"
#include "script/script_player.h"
#include "state/memory_store.h"

namespace vekselgrad {
namespace {

// The gestures of a source, written down as a script's lines.
class WrittenDown : public GestureSource {
  public:
    explicit WrittenDown(GestureSource& source) : source_(source) {}
    std::optional<Gesture> next(const Prompt& prompt) override {
        auto gesture = source_.next(prompt);
        if (gesture) {
            lines.push_back(gesture->line);
        }
        return gesture;
    }
    std::vector<std::string> lines;

  private:
    GestureSource& source_;
};

struct PlayedGame {
    std::string transcript;
    StateFileTexts files;
};

PlayedGame playedFromScript(const std::string& script, std::int64_t seed) {
    std::istringstream in(script);
    GestureQueue gestures(readScript(in));
    std::ostringstream out;
    Transcript transcript(out);
    GameRandom random(seed);
    MemoryStore store;
    script::ScriptPlayer driver(store, gestures, transcript, random, ',');
    driver.playToEnd();
    return {out.str(), store.fileTexts()};
}

std::vector<std::string> bestGame(int level, std::int64_t seed) {
    ComputerPlayer player(makeStrategy(StrategyKind::best, level, 0), level);
    ComputerGestures computer(player);
    WrittenDown gestures(computer);
    std::ostringstream out;
    Transcript transcript(out);
    GameRandom random(seed);
    MemoryStore store;
    script::ScriptPlayer driver(store, gestures, transcript, random, ',');
    computer.watch(driver.form4());
    driver.playToEnd();
    return gestures.lines;
}

bool isTradingButton(const std::string& line) {
    return line == "sell" || line == "buy" || line == "skip" || line == "bank";
}

// The script with `advice` before every decision on an offer (a deposit and the button after it
// are one decision).
std::string withAdvice(const std::vector<std::string>& lines) {
    std::string script;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool afterDeposit = i >= 2 && lines[i - 2] == "bank";
        if (isTradingButton(lines[i]) && !afterDeposit) {
            script += "advice\n";
        }
        script += lines[i] + "\n";
    }
    return script;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string script;
    for (const auto& line : lines) {
        script += line + "\n";
    }
    return script;
}

// The advice lines of a transcript, in order.
std::vector<std::string> adviceIn(const std::string& transcript) {
    std::vector<std::string> said;
    std::istringstream in(transcript);
    const std::string mark = "{\"advice\": \"";
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(mark)) {
            said.push_back(line.substr(mark.size(), line.size() - mark.size() - 2));
        }
    }
    return said;
}

// The transcript without the advice and the gesture that asked for it.
std::string withoutAdvice(const std::string& transcript) {
    std::string kept;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("{\"advice\": ") && line != "{\"gesture\": \"advice\"}") {
            kept += line + "\n";
        }
    }
    return kept;
}

// What the player did with an offer: the button, the answer to its question, and whether a
// deposit came first.
struct Decision {
    bool deposit = false;
    std::string button;
    std::string answer;
};

std::vector<Decision> decisionsOf(const std::vector<std::string>& lines) {
    std::vector<Decision> decisions;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!isTradingButton(lines[i]) || (i >= 2 && lines[i - 2] == "bank")) {
            continue;
        }
        Decision decision;
        std::size_t button = i;
        if (lines[i] == "bank") {
            decision.deposit = true;
            button = i + 2;
        }
        decision.button = lines[button];
        if (decision.button == "sell" && lines[button + 1].starts_with("type ")) {
            decision.answer = lines[button + 1].substr(5);
        }
        decisions.push_back(decision);
    }
    return decisions;
}

const std::map<std::string, std::string> captions{
    {"sell", "«Продажа»"}, {"buy", "«Скупка»"}, {"skip", "«Неучастие»"}};

TEST(AdviceInAWholeGame, NamesWhatTheStrongestPlayerDoesAndChangesNothing) {
    for (int level = 1; level <= 3; ++level) {
        const std::int64_t seed = 700 + level;
        const std::vector<std::string> lines = bestGame(level, seed);
        const PlayedGame plain = playedFromScript(joinedLines(lines), seed);
        const PlayedGame advised = playedFromScript(withAdvice(lines), seed);
        ASSERT_EQ(withoutAdvice(advised.transcript), plain.transcript) << level;
        ASSERT_EQ(advised.files, plain.files) << level;

        const std::vector<std::string> said = adviceIn(advised.transcript);
        const std::vector<Decision> decisions = decisionsOf(lines);
        ASSERT_EQ(said.size(), decisions.size()) << level;
        for (std::size_t i = 0; i < said.size(); ++i) {
            const Decision& done = decisions[i];
            const std::string& advice = said[i];
            EXPECT_EQ(advice.starts_with("Сначала кнопкой «Вложить в банк»"), done.deposit)
                << level << " #" << i << ": " << advice;
            EXPECT_NE(advice.find("Нажмите " + captions.at(done.button)), std::string::npos)
                << level << " #" << i << ": " << advice;
            EXPECT_EQ(advice.find("ответьте 0") != std::string::npos,
                      done.button == "sell" && done.answer == "0")
                << level << " #" << i << ": " << advice;
        }
    }
}

}  // namespace
}  // namespace vekselgrad
