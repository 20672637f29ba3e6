// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The desktop program's words: every English text measured with its box's font against its box,
// the rules on F1, and the language chosen from the menu.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <map>
#include <string>
#include <vector>

#include "engine/game_random.h"
#include "engine/market_words.h"
#include "engine/story_table.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"
#include "qt/form_widget.h"
#include "qt/game_fonts.h"
#include "qt/game_text.h"
#include "qt/language.h"
#include "text/words.h"
#include "ui/form_layouts.h"

namespace vekselgrad::desktop::testing {
namespace {

// Room a box or button leaves around its text: its frame and margins on each side.
constexpr int margin = 4;

// The texts the game writes into a box, as Russian sources; a placed text keeps its blanks.
std::map<std::string, std::vector<std::string>> writtenTexts() {
    // Tests the desktop program's words: English captions and written texts measured in their
    // controls' fonts, the rules window on F1 in each language, and the language chosen from the
    // form's menu. writtenTexts gathers the Russian texts the game writes into Form4 boxes, keyed
    // by box name and padded with their leading blanks. checkFits translates each text by
    // switching to English with speak and back to Russian, so every measurement starts and ends in
    // Russian. The cleanup slot returns the desktop to Russian after each test, because the menu
    // and choose change the language for the whole program.
    std::map<std::string, std::vector<std::string>> texts;
    for (const char* name : {"Руссо-балт.", "Путилов и к.", "Агропром инд.", "Газовая к.,СПб.",
                             "Смирнофф и сын", "Телевидео корп."}) {
        // Firm names are stored after 31 blanks, with and without the bankruptcy prefix, so both
        // widths are measured.
        const std::string stored = std::string(31, ' ') + name;
        texts["saf(1)"].push_back(stored);
        texts["saf(1)"].push_back("Обанкротилась " + stored);
    }
    for (int state = 0; state <= 6; ++state) {
        texts["saf(3)"].emplace_back(*marketWord(state));
    }
    texts["baf(1)"] = {"Ваша наличность:", "Ваша задолженность:"};
    texts["Text9"] = {"Прибыли", "Убытки"};
    texts["Text10"] = {"прибыли", "убытки"};
    // Stories with an empty headline or firm line give no text for that box; the others keep their
    // count of leading blanks.
    for (const Story& story : storyTable()) {
        if (!story.headline.text.empty()) {
            texts["FG(0)"].push_back(std::string(story.headline.blanks, ' ') +
                                     std::string(story.headline.text));
        }
        if (!story.firmLine.text.empty()) {
            texts["FG(1)"].push_back(std::string(story.firmLine.blanks, ' ') +
                                     std::string(story.firmLine.text));
        }
    }
    // Two more headlines, with their own padding, that are not rows of the story table.
    texts["FG(0)"].push_back(std::string(55, ' ') + "Повышение зарплаты: Рост спроса");
    texts["FG(0)"].push_back(std::string(65, ' ') + "Волнения в прибалтике");
    for (const char* effect : {"Цены акций растут", "Цены акций падают", "Цены акций прежние"}) {
        texts["FG(2)"].push_back(std::string(69, ' ') + effect);
    }
    return texts;
}

}  // namespace

class WordsTest : public QObject {
    Q_OBJECT

    int widthOf(const ControlLayout& control, std::string_view text) {
        // The width in pixels of the text drawn in the control's game font.
        return QFontMetrics(gameFont(control.font)).horizontalAdvance(gameText(text));
    }

    // An English text fits its box, or is no wider than the Russian one that the form was
    // designed for.
    void checkFits(const ControlLayout& control, const std::string& russian, QStringList& misfits) {
        // For a control 100 px wide the room is 100 − 2 × 4 = 92 px.
        const int room = pixels(control.width) - 2 * margin;
        const int russianWidth = widthOf(control, russian);
        speak("en");
        // shownWithBlanks gives the English text while speak("en") is in force, keeping the
        // leading blanks; speak("ru") restores Russian right after.
        const std::string english = shownWithBlanks(russian);
        const int englishWidth = widthOf(control, english);
        speak("ru");
        // A text is a misfit only if it overflows and is wider than the Russian; an English 105 px
        // beside a Russian 110 px in 92 px of room passes.
        if (englishWidth > room && englishWidth > russianWidth) {
            misfits << QStringLiteral("%1 \"%2\": %3 px in %4 px (the Russian %5 px)")
                           .arg(gameText(control.name), gameText(english).trimmed())
                           .arg(englishWidth)
                           .arg(room)
                           .arg(russianWidth);
        }
    }

  private Q_SLOTS:
    // Test mode keeps the remembered language out of the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each test, so a language chosen in one test does not leak into the next.
    void cleanup() { speakOnDesktop(QStringLiteral("ru"), false); }

    void everyEnglishTextFitsItsBox() {
        const auto written = writtenTexts();
        QStringList misfits;
        int measured = 0;
        // Captions are measured on all three forms, written texts only on Form4, whose boxes
        // writtenTexts describes.
        for (const Form form : {Form::Form4, Form::Form5, Form::Form6}) {
            for (const ControlLayout& control : formLayout(form).controls) {
                if (!control.caption.empty()) {
                    checkFits(control, std::string(control.caption), misfits);
                    ++measured;
                }
                const auto texts = written.find(std::string(control.name));
                if (form == Form::Form4 && texts != written.end()) {
                    for (const std::string& text : texts->second) {
                        checkFits(control, text, misfits);
                        ++measured;
                    }
                }
            }
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        // More than 100 measurements guards against layouts or tables that came out empty and
        // would pass trivially.
        QVERIFY(measured > 100);
    }

    void f1ShowsTheRulesInTheLanguageSpoken() {
        QTemporaryDir folder;
        GameRandom random(7);
        DesktopGame game(folder.path().toStdString(), random, ',');
        game.show();
        FormWidget& form = game.window().tradingForm();
        QApplication::setActiveWindow(&form);
        // F1 is sent to the active trading form, which opens the rules window.
        QTest::keyClick(&form, Qt::Key_F1);
        RulesWindow* rules = game.window().words().rulesWindow();
        QVERIFY(rules != nullptr && rules->isVisible());
        QVERIFY(rules->text().toPlainText().startsWith(QStringLiteral("Правила игры")));
        QVERIFY(rules->text().toPlainText().contains(QStringLiteral("Лимит задолженности")));
        rules->hide();
        // The same rules window is checked after the switch, so choosing a language must reach the
        // window already open.
        game.window().words().choose(QStringLiteral("en"));
        QApplication::setActiveWindow(&form);
        QTest::keyClick(&form, Qt::Key_F1);
        QVERIFY(rules->text().toPlainText().startsWith(QStringLiteral("Rules of the game")));
        QCOMPARE(rules->windowTitle(), QStringLiteral("Rules of the game — VEKSELGRAD"));
    }

    void theLanguageChosenChangesTheCaptionsAndIsRemembered() {
        QTemporaryDir folder;
        GameRandom random(7);
        DesktopGame game(folder.path().toStdString(), random, ',');
        game.show();
        FormWidget& form = game.window().tradingForm();
        QCOMPARE(form.button(QStringLiteral("Command2"))->text(), QStringLiteral("Скупка"));
        QAction* english = nullptr;
        // The language menu is the form action that carries a submenu; its English item is
        // searched by text.
        for (QAction* item : form.actions()) {
            if (item->menu() != nullptr) {
                QCOMPARE(item->text(), QStringLiteral("Язык / Language"));
                for (QAction* language : item->menu()->actions()) {
                    if (language->text() == QStringLiteral("English")) {
                        english = language;
                    }
                }
            }
        }
        QVERIFY(english != nullptr);
        english->trigger();
        QCOMPARE(form.button(QStringLiteral("Command2"))->text(), QStringLiteral("Buy"));
        QCOMPARE(form.box(QStringLiteral("Text4"))->text(), QStringLiteral("Money in the bank"));
        QVERIFY(english->isChecked());
        // With no language given, startingLanguage returns the one remembered from the menu; a
        // language given explicitly takes precedence over it.
        QCOMPARE(startingLanguage(QString()), QStringLiteral("en"));
        QCOMPARE(startingLanguage(QStringLiteral("ru")), QStringLiteral("ru"));
        // A game played now speaks English on the screen; its files stay as they are.
        game.window().words().choose(QStringLiteral("ru"));
        QCOMPARE(form.button(QStringLiteral("Command2"))->text(), QStringLiteral("Скупка"));
        QCOMPARE(startingLanguage(QString()), QStringLiteral("ru"));
    }
};

}  // namespace vekselgrad::desktop::testing

QTEST_MAIN(vekselgrad::desktop::testing::WordsTest)
#include "words_test.moc"
