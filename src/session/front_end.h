// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "endgame/hall_of_fame.h"
#include "replay/gestures.h"
#include "replay/market_date.h"
#include "session/saved_history.h"
#include "ui/form_look.h"
#include "ui/ports.h"

// What the game session asks of a front end: the window of the game (its forms, message boxes
// and input boxes, through which the game's own steps show), and what the session shows beside
// the designed game. A front end draws what it is told and turns its toolkit's events into the
// session's calls; it holds no rule of the game.
namespace vekselgrad {

class FrontEnd : public Window {
  public:
    // Draws a form whole: every box with its text in `look` and the printed lines. The session
    // asks for it when a form must show again what it showed before (a click that failed, a game
    // continued); a front end that shows no screen, such as a transcript, does nothing.
    virtual void showLook(Form form, const FormLook& look) = 0;

    // An action that could not load or save the game: the message names the file and the cause.
    // The form already shows again what it showed before the action. By default a message box;
    // a front end that stops at such a failure throws from here.
    virtual void reportFailure(std::string_view message) {
        messageBox(message, tr(applicationTitle), MessageIcon::none);
    }

    // What the advisor says ("Совет"). By default a message box of that caption with the
    // information icon.
    virtual void showAdvice(std::string_view advice) {
        messageBox(advice, tr("Совет"), MessageIcon::information);
    }

    // The player's name for the hall of fame, in an input box of the game's title that offers
    // `offered` selected, so that typing replaces it and OK keeps it; nothing when the player
    // cancels.
    virtual std::optional<std::string> askPlayerName(std::string_view question,
                                                     std::string_view offered) = 0;

    // The chart of the finished game in the results form's empty right half, once the figures are
    // drawn up.
    virtual void showResultsChart(const SavedHistory& history) = 0;

    // The saved game has changed: a history chart on screen is drawn again.
    virtual void savedGameChanged() = 0;

    // The result code of a market of the day whose fifth day is over, given just before the
    // results form shows; the front end shows it beside that form with a way to copy it. A front
    // end that shows no code does nothing.
    virtual void showResultCode(std::string_view /*code*/, MarketDate /*date*/) {}

    // The hall of fame after a click in which a result entered it, with that entry marked.
    virtual void showHallOfFame(const HallOfFame& table, std::string_view enteredKey) = 0;

    // Says a sentence to the player's screen reader without taking the focus away (a polite
    // live region): after a click, what changed on the trading form. A front end without a
    // screen reader's channel says nothing.
    virtual void announce(std::string_view /*sentence*/) {}

    // Moves the keyboard focus to a button of the trading form: after a new game has begun, to
    // "Скупка", so that the next Enter does not start yet another game. A front end without a
    // keyboard focus leaves it.
    virtual void focusButton(GestureKind /*button*/) {}
};

}  // namespace vekselgrad
