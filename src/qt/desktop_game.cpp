// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/desktop_game.h"

#include <QLocale>
#include <memory>
#include <utility>

namespace vekselgrad::desktop {

DesktopGame::DesktopGame(std::filesystem::path stateFolder, RandomSource& random,
                         char decimalSeparator,
                         const std::optional<std::filesystem::path>& recordingFolder)
    : session_(std::move(stateFolder), window_, random, {.decimalSeparator = decimalSeparator}) {
    // Recording is set up before the click signal is connected below, so it is in place before any
    // gesture can be played.
    if (recordingFolder) {
        session_.startRecording(std::make_unique<FolderRecording>(
            *recordingFolder, session_.folder(), random, decimalSeparator));
    }
    // The lambdas capture this, so the window's menus reach the session through the object that
    // owns both.
    window_.extras().setSources([this] { return session_.savedHistory(); },
                                [this] { session_.showHallOfFame(); });
    window_.market().setKeptCode([this] { return session_.keptResultCode(); });
    window_.advice().setSource([this] { session_.press(GestureKind::advice); });
    connect(&window_.tradingForm(), &FormWidget::gesture, this, &DesktopGame::play);
    connect(&window_.market(), &MarketMenu::marketOfTheDayChosen, this,
            &DesktopGame::playMarketOfTheDay);
}

void DesktopGame::show() {
    FormWidget& form = window_.tradingForm();
    session_.showKeptScreen();
    // Centred both before and after showing, so the form ends in the middle whether or not showing
    // changes its size.
    form.centreOnScreen();
    form.show();
    form.centreOnScreen();
}

void DesktopGame::play(GestureKind gesture) {
    // clickFinished is emitted only after press returns, once the session has handled the gesture.
    session_.press(gesture);
    Q_EMIT clickFinished();
}

// A clock outside the days a code can hold plays no market of the day.
void DesktopGame::playMarketOfTheDay() {
    // When there is no date, nothing is started and no clickFinished is sent.
    if (const auto today = localToday()) {
        session_.startMarketOfTheDay(*today);
        Q_EMIT clickFinished();
    }
}

char userDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // Any decimal point other than a comma is read as '.'.
    return point == QLatin1String(",") ? ',' : '.';
}

}  // namespace vekselgrad::desktop
