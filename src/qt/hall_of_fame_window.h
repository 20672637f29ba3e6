// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "endgame/hall_of_fame.h"
#include "qt/side_window.h"

class QLabel;
class QTabWidget;

// The hall of fame in a window of its own: a page for each level with its ten best games.
namespace vekselgrad::desktop {

class HallOfFameWindow : public SideWindow {
    Q_OBJECT

  public:
    explicit HallOfFameWindow(QWidget& game);

    // Shows the table; the page of `highlight`'s level comes to the front with its row marked.
    void setTable(const HallOfFame& table, const std::string& highlightKey = {});
    QTabWidget& pages() { return *pages_; }
    // Under the pages: where a result of the page in front stands.
    QLabel& standing() { return *standing_; }

  private:
    void showStanding(int page);

    QTabWidget* pages_;
    QLabel* standing_;
    QStringList standings_;  // one a level
};

}  // namespace vekselgrad::desktop
