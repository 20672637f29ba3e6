// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/market_of_the_day.h"

#include <cmath>
#include <stdexcept>

#include "endgame/results.h"

namespace vekselgrad {

// The generator's seed is computed from the date alone.
MarketOfTheDay::MarketOfTheDay(MarketDate date) : date_(date), random_(marketSeed(date)) {}

// Every private override below forwards through `shown_`, so this must be called before the game
// uses the returned window. The game then reaches `shown` only through this object, which is how
// its input-box answers get noted.
Window& MarketOfTheDay::window(Window& shown) {
    shown_ = &shown;
    return *this;
}

// The gesture is noted with empty text, since only a typed answer carries text. Once `finish` has
// run, nothing more is added to the moved-out list.
void MarketOfTheDay::pressed(GestureKind gesture) {
    if (!finished_) {
        gestures_.push_back({gesture, {}});
    }
}

// Every answer but a cancel is asked again until it is a level, and a cancel abandons the new
// game: the market began unless its last answer is a cancel.
bool MarketOfTheDay::begun() const {
    return !gestures_.empty() && gestures_.back().kind != GestureKind::cancel;
}

// A game with an answer longer than a code holds has no code.
std::optional<std::string> MarketOfTheDay::finish(GameStore& store) {
    // The flag is set before encoding, so even a game whose code fails stops noting gestures.
    // `gestures_` is moved out here and never read again.
    finished_ = true;
    try {
        return resultCodeOf(date_, resultOfStoredGame(store), std::move(gestures_));
    } catch (const std::invalid_argument&) {
        // A rating that is not whole or lies out of range, from `resultCodeOf`, also ends here,
        // not only an answer too long.
        return std::nullopt;
    }
}

void MarketOfTheDay::setBox(Form form, std::string_view box, std::string_view text) {
    shown_->setBox(form, box, text);
}

void MarketOfTheDay::print(Form form, std::string_view line) {
    shown_->print(form, line);
}

void MarketOfTheDay::clearPrinted(Form form) {
    shown_->clearPrinted(form);
}

void MarketOfTheDay::messageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    shown_->messageBox(text, caption, icon);
}

std::optional<std::string> MarketOfTheDay::inputBoxOrCancel(std::string_view body,
                                                            std::string_view caption) {
    // The answer is noted only after the front end returns: an empty answer is still a `type`
    // gesture with empty text, and a dismissed box is a `cancel`. The caller gets the answer
    // unchanged.
    std::optional<std::string> answer = shown_->inputBoxOrCancel(body, caption);
    if (!finished_) {
        if (answer) {
            gestures_.push_back({GestureKind::type, *answer});
        } else {
            gestures_.push_back({GestureKind::cancel, {}});
        }
    }
    return answer;
}

void MarketOfTheDay::showModal(Form form, EndgameEvents& events) {
    shown_->showModal(form, events);
}

void MarketOfTheDay::unload(Form form) {
    shown_->unload(form);
}

StoredResult resultOfStoredGame(GameStore& store) {
    GameState state = store.load();
    const double rating = computeResults(state).rating;
    // Any level outside 1 to 3 is coded as 0.
    const int level = state.level >= 1 && state.level <= 3 ? static_cast<int>(state.level) : 0;
    return {level, rating};
}

std::string resultCodeOf(MarketDate date, const StoredResult& result,
                         std::vector<CodedGesture> gestures) {
    const double rating = result.rating;
    // NaN fails the whole-number test and throws too. For example, 1234.5 throws, while -1234.0 is
    // coded as -1234.
    if (rating != std::floor(rating) ||
        std::fabs(rating) > static_cast<double>(highestCodedRating)) {
        throw std::invalid_argument("a rating a result code cannot hold");
    }
    return encodeResultCode({.date = date,
                             .level = result.level,
                             .rating = static_cast<std::int64_t>(rating),
                             .gestures = std::move(gestures)});
}

}  // namespace vekselgrad
