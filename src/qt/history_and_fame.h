// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "endgame/hall_of_fame.h"
#include "qt/form_widget.h"
#include "qt/hall_of_fame_window.h"
#include "qt/history_window.h"
#include "session/saved_history.h"

// The windows the desktop program shows beside the designed game: the history window (F2) and
// the hall of fame (F3), both also on Form4's right-click menu. What they show comes from the
// game session.
namespace vekselgrad::desktop {

class HistoryAndFame : public QObject {
    Q_OBJECT

  public:
    explicit HistoryAndFame(FormWidget& tradingForm);

    // Where the history and the hall of fame come from.
    void setSources(std::function<SavedHistory()> history, std::function<void()> requestHallOfFame);

    void showHistory();
    // The menu's entries and the windows' titles in the language spoken now.
    void showWords();
    // The history window, while it is open, follows the saved game.
    void refreshHistory();
    // Shows the table; the page of `highlightKey`'s level comes to the front with its row marked.
    void showTable(const HallOfFame& table, const std::string& highlightKey);
    void requestHallOfFame() { requestHallOfFame_(); }

    HistoryWindow* historyWindow() const { return history_; }
    HallOfFameWindow* hallOfFameWindow() const { return hallOfFame_; }

  private:
    FormWidget& tradingForm_;
    std::function<SavedHistory()> historySource_;
    std::function<void()> requestHallOfFame_;
    QAction* historyAction_ = nullptr;
    QAction* hallOfFameAction_ = nullptr;
    QPointer<HistoryWindow> history_;
    QPointer<HallOfFameWindow> hallOfFame_;
};

}  // namespace vekselgrad::desktop
