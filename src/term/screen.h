// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <curses.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "ui/character_grid.h"
#include "ui/form_layouts.h"

// The terminal under curses for the whole run of the program: the player's keys and clicks in,
// characters in colours out. Made, it takes the terminal over; gone (also when an exception
// passes), it gives the terminal back as it found it.
namespace vekselgrad::term {

// A mouse event that makes no click (the letting go after a press) is `nothing`.
enum class KeyKind { character, alt, function, click, wheel, resize, nothing };

struct Key {
    KeyKind kind = KeyKind::character;
    char32_t character = 0;  // character and alt: the key's character
    int code = 0;            // function: the curses key code; wheel: -1 up, +1 down
    int column = 0;          // click and wheel: where on the screen
    int line = 0;
};

// The program is to end now: a signal (Ctrl+C, the terminal closed, a kill) or q where a click
// cannot go on. The status is the program's exit status.
struct EndOfRun {
    int status;
};

class Screen {
  public:
    // Takes the terminal over; throws std::runtime_error when the terminal cannot be used.
    explicit Screen(bool colour);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int columns() const;
    int lines() const;
    bool inColour() const { return colour_; }

    // The next key or click; throws EndOfRun when a signal asks the program to end.
    Key readKey();

    // Drawing, each clipped to the screen. `attributes` are curses attributes, a colour pair
    // from paint() among them.
    void clear();
    void fill(const CellRect& cells, chtype attributes);
    void put(int column, int line, std::u32string_view text, chtype attributes,
             int maxColumns = 1 << 20);
    void frame(const CellRect& cells, chtype attributes);
    void showCursorAt(int column, int line);
    void hideCursor();
    void present();

    // The colour pair of a text colour on a ground colour (the terminal's own where nothing is
    // given); 0 in monochrome.
    chtype paint(std::optional<Rgb> text, std::optional<Rgb> ground);

  private:
    Key characterKey(wint_t c);
    Key functionKey(wint_t code);
    Key mouseKey();

    SCREEN* terminal_;
    bool colour_;
    bool pressed_ = false;  // the first button is down
    std::map<std::pair<int, int>, short> pairs_;
    std::optional<std::pair<int, int>> cursor_;
};

// The signals that end the program are caught from here on (before the Screen is made, so that
// curses keeps them): they end the run through readKey, and the terminal is given back.
void catchEndingSignals();

}  // namespace vekselgrad::term
