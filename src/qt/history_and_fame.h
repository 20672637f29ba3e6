// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <string>

#include "endgame/hall_of_fame_file.h"
#include "qt/hall_of_fame_window.h"
#include "qt/history_window.h"
#include "qt/qt_window.h"

// What the desktop program shows beside the designed game: the history window (F2) and the hall
// of fame (F3), both also on Form4's right-click menu; the chart on the results form once the
// achievements button has drawn up the figures; and the entry of a finished game in the hall of
// fame, with the player's name, shown when the analysis has closed.
namespace vekselgrad::desktop {

class HistoryAndFame : public QObject {
    Q_OBJECT

  public:
    HistoryAndFame(std::filesystem::path stateFolder, QtWindow& window);

    void showHistory();
    void showHallOfFame();
    // After each click of Form4: the history window follows the saved game, and a result that
    // has just entered the hall of fame is shown in it.
    void clickFinished();

    HistoryWindow* historyWindow() const { return history_; }
    HallOfFameWindow* hallOfFameWindow() const { return hallOfFame_; }

  private:
    void resultsDrawnUp();
    void drawChartOnResults();
    void enterFinishedGame();
    bool askName(HallOfFameEntry& entry, const std::string& lastName);
    void showTable(const LoadedHallOfFame& loaded, const std::string& highlightKey);

    std::filesystem::path stateFolder_;
    QtWindow& window_;
    QPointer<HistoryWindow> history_;
    QPointer<HallOfFameWindow> hallOfFame_;
    std::string enteredKey_;  // the game that entered the hall of fame in this click
};

}  // namespace vekselgrad::desktop
