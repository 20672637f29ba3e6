// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// What a new player meets: dialogs whose captions can be read, a tactical analysis that can be
// read to its end, and play from the keyboard.
#include <QApplication>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>

#include "qt/application_setup.h"
#include "qt/form_widget.h"
#include "qt/qt_window.h"
#include "ui/reading_order.h"

namespace vekselgrad::desktop::testing {
namespace {

// What a modal dialog showed, taken while it is open; then it is closed.
struct SeenDialog {
    QString title;
    int width = 0;
};

// The text colour's pixels down the left side of a button, where the focus frame runs.
int frameColourPixels(QPushButton& button) {
    const QImage picture = button.grab().toImage();
    const QColor text = button.palette().color(QPalette::ButtonText);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 2; x <= 5; ++x) {
            count += picture.pixelColor(x, y) == text ? 1 : 0;
        }
    }
    return count;
}

int blackPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        }
    }
    return count;
}

void showActive(QWidget& widget) {
    widget.show();
    QApplication::setActiveWindow(&widget);
    QVERIFY(QTest::qWaitForWindowActive(&widget));
}

}  // namespace

class NewPlayerTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(qApp)); }

    void everyWindowShowsTheGamesIcon() {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    }

    void captionsFitTheirDialogs_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("level") << QStringLiteral("Выбирайте уровень игры (1 - 3)");
        QTest::newRow("bank") << QStringLiteral(
            "Вы располагаете 12345.5 руб. валютой позволяющей приобрести ценные "
            "государственные сертификаты.");
    }
    void captionsFitTheirDialogs() {
        QFETCH(QString, caption);
        QtWindow window;
        auto seen = std::make_shared<SeenDialog>();
        QTimer::singleShot(0, [seen] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            seen->title = dialog->windowTitle();
            seen->width = dialog->width();
            dialog->reject();
        });
        window.inputBox("ВЕКСЕЛЬГРАД", caption.toStdString());
        QCOMPARE(seen->title, caption);
        const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        // The caption itself and room for the title bar's icon and three buttons, as far as the
        // screen allows.
        const int needed = std::min(title.horizontalAdvance(caption) + 120,
                                    QGuiApplication::primaryScreen()->availableGeometry().width());
        QVERIFY2(seen->width >= needed, qPrintable(QString::number(seen->width)));
    }

    // The debt-limit message has an empty caption; Qt would put the program's name into an
    // empty title, a blank keeps the bar empty.
    void anEmptyCaptionStaysEmpty() {
        QtWindow window;
        auto seen = std::make_shared<SeenDialog>();
        QTimer::singleShot(0, [seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seen->title = box->windowTitle();
            box->accept();
        });
        window.messageBox("Лимит задолженности превышен", "", MessageIcon::information);
        QCOMPARE(seen->title, QStringLiteral(" "));
    }

    // Tab walks the buttons in the core's reading order, round to the first again.
    void tabWalksTheButtonsInReadingOrderAndEnterPressesOne() {
        FormWidget form(formLayout(Form::Form4));
        showActive(form);
        QStringList order;
        for (const ControlLayout* button : tabOrder(formLayout(Form::Form4))) {
            order << QString::fromUtf8(button->name.data(),
                                       static_cast<qsizetype>(button->name.size()));
        }
        form.button(order.first())->setFocus();
        QStringList walked{order.first()};
        for (int step = 0; step < order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, order + QStringList{order.first()});
        QSignalSpy pressed(&form, &FormWidget::gesture);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(pressed.wait(1000));
        QCOMPARE(pressed.first().first().value<GestureKind>(),
                 buttonGesture(Form::Form4, order.first().toStdString())->kind);
    }

    void theBoxesStayEditableWithTheMouse() {
        FormWidget form(formLayout(Form::Form4));
        showActive(form);
        QLineEdit* box = form.box(QStringLiteral("saf(0)"));
        QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("12"));
        QCOMPARE(box->text(), QStringLiteral("12"));
    }

    void theFocusedButtonWearsAFrame() {
        FormWidget form(formLayout(Form::Form4));
        showActive(form);
        for (const char* name : {"Command2", "Command1", "Command3", "Command4", "Command5"}) {
            QPushButton& button = *form.button(QString::fromLatin1(name));
            form.button(QStringLiteral("Command2") == QLatin1String(name) ? "Command1" : "Command2")
                ->setFocus();
            const int unfocused = frameColourPixels(button);
            button.setFocus();
            QVERIFY2(frameColourPixels(button) > unfocused + button.height() / 2, name);
        }
    }

    void theAnalysisFormWorksFromTheKeyboard() {
        FormWidget form(formLayout(Form::Form6));
        QStringList heard;
        connect(&form, &FormWidget::gesture, [&heard](GestureKind gesture) {
            heard << (gesture == GestureKind::doubleClick ? "double" : "click");
        });
        showActive(form);
        QCOMPARE(form.box(QStringLiteral("Text1"))->focusPolicy(), Qt::NoFocus);
        // Through the window, as the window system delivers a key press.
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QCOMPARE(heard, (QStringList{"click", "click"}));
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        QCOMPARE(heard, (QStringList{"click", "click", "click", "double"}));
    }

    // Many paragraphs: the score and the closing line lie below the form's bottom, a long line
    // past its right edge. Both can be scrolled into view; the form keeps its size.
    void theAnalysisCanBeReadToItsEnd() {
        FormWidget form(formLayout(Form::Form6));
        const QSize designed = form.size();
        showActive(form);
        for (int line = 0; line < 60; ++line) {
            form.printLine(QString(40, QChar(' ')));
        }
        form.printLine(QString(400, QChar(' ')) + QString(20, QChar(0x2588)));  // black blocks
        QCOMPARE(form.size(), designed);
        QVERIFY(form.verticalScrollBar().isVisible());
        QVERIFY(form.horizontalScrollBar().isVisible());
        const int titleOnly = blackPixels(form.grab().toImage());  // the title box's letters
        QTest::keyClick(&form, Qt::Key_End);
        form.horizontalScrollBar().setValue(form.horizontalScrollBar().maximum());
        QVERIFY(blackPixels(form.grab().toImage()) > titleOnly + 100);
    }

    void aShortAnalysisKeepsTheDesignedLook() {
        FormWidget form(formLayout(Form::Form6));
        showActive(form);
        const QImage empty = form.grab().toImage();
        for (int line = 0; line < 10; ++line) {
            form.printLine(QStringLiteral("Поощрит. очки"));
        }
        QVERIFY(!form.verticalScrollBar().isVisible());
        QVERIFY(!form.horizontalScrollBar().isVisible());
        form.clearPrinted();
        QCOMPARE(form.grab().toImage(), empty);
    }
};

}  // namespace vekselgrad::desktop::testing

QTEST_MAIN(vekselgrad::desktop::testing::NewPlayerTest)
#include "new_player_test.moc"
