// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_random.h"
#include "replay/result_code.h"
#include "state/game_store.h"
#include "ui/ports.h"

// A market of the day as a session plays it: the game's generator seeded from the date, the
// gestures the player makes from the level's question on, and once the fifth day is over the
// result code of the game. "Нажми, чтобы начать снова" ends it; the session keeps it no longer
// than the program runs.
namespace vekselgrad {

class MarketOfTheDay : private Window {
  public:
    explicit MarketOfTheDay(MarketDate date);

    MarketDate date() const { return date_; }
    RandomSource& random() { return random_; }

    // The window of a click of the game: `shown`, with the answers to its input boxes noted.
    Window& window(Window& shown);
    // A button of the trading form pressed.
    void pressed(GestureKind gesture);
    // Whether the new game of the market began: its level question was not cancelled.
    bool begun() const;

    // The fifth day is over: the code of the game with the rating the results form draws up
    // from the game as the last trading save left it; nothing for a game with an answer longer
    // than a code holds. Nothing is noted after it.
    std::optional<std::string> finish(GameStore& store);
    bool finished() const { return finished_; }

  private:
    void setBox(Form form, std::string_view box, std::string_view text) override;
    void print(Form form, std::string_view line) override;
    void clearPrinted(Form form) override;
    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override;
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override;

    MarketDate date_;
    GameRandom random_;
    std::vector<CodedGesture> gestures_;
    bool finished_ = false;
    Window* shown_ = nullptr;
};

// The level and the rating of the results form (Form5's achievements) for the game as the store
// holds it (level 0 for none of 1 to 3); the store is left as it is.
struct StoredResult {
    int level;
    double rating;
};
StoredResult resultOfStoredGame(GameStore& store);

// The code of a finished game: its date, level and rating, and its gestures. Throws
// std::invalid_argument for a level, a rating or an answer a code cannot hold.
std::string resultCodeOf(MarketDate date, const StoredResult& result,
                         std::vector<CodedGesture> gestures);

}  // namespace vekselgrad
