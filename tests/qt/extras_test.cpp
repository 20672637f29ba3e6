// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The history window, the chart on the results form and the hall of fame of the desktop program.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <fstream>

#include "engine/game_random.h"
#include "modal_player.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"
#include "qt/history_and_fame.h"

namespace vekselgrad::desktop::testing {
namespace {

// The desktop program as main() puts it together, on a folder of its own.
struct DesktopProgram {
    QTemporaryDir dir;
    std::filesystem::path folder{dir.path().toStdString()};
    GameRandom random{1906};
    DesktopGame game{folder, random, ','};
    HistoryAndFame& extras{game.window().extras()};
    ModalPlayer player;

    DesktopProgram() { game.show(); }
    FormWidget& form4() { return game.window().tradingForm(); }
    void click(const char* button) {
        QTest::mouseClick(form4().button(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void newGame() {
        player.answer("1");
        click("Command5");
    }
    void pressKey(Qt::Key key) {
        QApplication::setActiveWindow(&form4());
        QTest::keyClick(&form4(), key);
    }
};

QString cellText(QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item != nullptr ? item->text() : QString();
}

// Whether the chart covers any of the form's designed controls.
QStringList controlsUnder(const FormWidget& form, const QWidget& chart) {
    QStringList covered;
    for (const auto& control : form.layout().controls) {
        const auto* widget = form.findChild<QWidget*>(
            QString::fromUtf8(control.name.data(), qsizetype(control.name.size())));
        if (widget != nullptr && widget->geometry().intersects(chart.geometry())) {
            covered.append(widget->objectName());
        }
    }
    return covered;
}

}  // namespace

class ExtrasTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(qApp)); }

    void aFinishedGameShowsItsChartAndEntersTheHallOfFameOnce() {
        DesktopProgram program;
        program.newGame();
        bool chartBeforeFigures = true;
        int pointsOnResults = -1;
        QStringList covered{QStringLiteral("not shown")};
        int resultsShown = 0;
        program.player.onResults = [&](FormWidget& results) {
            ++resultsShown;
            chartBeforeFigures = results.findChild<HistoryChartWidget*>() != nullptr;
            program.player.answer("  Vera Ivanova ");
            QTest::mouseClick(results.button(QStringLiteral("Command2")), Qt::LeftButton);
            QTest::mouseClick(results.button(QStringLiteral("Command2")), Qt::LeftButton);
            const auto* chart = results.findChild<HistoryChartWidget*>();
            if (chart != nullptr && chart->isVisible()) {
                pointsOnResults = chart->chart().partsPlayed;
                covered = controlsUnder(results, *chart);
            }
            QTest::mouseClick(results.button(QStringLiteral("Command1")), Qt::LeftButton);
        };
        program.player.onAnalysis = [](FormWidget& analysis) {
            QTest::mouseDClick(&analysis, Qt::LeftButton, {}, QPoint(300, 300));
        };
        for (int clicks = 0; clicks < 120 && program.extras.hallOfFameWindow() == nullptr;
             ++clicks) {
            program.click("Command3");
        }
        // The game enters when its results first open, inside its last click, before that
        // click saves the fifteenth part: the chart shows the fourteen parts saved.
        QCOMPARE(resultsShown, 1);
        QVERIFY(!chartBeforeFigures);
        QCOMPARE(pointsOnResults, 14);
        QCOMPARE(covered, QStringList());
        QVERIFY(program.player.faults.isEmpty());
        const QStringList names = program.player.dialogs.filter(QStringLiteral("десятку лучших"));
        QCOMPARE(names.size(), 1);

        HallOfFameWindow* fame = program.extras.hallOfFameWindow();
        QVERIFY(fame != nullptr && fame->isVisible());
        QCOMPARE(fame->pages().currentIndex(), 0);
        auto* level1 = qobject_cast<QTableWidget*>(fame->pages().widget(0));
        QCOMPARE(cellText(*level1, 0, 1), QStringLiteral("Vera Ivanova"));
        QCOMPARE(cellText(*level1, 1, 1), QString());
        QVERIFY(std::filesystem::exists(program.folder / "HallOfFame.txt"));

        // A click after the end shows the results again: the same game does not enter twice.
        program.player.onResults = [](FormWidget& results) {
            QTest::mouseClick(results.button(QStringLiteral("Command2")), Qt::LeftButton);
            QTest::mouseClick(results.button(QStringLiteral("Command1")), Qt::LeftButton);
        };
        program.click("Command3");
        QCOMPARE(program.player.dialogs.filter(QStringLiteral("десятку лучших")).size(), 1);
        QVERIFY(program.player.faults.isEmpty());
    }

    void f2F3F4AndTheMenuOpenTheHistoryTheHallOfFameAndTheAdvice() {
        DesktopProgram program;
        const auto actions = program.form4().actions();
        // and the rules (F1), the language, the market of the day (F6) and its code (F5)
        QCOMPARE(actions.size(), 7);
        QCOMPARE(actions[0]->text(), QStringLiteral("История игры"));
        QCOMPARE(actions[0]->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(actions[1]->text(), QStringLiteral("Зал славы"));
        QCOMPARE(actions[2]->text(), QStringLiteral("Совет"));
        QCOMPARE(actions[2]->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(program.form4().contextMenuPolicy(), Qt::ActionsContextMenu);

        program.pressKey(Qt::Key_F2);
        HistoryWindow* history = program.extras.historyWindow();
        QVERIFY(history != nullptr && history->isVisible());
        QVERIFY(history->chartWidget().chart().title.empty());  // no game in the folder yet

        program.newGame();
        for (int i = 0; i < 8; ++i) {
            program.click("Command3");
        }
        QCOMPARE(history->chartWidget().chart().partsPlayed, 1);

        // F4: the advice on the offer on display, in a message box of its own caption.
        program.pressKey(Qt::Key_F4);
        const QStringList advice = program.player.dialogs.filter(QStringLiteral("| Совет"));
        QCOMPARE(advice.size(), 1);
        QVERIFY2(advice[0].startsWith(QStringLiteral("msgbox Нажмите «")), qPrintable(advice[0]));

        std::ofstream(program.folder / "HallOfFame.txt") << "not a table\n";
        program.pressKey(Qt::Key_F3);
        HallOfFameWindow* fame = program.extras.hallOfFameWindow();
        QVERIFY(fame != nullptr && fame->isVisible());
        QCOMPARE(fame->pages().count(), 3);
        QCOMPARE(fame->pages().tabText(2), QStringLiteral("Уровень 3"));
        QCOMPARE(program.player.dialogs.filter(QStringLiteral("повреждена")).size(), 1);
        QVERIFY(std::filesystem::exists(program.folder / "HallOfFame.damaged.txt"));
    }
};

}  // namespace vekselgrad::desktop::testing

QTEST_MAIN(vekselgrad::desktop::testing::ExtrasTest)
#include "extras_test.moc"
