// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/computer_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "state/decimal_text.h"

namespace vekselgrad {
namespace {

// An amount as the player types it: a whole number of shares or roubles, no sign, no blanks.
std::string typedAmount(double amount) {
    // Negative amounts become 0 and fractions are dropped, e.g. 12.9 is typed as 12 and -3 as 0.
    return decimalTextWithLeadingZero(std::max(0.0, std::floor(amount)));
}

// The answer that every question of the game takes.
constexpr std::string_view alwaysTaken = "0";

}  // namespace

// Only a `type` gesture writes its typed text into the script line, after the gesture's word and a
// blank; other kinds keep `typed` as given, empty by default.
Gesture scriptGesture(GestureKind kind, std::string typed) {
    std::string line(gestureSpec(kind).word);
    if (kind == GestureKind::type) {
        line += ' ';
        line += typed;
    }
    return Gesture{kind, std::move(typed), std::move(line), 0};
}

ComputerPlayer::ComputerPlayer(std::unique_ptr<Strategy> strategy, int level)
    : strategy_(std::move(strategy)), level_(level) {}

std::optional<Gesture> ComputerPlayer::next(const Prompt& prompt, const ShownBoxes& form4) {
    switch (prompt.place) {
        case GesturePlace::form4Button:
            // Once the analysis is closed, Form4 gets no more gestures, which ends the game's
            // gestures.
            if (over_) {
                return std::nullopt;
            }
            return onTradingForm(form4);
        case GesturePlace::inputBox:
            return answer(prompt, form4);
        case GesturePlace::form5Button:
            // The results form is answered first with its figures, then with "continue" every time
            // after.
            if (!figuresDrawnUp_) {
                figuresDrawnUp_ = true;
                return scriptGesture(GestureKind::achievements);
            }
            return scriptGesture(GestureKind::continueOn);
        case GesturePlace::form6Surface:
            // The analysis form takes one click, then the double click that closes it and marks
            // the game over.
            if (!analysisShown_) {
                analysisShown_ = true;
                return scriptGesture(GestureKind::click);
            }
            over_ = true;
            return scriptGesture(GestureKind::doubleClick);
    }
    return std::nullopt;
}

Gesture ComputerPlayer::press(GestureKind button) {
    // Each button press opens a fresh question, so its first answer is worked out again.
    asking_ = button;
    answered_ = false;
    return scriptGesture(button);
}

Gesture ComputerPlayer::onTradingForm(const ShownBoxes& form4) {
    // The very first prompt on the trading form starts the new game.
    if (!started_) {
        started_ = true;
        return press(GestureKind::newGame);
    }
    // The button chosen with the deposit is pressed next without asking the strategy about the
    // offer again.
    if (afterDeposit_) {
        const GestureKind button = *afterDeposit_;
        afterDeposit_.reset();
        return press(button);
    }
    const TradingView view = readTradingView(form4);
    // The memory is updated before the strategy decides, so it knows the offered firm's latest
    // holdings, price and market state.
    memory_.see(view);
    const OfferChoice choice = strategy_->onOffer(view, memory_);
    if (choice.depositFirst) {
        afterDeposit_ = choice.button;
        return press(GestureKind::bank);
    }
    return press(choice.button);
}

Gesture ComputerPlayer::answer(const Prompt& prompt, const ShownBoxes& form4) {
    // std::exchange marks the question answered and yields whether it already was: a repeated
    // question gets the level again after a new game, else "0".
    if (std::exchange(answered_, true)) {
        const std::string again =
            asking_ == GestureKind::newGame ? std::to_string(level_) : std::string(alwaysTaken);
        return scriptGesture(GestureKind::type, again);
    }
    const TradingView view = readTradingView(form4);
    // The numbers in the question's text feed the strategy: for a sale the buyers and the price,
    // for a purchase the shares offered and the price; a missing number reads as 0.
    const std::vector<double> body = numbersIn(prompt.body);
    const auto number = [&body](std::size_t i) { return i < body.size() ? body[i] : 0.0; };
    double amount = 0;
    switch (asking_) {
        case GestureKind::newGame:
            return scriptGesture(GestureKind::type, std::to_string(level_));
        case GestureKind::sell:
            amount = strategy_->sharesToSell(view, number(0), number(1));
            break;
        case GestureKind::buy:
            amount = strategy_->sharesToBuy(view, memory_, number(0), number(1));
            break;
        case GestureKind::bank: {
            const std::vector<double> caption = numbersIn(prompt.caption);
            // The free amount is the first number in the caption, 0 if it has none.
            amount = strategy_->amountToDeposit(view, caption.empty() ? 0.0 : caption.front());
            break;
        }
        // A question after any other button is answered with 0.
        default:
            break;
    }
    return scriptGesture(GestureKind::type, typedAmount(amount));
}

}  // namespace vekselgrad
