// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/qt_window.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>

#include "qt/dialog_caption.h"
#include "qt/form_accessibility.h"
#include "qt/form_zoom.h"
#include "qt/game_text.h"
#include "qt/mnemonics.h"
#include "session/endgame_keys.h"

namespace vekselgrad::desktop {

// Members are built in declaration order, and tradingForm_ comes first. So the menus and windows
// built from it find it already made, and they are destroyed before it.
QtWindow::QtWindow()
    : tradingForm_(std::make_unique<FormWidget>(formLayout(Form::Form4))),
      extras_(std::make_unique<HistoryAndFame>(*tradingForm_)),
      advice_(std::make_unique<AdviceEntry>(*tradingForm_)),
      words_(std::make_unique<WordsMenu>(*tradingForm_)),
      market_(std::make_unique<MarketMenu>(*tradingForm_)) {
    // Form4 gets its Alt-letter keys and zoom keys here. Form5 and Form6 get theirs in load, each
    // time they are made.
    addMnemonics(*tradingForm_);
    // Picking a language in the words menu refreshes every shown caption through showWords.
    connect(words_.get(), &WordsMenu::languageChosen, this, &QtWindow::showWords);
    addZoomKeys(*tradingForm_);
}

// After a change of language: the fixed captions and the menu at once; the texts the game
// writes into the boxes with the next click.
void QtWindow::showWords() {
    tradingForm_->showCaptions();
    // Only endgame forms that are still loaded are refreshed. The widget is a QPointer, so a form
    // that has already been deleted reads null and is skipped.
    for (auto& [which, loaded] : endgameForms_) {
        if (loaded.widget != nullptr) {
            loaded.widget->showCaptions();
        }
    }
    extras_->showWords();
    advice_->showWords();
    market_->showWords();
}

// Only stores the code and the date's text. showCodeBeside shows them when Form5 is shown modally,
// then clears them.
void QtWindow::showResultCode(std::string_view code, MarketDate date) {
    codeToShow_ = CodeToShow{std::string(code), date.text()};
}

// A child of the modal results form, so that it can be used while that form is up.
void QtWindow::showCodeBeside(FormWidget& results) {
    // With no pending code nothing opens, so a later results form does not show the same code
    // twice.
    if (!codeToShow_) {
        return;
    }
    // The results form is the window's parent, so the window is deleted along with that form once
    // unload deletes it.
    resultCodeWindow_ = new ResultCodeWindow(&results);
    resultCodeWindow_->showCode(codeToShow_->code, codeToShow_->date);
    codeToShow_.reset();
    resultCodeWindow_->adjustSize();
    // Puts the window 8 pixels to the right of the results form's frame, with its top level with
    // the form's top.
    resultCodeWindow_->move(results.frameGeometry().topRight() + QPoint(8, 0));
    resultCodeWindow_->show();
}

// Ctrl and plus (or =, its key without Shift), minus, or 0 for the designed size.
void QtWindow::addZoomKeys(FormWidget& form) {
    // Each key set becomes a QShortcut on the given form. step maps the zoom in force to the next
    // zoom.
    const auto zoomKey = [this, &form](const QList<QKeySequence>& keys, double (*step)(double)) {
        auto* shortcut = new QShortcut(&form);
        shortcut->setKeys(keys);
        // zoom_ is read when the key fires, so each step starts from the zoom in force at that
        // moment.
        connect(shortcut, &QShortcut::activated, this, [this, step] { setZoom(step(zoom_)); });
    };
    zoomKey({QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))}, zoomedIn);
    zoomKey({QKeySequence::ZoomOut}, zoomedOut);
    // Ctrl+0 ignores the present zoom and goes back to designedZoom.
    zoomKey({QKeySequence(QStringLiteral("Ctrl+0"))}, [](double) { return designedZoom; });
}

void QtWindow::setZoom(double zoom) {
    // The request is snapped with nearestZoom first. If it lands on the zoom already in force,
    // nothing is redrawn and zoomChanged is not emitted.
    zoom = nearestZoom(zoom);
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    // The middle is taken before resizing. Moving the resized form so its centre lands there keeps
    // it in place: a form centred at (500, 400) stays centred at (500, 400) after growing.
    const QPoint middle = tradingForm_->geometry().center();
    tradingForm_->setZoom(zoom_);
    if (tradingForm_->isVisible()) {
        QRect placed = tradingForm_->geometry();
        placed.moveCenter(middle);
        tradingForm_->move(placed.topLeft());
    }
    for (const auto& [which, loaded] : endgameForms_) {
        if (loaded.widget != nullptr) {
            loaded.widget->setZoom(zoom_);
            // Unlike the trading form, the endgame forms are re-centred on the screen.
            loaded.widget->centreOnScreen();
        }
    }
    Q_EMIT zoomChanged(zoom_);
}

void QtWindow::announce(std::string_view sentence) {
    announceFrom(*tradingForm_, gameText(sentence));
}

void QtWindow::focusButton(GestureKind button) {
    // If the gesture's control names no button on the trading form, nothing gets the focus.
    if (QPushButton* focused = tradingForm_->button(gameText(gestureSpec(button).control))) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

FormWidget* QtWindow::loadedForm(Form which) const {
    // Form4 always exists. Other forms are only looked up here, never loaded, so asking for one
    // never creates it.
    if (which == Form::Form4) {
        return tradingForm_.get();
    }
    const auto found = endgameForms_.find(which);
    return found == endgameForms_.end() ? nullptr : found->second.widget.data();
}

// Like any form of the game, Form5 and Form6 are loaded afresh when the game refers to them
// while they are not loaded: with their fixed captions, empty boxes and nothing printed.
QtWindow::EndgameForm& QtWindow::load(Form which) {
    // operator[] inserts an empty entry for a form not seen yet. That entry starts with a null
    // widget, which is filled below.
    EndgameForm& loaded = endgameForms_[which];
    if (loaded.widget == nullptr) {
        // The trading form is the parent, so a form still loaded is deleted with it.
        loaded.widget = new FormWidget(formLayout(which), tradingForm_.get());
        loaded.widget->setZoom(zoom_);
        addMnemonics(*loaded.widget);
        addZoomKeys(*loaded.widget);
        // Each connection captures which form it belongs to, so gestures and close requests reach
        // the game tagged with their form.
        connect(loaded.widget, &FormWidget::gesture, this,
                [this, which](GestureKind gesture) { deliver(which, gesture); });
        // Closing the form unloads it, and that also ends the loop in showModal.
        connect(loaded.widget, &FormWidget::closeRequested, this, [this, which] { unload(which); });
    }
    return loaded;
}

FormWidget& QtWindow::form(Form which) {
    // Naming Form5 or Form6 loads it if it is not loaded yet.
    return which == Form::Form4 ? *tradingForm_ : *load(which).widget;
}

void QtWindow::setBox(Form which, std::string_view box, std::string_view text) {
    form(which).setBoxText(gameText(box), gameText(text));
}

void QtWindow::print(Form which, std::string_view line) {
    form(which).printLine(gameText(line));
}

void QtWindow::clearPrinted(Form which) {
    form(which).clearPrinted();
}

QWidget* QtWindow::topForm() const {
    // Form6 is checked before Form5, so when both are visible the analysis form owns the dialogs.
    // When neither is visible, the trading form does.
    for (const Form which : {Form::Form6, Form::Form5}) {
        FormWidget* shown = loadedForm(which);
        if (shown != nullptr && shown->isVisible()) {
            return shown;
        }
    }
    return tradingForm_.get();
}

void QtWindow::messageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    // Parenting the box on the topmost visible form puts it above a modal endgame form.
    QMessageBox box(
        icon == MessageIcon::information ? QMessageBox::Information : QMessageBox::NoIcon,
        QString(), gameText(text), QMessageBox::Ok, topForm());
    // Plain text, so game text with angle brackets is not read as markup.
    box.setTextFormat(Qt::PlainText);
    showCaption(box, gameText(caption));
    box.exec();
}

std::optional<std::string> QtWindow::inputBoxOrCancel(std::string_view body,
                                                      std::string_view caption) {
    QInputDialog dialog(topForm());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(gameText(body));
    showCaption(dialog, gameText(caption));
    dialog.setTextValue(QString());
    // Cancel or closing the dialog gives nullopt, which differs from an accepted empty string.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

void QtWindow::showModal(Form which, EndgameEvents& events) {
    // events and modalLoop point at things local to this call. unload erases the entry that holds
    // them, which happens before this call returns.
    EndgameForm& loaded = load(which);
    QEventLoop modalLoop;
    loaded.events = &events;
    loaded.modalLoop = &modalLoop;
    loaded.widget->setWindowModality(Qt::ApplicationModal);
    loaded.widget->centreOnScreen();
    loaded.widget->show();
    loaded.widget->centreOnScreen();
    loaded.widget->activateWindow();
    // Only the results form gets the code window beside it.
    if (which == Form::Form5) {
        showCodeBeside(*loaded.widget);
    }
    // Blocks here, handling events, until unload quits this loop.
    modalLoop.exec(QEventLoop::DialogExec);
    // Only a program that quits leaves the loop with the form still loaded.
    unload(which);
}

void QtWindow::unload(Form which) {
    const auto found = endgameForms_.find(which);
    if (found == endgameForms_.end()) {
        return;
    }
    // The entry is copied and erased first, so any later lookup finds the form unloaded and
    // modalEvents returns null.
    EndgameForm loaded = found->second;
    endgameForms_.erase(found);
    if (loaded.modalLoop != nullptr) {
        // quit only makes exec return. showModal then calls unload again, finds no entry and
        // returns.
        loaded.modalLoop->quit();
    }
    if (loaded.widget != nullptr) {
        loaded.widget->hide();
        // The form is deleted later, not at once, because unload can run from the form's own
        // closeRequested signal.
        loaded.widget->deleteLater();
    }
}

// Returns non-null only between showModal storing the events and unload erasing the entry.
EndgameEvents* QtWindow::modalEvents(Form which) const {
    const auto found = endgameForms_.find(which);
    return found == endgameForms_.end() ? nullptr : found->second.events;
}

// A gesture on a shown end-of-game form goes to the game that shows it.
void QtWindow::deliver(Form which, GestureKind gesture) {
    // A gesture on a form that is not shown modally is dropped.
    if (EndgameEvents* events = modalEvents(which)) {
        deliverEndgameGesture(gesture, *events);
    }
}

void QtWindow::showLook(Form which, const FormLook& look) {
    form(which).showLook(look);
}

std::optional<std::string> QtWindow::askPlayerName(std::string_view question,
                                                   std::string_view offered) {
    QInputDialog dialog(topForm());
    dialog.setObjectName(QStringLiteral("hallOfFameName"));
    dialog.setWindowTitle(gameText(vekselgrad::tr(applicationTitle)));
    dialog.setLabelText(gameText(question));
    dialog.setTextValue(gameText(offered));
    // The offered name stands selected, so that typing replaces it and Enter keeps it.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

namespace {

// Where the rating stands, at the foot of the chart's place; the height it takes.
int showRatingStanding(FormWidget& results, const SavedHistory& history) {
    // The label is found by its object name and reused. Showing the chart again updates the one
    // label and does not stack new ones.
    auto* label = results.findChild<QLabel*>(QStringLiteral("ratingStanding"));
    if (label == nullptr) {
        label = new QLabel(&results);
        label->setObjectName(QStringLiteral("ratingStanding"));
        label->setWordWrap(true);
    }
    QStringList lines;
    for (const auto& line : history.standing) {
        lines.append(gameText(line));
    }
    label->setText(lines.join(QLatin1Char('\n')));
    // With no standing lines, the label is hidden and 0 is returned, so the chart takes the
    // place's full height.
    label->setVisible(!lines.isEmpty());
    if (lines.isEmpty()) {
        return 0;
    }
    // heightForWidth works in pixels, and multiplying by twipsPerPixel turns the result into
    // twips, the unit place uses. For example, 40 pixels at 15 twips per pixel is 600 twips.
    const int height = label->heightForWidth(pixels(form5ChartPlace.width)) * twipsPerPixel;
    // The label sits at the bottom of the chart's place: its top is the place's top plus the
    // place's height minus the label's height.
    results.place(*label,
                  QRect(form5ChartPlace.left, form5ChartPlace.top + form5ChartPlace.height - height,
                        form5ChartPlace.width, height));
    label->show();
    return height;
}

}  // namespace

// The chart stands in the results form's empty right half.
void QtWindow::showResultsChart(const SavedHistory& history) {
    // Does nothing unless the results form is loaded.
    FormWidget* results = loadedForm(Form::Form5);
    if (results == nullptr) {
        return;
    }
    // An existing chart on the results form is reused.
    auto* chart = results->findChild<HistoryChartWidget*>();
    if (chart == nullptr) {
        chart = new HistoryChartWidget(results);
    }
    const int standingTwips = showRatingStanding(*results, history);
    // The chart gets the place minus the standing's height, so the two do not overlap. For
    // example, a place 3000 twips high with a 600-twip standing leaves 2400 for the chart.
    results->place(*chart, QRect(form5ChartPlace.left, form5ChartPlace.top, form5ChartPlace.width,
                                 form5ChartPlace.height - standingTwips));
    showHistoryOn(*chart, history);
    chart->show();
}

}  // namespace vekselgrad::desktop
