// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The three forms as the layout tables draw them, and what the player can do with them.
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <filesystem>

#include "engine/game_random.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"
#include "qt/form_widget.h"
#include "qt/game_fonts.h"
#include "qt/game_text.h"
#include "qt/mnemonics.h"

// Registers Form with Qt's meta-type system so that QTest data columns declared with
// addColumn<Form> and QFETCH(Form, ...) can carry it.
Q_DECLARE_METATYPE(vekselgrad::Form)

namespace vekselgrad::desktop::testing {
namespace {

// Builds a QColor with the default full alpha, so a palette colour compares equal only when all
// three channels match the layout's Rgb.
QColor colour(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The face the font resolves to is the designed one or its stand-in (a face installed twice is
// told apart by its foundry: "Z003 [urw]").
bool isDesignedOrStandIn(const QFont& font, std::string_view face) {
    const QString family = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
    // A face matching neither name is logged with the family actually chosen, because the callers'
    // QVERIFY2 messages name only the control or face asked for.
    if (family != gameText(face) && family != substituteFace(face)) {
        qWarning() << gameText(face) << "resolves to" << family;
        return false;
    }
    return true;
}

// Gives each data-driven test one row per form, so each such test body runs three times and
// fetches its form from the column "form".
void addForms() {
    QTest::addColumn<Form>("form");
    QTest::newRow("Form4") << Form::Form4;
    QTest::newRow("Form5") << Form::Form5;
    QTest::newRow("Form6") << Form::Form6;
}

}  // namespace

class FormsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // QtTest calls this before the first test slot; the qobject_cast relies on QTEST_MAIN having
    // created a QApplication.
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(qApp)); }

    void everyControlHasItsNamePlaceAndCaption_data() { addForms(); }
    void everyControlHasItsNamePlaceAndCaption() {
        QFETCH(Form, form);
        const FormLayout& layout = formLayout(form);
        FormWidget widget(layout);
        QCOMPARE(widget.windowTitle(), gameText(layout.caption));
        // The form's size goes through pixels(), while control rectangles below use plain integer
        // division by 15, which truncates: a left of 2400 and one of 2414 both give 160.
        QCOMPARE(widget.size(), QSize(pixels(layout.width), pixels(layout.height)));
        for (const ControlLayout& control : layout.controls) {
            const QString name = gameText(control.name);
            // findChild searches the whole tree by objectName, so each control must carry its
            // layout name; a miss fails with that name.
            auto* shown = widget.findChild<QWidget*>(name);
            QVERIFY2(shown != nullptr, qPrintable(name));
            QCOMPARE(shown->geometry(), QRect(control.left / 15, control.top / 15,
                                              control.width / 15, control.height / 15));
            // Every kind other than a text box must be a QPushButton, so any further ControlKind
            // would fail this cast check.
            if (control.kind == ControlKind::textBox) {
                auto* box = qobject_cast<QLineEdit*>(shown);
                QVERIFY2(box != nullptr, qPrintable(name));
                QCOMPARE(box->text(), gameText(control.caption));
                QVERIFY(!box->isReadOnly());
            } else {
                auto* button = qobject_cast<QPushButton*>(shown);
                QVERIFY2(button != nullptr, qPrintable(name));
                QCOMPARE(button->text(), gameText(control.caption));
            }
        }
        // Only direct children are counted here, while findChild above searches deeper, so the
        // sums match only if every control sits directly on the form and nothing else has been
        // added.
        QCOMPARE(widget.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size() +
                     widget.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(),
                 static_cast<qsizetype>(layout.controls.size()));
    }

    void everyControlHasItsColoursAndFont_data() { addForms(); }
    void everyControlHasItsColoursAndFont() {
        QFETCH(Form, form);
        const FormLayout& layout = formLayout(form);
        FormWidget widget(layout);
        // A layout without a form background leaves the window colour unchecked.
        if (layout.background) {
            QCOMPARE(widget.palette().color(QPalette::Window), colour(*layout.background));
        }
        for (const ControlLayout& control : layout.controls) {
            auto* shown = widget.findChild<QWidget*>(gameText(control.name));
            // Text boxes are checked in the Base and Text palette roles, buttons in Button and
            // ButtonText.
            const bool box = control.kind == ControlKind::textBox;
            QCOMPARE(shown->palette().color(box ? QPalette::Base : QPalette::Button),
                     colour(control.background));
            QCOMPARE(shown->palette().color(box ? QPalette::Text : QPalette::ButtonText),
                     colour(control.text));
            QVERIFY2(isDesignedOrStandIn(shown->font(), control.font.face),
                     qPrintable(gameText(control.name)));
            // Points become pixels at 4/3 and are rounded: 14.25 points gives 19, and 9.75 gives
            // 13.
            QCOMPARE(shown->font().pixelSize(),
                     static_cast<int>(std::lround(control.font.points * 4 / 3)));
            QCOMPARE(shown->font().bold(), control.font.bold);
            QCOMPARE(shown->font().italic(), control.font.italic);
        }
    }

    // Each of the four faces, asked for at 14.25 points through gameFont, must resolve to itself
    // or its substitute; the face name serves as the failure message.
    void theSetUpInstallsTheStandInFaces() {
        for (const char* face :
             {"Times New Roman", "Monotype Corsiva", "Small Fonts", "MS Sans Serif"}) {
            QVERIFY2(isDesignedOrStandIn(gameFont(FontSpec{face, 14.25}), face), face);
        }
    }

    void tabWalksTheButtonsInReadingOrder() {
        FormWidget widget(formLayout(Form::Form4));
        QStringList buttons;
        QWidget* control = widget.findChild<QWidget*>(QStringLiteral("Text2"));
        // The focus chain is walked from the Text2 box, and the names of push buttons are
        // collected until five are found; the 60-step cap ends the loop if the chain goes round
        // without five buttons.
        for (int step = 0; step < 60 && buttons.size() < 5; ++step) {
            if (qobject_cast<QPushButton*>(control) != nullptr) {
                buttons.append(control->objectName());
            }
            control = control->nextInFocusChain();
        }
        QCOMPARE(buttons,
                 (QStringList{"Command2", "Command1", "Command3", "Command5", "Command4"}));
        for (const QString& name : buttons) {
            // Being in the chain is not enough for Tab to stop on a button, so each button's
            // policy must also include TabFocus.
            QVERIFY(widget.button(name)->focusPolicy() & Qt::TabFocus);
        }
    }

    void altKeysPressTheButtonsWithoutChangingTheirCaptions_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        // Keys are given as Qt key codes, some as raw Unicode values, so that one button is tried
        // through both keyboard layouts; the row names are the captions.
        QTest::newRow("Скупка, Latin layout") << "Command2" << int(Qt::Key_C);
        QTest::newRow("Скупка, Russian layout") << "Command2" << 0x0421;
        QTest::newRow("Продажа") << "Command1" << 0x041F;
        QTest::newRow("Неучастие") << "Command3" << int(Qt::Key_Y);
        QTest::newRow("Вложить в банк") << "Command4" << 0x0412;
        QTest::newRow("Нажми, чтобы начать снова") << "Command5" << int(Qt::Key_X);
    }
    void altKeysPressTheButtonsWithoutChangingTheirCaptions() {
        QFETCH(QString, button);
        QFETCH(int, key);
        FormWidget widget(formLayout(Form::Form4));
        addMnemonics(widget);
        widget.show();
        QApplication::setActiveWindow(&widget);
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        QSignalSpy pressed(widget.button(button), &QPushButton::clicked);
        // The event carries the key code and, as text, the key's character lowercased, with Alt
        // held.
        QTest::sendKeyEvent(QTest::Click, &widget, static_cast<Qt::Key>(key),
                            QString(QChar(key)).toLower(), Qt::AltModifier);
        // The spy waits up to a second for clicked, so the press may be delivered after the event
        // is sent.
        QVERIFY(pressed.wait(1000));
        // After the press the caption must still equal the layout's caption, so neither
        // addMnemonics nor the press may alter the visible text.
        QCOMPARE(widget.button(button)->text(),
                 gameText(findControl(formLayout(Form::Form4), button.toStdString())->caption));
    }

    void theTradingFormStartsCentredWithoutTouchingTheStateFolder() {
        QTemporaryDir folder;
        GameRandom random(1);
        DesktopGame game(std::filesystem::path(folder.path().toStdString()), random, ',');
        game.show();
        FormWidget& form = game.window().tradingForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint centre = form.screen()->availableGeometry().center();
        // A frame centre up to 2 pixels from the screen centre, summed over both axes, is
        // accepted, allowing for the rounding of odd sizes.
        QVERIFY((form.frameGeometry().center() - centre).manhattanLength() <= 2);
        QVERIFY(std::filesystem::is_empty(std::filesystem::path(folder.path().toStdString())));
        QVERIFY(form.printedLines().isEmpty());
        // Before any game starts, saf(1) is empty and Text19 keeps its designed caption, leading
        // spaces included.
        QCOMPARE(form.box(QStringLiteral("saf(1)"))->text(), QString());
        QCOMPARE(form.box(QStringLiteral("Text19"))->text(),
                 QStringLiteral("                  Эффект"));
    }

    void printedLinesLieBehindTheBoxes() {
        FormWidget form(formLayout(Form::Form6));
        // Forty lines of 200 blocks reach past the title box on both sides and below it, so the
        // surface around the box is black.
        for (int line = 0; line < 40; ++line) {
            form.printLine(QString(200, QChar(0x2588)));  // full blocks, black
        }
        QCOMPARE(form.printedLines().size(), 40);
        // Overflowing lines must not stretch the form beyond its designed 772 by 521.
        QCOMPARE(form.size(), QSize(772, 521));
        const QImage picture = form.grab().toImage();
        // Inside the title box, right of its caption: the box's green.
        QCOMPARE(picture.pixelColor(pixels(2400 + 6615) - 8, pixels(120 + 375 / 2)),
                 QColor(0, 255, 0));
        // Beside the box: the printed blocks.
        QCOMPARE(picture.pixelColor(pixels(1200), pixels(300)), QColor(0, 0, 0));
        // A point far to the right is black too, so printed lines run beside the box and not only
        // to its left.
        QCOMPARE(picture.pixelColor(pixels(11000), pixels(300)), QColor(0, 0, 0));
        form.clearPrinted();
        QVERIFY(form.printedLines().isEmpty());
        // Once cleared, the same point shows the form's window colour again.
        QCOMPARE(form.grab().toImage().pixelColor(pixels(1200), pixels(300)),
                 form.palette().color(QPalette::Window));
    }

    void theAnalysisFormReportsAClickThenADoubleClick() {
        FormWidget form(formLayout(Form::Form6));
        QStringList heard;
        connect(&form, &FormWidget::gesture, [&heard](GestureKind gesture) {
            heard << (gesture == GestureKind::doubleClick ? "double" : "click");
        });
        const QPoint surface(400, 300);
        // A single click reports exactly one click.
        QTest::mouseClick(&form, Qt::LeftButton, {}, surface);
        QCOMPARE(heard, QStringList{"click"});
        // These five events, as a double click arrives from the window system, add exactly one
        // "click" and then one "double"; the second press reports nothing of its own.
        QTest::mousePress(&form, Qt::LeftButton, {}, surface);
        QTest::mouseRelease(&form, Qt::LeftButton, {}, surface);
        QTest::mousePress(&form, Qt::LeftButton, {}, surface);
        QTest::mouseDClick(&form, Qt::LeftButton, {}, surface);
        QTest::mouseRelease(&form, Qt::LeftButton, {}, surface);
        QCOMPARE(heard, (QStringList{"click", "click", "double"}));
    }
};

}  // namespace vekselgrad::desktop::testing

QTEST_MAIN(vekselgrad::desktop::testing::FormsTest)
#include "forms_test.moc"
