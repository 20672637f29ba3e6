// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// vekselgrad-screenshots [--lang en] FOLDER: plays one game in the desktop program and writes
// pictures of its three forms to FOLDER: form4.png (the trading form with news),
// form4-zoom-200.png (the same zoomed to twice its size), form4-focus.png (the same with the
// keyboard focus on "Продажа"), form5.png (the results with their figures and the chart),
// form6.png (the analysis) and form6-scrolled.png (the analysis scrolled to its end); of the
// dialogs with their title bars: level.png, bank.png and debt-limit.png; and of the windows beside
// the game: history.png (the history window late in the game) and halloffame.png (the hall of
// fame that the game has entered, beside a few earlier results). `make screenshots` runs it under
// Xvfb with a window manager, which draws the title bars. With --lang en the game is played in
// English and each picture's name starts with "en-"; rules.png is the F1 window.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/game_random.h"
#include "modal_player.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"
#include "qt/history_and_fame.h"
#include "qt/language.h"
#include "state/state_files.h"
#include "text/words.h"

namespace {

using vekselgrad::Form;
using vekselgrad::desktop::DesktopGame;
using vekselgrad::desktop::FormWidget;
using vekselgrad::desktop::HistoryAndFame;
using vekselgrad::desktop::testing::ModalPlayer;

// A game whose first clicks bring news.
constexpr std::int64_t seed = 1906;
constexpr int clickLimit = 200;
constexpr int partsInHistoryPicture = 11;

// Earlier results at level 1, and the name the player used last, which the name box offers.
constexpr const char* earlierResults =
    "vekselgrad hall of fame 1\n"
    "last name\tПётр Смирнов\n"
    "1\t112\t9480\t24480\t03.12.2026\t5f0c2a9e11d04b7a\tАнна К.\n"
    "1\t64\t5210\t20210\t07.12.2026\t0c44e1d2a3b5f601\tПётр Смирнов\n"
    "1\t-3\t-640\t14360\t09.12.2026\ta1b2c3d4e5f60718\tБорис\n";

// The prefix of the pictures' names: "" for the Russian game, "en-" for the English one.
QString picturePrefix;

bool save(QWidget& form, const QDir& folder, const QString& name) {
    const QString file = picturePrefix + name;
    QApplication::processEvents();
    if (!form.grab().save(folder.filePath(file))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(file)));
        return false;
    }
    std::printf("%s\n", qPrintable(folder.filePath(file)));
    return true;
}

// The open dialog as the screen shows it, with the title bar that the window manager draws.
bool saveDialog(const QDir& folder, const QString& name) {
    const QString file = picturePrefix + name;
    QTest::qWait(300);
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) {
        std::fprintf(stderr, "no dialog open for %s\n", qPrintable(file));
        return false;
    }
    const QRect frame = dialog->frameGeometry().adjusted(-4, -4, 4, 4);
    const QPixmap picture =
        dialog->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!picture.save(folder.filePath(file))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(file)));
        return false;
    }
    std::printf("%s\n", qPrintable(folder.filePath(file)));
    return true;
}

// A player with profit to put into the bank: the bank question with its free amount.
bool saveBankQuestion(DesktopGame& game, ModalPlayer& player, const std::filesystem::path& state,
                      const QDir& pictures) {
    vekselgrad::GameState s;
    vekselgrad::loadState(state, s);
    s.cash = 16234.5;
    vekselgrad::saveState(state, s);
    bool written = false;
    player.whileOpen = [&] { written = saveDialog(pictures, QStringLiteral("bank.png")); };
    player.answer("0");
    QTest::mouseClick(game.window().tradingForm().button(QStringLiteral("Command4")),
                      Qt::LeftButton);
    return written;
}

// The debt-limit message, with its empty caption.
bool saveDebtLimitMessage(DesktopGame& game, ModalPlayer& player, const QDir& pictures) {
    bool written = false;
    player.whileOpen = [&] { written = saveDialog(pictures, QStringLiteral("debt-limit.png")); };
    game.window().messageBox(vekselgrad::tr("Лимит задолженности превышен"), "",
                             vekselgrad::MessageIcon::information);
    return written;
}

// The trading form with the keyboard focus moved by Tab from "Скупка" to "Продажа".
bool saveKeyboardFocus(DesktopGame& game, const QDir& pictures) {
    FormWidget& form = game.window().tradingForm();
    QApplication::setActiveWindow(&form);
    static_cast<void>(QTest::qWaitForWindowActive(&form));
    form.button(QStringLiteral("Command2"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.button(QStringLiteral("Command2")), Qt::Key_Tab);
    const bool written = save(form, pictures, QStringLiteral("form4-focus.png"));
    form.button(QStringLiteral("Command1"))->clearFocus();
    return written;
}

// The trading form zoomed to twice its size (Ctrl and plus four times), then back.
bool saveZoomed(DesktopGame& game, const QDir& pictures) {
    game.window().setZoom(2);
    const bool written =
        save(game.window().tradingForm(), pictures, QStringLiteral("form4-zoom-200.png"));
    game.window().setZoom(1);
    return written;
}

QString shown(DesktopGame& game, const char* box) {
    return game.window().tradingForm().box(QString::fromLatin1(box))->text();
}

bool hasNews(DesktopGame& game) {
    return !shown(game, "FG(0)").trimmed().isEmpty() && !shown(game, "FG(2)").trimmed().isEmpty();
}

// One trading click of a simple player: sells 20 shares of a firm it holds enough of, buys 25
// (the fewest the market offers at level 1) of any other.
void trade(DesktopGame& game, ModalPlayer& player) {
    FormWidget& form = game.window().tradingForm();
    if (shown(game, "saf(0)").toInt() >= 20) {
        player.answer("20");
        QTest::mouseClick(form.button(QStringLiteral("Command1")), Qt::LeftButton);
    } else {
        player.answer("25");
        QTest::mouseClick(form.button(QStringLiteral("Command2")), Qt::LeftButton);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool english =
        argc == 4 && std::string_view(argv[1]) == "--lang" && std::string_view(argv[2]) == "en";
    if (argc != 2 && !english) {
        std::fprintf(stderr, "usage: vekselgrad-screenshots [--lang en] FOLDER\n");
        return 2;
    }
    vekselgrad::desktop::setUpApplication(application);
    if (english) {
        vekselgrad::desktop::speakOnDesktop(QStringLiteral("en"), false);
        picturePrefix = QStringLiteral("en-");
    }
    const QDir pictures(QString::fromLocal8Bit(argv[argc - 1]));
    QTemporaryDir stateFolder;
    const std::filesystem::path folder(stateFolder.path().toStdString());
    std::ofstream(folder / "HallOfFame.txt", std::ios::binary) << earlierResults;
    vekselgrad::GameRandom random(seed);
    DesktopGame game(folder, random, ',');
    HistoryAndFame& extras = game.window().extras();
    ModalPlayer player;
    bool written = true;
    player.onResults = [&](FormWidget& results) {
        player.answer("");  // keeps the name the box offers
        QTest::mouseClick(results.button(QStringLiteral("Command2")), Qt::LeftButton);
        written = save(results, pictures, QStringLiteral("form5.png")) && written;
        QTest::mouseClick(results.button(QStringLiteral("Command1")), Qt::LeftButton);
    };
    bool analysed = false;
    player.onAnalysis = [&](FormWidget& analysis) {
        analysed = true;
        const QPoint surface(analysis.width() / 2, analysis.height() - 20);
        QTest::mouseClick(&analysis, Qt::LeftButton, {}, surface);
        written = save(analysis, pictures, QStringLiteral("form6.png")) && written;
        QTest::keyClick(&analysis, Qt::Key_End);
        written = save(analysis, pictures, QStringLiteral("form6-scrolled.png")) && written;
        QTest::keyClick(&analysis, Qt::Key_Escape);
    };

    game.show();
    QTest::qWait(300);
    player.whileOpen = [&] {
        written = saveDialog(pictures, QStringLiteral("level.png")) && written;
    };
    player.answer("1");
    QTest::mouseClick(game.window().tradingForm().button(QStringLiteral("Command5")),
                      Qt::LeftButton);
    int clicks = 0;
    for (; clicks < clickLimit && !hasNews(game); ++clicks) {
        trade(game, player);
    }
    written = save(game.window().tradingForm(), pictures, QStringLiteral("form4.png")) && written;
    written = saveZoomed(game, pictures) && written;
    written = saveKeyboardFocus(game, pictures) && written;
    game.window().words().showRules();
    written = save(*game.window().words().rulesWindow(), pictures, QStringLiteral("rules.png")) &&
              written;
    game.window().words().rulesWindow()->hide();
    written = saveDebtLimitMessage(game, player, pictures) && written;
    written = saveBankQuestion(game, player,
                               std::filesystem::path(stateFolder.path().toStdString()), pictures) &&
              written;
    extras.showHistory();
    for (; clicks < clickLimit &&
           extras.historyWindow()->chartWidget().chart().partsPlayed < partsInHistoryPicture;
         ++clicks) {
        trade(game, player);
    }
    written = save(*extras.historyWindow(), pictures, QStringLiteral("history.png")) && written;
    extras.historyWindow()->hide();
    // Until the game has ended and shown its analysis (the folder may hold older pictures).
    for (; clicks < clickLimit && !analysed; ++clicks) {
        trade(game, player);
    }
    if (!player.faults.isEmpty() || clicks == clickLimit) {
        std::fprintf(stderr, "the game did not go as planned after %d clicks: %s\n", clicks,
                     qPrintable(player.faults.join(QStringLiteral("; "))));
        return 1;
    }
    if (extras.hallOfFameWindow() == nullptr) {
        std::fprintf(stderr, "the game did not enter the hall of fame\n");
        return 1;
    }
    written =
        save(*extras.hallOfFameWindow(), pictures, QStringLiteral("halloffame.png")) && written;
    return written ? 0 : 1;
}
