// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The desktop program for every player: the forms zoomed whole and crisp, what a screen reader
// finds of them, the keyboard's focus after a new game, the focus frame on every button, and the
// windows beside the game that close with Escape and come back where they were left.
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cmath>

#include "engine/game_random.h"
#include "modal_player.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"
#include "qt/form_accessibility.h"
#include "qt/form_zoom.h"
#include "qt/game_text.h"
#include "qt/history_and_fame.h"

namespace vekselgrad::desktop::testing {
namespace {

// The desktop program on a folder of its own, as main() puts it together.
struct DesktopProgram {
    QTemporaryDir dir;
    std::filesystem::path folder{dir.path().toStdString()};
    GameRandom random{1906};
    DesktopGame game{folder, random, ','};
    ModalPlayer player;

    DesktopProgram() {
        game.show();
        QApplication::setActiveWindow(&form4());
        static_cast<void>(QTest::qWaitForWindowActive(&form4()));
    }
    FormWidget& form4() { return game.window().tradingForm(); }
    void click(const char* button) {
        QTest::mouseClick(form4().button(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void newGame(const char* level) {
        player.answer(level);
        click("Command5");
    }
};

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// WCAG's contrast of two colours.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

class AccessTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(qApp)); }

    // Fonts and places together: every control where its twips put it at that size, in a face
    // drawn afresh at its size; back at 1 the form is the designed one again.
    void aZoomedFormScalesItsPlacesAndFacesTogether() {
        FormWidget form(formLayout(Form::Form4));
        const QSize designed = form.size();
        QLineEdit* price = form.box(QStringLiteral("baf(7)"));
        const QRect box = price->geometry();
        const int face = price->font().pixelSize();
        form.setZoom(2);
        QCOMPARE(form.size(), designed * 2);
        QCOMPARE(price->geometry(), QRect(box.topLeft() * 2, box.size() * 2));
        QCOMPARE(price->font().pixelSize(), face * 2);
        QCOMPARE(form.font().pixelSize(), 22);  // the form's own 8.25 pt face, printed lines
        form.setZoom(1);
        QCOMPARE(form.size(), designed);
        QCOMPARE(price->geometry(), box);
        QCOMPARE(price->font().pixelSize(), face);
    }

    void theZoomStepsByAQuarterFromOneToThree() {
        QCOMPARE(zoomedIn(1), 1.25);
        QCOMPARE(zoomedIn(3), 3.0);
        QCOMPARE(zoomedOut(1), 1.0);
        QCOMPARE(zoomedOut(2), 1.75);
        QCOMPARE(nearestZoom(7), 3.0);
        QCOMPARE(nearestZoom(std::nan("")), 1.0);
        QCOMPARE(nearestZoom(1.3), 1.25);
    }

    // Ctrl and plus zooms every form, the results form shown later too; Ctrl and 0 goes back.
    void ctrlAndPlusOrMinusOrZeroZoomTheForms() {
        DesktopProgram program;
        QSignalSpy changed(&program.game.window(), &QtWindow::zoomChanged);
        const QSize designed = program.form4().size();
        QTest::keyClick(&program.form4(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&program.form4(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(program.game.window().zoom(), 1.5);
        QCOMPARE(program.form4().size(), designed * 1.5);
        QTest::keyClick(&program.form4(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(program.game.window().zoom(), 1.25);
        QCOMPARE(changed.size(), 3);
        QTest::keyClick(&program.form4(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(program.form4().size(), designed);
    }

    // Each value box is a read-only text named by its caption as the form shows it, described by
    // its unit; the captions and units are not found apart; the window is named after the game.
    void aScreenReaderFindsTheBoxesByTheirCaptions() {
        DesktopProgram program;
        FormWidget& form = program.form4();
        QCOMPARE(accessible(&form)->text(QAccessible::Name), QStringLiteral("Вексельград"));
        QCOMPARE(accessible(&form)->role(), QAccessible::Window);
        QAccessibleInterface* group = accessible(&form)->child(0);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Биржевые торги"));

        QAccessibleInterface* cash = accessible(form.box(QStringLiteral("baf(0)")));
        QCOMPARE(cash->role(), QAccessible::EditableText);
        QVERIFY(cash->state().readOnly);
        QCOMPARE(cash->text(QAccessible::Name), QStringLiteral("Ваша наличность:"));
        QCOMPARE(cash->text(QAccessible::Description), QStringLiteral("руб."));
        QCOMPARE(cash->parent(), group);
        form.setBoxText(QStringLiteral("baf(1)"), QStringLiteral("Ваша задолженность:"));
        form.setBoxText(QStringLiteral("baf(0)"), QStringLiteral("-250"));
        QCOMPARE(cash->text(QAccessible::Name), QStringLiteral("Ваша задолженность:"));
        QCOMPARE(cash->textInterface()->text(0, 4), QStringLiteral("-250"));

        QAccessibleInterface* unit = accessible(form.box(QStringLiteral("baf(12)")));
        QVERIFY(unit->state().invisible);
        QVERIFY(group->indexOfChild(unit) < 0);
        QCOMPARE(accessible(form.box(QStringLiteral("Text23")))->role(), QAccessible::Heading);
        QCOMPARE(group->indexOfChild(accessible(form.button(QStringLiteral("Command2")))),
                 group->indexOfChild(accessible(form.box(QStringLiteral("FG(2)")))) + 1);
        // Still editable with the mouse, as designed.
        QVERIFY(!form.box(QStringLiteral("baf(0)"))->isReadOnly());
    }

    // After each click the notification says the core's sentence; once the level is answered
    // the focus is on "Скупка".
    void aNewGameIsAnnouncedAndLeavesTheFocusOnATrade() {
        DesktopProgram program;
        program.newGame("2");
        QCOMPARE(program.form4().focusWidget(), program.form4().button(QStringLiteral("Command2")));
        const QString said = lastAnnouncement(program.form4());
        QVERIFY2(said.startsWith(QStringLiteral("День: 1. Часть: 1. Фирма: ")), qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("Цена: ") +
                              program.form4().box(QStringLiteral("baf(7)"))->text()));

        program.player.answer(std::nullopt);
        program.click("Command5");  // the level question cancelled: the focus stays
        QCOMPARE(program.form4().focusWidget(), program.form4().button(QStringLiteral("Command5")));
    }

    // A solid frame in the text colour with a white line inside: 3:1 at least against every
    // button's colour.
    void theFocusFrameStandsOutOnEveryButton() {
        for (const Form which : {Form::Form4, Form::Form5}) {
            FormWidget form(formLayout(which));
            form.show();
            QApplication::setActiveWindow(&form);
            QVERIFY(QTest::qWaitForWindowActive(&form));
            for (QPushButton* button : form.findChildren<QPushButton*>()) {
                button->setFocus();
                const QImage picture = button->grab().toImage();
                const int middle = picture.height() / 2;
                const QColor frame = picture.pixelColor(4, middle);
                const QColor ground = button->palette().color(QPalette::Button);
                QVERIFY2(contrast(frame, ground) >= 3, qPrintable(button->objectName()));
                QCOMPARE(picture.pixelColor(5, middle), QColor(Qt::white));
                QCOMPARE(picture.pixelColor(picture.width() / 2, 4), frame);
            }
        }
    }

    // The windows beside the game: in the middle of the game the first time, with a close button
    // and Escape; shown again, where the player left them.
    void theHistoryAndTheHallOfFameCloseWithEscapeAndComeBackWhereLeft() {
        DesktopProgram program;
        HistoryAndFame& extras = program.game.window().extras();
        extras.showHistory();
        HistoryWindow* history = extras.historyWindow();
        QVERIFY(QTest::qWaitForWindowExposed(history));
        // The middle of the game's window, to the window frame's few pixels.
        QVERIFY((history->frameGeometry().center() - program.form4().frameGeometry().center())
                    .manhattanLength() <= 8);
        QCOMPARE(history->pages().tabText(1), QStringLiteral("Таблица"));
        history->move(history->pos() + QPoint(40, 30));  // the player moves it away
        const QPoint left = history->pos();
        QTest::keyClick(history, Qt::Key_Escape);
        QVERIFY(!history->isVisible());

        extras.showHistory();
        QCOMPARE(history->pos(), left);
        QPushButton* close = history->buttons().button(QDialogButtonBox::Close);
        QVERIFY(close != nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!history->isVisible());

        program.game.window().extras().requestHallOfFame();
        HallOfFameWindow* fame = extras.hallOfFameWindow();
        QVERIFY(QTest::qWaitForWindowActive(fame));
        QTest::keyClick(fame, Qt::Key_Escape);
        QVERIFY(!fame->isVisible());
    }

    // The history's table holds the core's table of the parts played.
    void theHistoryWindowHasTheChartsPointsAsATable() {
        DesktopProgram program;
        program.newGame("1");
        for (int click = 0; click < 8; ++click) {
            program.click("Command3");
        }
        program.game.window().extras().showHistory();
        QTableWidget& table = program.game.window().extras().historyWindow()->table();
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.horizontalHeaderItem(2)->text(),
                 QStringLiteral("Наличные + банк + акции, руб."));
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("День 1"));
    }
};

}  // namespace vekselgrad::desktop::testing

QTEST_MAIN(vekselgrad::desktop::testing::AccessTest)
#include "access_test.moc"
