// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/history_and_fame.h"

#include <QAction>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "endgame/hall_of_fame_file.h"
#include "qt/game_text.h"
#include "state/state_files.h"

namespace vekselgrad::desktop {
namespace {

const QString title = QStringLiteral("ВЕКСЕЛЬГРАД");

void addMenuEntry(QWidget& form, const QString& text, Qt::Key key,
                  const std::function<void()>& open) {
    auto* action = new QAction(text, &form);
    action->setShortcut(QKeySequence(key));
    QObject::connect(action, &QAction::triggered, &form, open);
    form.addAction(action);
}

void raise(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

HistoryAndFame::HistoryAndFame(std::filesystem::path stateFolder, QtWindow& window)
    : stateFolder_(std::move(stateFolder)), window_(window) {
    FormWidget& form = window_.tradingForm();
    form.setContextMenuPolicy(Qt::ActionsContextMenu);
    addMenuEntry(form, QStringLiteral("История игры"), Qt::Key_F2, [this] { showHistory(); });
    addMenuEntry(form, QStringLiteral("Зал славы"), Qt::Key_F3, [this] { showHallOfFame(); });
    connect(&window_, &QtWindow::achievementsShown, this, &HistoryAndFame::resultsDrawnUp);
}

void HistoryAndFame::showHistory() {
    if (history_ == nullptr) {
        history_ = new HistoryWindow(stateFolder_, &window_.tradingForm());
    }
    history_->refresh();
    raise(*history_);
}

void HistoryAndFame::showHallOfFame() {
    try {
        showTable(loadHallOfFame(stateFolder_), {});
    } catch (const StateFileError& error) {
        QMessageBox::warning(&window_.tradingForm(), title, gameText(error.what()));
    }
}

void HistoryAndFame::showTable(const LoadedHallOfFame& loaded, const std::string& highlightKey) {
    if (!loaded.damageReport.empty()) {
        QMessageBox::warning(&window_.tradingForm(), title, gameText(loaded.damageReport));
    }
    if (hallOfFame_ == nullptr) {
        hallOfFame_ = new HallOfFameWindow(&window_.tradingForm());
    }
    hallOfFame_->setTable(loaded.table, highlightKey);
    raise(*hallOfFame_);
}

void HistoryAndFame::clickFinished() {
    if (history_ != nullptr && history_->isVisible()) {
        history_->refresh();
    }
    if (!enteredKey_.empty()) {
        const std::string key = std::exchange(enteredKey_, {});
        try {
            showTable(loadHallOfFame(stateFolder_), key);
        } catch (const StateFileError& error) {
            QMessageBox::warning(&window_.tradingForm(), title, gameText(error.what()));
        }
    }
}

void HistoryAndFame::resultsDrawnUp() {
    drawChartOnResults();
    try {
        enterFinishedGame();
    } catch (const StateFileError& error) {
        QMessageBox::warning(window_.loadedForm(Form::Form5), title, gameText(error.what()));
    }
}

void HistoryAndFame::drawChartOnResults() {
    FormWidget* results = window_.loadedForm(Form::Form5);
    if (results == nullptr) {
        return;
    }
    auto* chart = results->findChild<HistoryChartWidget*>();
    if (chart == nullptr) {
        chart = new HistoryChartWidget(results);
        chart->setGeometry(pixels(form5ChartPlace.left), pixels(form5ChartPlace.top),
                           pixels(form5ChartPlace.width), pixels(form5ChartPlace.height));
    }
    showHistoryOf(stateFolder_, *chart);
    chart->show();
}

// The figures just drawn up, from the state the achievements button saved; the player names a
// result that enters. Pressing the button again finds the game already in the table.
void HistoryAndFame::enterFinishedGame() {
    GameState state;
    loadState(stateFolder_, state, Data8Values::totalsIfPresent);
    auto entry = finishedGameEntry(state);
    if (!entry) {
        return;
    }
    const LoadedHallOfFame loaded = loadHallOfFame(stateFolder_);
    if (!loaded.damageReport.empty()) {
        QMessageBox::warning(window_.loadedForm(Form::Form5), title, gameText(loaded.damageReport));
    }
    if (loaded.table.admissionOf(*entry) != Admission::enters ||
        !askName(*entry, loaded.table.lastName())) {
        return;
    }
    entry->date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    const std::string key = entry->gameKey;
    admitToHallOfFame(stateFolder_, std::move(*entry));
    enteredKey_ = key;
}

bool HistoryAndFame::askName(HallOfFameEntry& entry, const std::string& lastName) {
    QInputDialog dialog(window_.loadedForm(Form::Form5));
    dialog.setObjectName(QStringLiteral("hallOfFameName"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(
        QStringLiteral("Ваш результат вошёл в десятку лучших игр уровня %1!\nВаше имя:")
            .arg(entry.level));
    dialog.setTextValue(gameText(tidyPlayerName(lastName)));
    // The last name stands selected, so that typing replaces it and Enter keeps it.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    entry.name = tidyPlayerName(dialog.textValue().toStdString());
    return true;
}

}  // namespace vekselgrad::desktop
