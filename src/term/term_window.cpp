// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/term_window.h"

#include <array>
#include <utility>

#include "replay/market_date.h"
#include "session/endgame_keys.h"
#include "session/hall_of_fame_table.h"
#include "term/chart_view.h"
#include "term/dialog_box.h"
#include "term/fame_view.h"
#include "term/text_cells.h"
#include "text/words.h"
#include "ui/reading_order.h"

namespace vekselgrad::term {
namespace {

// The keys each screen takes, on the bottom line.
// The trading form's keys fill the line of the narrowest terminal; Tab, the arrows and Enter
// work there as on the results form.
constexpr std::string_view tradingKeys =
    N_("F2: история  F3: зал славы  F4: совет  F5: код  F6: рынок дня  q: выход");
// N_ only marks these texts for the catalogue; spoken() translates them when a Scene is built.
constexpr std::string_view resultsKeys = N_("Tab, стрелки: кнопка  Enter: нажать  q: выход");
constexpr std::string_view analysisKeys =
    N_("Enter: анализ  Esc: закрыть  ↑↓←→ PgUp PgDn Home End: прокрутка  q: выход");
constexpr std::string_view messageKeys = N_("Enter, Esc: OK");
constexpr std::string_view inputKeys = N_("Enter: OK  Esc: Отмена");
constexpr std::string_view historyKeys = N_("Esc, Enter: закрыть  q: выход");
constexpr std::string_view fameKeys = N_("←→, 1-3: уровень  Esc, Enter: закрыть  q: выход");
// On the analysis form, two clicks on the same cell less than this apart make a double click.
constexpr auto doubleClickTime = std::chrono::milliseconds(500);
constexpr int wheelLines = 3;
// The same code Screen returns for a lone Escape, so isEscape sees the key as readKey reports it.
constexpr char32_t escapeKey = 0x1B;

// A text of the catalogue in the language spoken, as the terminal's characters.
std::u32string spoken(std::string_view russian) {
    return characters(tr(russian));
}

bool isCharacter(const Key& key, char32_t c) {
    return key.kind == KeyKind::character && key.character == c;
}

bool isFunction(const Key& key, int code) {
    return key.kind == KeyKind::function && key.code == code;
}

// Return arrives as '\r' under curses' nonl mode; '\n' and the keypad's KEY_ENTER are taken as
// well.
bool isEnter(const Key& key) {
    return isCharacter(key, U'\r') || isCharacter(key, U'\n') || isFunction(key, KEY_ENTER);
}

bool isEscape(const Key& key) {
    return isCharacter(key, escapeKey);
}

// q, or the key in its place on the Russian layout.
bool isQuit(const Key& key) {
    // Capital forms count too, so Shift or Caps Lock does not keep q from quitting.
    return key.kind == KeyKind::character && (key.character == U'q' || key.character == U'Q' ||
                                              key.character == U'й' || key.character == U'Й');
}

// Only A–Z and А–Я are folded, by a fixed offset; Ё and any other character outside those ranges
// comes back unchanged.
char32_t lowerCase(char32_t c) {
    if (c >= U'А' && c <= U'Я') {
        return c + (U'а' - U'А');
    }
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

// A letter typed with Alt or without: the button's key in either layout.
bool typesKeyOf(const Key& key, const GestureSpec& gesture) {
    // Only typed characters, plain or with Alt, can match, and a key text of the button counts
    // only when it is a single character. Matching ignores case, so Д, д and Alt+д all press a
    // button whose Russian key is "д".
    if (key.kind != KeyKind::character && key.kind != KeyKind::alt) {
        return false;
    }
    const char32_t typed = lowerCase(key.character);
    for (const std::string_view letter : {gesture.russianKey, gesture.latinKey}) {
        const std::u32string wanted = characters(letter);
        if (wanted.size() == 1 && lowerCase(wanted[0]) == typed) {
            return true;
        }
    }
    return false;
}

// Keys with no form meaning give nullopt, which playOnAnalysis ignores.
std::optional<FormKey> formKeyOf(const Key& key) {
    if (isEnter(key)) {
        return FormKey::enter;
    }
    if (isCharacter(key, U' ')) {
        return FormKey::space;
    }
    if (isEscape(key)) {
        return FormKey::escape;
    }
    static constexpr std::array<std::pair<int, FormKey>, 8> keys{{
        {KEY_UP, FormKey::up},
        {KEY_DOWN, FormKey::down},
        {KEY_PPAGE, FormKey::pageUp},
        {KEY_NPAGE, FormKey::pageDown},
        {KEY_HOME, FormKey::home},
        {KEY_END, FormKey::end},
        {KEY_LEFT, FormKey::left},
        {KEY_RIGHT, FormKey::right},
    }};
    for (const auto& [code, named] : keys) {
        if (isFunction(key, code)) {
            return named;
        }
    }
    return std::nullopt;
}

// Tab, Right and Down move forward, Shift+Tab (KEY_BTAB), Left and Up move back, and any other key
// gives 0.
int focusStep(const Key& key) {
    if (isCharacter(key, U'\t') || isFunction(key, KEY_RIGHT) || isFunction(key, KEY_DOWN)) {
        return +1;
    }
    if (isFunction(key, KEY_BTAB) || isFunction(key, KEY_LEFT) || isFunction(key, KEY_UP)) {
        return -1;
    }
    return 0;
}

}  // namespace

// The stack is searched from its last entry for a form not yet unloaded; when none is showing,
// Form4 is on top.
Form TermWindow::topForm() const {
    for (auto shown = modal_.rbegin(); shown != modal_.rend(); ++shown) {
        if (!shown->unloaded) {
            return shown->form;
        }
    }
    return Form::Form4;
}

// Every line except the title bar and the key bar, across the full width.
CellRect TermWindow::viewArea() const {
    return {0, 1, screen_.columns(), screen_.lines() - 2};
}

// Waits for a key that means something on a screen large enough to show the game. While the
// screen is too small, q ends the program at once, whatever waits for an answer.
Key TermWindow::nextKey(const Scene& scene) {
    // Redraws before each read, so a resize shows at once and is then dropped with nothing keys.
    // While the screen is too small every key is swallowed except q, which throws EndOfRun with
    // status 0 through whatever dialog or loop is waiting.
    for (;;) {
        draw(scene);
        const Key key = screen_.readKey();
        if (key.kind == KeyKind::resize || key.kind == KeyKind::nothing) {
            continue;
        }
        if (screenTooSmall(screen_.columns(), screen_.lines())) {
            if (isQuit(key)) {
                throw EndOfRun{0};
            }
            continue;
        }
        return key;
    }
}

// Order matters: the top form first, the results chart over it, then the scene's overlay, then the
// bars last so nothing covers them. present() shows it all in one refresh.
void TermWindow::draw(const Scene& scene) {
    screen_.clear();
    if (screenTooSmall(screen_.columns(), screen_.lines())) {
        drawTooSmall();
    } else {
        const Form top = topForm();
        drawForm(screen_, top, session_->look(top), states_[top]);
        if (top == Form::Form5 && resultsChart_) {
            const FormPlace place = placeForm(top, screen_.columns(), screen_.lines());
            drawResultsChart(screen_, resultsChartCells(place), *resultsChart_);
        }
        if (scene.overlay) {
            scene.overlay();
        }
        drawBars(scene);
    }
    screen_.present();
}

void TermWindow::drawTooSmall() {
    // TRANSLATORS: the size the game needs (%1$s columns, %2$s lines) and the terminal's own.
    const std::string message =
        fill(tr("Окно терминала мало для игры: нужно не меньше %1$s × %2$s, сейчас %3$s × %4$s. "
                "Увеличьте окно; q: выход."),
             {std::to_string(smallestColumns), std::to_string(smallestLines),
              std::to_string(screen_.columns()), std::to_string(screen_.lines())});
    // Each wrapped line is centred; the max with 0 starts a line that is too wide at column 0, and
    // put clips what is left.
    const auto lines = wrapToColumns(characters(message), screen_.columns());
    const int top = std::max(0, (screen_.lines() - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int column = std::max(0, (screen_.columns() - columnsOf(lines[i])) / 2);
        screen_.put(column, top + static_cast<int>(i), lines[i], A_BOLD);
    }
}

void TermWindow::drawBars(const Scene& scene) {
    const int columns = screen_.columns();
    // An empty scene title falls back to the caption of the form on top.
    const std::u32string title =
        scene.title.empty() ? characters(formLayout(topForm()).caption) : scene.title;
    screen_.fill({0, 0, columns, 1}, A_REVERSE);
    screen_.put(std::max(0, (columns - columnsOf(title)) / 2), 0, title, A_REVERSE | A_BOLD);
    const int bottom = screen_.lines() - 1;
    screen_.fill({0, bottom, columns, 1}, A_REVERSE);
    // The keys start at column 1 and may take columns - 2, leaving one blank column at each end of
    // the bar.
    screen_.put(1, bottom, scene.keys, A_REVERSE, columns - 2);
}

// Runs the trading form until q, or until quitting_ is set by q inside a modal form or view,
// ending this loop once that returns. F-keys open views; other keys go to the form's buttons.
void TermWindow::playUntilQuit() {
    const Scene scene{.keys = spoken(tradingKeys)};
    session_->showKeptScreen();
    while (!quitting_) {
        const Key key = nextKey(scene);
        if (isQuit(key)) {
            return;
        }
        if (isFunction(key, KEY_F(2))) {
            showHistory();
        } else if (isFunction(key, KEY_F(3))) {
            session_->showHallOfFame();
        } else if (isFunction(key, KEY_F(4))) {
            session_->press(GestureKind::advice);
        } else if (isFunction(key, KEY_F(6))) {
            startMarketOfTheDay();
        } else if (isFunction(key, KEY_F(5))) {
            showKeptResultCode();
        } else if (const auto gesture = buttonPressedBy(Form::Form4, key)) {
            session_->press(*gesture);
        }
    }
}

// A button's key, Enter or Space on the focused button, or a click on a button presses it; Tab
// and the arrows move the focus.
std::optional<GestureKind> TermWindow::buttonPressedBy(Form form, const Key& key) {
    const auto buttons = tabOrder(formLayout(form));
    FormState& state = states_[form];
    const auto count = buttons.size();
    if (const int step = focusStep(key); step != 0) {
        state.focus = (state.focus + (step > 0 ? 1 : count - 1)) % count;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // A button without a gesture is never pressed, even when it is focused or clicked.
        const GestureSpec* gesture = buttonGesture(form, buttons[i]->name);
        const bool focused = i == state.focus && (isEnter(key) || isCharacter(key, U' '));
        const bool clicked =
            key.kind == KeyKind::click &&
            buttonCells(placeForm(form, screen_.columns(), screen_.lines()), form, *buttons[i])
                .contains(key.column, key.line);
        if (gesture != nullptr && (focused || clicked || typesKeyOf(key, *gesture))) {
            state.focus = i;
            return gesture->kind;
        }
    }
    return std::nullopt;
}

// Pushes the form with fresh state. The Closing guard cuts modal_ back to its size on entry
// however the loop ends, exceptions included, so this entry and any opened above it go. The loop
// runs until unload marks the entry.
void TermWindow::showModal(Form form, EndgameEvents& events) {
    const std::size_t shown = modal_.size();
    modal_.push_back({form});
    states_[form] = {};
    struct Closing {
        std::vector<ShownForm>& modal;
        std::size_t shown;
        ~Closing() { modal.resize(shown); }
    } closing{modal_, shown};
    const Scene scene{.keys = spoken(form == Form::Form6 ? analysisKeys : resultsKeys)};
    // Indexed by position, not held by reference, because nested showModal calls push onto modal_
    // and may move its elements.
    while (!modal_[shown].unloaded) {
        // Quitting closes the form as its window's close button does; the click then goes on.
        if (quitting_) {
            unload(form);
            break;
        }
        const Key key = nextKey(scene);
        if (isQuit(key)) {
            // q only marks quitting; the next pass unloads the form, and playUntilQuit stops once
            // control gets back to it.
            quitting_ = true;
        } else if (form == Form::Form6) {
            playOnAnalysis(key, events);
        } else {
            playOnResults(key, events);
        }
    }
}

// Every stacked entry of the form is marked, not only the top one, and its state is forgotten; the
// entries stay in modal_ until their showModal returns. Unloading the results form also drops its
// chart.
void TermWindow::unload(Form form) {
    for (auto& shown : modal_) {
        if (shown.form == form) {
            shown.unloaded = true;
        }
    }
    states_.erase(form);
    if (form == Form::Form5) {
        resultsChart_.reset();
    }
}

void TermWindow::playOnResults(const Key& key, EndgameEvents& events) {
    if (const auto gesture = buttonPressedBy(Form::Form5, key)) {
        deliverEndgameGesture(*gesture, events);
    }
}

// Clicks count only inside the printed view. A wheel step scrolls wheelLines lines in its
// direction. Other keys go first to the endgame gestures for that key, then scroll the printed
// lines when analysisScroll maps them.
void TermWindow::playOnAnalysis(const Key& key, EndgameEvents& events) {
    const FormPlace place = placeForm(Form::Form6, screen_.columns(), screen_.lines());
    if (key.kind == KeyKind::click) {
        if (place.view.contains(key.column, key.line)) {
            clickOnAnalysis(key, events);
        }
        return;
    }
    if (key.kind == KeyKind::wheel) {
        for (int i = 0; i < wheelLines; ++i) {
            scrollPrinted(states_[Form::Form6], {ScrollAxis::down, ScrollStep::line, key.code},
                          place, session_->look(Form::Form6));
        }
        return;
    }
    const auto formKey = formKeyOf(key);
    if (!formKey) {
        return;
    }
    for (const GestureKind gesture : endgameKeyGestures(Form::Form6, *formKey)) {
        deliverEndgameGesture(gesture, events);
    }
    if (const auto scroll = analysisScroll(*formKey)) {
        scrollPrinted(states_[Form::Form6], *scroll, place, session_->look(Form::Form6));
    }
}

// A second click on the same place soon after the first is the double click; the first has
// been delivered as a click.
void TermWindow::clickOnAnalysis(const Key& key, EndgameEvents& events) {
    const auto now = std::chrono::steady_clock::now();
    const std::pair cell{key.column, key.line};
    // Checking the cell too means two quick clicks on different cells are two single clicks;
    // resetting lastClick_ makes a third quick click start a new pair.
    if (lastClick_ && now - *lastClick_ < doubleClickTime && cell == lastClickCell_) {
        lastClick_.reset();
        deliverEndgameGesture(GestureKind::doubleClick, events);
        return;
    }
    lastClick_ = now;
    lastClickCell_ = cell;
    deliverEndgameGesture(GestureKind::click, events);
}

// The layout is worked out again on every draw and click from the current screen size, so the
// dialog stays placed after a resize. OK is button 0, and Enter, Escape, Space or a click on it
// closes the box.
void TermWindow::messageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    const DialogContent content{.caption = characters(caption),
                                .text = characters(text),
                                .information = icon == MessageIcon::information,
                                .field = false,
                                .buttons = {U"OK"}};
    const auto layout = [&] { return layOutDialog(content, screen_.columns(), screen_.lines()); };
    const Scene scene{.overlay = [&] { drawDialog(screen_, content, layout(), nullptr); },
                      .keys = spoken(messageKeys)};
    for (;;) {
        const Key key = nextKey(scene);
        if (isEnter(key) || isEscape(key) || isCharacter(key, U' ') ||
            (key.kind == KeyKind::click && dialogButtonAt(layout(), key.column, key.line) == 0)) {
            return;
        }
    }
}

std::optional<std::string> TermWindow::inputBoxOrCancel(std::string_view body,
                                                        std::string_view caption) {
    return askLine(body, caption, {});
}

std::optional<std::string> TermWindow::askPlayerName(std::string_view question,
                                                     std::string_view offered) {
    return askLine(question, tr(applicationTitle), offered);
}

// Button 0 is OK and 1 is Cancel; clicked stays -1 for anything but a click. Enter or OK returns
// the edited text as UTF-8, even when empty; Escape or Cancel gives nullopt.
std::optional<std::string> TermWindow::askLine(std::string_view text, std::string_view caption,
                                               std::string_view offered) {
    const DialogContent content{.caption = characters(caption),
                                .text = characters(text),
                                .information = false,
                                .field = true,
                                .buttons = {U"OK", characters(tr("Отмена"))}};
    LineEditor editor(characters(offered));
    const auto layout = [&] { return layOutDialog(content, screen_.columns(), screen_.lines()); };
    const Scene scene{.overlay = [&] { drawDialog(screen_, content, layout(), &editor); },
                      .keys = spoken(inputKeys)};
    for (;;) {
        const Key key = nextKey(scene);
        const int clicked =
            key.kind == KeyKind::click ? dialogButtonAt(layout(), key.column, key.line) : -1;
        if (isEnter(key) || clicked == 0) {
            return utf8(editor.text());
        }
        if (isEscape(key) || clicked == 1) {
            return std::nullopt;
        }
        // 0x7F and 0x08 are taken as Backspace besides KEY_BACKSPACE; other characters below
        // space, Tab among them, are not typed.
        if (isFunction(key, KEY_BACKSPACE) || isCharacter(key, 0x7F) || isCharacter(key, 0x08)) {
            editor.backspace();
        } else if (isFunction(key, KEY_DC)) {
            editor.erase();
        } else if (isFunction(key, KEY_LEFT)) {
            editor.left();
        } else if (isFunction(key, KEY_RIGHT)) {
            editor.right();
        } else if (isFunction(key, KEY_HOME)) {
            editor.home();
        } else if (isFunction(key, KEY_END)) {
            editor.end();
        } else if (key.kind == KeyKind::character && key.character >= U' ') {
            editor.type(key.character);
        }
    }
}

// "Рынок дня": a new game on the market of today, as the player's clock tells the date.
void TermWindow::startMarketOfTheDay() {
    // localToday gives nothing for a date that has no market, and the player is then told to check
    // the clock.
    if (const auto today = localToday()) {
        session_->startMarketOfTheDay(*today);
        return;
    }
    messageBox(tr("Рынка дня на сегодня нет: он бывает с 2000-01-01 по 2179-06-06. Проверьте дату "
                  "на часах."),
               tr(applicationTitle), MessageIcon::none);
}

// The code of the market of the day just over, before the results form shows. Blanks and line
// breaks in a code do not count, so the code copied from the dialog's lines holds as it is.
void TermWindow::showResultCode(std::string_view code, MarketDate date) {
    // The message, a blank line, then the code, so the code stands on lines of its own in the
    // dialog.
    messageBox(fill(tr("Код результата рынка дня %1$s. Друг проверит его в игре: «Проверить "
                       "код»."),
                    {date.text()}) +
                   "\n\n" + std::string(code),
               tr("Код результата"), MessageIcon::information);
}

// With no kept code, the player is told to finish a market of the day first.
void TermWindow::showKeptResultCode() {
    const std::optional<std::string> code = session_->keptResultCode();
    if (!code) {
        messageBox(tr("Кода результата ещё нет: сыграйте рынок дня до конца."),
                   tr(applicationTitle), MessageIcon::information);
        return;
    }
    messageBox(std::string(tr("Код результата последнего рынка дня. Друг проверит его в игре.")) +
                   "\n\n" + *code,
               tr("Код результата"), MessageIcon::information);
}

// A view beside the game closes with Escape, Enter, Space, its own key or a click; q closes it
// and ends the program.
bool TermWindow::endsView(const Key& key) {
    // q sets quitting_ as well as closing the view, so playUntilQuit stops once the view returns.
    // F2 and F3 close the views they open.
    if (isQuit(key)) {
        quitting_ = true;
        return true;
    }
    return isEscape(key) || isEnter(key) || isCharacter(key, U' ') || isFunction(key, KEY_F(2)) ||
           isFunction(key, KEY_F(3)) || key.kind == KeyKind::click;
}

void TermWindow::showHistory() {
    const SavedHistory history = session_->savedHistory();
    const Scene scene{.overlay = [&] { drawHistoryChart(screen_, viewArea(), history); },
                      .title = characters(historyCaption()),
                      .keys = spoken(historyKeys)};
    // The body is empty: nextKey redraws the history on each pass and endsView decides when to
    // leave.
    while (!endsView(nextKey(scene))) {
    }
}

void TermWindow::showHallOfFame(const HallOfFame& table, std::string_view enteredKey) {
    // Opens on the level of the entry just made, and never below level 1.
    int level = std::max(1, levelOfEntry(table, enteredKey));
    const Scene scene{
        .overlay = [&] { drawHallOfFame(screen_, viewArea(), table, level, enteredKey); },
        .title = characters(hallOfFameCaption()),
        .keys = spoken(fameKeys)};
    for (;;) {
        const Key key = nextKey(scene);
        if (key.kind == KeyKind::click && key.line == viewArea().line) {
            // A click on the tab line chooses a tab; a click there that hits no tab keeps the
            // level.
            level = hallOfFameTabAt(viewArea(), key.column).value_or(level);
        } else if (const int step = focusStep(key); step != 0 && !isCharacter(key, U'\t')) {
            level = (level + 2 + step) % 3 + 1;
        } else if (key.kind == KeyKind::character && key.character >= U'1' &&
                   key.character <= U'3') {
            level = static_cast<int>(key.character - U'0');
        } else if (endsView(key)) {
            return;
        }
    }
}

}  // namespace vekselgrad::term
