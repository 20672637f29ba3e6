// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/web_window.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "replay/transcript.h"
#include "session/endgame_keys.h"
#include "web/chart_json.h"
#include "web/file_names.h"
#include "web/hall_of_fame_json.h"
#include "web/page_question.h"

namespace vekselgrad::web {
namespace {

// The page's side of the front end lives in Module.page (site/game_page.js); forms travel as
// their numbers 4, 5 and 6, gestures as their words.

// clang-format off
EM_JS(void, pageSetBox, (int form, const char* box, const char* text), {
    Module.page.setBox(form, UTF8ToString(box), UTF8ToString(text));
});
EM_JS(void, pagePrint, (int form, const char* line), {
    Module.page.print(form, UTF8ToString(line));
});
EM_JS(void, pageClearPrinted, (int form), {
    Module.page.clearPrinted(form);
});
// The look travels as JSON text and is parsed on the page.
EM_JS(void, pageShowLook, (int form, const char* look), {
    Module.page.showLook(form, JSON.parse(UTF8ToString(look)));
});
// An async import: the module's call is suspended until the page's promise resolves, so the game
// sees the box closed before it goes on.
EM_ASYNC_JS(void, pageMessageBox, (const char* text, const char* caption, int information), {
    await Module.page.messageBox(UTF8ToString(text), UTF8ToString(caption), information !== 0);
});
EM_JS(void, pageShowModal, (int form), {
    Module.page.showModal(form);
});
// Suspends until the page hands over the player's next word, then returns a _malloc copy that the
// caller must free.
EM_ASYNC_JS(char*, pageNextEndgameGesture, (int form), {
    const word = await Module.page.nextEndgameGesture(form);
    const size = lengthBytesUTF8(word) + 1;
    const copy = _malloc(size);
    stringToUTF8(word, copy, size);
    return copy;
});
EM_JS(void, pageUnload, (int form), {
    Module.page.unload(form);
});
EM_JS(void, pageShowResultsChart, (const char* chart), {
    Module.page.showResultsChart(JSON.parse(UTF8ToString(chart)));
});
EM_JS(void, pageShowResultCode, (const char* code, const char* date), {
    Module.page.showResultCode(UTF8ToString(code), UTF8ToString(date));
});
EM_JS(void, pageAnnounce, (const char* sentence), {
    Module.page.announce(UTF8ToString(sentence));
});
EM_JS(void, pageFocusButton, (const char* control), {
    Module.page.focusButton(UTF8ToString(control));
});
// Waits until the page has finished showing the table.
EM_ASYNC_JS(void, pageShowHallOfFame, (const char* table, const char* enteredKey), {
    await Module.page.showHallOfFame(JSON.parse(UTF8ToString(table)), UTF8ToString(enteredKey));
});
// clang-format on

int formNumber(Form form) {
    // Form4 and any value outside the cases give 4.
    switch (form) {
        case Form::Form5:
            return 5;
        case Form::Form6:
            return 6;
        case Form::Form4:
            break;
    }
    return 4;
}

// Turns a look into JSON. For example, one box "Text1" holding "5" and no printed lines give
// {"boxes": {"Text1": "5"}, "printed": []}. Boxes and lines keep the order of `look`.
std::string lookJson(const FormLook& look) {
    std::string boxes;
    for (const auto& [box, text] : look.boxes) {
        boxes += (boxes.empty() ? "" : ", ") + jsonString(box) + ": " + jsonString(text);
    }
    std::string printed;
    for (const auto& line : look.printed) {
        printed += (printed.empty() ? "" : ", ") + jsonString(line);
    }
    return "{\"boxes\": {" + boxes + "}, \"printed\": [" + printed + "]}";
}

// Owns the page's copy only until its text is copied into the returned string, then frees it.
std::string nextEndgameGesture(Form form) {
    const std::unique_ptr<char, decltype(&std::free)> word(pageNextEndgameGesture(formNumber(form)),
                                                           &std::free);
    return word.get();
}

}  // namespace

void WebWindow::setBox(Form form, std::string_view box, std::string_view text) {
    // The views are copied into strings because a string_view need not end with a terminator, and
    // the imports read C strings.
    pageSetBox(formNumber(form), std::string(box).c_str(), std::string(text).c_str());
}

void WebWindow::print(Form form, std::string_view line) {
    pagePrint(formNumber(form), std::string(line).c_str());
}

void WebWindow::clearPrinted(Form form) {
    pageClearPrinted(formNumber(form));
}

void WebWindow::messageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    // The game folder is cut out of the text so that messages name the files alone. Every icon
    // other than information is sent as 0.
    pageMessageBox(withoutFolder(text, gameFolder_).c_str(), std::string(caption).c_str(),
                   icon == MessageIcon::information ? 1 : 0);
}

std::optional<std::string> WebWindow::inputBoxOrCancel(std::string_view body,
                                                       std::string_view caption) {
    return askPage("inputBox", body, caption);
}

// The page hands the player's gestures on the form as their words.
void WebWindow::showModal(Form form, EndgameEvents& events) {
    // The form is marked as shown before the page shows it. The loop then ends only when unload
    // erases the form, so unload has to happen while a delivered gesture is handled.
    shownForms_.insert(form);
    pageShowModal(formNumber(form));
    while (shownForms_.contains(form)) {
        // Each pass suspends until the page's next word. Unknown words, and gestures of another
        // form, are dropped without ending the loop.
        const GestureSpec* gesture = gestureOfWord(nextEndgameGesture(form));
        if (gesture != nullptr && isOnForm(*gesture, form)) {
            deliverEndgameGesture(gesture->kind, events);
        }
    }
}

void WebWindow::unload(Form form) {
    // Erasing first makes the loop in showModal stop once the gesture that called unload returns.
    shownForms_.erase(form);
    pageUnload(formNumber(form));
}

void WebWindow::showLook(Form form, const FormLook& look) {
    pageShowLook(formNumber(form), lookJson(look).c_str());
}

std::optional<std::string> WebWindow::askPlayerName(std::string_view question,
                                                    std::string_view offered) {
    return askPage("askName", question, offered);
}

void WebWindow::showResultsChart(const SavedHistory& history) {
    pageShowResultsChart(savedHistoryJson(history).c_str());
}

void WebWindow::showResultCode(std::string_view code, MarketDate date) {
    // The market date goes to the page as its text.
    pageShowResultCode(std::string(code).c_str(), date.text().c_str());
}

void WebWindow::showHallOfFame(const HallOfFame& table, std::string_view enteredKey) {
    // The key travels twice: inside the table JSON built from it, and on its own as the entry to
    // mark.
    pageShowHallOfFame(hallOfFameJson(table, enteredKey).c_str(), std::string(enteredKey).c_str());
}

void WebWindow::announce(std::string_view sentence) {
    pageAnnounce(std::string(sentence).c_str());
}

void WebWindow::focusButton(GestureKind button) {
    // The page finds the button by its control name from the gesture table.
    pageFocusButton(std::string(gestureSpec(button).control).c_str());
}

}  // namespace vekselgrad::web
