// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QObject>
#include <filesystem>
#include <optional>

#include "qt/qt_window.h"
#include "session/game_session.h"

namespace vekselgrad::desktop {

// The game as the desktop program plays it: the trading form whose five buttons play their
// clicks in the game session of one state folder, through the Qt front end and a random source.
class DesktopGame : public QObject {
    Q_OBJECT

  public:
    // With a recording folder, the game is recorded there as it is played (FolderRecording); a
    // folder that cannot take the recording throws RecordingFailed.
    DesktopGame(std::filesystem::path stateFolder, RandomSource& random, char decimalSeparator,
                const std::optional<std::filesystem::path>& recordingFolder = std::nullopt);

    QtWindow& window() { return window_; }
    GameSession& session() { return session_; }
    // Shows Form4 in the middle of the screen, as the game in the folder was last stored when its
    // screen was kept with it, otherwise with empty boxes.
    void show();

  Q_SIGNALS:
    // A button of Form4 has done its work (or reported why it could not).
    void clickFinished();

  private:
    void play(GestureKind gesture);
    // "Рынок дня": a new game on today's market.
    void playMarketOfTheDay();

    QtWindow window_;
    GameSession session_;
};

// The decimal separator of the user's regional settings, for the numbers in the boxes.
char userDecimalSeparator();

}  // namespace vekselgrad::desktop
