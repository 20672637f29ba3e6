// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// A game recorded while it is played by clicking, and replayed by the scripted driver.
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <fstream>
#include <iterator>
#include <map>

#include "actions/trading_buttons.h"
#include "engine/game_random.h"
#include "fake_ports.h"
#include "modal_player.h"
#include "newgame/new_game.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"

namespace vekselgrad::desktop::testing {
namespace {

// Checks that a game played by simulated clicks, while the desktop program records it, leaves a
// recording that replays to the same state files and the same Form4 box texts. startedGame first
// prepares a level-1 game through the engine's actions. Its nine state files, listed here, are
// kept before the desktop game touches them. A recording DesktopGame is then driven by trade, with
// ModalPlayer answering each dialog, until the analysis form has been clicked. The recording's
// start copy and script are checked, replay.sh runs as a child process with the scripted driver,
// and its files and printed box lines are compared with the clicked game.
const std::array<const char*, 9> stateFiles{"Data.txt",  "Data1.txt", "Data2.txt",
                                            "Data3.txt", "Data4.txt", "Data5.txt",
                                            "Data6.txt", "Data7.txt", "Data8.txt"};

std::filesystem::path pathOf(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, so a missing
// file compares unequal to any non-empty one.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game at level 1 started and declined twice by the engine itself, before the recording.
void startedGame(const std::filesystem::path& folder) {
    testing_ports::FakeWindow window;
    // The single queued answer is the level that startNewGame asks for.
    window.answers.emplace_back("1");
    // A fixed seed makes the starting files the same on every run.
    GameRandom random(555);
    Ports ports = testing_ports::portsOf(window, random, ',');
    FolderStore store(folder);
    startNewGame(store, ports);
    // Two declines move the game past its first turns before anything is recorded.
    skipClick(store, ports);
    skipClick(store, ports);
}

QString shown(DesktopGame& game, const char* box) {
    return game.window().tradingForm().box(QString::fromLatin1(box))->text();
}

void click(DesktopGame& game, const char* button) {
    QTest::mouseClick(game.window().tradingForm().button(QString::fromLatin1(button)),
                      Qt::LeftButton);
}

// Sells 20 of a firm held in that number, buys the fewest offered of any other; every fourth
// click declines; before every fifth the player asks for the advice (F4).
void trade(DesktopGame& game, ModalPlayer& player, int clickNumber) {
    // Clicks 2, 7, 12 and so on ask for the advice; the form is made active first so that the F4
    // key event reaches it.
    if (clickNumber % 5 == 2) {
        QApplication::setActiveWindow(&game.window().tradingForm());
        QTest::keyClick(&game.window().tradingForm(), Qt::Key_F4);
    }
    // Clicks 3, 7, 11 and so on decline, so click 7 both asks for the advice and declines.
    if (clickNumber % 4 == 3) {
        click(game, "Command3");
    } else if (shown(game, "saf(0)").toInt() >= 20) {
        // The answer is queued before the click because the click opens a modal dialog that the
        // player fills in while it is open.
        player.answer("20");
        click(game, "Command1");
    } else {
        player.answer("25");
        click(game, "Command2");
    }
}

// The last text the transcript gave each box of Form4.
std::map<QString, QString> lastBoxTexts(const QByteArray& transcript) {
    // Compiled once; it captures the box name and the still-escaped text of one transcript line.
    static const QRegularExpression boxLine(
        QStringLiteral("^\\{\"form\": \"Form4\", \"box\": \"([^\"]+)\", \"text\": \"(.*)\"\\}$"));
    std::map<QString, QString> boxes;
    for (const QByteArray& line : transcript.split('\n')) {
        const auto match = boxLine.match(QString::fromUtf8(line));
        if (match.hasMatch()) {
            QString text = match.captured(2);
            // Undoes the escaping of quotes and backslashes in the captured text.
            text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            // A later line for the same box overwrites an earlier one, so the map keeps the last
            // text.
            boxes[match.captured(1)] = text;
        }
    }
    return boxes;
}

}  // namespace

class RecordingTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(qApp)); }

    void aGameRecordedByClickingReplaysToTheSameFilesAndScreens() {
        QTemporaryDir stateDir;
        QTemporaryDir recordDir;
        QTemporaryDir replayDir;
        // The starting files are read here, before the recording game opens the folder.
        startedGame(pathOf(stateDir));
        std::map<std::string, std::string> startingFiles;
        for (const char* file : stateFiles) {
            startingFiles[file] = contents(pathOf(stateDir) / file);
        }

        GameRandom random(8086);
        const auto recording = pathOf(recordDir) / "game";
        // Passing a recording path makes the desktop game write the start copy, script.txt and
        // replay.sh there.
        DesktopGame game(pathOf(stateDir), random, ',', recording);
        game.show();
        ModalPlayer player;
        bool ended = false;
        // Two Command2 clicks and then Command1 are expected to appear in the script as
        // "achievements", "achievements", "continue".
        player.onResults = [](FormWidget& results) {
            QTest::mouseClick(results.button(QStringLiteral("Command2")), Qt::LeftButton);
            QTest::mouseClick(results.button(QStringLiteral("Command2")), Qt::LeftButton);
            QTest::mouseClick(results.button(QStringLiteral("Command1")), Qt::LeftButton);
        };
        player.onAnalysis = [&ended](FormWidget& analysis) {
            const QPoint surface(analysis.width() / 2, analysis.height() / 2);
            // A click on the middle of the analysis, then a double click, which the script must
            // show as "click" and "dblclick".
            QTest::mouseClick(&analysis, Qt::LeftButton, {}, surface);
            // A double click as the mouse makes it: its first click, then the double click.
            QTest::mousePress(&analysis, Qt::LeftButton, {}, surface);
            QTest::mouseRelease(&analysis, Qt::LeftButton, {}, surface);
            QTest::mousePress(&analysis, Qt::LeftButton, {}, surface);
            QTest::mouseDClick(&analysis, Qt::LeftButton, {}, surface);
            QTest::mouseRelease(&analysis, Qt::LeftButton, {}, surface);
            ended = true;
        };
        // The first buy is cancelled once and then answered with a trailing blank, which the
        // script must keep as "type 25 ".
        player.answer(std::nullopt);  // Cancel: the game asks again
        player.answer("25 ");
        click(game, "Command2");
        // At most 150 clicks, so a game that never reaches its analysis fails at the QVERIFY below
        // instead of running forever.
        for (int clicks = 0; !ended && clicks < 150; ++clicks) {
            trade(game, player, clicks);
        }
        QVERIFY(ended);
        QVERIFY(player.faults.isEmpty());

        for (const char* file : stateFiles) {
            // The recording's start folder must hold the files exactly as they were before the
            // first click.
            QCOMPARE(contents(recording / "start" / file), startingFiles[file]);
        }
        const std::string script = contents(recording / "script.txt");
        // More than 10 advice dialogs needs at least 11 F4 presses, and the 11th comes at click 52
        // (2 + 5 × 10), so the game must run at least that long.
        QVERIFY(player.dialogs.filter(QStringLiteral("| Совет")).size() > 10);
        for (const char* gesture : {"\nbuy\n", "\ncancel\ntype 25 \n", "\nskip\n", "\nadvice\n",
                                    "\nachievements\nachievements\ncontinue\nclick\ndblclick\n"}) {
            QVERIFY2(script.find(gesture) != std::string::npos, gesture);
        }

        QProcess replay;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // SCRIPT_DRIVER is a build-time macro naming the scripted driver that replay.sh runs.
        environment.insert(QStringLiteral("VEKSELGRAD_SCRIPT"), QStringLiteral(SCRIPT_DRIVER));
        replay.setProcessEnvironment(environment);
        // The replay writes its state files into replayDir, given as the script's argument.
        replay.start(
            QStringLiteral("sh"),
            {QString::fromStdString((recording / "replay.sh").string()), replayDir.path()});
        QVERIFY(replay.waitForFinished(60000));
        QCOMPARE(replay.exitCode(), 0);
        for (const char* file : stateFiles) {
            // The clicked game played in stateDir, so its files there are the final state the
            // replay must reach.
            QCOMPARE(contents(pathOf(replayDir) / file), contents(pathOf(stateDir) / file));
        }
        const auto boxes = lastBoxTexts(replay.readAllStandardOutput());
        // More than 20 boxes shows that the replay really printed the form, not just a few lines.
        QVERIFY(boxes.size() > 20);
        for (const auto& [box, text] : boxes) {
            // Each box's last printed text must equal what the clicked game's trading form shows
            // now.
            QCOMPARE(game.window().tradingForm().box(box)->text(), text);
        }
    }
};

}  // namespace vekselgrad::desktop::testing

QTEST_MAIN(vekselgrad::desktop::testing::RecordingTest)
#include "recording_test.moc"
