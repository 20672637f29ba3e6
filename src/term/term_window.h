// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "session/front_end.h"
#include "session/game_session.h"
#include "term/form_view.h"
#include "term/screen.h"

// The front end of the terminal: the form on top drawn as the session says it shows, dialogs
// over it, and the player's keys and clicks turned into the session's calls. The game waits
// inside a click for a dialog's answer or for the end-of-game forms to close, so each of them
// runs its own loop of keys, as a modal window runs its own loop of events.
namespace vekselgrad::term {

class TermWindow : public FrontEnd {
  public:
    explicit TermWindow(Screen& screen) : screen_(screen) {}

    // The session whose forms this window shows.
    void attach(GameSession& session) { session_ = &session; }

    // The trading form, until the player quits with q.
    void playUntilQuit();

    // The forms draw what the session follows of them, at the next key.
    void setBox(Form, std::string_view, std::string_view) override {}
    void print(Form, std::string_view) override {}
    void clearPrinted(Form) override {}
    void showLook(Form, const FormLook&) override {}
    void savedGameChanged() override {}

    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override;
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override;
    std::optional<std::string> askPlayerName(std::string_view question,
                                             std::string_view offered) override;
    void showResultsChart(const SavedHistory& history) override { resultsChart_ = history; }
    void showHallOfFame(const HallOfFame& table, std::string_view enteredKey) override;
    void showResultCode(std::string_view code, MarketDate date) override;

  private:
    // What shows over the form on top: a dialog or a view, its title and the keys it takes.
    struct Scene {
        std::function<void()> overlay{};
        std::u32string title{};
        std::u32string keys{};
    };
    struct ShownForm {
        Form form;
        bool unloaded = false;
    };

    Form topForm() const;
    Key nextKey(const Scene& scene);
    void draw(const Scene& scene);
    void drawTooSmall();
    void drawBars(const Scene& scene);
    CellRect viewArea() const;

    std::optional<GestureKind> buttonPressedBy(Form form, const Key& key);
    void playOnResults(const Key& key, EndgameEvents& events);
    void playOnAnalysis(const Key& key, EndgameEvents& events);
    void clickOnAnalysis(const Key& key, EndgameEvents& events);
    std::optional<std::string> askLine(std::string_view text, std::string_view caption,
                                       std::string_view offered);
    void showHistory();
    void startMarketOfTheDay();
    void showKeptResultCode();
    bool endsView(const Key& key);

    Screen& screen_;
    GameSession* session_ = nullptr;
    std::vector<ShownForm> modal_;
    std::map<Form, FormState> states_;
    std::optional<SavedHistory> resultsChart_;
    bool quitting_ = false;
    // The last click on the analysis form, for a double click.
    std::optional<std::chrono::steady_clock::time_point> lastClick_;
    std::pair<int, int> lastClickCell_;
};

}  // namespace vekselgrad::term
