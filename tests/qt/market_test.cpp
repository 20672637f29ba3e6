// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The market of the day on the desktop: the menu's F6, the result code beside the results form
// and its check by the scripted driver.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <filesystem>

#include "engine/game_random.h"
#include "modal_player.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"

namespace vekselgrad::desktop::testing {
namespace {

// The moves of the driver's scenario market-of-the-day-whole-game, whose code is this.
constexpr const char* scenarioCode = "ASVhAmdV9S8VEPIVX-BU9Q_u7u7q8Fiup7s";

// Members are built in declaration order: folder reads dir's path, and game gets the folder and
// seed 1906 already built. They are destroyed in reverse order, so the game is gone before the
// temporary folder is removed.
struct DesktopProgram {
    QTemporaryDir dir;
    std::filesystem::path folder{dir.path().toStdString()};
    GameRandom random{1906};
    DesktopGame game{folder, random, ','};
    ModalPlayer player;
    // The game is shown at construction, so form4() and click() act on the visible trading form,
    // and the player's poll answers any windows that the clicks open.
    DesktopProgram() { game.show(); }
    FormWidget& form4() { return game.window().tradingForm(); }
    void click(const char* button) {
        QTest::mouseClick(form4().button(QString::fromLatin1(button)), Qt::LeftButton);
    }
};

// Runs the driver's --verify on a code: its exit status and what it printed.
std::pair<int, QString> verifiedByDriver(const QString& code) {
    QProcess driver;
    // Up to two minutes are allowed for the driver to finish; its exit code and standard output
    // are returned together.
    driver.start(QStringLiteral(SCRIPT_DRIVER), {QStringLiteral("--verify"), code});
    driver.waitForFinished(120000);
    return {driver.exitCode(), QString::fromUtf8(driver.readAllStandardOutput())};
}

}  // namespace

class MarketTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(qApp)); }

    void theDesktopsCodeBesideTheResultsIsTheDriversAndVerifies() {
        DesktopProgram program;
        QVERIFY(marketDateOfText("2026-03-14"));
        // Queued answers are consumed in order by the next input boxes, here the two that starting
        // the market asks.
        program.player.answer("5");
        program.player.answer("2");
        program.game.session().startMarketOfTheDay(*marketDateOfText("2026-03-14"));
        QVERIFY(program.game.session().marketOfTheDay() != nullptr);
        // Each purchase queues the share count before clicking, because the click opens the input
        // box at once.
        const auto buy = [&](const char* shares) {
            program.player.answer(shares);
            program.click("Command2");
        };
        buy("10");
        program.click("Command3");
        buy("5");
        for (int i = 0; i < 10; ++i) {
            program.click("Command3");
        }
        program.player.answer("4");
        program.player.answer("0");
        program.click("Command1");
        QString codeBeside;
        bool besideTheResults = false;
        // While the results form is up, the code window is recorded only if it is visible,
        // together with whether the results form is its parent; Command1 is then clicked so the
        // game can go on.
        program.player.onResults = [&](FormWidget& results) {
            const ResultCodeWindow* window = program.game.window().resultCodeWindow();
            if (window != nullptr && window->isVisible()) {
                codeBeside = window->code();
                besideTheResults = window->parentWidget() == &results;
            }
            QTest::mouseClick(results.button(QStringLiteral("Command1")), Qt::LeftButton);
        };
        program.player.onAnalysis = [](FormWidget& analysis) {
            QTest::mouseDClick(&analysis, Qt::LeftButton, {}, QPoint(300, 300));
        };
        // Command3 is clicked until the results step has captured a code, with at most 120 clicks,
        // so a game that never reaches the results cannot hang the test.
        for (int clicks = 0; clicks < 120 && codeBeside.isEmpty(); ++clicks) {
            program.click("Command3");
        }
        QCOMPARE(codeBeside, QString::fromLatin1(scenarioCode));
        QVERIFY(besideTheResults);
        // The session keeps the same code that the window showed.
        QCOMPARE(program.game.session().keptResultCode(), std::string(scenarioCode));

        const auto [status, report] = verifiedByDriver(codeBeside);
        QCOMPARE(status, 0);
        // Exit status 0, and the report must name the rating the scenario earns.
        QVERIFY2(report.contains(QStringLiteral("рейтинг -52")), qPrintable(report));
    }

    void f4StartsTodaysMarketAndTheDesignedNewGameEndsIt() {
        DesktopProgram program;
        // The answer "3" is consumed by the input box that the F6 key opens.
        program.player.answer("3");
        QApplication::setActiveWindow(&program.form4());
        QTest::keyClick(&program.form4(), Qt::Key_F6);
        const MarketOfTheDay* market = program.game.session().marketOfTheDay();
        QVERIFY(market != nullptr);
        QVERIFY(market->date() == *localToday());
        // Clicking Command5 with the answer "1" clears the session's market of the day.
        program.player.answer("1");
        program.click("Command5");
        QVERIFY(program.game.session().marketOfTheDay() == nullptr);
    }

    void aCodeWithOneGestureChangedDoesNotVerifyThroughTheDriver() {
        ResultCode changed = *decodeResultCode(scenarioCode).code;
        // The decoded gestures are changed and encoded again, so the driver gets a well-formed
        // code whose moves differ.
        changed.gestures[3].typed = "50";  // fifty shares bought where ten were
        const auto [sealedStatus, sealedReport] =
            verifiedByDriver(QString::fromStdString(encodeResultCode(changed)));
        // The changed code gives status 5 and a rating of -54 against the original -52, while the
        // corrupted string below gives status 4.
        QCOMPARE(sealedStatus, 5);
        QVERIFY2(sealedReport.contains(QStringLiteral("рейтинг -54")), qPrintable(sealedReport));

        QString damaged = QString::fromLatin1(scenarioCode);
        // Character 10 is swapped between 'A' and 'B', so it always differs from the original.
        damaged[10] = damaged[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QCOMPARE(verifiedByDriver(damaged).first, 4);
    }
};

}  // namespace vekselgrad::desktop::testing

QTEST_MAIN(vekselgrad::desktop::testing::MarketTest)
#include "market_test.moc"
