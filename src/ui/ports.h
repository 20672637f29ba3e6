// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/words.h"

// What the game core knows of the window layer and of the random source: small interfaces that
// the desktop program, the scripted driver and the tests each supply. The core tells them what to
// show and asks them for the player's answers; it never asks what a form shows.
namespace vekselgrad {

enum class Form { Form4, Form5, Form6 };

// The name of a form as its layout and the window layers know it.
constexpr std::string_view formName(Form form) {
    switch (form) {
        case Form::Form4:
            return "Form4";
        case Form::Form5:
            return "Form5";
        case Form::Form6:
            return "Form6";
    }
    return "";
}

enum class MessageIcon { none, information };

// The caption of every message box that carries the application's title.
inline constexpr std::string_view applicationTitle = N_("ВЕКСЕЛЬГРАД");

class EndgameEvents;
class GameStore;
struct Ports;

class Window {
  public:
    virtual ~Window() = default;

    // Gives a box of a form its text; `box` is the layout name with its index, "saf(1)", "Text25".
    virtual void setBox(Form form, std::string_view box, std::string_view text) = 0;
    // Prints a line on the surface of a form (Form4 or Form6), under the previous printed line.
    virtual void print(Form form, std::string_view line) = 0;
    // Removes everything printed on the form's surface; the next line prints at the top left.
    virtual void clearPrinted(Form form) = 0;
    // A modal message box with only an OK button.
    virtual void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
    // A modal input box with an empty default answer: the typed text, or nothing when the
    // player cancelled or closed the box. A window layer that cannot tell a cancel from an
    // empty answer gives the answer.
    virtual std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                        std::string_view caption) = 0;
    // The same input box for a question the player cannot decline: a cancel answers "".
    std::string inputBox(std::string_view body, std::string_view caption) {
        return inputBoxOrCancel(body, caption).value_or(std::string());
    }
    // Shows Form5 or Form6 modally and returns when the form has been unloaded. While it is up,
    // the player's gestures on it go to `events`.
    virtual void showModal(Form form, EndgameEvents& events) = 0;
    // Unloads a form shown by showModal; its showModal call then returns.
    virtual void unload(Form form) = 0;
    // Whether the window shows the box at all. Every window a player looks at shows every box;
    // a computer player's window keeps only the boxes it reads, and the game need not write out
    // the others' numbers for it.
    virtual bool showsBox(Form /*form*/, std::string_view /*box*/) const { return true; }
};

// The uniform random source: single-precision numbers in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    // Seeds from the system clock (program start, new game); a source that replays a fixed
    // sequence ignores it. Seeding draws no number.
    virtual void seedFromClock() = 0;
};

// What the player does on the end-of-game forms while they are shown modally.
class EndgameEvents {
  public:
    virtual ~EndgameEvents() = default;
    virtual void achievementsClicked() = 0;    // Form5's Command2
    virtual void continueClicked() = 0;        // Form5's Command1
    virtual void analysisClicked() = 0;        // a click on Form6's surface
    virtual void analysisDoubleClicked() = 0;  // a double click on Form6 (after its click)
};

// The end of a game: when a click rolls the day past the fifth, it shows the results form Form5
// modally through this port, and goes on when the form has been unloaded. The layer that knows
// the end of the game supplies it.
class GameEnd {
  public:
    virtual ~GameEnd() = default;
    virtual void showResults(GameStore& store, Ports& ports) = 0;
};

// Everything an action needs besides the store of its game.
struct Ports {
    Window& window;
    RandomSource& random;
    GameEnd& gameEnd;
    char decimalSeparator = '.';  // the user's regional decimal separator, for plainText
};

}  // namespace vekselgrad
