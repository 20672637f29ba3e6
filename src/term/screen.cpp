// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/screen.h"

#include <unistd.h>

#include <csignal>
#include <string>

#include "term/terminal_colours.h"
#include "term/text_cells.h"

namespace vekselgrad::term {
namespace {

// put casts each char32_t straight to wchar_t for mvaddnwstr, so the build stops here wherever
// wchar_t is too narrow to hold a whole UTF-32 code point.
static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide characters are UTF-32 here");

// Written only by the signal handler and read by readKey, which turns any nonzero value into
// EndOfRun; volatile sig_atomic_t makes that write from a handler well defined, and zero means no
// ending signal has come.
volatile std::sig_atomic_t endingSignal = 0;

// Only stores the number and does no curses work inside the handler; the run ends later, at
// readKey's next look at the flag.
void noteEndingSignal(int signal) {
    endingSignal = signal;
}

constexpr int keyWait = 100;    // milliseconds between looks at the signals
constexpr int escapeWait = 25;  // how long an Escape waits for the key Alt sends with it
constexpr char32_t escape = 0x1B;

}  // namespace

void catchEndingSignals() {
    struct sigaction action {};
    action.sa_handler = noteEndingSignal;
    sigemptyset(&action.sa_mask);
    // One action serves interrupt, terminate and hangup; readKey ends the run with status 128 plus
    // the signal's number, so SIGINT (2) gives 130.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

// newterm is used instead of initscr because it returns null on an unusable terminal rather than
// ending the process, which lets the failure become an exception.
Screen::Screen(bool colour) : terminal_(newterm(nullptr, stdout, stdin)) {
    if (terminal_ == nullptr) {
        throw std::runtime_error("the terminal cannot be used (TERM is not known)");
    }
    cbreak();
    noecho();
    // With nonl the Return key reaches the program as '\r' rather than being turned into '\n',
    // which is why Enter is matched on '\r' as well.
    nonl();
    // Needed so wget_wch reports arrows, function keys, KEY_MOUSE and KEY_RESIZE with
    // KEY_CODE_YES, the path readKey sends to functionKey.
    keypad(stdscr, TRUE);
    set_escdelay(escapeWait);
    curs_set(0);
    // Buttons 4 and 5 are how curses reports the wheel; press, release and click of the first
    // button are all asked for because mouseKey must cope with whichever of them a terminal sends.
    mousemask(
        BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED,
        nullptr);
    // A zero interval stops curses from waiting to merge a press and a release into one click, so
    // each arrives at once as its own event.
    mouseinterval(0);
    // Colour is used only when asked for and the terminal has it; paint() returns 0 whenever this
    // is false.
    colour_ = colour && has_colors();
    if (colour_) {
        start_color();
        // Lets -1 stand for the terminal's own colour, which paint() passes for an absent text or
        // ground colour.
        use_default_colors();
    }
    wtimeout(stdscr, keyWait);
}

// The cursor is shown again before endwin restores the terminal modes, then the SCREEN made by
// newterm is freed; copying is deleted so this runs once per terminal.
Screen::~Screen() {
    curs_set(1);
    endwin();
    delscreen(terminal_);
}

int Screen::columns() const {
    return COLS;
}

int Screen::lines() const {
    return LINES;
}

// wget_wch returns ERR when keyWait passes with no key, so the loop goes round and checks the
// signal flag first on every pass; SIGTERM (15) thus ends the run with status 143 within about
// keyWait ms.
Key Screen::readKey() {
    for (;;) {
        if (endingSignal != 0) {
            throw EndOfRun{128 + endingSignal};
        }
        wint_t c = 0;
        const int got = wget_wch(stdscr, &c);
        if (got == OK) {
            return characterKey(c);
        }
        if (got == KEY_CODE_YES) {
            return functionKey(c);
        }
    }
}

// An Escape with a key right behind it is that key with Alt.
Key Screen::characterKey(wint_t c) {
    if (c != escape) {
        return {KeyKind::character, static_cast<char32_t>(c)};
    }
    // A zero timeout makes the next read return at once: when no key is already waiting, the
    // Escape stands alone.
    wtimeout(stdscr, 0);
    wint_t next = 0;
    const int got = wget_wch(stdscr, &next);
    // Restored straight away so later reads in readKey again wake every keyWait ms for the signal
    // check.
    wtimeout(stdscr, keyWait);
    // Two Escapes in a row do not make Alt+Escape: the second is consumed here and a single plain
    // Escape is returned.
    if (got == OK && next != escape) {
        return {KeyKind::alt, static_cast<char32_t>(next)};
    }
    // An Escape followed by a function key yields only the function key; the Escape is dropped.
    if (got == KEY_CODE_YES) {
        return functionKey(next);
    }
    return {KeyKind::character, escape};
}

Key Screen::functionKey(wint_t code) {
    if (code == KEY_MOUSE) {
        return mouseKey();
    }
    if (code == KEY_RESIZE) {
        return {KeyKind::resize};
    }
    return {.kind = KeyKind::function, .code = static_cast<int>(code)};
}

// pressed_ remembers whether the last first-button event was a press. Press gives a click and sets
// it; the release after it gives nothing and clears it; a release or BUTTON1_CLICKED with no press
// before it gives a click.
Key Screen::mouseKey() {
    MEVENT event{};
    // A failed read becomes a nothing key, which the callers' wait loop skips.
    if (getmouse(&event) != OK) {
        return {KeyKind::nothing};
    }
    Key key{.column = event.x, .line = event.y};
    if ((event.bstate & BUTTON4_PRESSED) != 0 || (event.bstate & BUTTON5_PRESSED) != 0) {
        key.kind = KeyKind::wheel;
        // If both wheel bits were ever set together, up wins.
        key.code = (event.bstate & BUTTON4_PRESSED) != 0 ? -1 : +1;
    } else {
        // The press is the click. A terminal that reports press and letting go at once may
        // leave either out, so a letting go without its press is a click too.
        const bool press = (event.bstate & BUTTON1_PRESSED) != 0;
        key.kind = press || !pressed_ ? KeyKind::click : KeyKind::nothing;
        pressed_ = press;
    }
    return key;
}

// Also drops the cursor request, so every drawing pass must call showCursorAt again for present()
// to show a cursor.
void Screen::clear() {
    werase(stdscr);
    cursor_.reset();
}

void Screen::fill(const CellRect& cells, chtype attributes) {
    // A negative width gives an empty row, and a zero or negative height draws no line at all.
    const std::u32string blanks(static_cast<std::size_t>(std::max(0, cells.width)), U' ');
    for (int line = cells.line; line < cells.line + cells.height; ++line) {
        put(cells.column, line, blanks, attributes);
    }
}

// Clips at both ends: a line off the screen draws nothing, characters left of column 0 are skipped
// but still advance by columnsOf, and the first character that would pass min(COLS, column +
// maxColumns) stops the text. E.g. column -2 and "abc": a and b are skipped and c lands at column
// 0.
void Screen::put(int column, int line, std::u32string_view text, chtype attributes,
                 int maxColumns) {
    if (line < 0 || line >= LINES) {
        return;
    }
    int at = column;
    const int end = std::min(COLS, column + maxColumns);
    wattrset(stdscr, static_cast<int>(attributes));
    for (const char32_t c : text) {
        const int width = columnsOf(c);
        if (at + width > end) {
            break;
        }
        if (at >= 0) {
            const wchar_t shown[2] = {static_cast<wchar_t>(shownCharacter(c)), 0};
            mvaddnwstr(line, at, shown, 1);
        }
        at += width;
    }
    wattrset(stdscr, A_NORMAL);
}

void Screen::frame(const CellRect& cells, chtype attributes) {
    // The corners take two columns, so width 5 gives three lines across; a height below 3 leaves
    // no side bars.
    const int right = cells.column + cells.width - 1;
    const int bottom = cells.line + cells.height - 1;
    const std::u32string across(static_cast<std::size_t>(std::max(0, cells.width - 2)), U'─');
    put(cells.column, cells.line, U"┌" + across + U"┐", attributes);
    put(cells.column, bottom, U"└" + across + U"┘", attributes);
    for (int line = cells.line + 1; line < bottom; ++line) {
        put(cells.column, line, U"│", attributes);
        put(right, line, U"│", attributes);
    }
}

void Screen::showCursorAt(int column, int line) {
    cursor_ = std::pair(column, line);
}

void Screen::hideCursor() {
    cursor_.reset();
}

// The cursor is placed here rather than in showCursorAt because every put moves the curses cursor;
// moving it last leaves it where the form wants it when wrefresh shows the screen.
void Screen::present() {
    if (cursor_) {
        wmove(stdscr, cursor_->second, cursor_->first);
        curs_set(1);
    } else {
        curs_set(0);
    }
    wrefresh(stdscr);
}

// Pairs are made on first use and kept in pairs_ under (foreground, background), numbered from 1
// because pair 0 is the terminal's default. The first two different combinations get 1 and 2. Once
// the next number reaches COLOR_PAIRS, new combinations get 0 while known ones keep their pair.
chtype Screen::paint(std::optional<Rgb> text, std::optional<Rgb> ground) {
    if (!colour_) {
        return 0;
    }
    const int foreground = text ? terminalColour(*text, COLORS) : -1;
    const int background = ground ? terminalColour(*ground, COLORS) : -1;
    const auto colours = std::pair(foreground, background);
    auto found = pairs_.find(colours);
    if (found == pairs_.end()) {
        const auto number = static_cast<short>(pairs_.size() + 1);
        if (number >= COLOR_PAIRS) {
            return 0;
        }
        init_pair(number, static_cast<short>(foreground), static_cast<short>(background));
        found = pairs_.emplace(colours, number).first;
    }
    return COLOR_PAIR(found->second);
}

}  // namespace vekselgrad::term
