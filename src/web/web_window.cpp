// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/web_window.h"

#include <emscripten.h>

#include "state/state_files.h"
#include "web/chart_json.h"
#include "web/page_question.h"
#include "web/web_hall_of_fame.h"

namespace vekselgrad::web {
namespace {

// The page's side of the window layer lives in Module.page (site/game_page.js); forms travel as
// their numbers 4, 5 and 6.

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
EM_ASYNC_JS(void, pageMessageBox, (const char* text, const char* caption, int information), {
    await Module.page.messageBox(UTF8ToString(text), UTF8ToString(caption), information !== 0);
});
EM_JS(void, pageShowModal, (int form), {
    Module.page.showModal(form);
});
EM_ASYNC_JS(int, pageNextEndgameGesture, (int form), {
    return await Module.page.nextEndgameGesture(form);
});
EM_JS(void, pageUnload, (int form), {
    Module.page.unload(form);
});
EM_JS(void, pageShowResultsChart, (const char* chart), {
    Module.page.showResultsChart(JSON.parse(UTF8ToString(chart)));
});
// clang-format on

// What the player does on a shown end-of-game form, as the page numbers it.
constexpr int continueButton = 1;      // Form5's Command1
constexpr int achievementsButton = 2;  // Form5's Command2
constexpr int surfaceClick = 3;        // a click on Form6
constexpr int surfaceDoubleClick = 4;  // the second click of a double click on Form6

int formNumber(Form form) {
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

}  // namespace

void WebWindow::setBox(Form form, std::string_view box, std::string_view text) {
    pageSetBox(formNumber(form), std::string(box).c_str(), std::string(text).c_str());
}

void WebWindow::print(Form form, std::string_view line) {
    pagePrint(formNumber(form), std::string(line).c_str());
}

void WebWindow::clearPrinted(Form form) {
    pageClearPrinted(formNumber(form));
}

void WebWindow::messageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    pageMessageBox(std::string(text).c_str(), std::string(caption).c_str(),
                   icon == MessageIcon::information ? 1 : 0);
}

std::optional<std::string> WebWindow::inputBoxOrCancel(std::string_view body,
                                                       std::string_view caption) {
    return askPage("inputBox", body, caption);
}

void WebWindow::showModal(Form form, EndgameEvents& events) {
    shownForms_.insert(form);
    pageShowModal(formNumber(form));
    while (shownForms_.contains(form)) {
        const int gesture = pageNextEndgameGesture(formNumber(form));
        reportStateFileErrors(*this, [&] { deliver(gesture, events); });
    }
}

void WebWindow::deliver(int gesture, EndgameEvents& events) {
    switch (gesture) {
        case continueButton:
            events.continueClicked();
            return;
        case achievementsButton:
            events.achievementsClicked();
            if (!gameFolder_.empty()) {
                pageShowResultsChart(historyChartJsonOf(gameFolder_).c_str());
                enterFinishedGame(gameFolder_, *this);
            }
            return;
        case surfaceClick:
            events.analysisClicked();
            return;
        case surfaceDoubleClick:
            events.analysisDoubleClicked();
            return;
        default:
            return;
    }
}

void WebWindow::unload(Form form) {
    shownForms_.erase(form);
    pageUnload(formNumber(form));
}

void reportStateFileErrors(Window& window, const std::function<void()>& gesture) {
    try {
        gesture();
    } catch (const StateFileError& error) {
        window.messageBox(error.what(), applicationTitle, MessageIcon::none);
    }
}

}  // namespace vekselgrad::web
