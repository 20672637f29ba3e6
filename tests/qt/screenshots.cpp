// vekselgrad-screenshots FOLDER: plays one game in the desktop program and writes pictures of
// its windows to FOLDER: form4.png (the trading form with news), history.png (the history window
// late in the game), form5.png (the results with their figures and the chart), form6.png (the
// analysis) and halloffame.png (the hall of fame that the game has entered, beside a few earlier
// results). `make screenshots` runs it under Xvfb.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/game_random.h"
#include "modal_player.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"
#include "qt/history_and_fame.h"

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

bool save(QWidget& form, const QDir& folder, const QString& file) {
    QApplication::processEvents();
    if (!form.grab().save(folder.filePath(file))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(file)));
        return false;
    }
    std::printf("%s\n", qPrintable(folder.filePath(file)));
    return true;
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: vekselgrad-screenshots FOLDER\n");
        return 2;
    }
    vekselgrad::desktop::setUpApplication(application);
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir stateFolder;
    const std::filesystem::path folder(stateFolder.path().toStdString());
    std::ofstream(folder / "HallOfFame.txt", std::ios::binary) << earlierResults;
    vekselgrad::GameRandom random(seed);
    DesktopGame game(folder, random, ',');
    HistoryAndFame extras(folder, game.window());
    QObject::connect(&game, &DesktopGame::clickFinished, &extras, &HistoryAndFame::clickFinished);
    ModalPlayer player;
    bool written = true;
    player.onResults = [&](FormWidget& results) {
        player.answer("");  // keeps the name the box offers
        QTest::mouseClick(results.button(QStringLiteral("Command2")), Qt::LeftButton);
        written = save(results, pictures, QStringLiteral("form5.png")) && written;
        QTest::mouseClick(results.button(QStringLiteral("Command1")), Qt::LeftButton);
    };
    player.onAnalysis = [&](FormWidget& analysis) {
        const QPoint surface(analysis.width() / 2, analysis.height() - 20);
        QTest::mouseClick(&analysis, Qt::LeftButton, {}, surface);
        written = save(analysis, pictures, QStringLiteral("form6.png")) && written;
        QTest::mouseDClick(&analysis, Qt::LeftButton, {}, surface);
    };

    game.show();
    player.answer("1");
    QTest::mouseClick(game.window().tradingForm().button(QStringLiteral("Command5")),
                      Qt::LeftButton);
    int clicks = 0;
    for (; clicks < clickLimit && !hasNews(game); ++clicks) {
        trade(game, player);
    }
    written = save(game.window().tradingForm(), pictures, QStringLiteral("form4.png")) && written;
    extras.showHistory();
    for (; clicks < clickLimit &&
           extras.historyWindow()->chartWidget().chart().partsPlayed < partsInHistoryPicture;
         ++clicks) {
        trade(game, player);
    }
    written = save(*extras.historyWindow(), pictures, QStringLiteral("history.png")) && written;
    extras.historyWindow()->hide();
    for (; clicks < clickLimit && !pictures.exists(QStringLiteral("form6.png")); ++clicks) {
        trade(game, player);
    }
    if (extras.hallOfFameWindow() == nullptr) {
        std::fprintf(stderr, "the game did not enter the hall of fame\n");
        return 1;
    }
    written =
        save(*extras.hallOfFameWindow(), pictures, QStringLiteral("halloffame.png")) && written;
    if (!player.faults.isEmpty() || clicks == clickLimit) {
        std::fprintf(stderr, "the game did not go as planned: %s\n",
                     qPrintable(player.faults.join(QStringLiteral("; "))));
        return 1;
    }
    return written ? 0 : 1;
}
