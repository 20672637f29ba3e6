// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "twin_games.h"

#include <QtTest/QTest>
#include <array>
#include <cstring>
#include <stdexcept>

#include "actions/bank_deposit.h"
#include "actions/trading_buttons.h"
#include "endgame/results_form.h"
#include "newgame/new_game.h"

namespace vekselgrad::desktop::testing {
namespace {

// Plays one game twice from the same seed and the same answers, once through the desktop window
// and once by calling the engine's actions against a fake recording window, and reports where the
// two disagree. Within each click the engine side runs first, then the same answers are queued for
// ModalPlayer and the desktop button is clicked. The difference methods compare what the fake
// window recorded (box texts, printed lines, input and message events) with what the desktop forms
// and the player saw.
constexpr char separator = ',';  // Russian regional settings

// Pairs a Form4 button name with the engine action that the button runs.
struct EngineAction {
    const char* button;
    void (*action)(GameStore&, Ports&);
};

constexpr std::array engineActions{
    EngineAction{"Command1", sellClick},    EngineAction{"Command2", buyClick},
    EngineAction{"Command3", skipClick},    EngineAction{"Command4", bankDeposit},
    EngineAction{"Command5", startNewGame},
};

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::filesystem::path folderOf(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

}  // namespace

// Members are built in declaration order, so both folders exist before desktop_ and engineStore_
// use them, and engine_ exists before enginePorts_ refers to it. Both random sources start from
// the same seed so both games draw the same numbers.
TwinGames::TwinGames(std::int64_t seed)
    : desktopRandom_(seed),
      engineRandom_(seed),
      desktop_(folderOf(desktopDir_), desktopRandom_, separator),
      engineStore_(folderOf(engineDir_)),
      enginePorts_(testing_ports::portsOf(engine_, engineRandom_, separator)) {
    desktop_.show();
}

std::filesystem::path TwinGames::desktopFolder() const {
    return folderOf(desktopDir_);
}

std::filesystem::path TwinGames::engineFolder() const {
    return folderOf(engineDir_);
}

void TwinGames::click(const char* button, Answers answers) {
    clickInEngine(button, answers);
    for (const auto& answer : answers) {
        // An empty answer means Cancel, and the player gets it as nullopt.
        player_.answer(answer ? std::optional(QString::fromUtf8(*answer)) : std::nullopt);
    }
    QTest::mouseClick(desktop_.window().tradingForm().button(QString::fromLatin1(button)),
                      Qt::LeftButton);
}

void TwinGames::clickInEngine(const char* button, Answers answers) {
    for (const auto& answer : answers) {
        // Cancel reaches the engine's fake window as an empty string.
        engine_.answers.emplace_back(answer.value_or(""));
    }
    // The names are distinct, so at most one action runs; a name not in the table runs nothing on
    // the engine side.
    for (const auto& [name, action] : engineActions) {
        if (std::strcmp(name, button) == 0) {
            action(engineStore_, enginePorts_);
        }
    }
}

QStringList TwinGames::differences() {
    // Only Form4's boxes are compared here; other forms need boxDifferences called with them.
    return boxDifferences(Form::Form4) + printedDifferences() + dialogDifferences();
}

QStringList TwinGames::boxDifferences(Form form) {
    // The engine records each box under the key "<form name> <box name>".
    const std::string prefix = testing_ports::nameOf(form) + " ";
    const FormWidget* shown = desktop_.window().loadedForm(form);
    QStringList found;
    for (const auto& [key, written] : engine_.boxes) {
        if (!key.starts_with(prefix)) {
            continue;
        }
        const QString name = text(key.substr(prefix.size()));
        // A form that is not loaded or a box it lacks shows "<not loaded>", which is then reported
        // as a difference.
        const QLineEdit* box = shown != nullptr ? shown->box(name) : nullptr;
        const QString showing = box != nullptr ? box->text() : QStringLiteral("<not loaded>");
        // Only boxes the engine wrote are checked; a desktop box the engine never touched is not
        // compared.
        if (showing != text(written)) {
            found.append(name + QStringLiteral(": shows '") + showing +
                         QStringLiteral("', the engine wrote '") + text(written) +
                         QStringLiteral("'"));
        }
    }
    return found;
}

QStringList TwinGames::printedDifferences() {
    QStringList printed;
    for (const auto& line : engine_.printed) {
        printed.append(text(line));
    }
    const QStringList& shown = desktop_.window().tradingForm().printedLines();
    // The lists must match line for line and in order; a mismatch is reported as a single line
    // with each side joined by '/'.
    if (shown == printed) {
        return {};
    }
    return {QStringLiteral("printed: '") + shown.join(u'/') +
            QStringLiteral("', the engine printed '") + printed.join(u'/') + QStringLiteral("'")};
}

QStringList TwinGames::dialogDifferences() {
    QStringList dialogs;
    for (const auto& event : engine_.events) {
        // Only input and message-box events are compared with the player's dialogs; the fake
        // window's other events are ignored.
        if (event.starts_with("input ") || event.starts_with("msgbox ")) {
            dialogs.append(text(event));
        }
    }
    // The player's faults, such as unexpected windows, are always reported alongside any dialog
    // mismatch.
    QStringList found = player_.faults;
    if (player_.dialogs != dialogs) {
        found.append(QStringLiteral("dialogs:\n  ") + player_.dialogs.join(QStringLiteral("\n  ")) +
                     QStringLiteral("\nthe engine showed:\n  ") +
                     dialogs.join(QStringLiteral("\n  ")));
    }
    return found;
}

}  // namespace vekselgrad::desktop::testing
