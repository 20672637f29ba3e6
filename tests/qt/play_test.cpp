// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Playing the game by clicking the buttons of Form4 and answering its dialogs.
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <fstream>

#include "modal_player.h"
#include "qt/application_setup.h"
#include "state/game_store.h"
#include "state/state_files.h"
#include "twin_games.h"

namespace vekselgrad::desktop::testing {
namespace {

// Clicks a button of Form4 whose question is answered with `answer`; while the question is open
// a folder takes the place of Data5.txt, so that the click's save fails.
void clickWithAFailingSave(TwinGames& game, const char* button, const char* answer) {
    // The path is taken in the desktop game's folder only.
    const auto blocked = game.desktopFolder() / "Data5.txt";
    // whileOpen runs once, inside the open dialog before its answer is typed, so the file becomes
    // a folder after the click has begun but before its save.
    game.player().whileOpen = [blocked] {
        // The file is removed first, because create_directory does not replace an existing file.
        std::filesystem::remove(blocked);
        std::filesystem::create_directory(blocked);
    };
    game.player().answer(answer);
    QTest::mouseClick(game.desktop().window().tradingForm().button(QString::fromUtf8(button)),
                      Qt::LeftButton);
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(qApp)); }

    // differences() is checked after every click, so a divergence is caught at the click that
    // caused it; Command5 takes three answers here.
    void tradingButtonsShowWhatTheEngineShows() {
        TwinGames game(20240611);
        game.click("Command5", {"", "4", "1"});
        QCOMPARE(game.differences(), QStringList());
        // A new game shows 15000 in baf(0).
        QCOMPARE(game.desktop().window().tradingForm().box(QStringLiteral("baf(0)"))->text(),
                 QStringLiteral("15000"));
        game.click("Command1", {"0"});
        QCOMPARE(game.differences(), QStringList());
        game.click("Command2", {"1000", "12"});
        QCOMPARE(game.differences(), QStringList());
        game.click("Command3");
        QCOMPARE(game.differences(), QStringList());
        game.click("Command4");
        QCOMPARE(game.differences(), QStringList());
        game.click("Command2", {"7"});
        QCOMPARE(game.differences(), QStringList());
        // At least nine dialogs were seen, and every queued answer was consumed.
        QVERIFY(game.player().dialogs.size() >= 9);
        QVERIFY(!game.player().answersLeft());
    }

    void bankDepositGoesIntoTheBank() {
        TwinGames game(77);
        game.click("Command5", {"2"});
        // Both folders get the same cash of 9000, so the two games start the deposit from equal
        // states.
        for (const auto& folder : {game.desktopFolder(), game.engineFolder()}) {
            GameState state;
            loadState(folder, state);
            state.cash = 9000;
            saveState(folder, state);
        }
        // After these answers the bank box shows 1000 and baf(0) shows 9000 − 1000 = 8000.
        game.click("Command4", {"2500", "1000,5"});
        game.click("Command3");
        QCOMPARE(game.differences(), QStringList());
        QCOMPARE(game.desktop().window().tradingForm().box(QStringLiteral("Text5"))->text(),
                 QStringLiteral("1000"));
        QCOMPARE(game.desktop().window().tradingForm().box(QStringLiteral("baf(0)"))->text(),
                 QStringLiteral("8000"));
    }

    // Started again on its folder, the program shows the offer where the game stands.
    void aRestartShowsTheOfferWhereTheGameStands() {
        // The first game lives in an inner scope, so it is destroyed before the second opens the
        // same folder.
        QTemporaryDir dir;
        const std::filesystem::path folder(dir.path().toStdString());
        FormLook last;
        {
            GameRandom random(44);
            DesktopGame game(folder, random, ',');
            game.show();
            ModalPlayer player;
            player.answer("2");
            FormWidget& form = game.window().tradingForm();
            QTest::mouseClick(form.button(QStringLiteral("Command5")), Qt::LeftButton);
            for (int click = 0; click < 4; ++click) {
                QTest::mouseClick(form.button(QStringLiteral("Command3")), Qt::LeftButton);
            }
            last = form.look();
            // A non-empty saf(1) shows that the recorded look is not that of an untouched form.
            QVERIFY(!last.boxes.at("saf(1)").empty());
        }
        // A different seed ensures the restored look comes from the files and not from the random
        // sequence.
        GameRandom random(45);
        DesktopGame again(folder, random, ',');
        again.show();
        QVERIFY(again.window().tradingForm().look() == last);
    }

    void aFailingStateFileIsReportedAndTheProgramGoesOn() {
        TwinGames game(5);
        // Data.txt is overwritten with text it cannot hold, and loading it directly captures the
        // exact StateFileError message that the message box must show.
        std::ofstream(game.desktopFolder() / "Data.txt") << "damaged\n";
        std::string failure;
        try {
            FolderStore(game.desktopFolder()).load();
        } catch (const StateFileError& error) {
            failure = error.what();
        }
        QVERIFY(!failure.empty());
        // No answer is queued, so the only dialog expected is the message box with the failure
        // text.
        QTest::mouseClick(game.desktop().window().tradingForm().button(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QCOMPARE(game.player().dialogs,
                 QStringList{QStringLiteral("msgbox ") + QString::fromStdString(failure) +
                             QStringLiteral(" | ВЕКСЕЛЬГРАД")});
        QVERIFY(game.desktop().window().tradingForm().isVisible());
        QCOMPARE(game.desktop().window().tradingForm().box(QStringLiteral("saf(1)"))->text(),
                 QString());
        // The dialogs are cleared and a new game at level 3 is started, and the two games must
        // agree again.
        game.player().dialogs.clear();
        game.click("Command5", {"3"});
        QCOMPARE(game.differences(), QStringList());
    }

    // A state file turned into a folder while the sell question is open: the save fails, and
    // the form shows again the firm and the money that the files still hold.
    void aClickWhoseFilesCannotBeWrittenLeavesTheFormAsBefore() {
        TwinGames game(31);
        game.click("Command5", {"1"});
        game.click("Command3");
        FormWidget& form = game.desktop().window().tradingForm();
        // The look is taken before the click, so after the failed save it can be compared whole.
        const FormLook before = form.look();
        clickWithAFailingSave(game, "Command1", "0");
        QVERIFY(game.player().dialogs.last().startsWith(QStringLiteral("msgbox Не удалось")));
        QVERIFY(form.look() == before);
    }

    // The money boxes show a deposit at once; a refused deposit writes nothing.
    void aDepositShowsTheNewMoney() {
        TwinGames game(77);
        game.click("Command5", {"3"});
        FormWidget& form = game.desktop().window().tradingForm();
        // Command4 is clicked with no answer queued, so the boxes must stay exactly as they were.
        const FormLook refused = form.look();
        game.click("Command4");
        QCOMPARE(form.look().boxes, refused.boxes);
        for (const auto& folder : {game.desktopFolder(), game.engineFolder()}) {
            GameState state;
            loadState(folder, state);
            // With cash 6000.5 in both folders, a deposit of 1000 leaves 5000,5 in baf(0), written
            // with a comma.
            state.cash = 6000.5;
            saveState(folder, state);
        }
        game.click("Command4", {"1000"});
        QCOMPARE(game.differences(), QStringList());
        QCOMPARE(form.box(QStringLiteral("baf(0)"))->text(), QStringLiteral("5000,5"));
        QCOMPARE(form.box(QStringLiteral("Text5"))->text(), QStringLiteral("1000"));

        // A deposit whose save fails shows nothing new.
        const FormLook saved = form.look();
        // The fractional answer "0,5" is typed, but the save fails, so the boxes must keep the
        // earlier deposit's figures.
        clickWithAFailingSave(game, "Command4", "0,5");
        QVERIFY(game.player().dialogs.last().startsWith(QStringLiteral("msgbox Не удалось")));
        QCOMPARE(form.look().boxes, saved.boxes);
    }

    // A cancel at the level question keeps the game of the files and the form as it was.
    void aCancelledLevelQuestionKeepsTheGame() {
        TwinGames game(12);
        game.click("Command5", {"2"});
        game.click("Command3");
        const GameState before = [&] {
            GameState state;
            loadState(game.desktopFolder(), state);
            return state;
        }();
        FormWidget& form = game.desktop().window().tradingForm();
        const auto boxes = form.look().boxes;
        game.player().answer("0");
        game.player().answer(std::nullopt);
        QTest::mouseClick(form.button(QStringLiteral("Command5")), Qt::LeftButton);
        QVERIFY(!game.player().answersLeft());
        GameState after;
        loadState(game.desktopFolder(), after);
        QCOMPARE(double(after.cash), double(before.cash));
        QCOMPARE(double(after.firmOnOffer), double(before.firmOnOffer));
        // The level in the files is still 2, as set by the first new game.
        QCOMPARE(double(after.level), 2.0);
        QCOMPARE(form.look().boxes, boxes);
    }

    void dialogsHaveRussianButtons() {
        QtWindow window;
        QStringList seen;
        // The single-shot timer fires once the modal input box is running its event loop, reads
        // the button captions and the default text, then presses Cancel.
        QTimer::singleShot(0, [&seen] {
            auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(input != nullptr);
            auto* buttons = input->findChild<QDialogButtonBox*>();
            seen << buttons->button(QDialogButtonBox::Ok)->text()
                 << buttons->button(QDialogButtonBox::Cancel)->text() << input->textValue();
            buttons->button(QDialogButtonBox::Cancel)->click();
        });
        // A cancelled input box returns the empty string.
        QCOMPARE(window.inputBox("ВЕКСЕЛЬГРАД", "Выбирайте уровень игры (1 - 3)"), std::string());
        QCOMPARE(seen, (QStringList{QStringLiteral("OK"), QStringLiteral("Отмена"), QString()}));
    }

    void aCancelledInputBoxAnswersTheEmptyText() {
        ModalPlayer player;
        QtWindow window;
        player.answer(std::nullopt);
        QCOMPARE(window.inputBox("Сколько?", "Вопрос"), std::string());
        player.answer("  12 ");
        // The typed answer comes back unchanged, leading and trailing spaces included.
        QCOMPARE(window.inputBox("Сколько?", "Вопрос"), std::string("  12 "));
    }

    void messageBoxesCarryTheGivenCaptionAndIcon() {
        ModalPlayer player;
        QtWindow window;
        window.messageBox("Лимит задолженности превышен", "", MessageIcon::information);
        window.messageBox("Единственная просьба, хватит мухлевать.", "ВЕКСЕЛЬГРАД",
                          MessageIcon::none);
        // An empty caption is recorded as nothing between the separators, giving the double space
        // in "|  | information"; a box without an icon adds no third part.
        QCOMPARE(
            player.dialogs,
            (QStringList{QStringLiteral("msgbox Лимит задолженности превышен |  | information"),
                         QStringLiteral("msgbox Единственная просьба, хватит мухлевать. | "
                                        "ВЕКСЕЛЬГРАД")}));
    }
};

}  // namespace vekselgrad::desktop::testing

QTEST_MAIN(vekselgrad::desktop::testing::PlayTest)
#include "play_test.moc"
