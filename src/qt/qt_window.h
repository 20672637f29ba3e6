// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

#include "qt/advice_entry.h"
#include "qt/form_widget.h"
#include "qt/history_and_fame.h"
#include "qt/market_menu.h"
#include "qt/words_menu.h"
#include "session/front_end.h"

// The front end of the desktop program: the trading form Form4 for the whole run, the results
// form Form5 and the analysis form Form6 while the end of a game shows them, the message and
// input boxes, and the history and hall-of-fame windows and the advice beside the game.
namespace vekselgrad::desktop {

class QtWindow : public QObject, public FrontEnd {
    Q_OBJECT

  public:
    QtWindow();

    FormWidget& tradingForm() { return *tradingForm_; }
    HistoryAndFame& extras() { return *extras_; }
    AdviceEntry& advice() { return *advice_; }
    WordsMenu& words() { return *words_; }
    MarketMenu& market() { return *market_; }
    // The window of the code beside the results form, while it shows.
    ResultCodeWindow* resultCodeWindow() const { return resultCodeWindow_; }
    // Form5 or Form6 while loaded, otherwise null; Form4 always.
    FormWidget* loadedForm(Form form) const;

    void setBox(Form form, std::string_view box, std::string_view text) override;
    void print(Form form, std::string_view line) override;
    void clearPrinted(Form form) override;
    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override;
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    // Runs a nested event loop until the form is unloaded (or the program quits).
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override;

    void showLook(Form form, const FormLook& look) override;
    std::optional<std::string> askPlayerName(std::string_view question,
                                             std::string_view offered) override;
    void showResultsChart(const SavedHistory& history) override;
    void savedGameChanged() override { extras_->refreshHistory(); }
    void showHallOfFame(const HallOfFame& table, std::string_view enteredKey) override {
        extras_->showTable(table, std::string(enteredKey));
    }
    void announce(std::string_view sentence) override;
    void focusButton(GestureKind button) override;

    // Kept until the results form shows, then shown beside it.
    void showResultCode(std::string_view code, MarketDate date) override;

    // The fixed captions and the menu in the language spoken now.
    void showWords();

    // Every form of the game drawn `zoom` times its designed size (Ctrl and plus, minus or 0 on a
    // form step it from 1 to 3); the trading form keeps its middle where it was.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

  Q_SIGNALS:
    // The player zoomed the forms.
    void zoomChanged(double zoom);

  private:
    // A results or analysis form from its loading to its unloading.
    struct EndgameForm {
        QPointer<FormWidget> widget;
        EndgameEvents* events = nullptr;  // while shown modally
        QEventLoop* modalLoop = nullptr;  // while shown modally
    };

    FormWidget& form(Form form);
    EndgameForm& load(Form form);
    // The events of the game that shows the form modally, or null.
    EndgameEvents* modalEvents(Form form) const;
    void deliver(Form form, GestureKind gesture);
    QWidget* topForm() const;
    void showCodeBeside(FormWidget& results);
    void addZoomKeys(FormWidget& form);

    std::unique_ptr<FormWidget> tradingForm_;
    std::unique_ptr<HistoryAndFame> extras_;
    std::unique_ptr<AdviceEntry> advice_;
    std::unique_ptr<WordsMenu> words_;
    std::unique_ptr<MarketMenu> market_;
    struct CodeToShow {
        std::string code;
        std::string date;
    };
    std::optional<CodeToShow> codeToShow_;
    QPointer<ResultCodeWindow> resultCodeWindow_;
    std::map<Form, EndgameForm> endgameForms_;
    double zoom_ = 1;
};

}  // namespace vekselgrad::desktop
