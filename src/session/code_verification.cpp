// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/code_verification.h"

#include "session/game_session.h"
#include "state/memory_store.h"

namespace vekselgrad {
namespace {

// Why a replay stopped before its gestures were played.
struct ReplayStopped {
    // The why text is reported as it stands.
    std::string why;
    // This defaults to doesNotHold. Only reportFailure sets notChecked.
    CodeVerdict verdict = CodeVerdict::doesNotHold;
};

std::string uncheckedReport(std::string_view cause) {
    return fill(tr("Код не удалось проверить: %1$s"), {cause});
}

std::string misfitReport() {
    return std::string(tr("Код не подтверждается: его ходы не складываются в игру."));
}

// The gestures of a code given to the game one by one; the end-of-game forms are closed as soon
// as they show.
class ReplayFrontEnd : public FrontEnd {
  public:
    // The vector is held by reference and has to outlive this object. next_ is shared by the
    // button loop in replayedCode and by inputBoxOrCancel, so the button and input-box gestures
    // are used up in one order.
    explicit ReplayFrontEnd(const std::vector<CodedGesture>& gestures) : gestures_(gestures) {}

    bool more() const { return next_ < gestures_.size(); }
    const CodedGesture& next() { return gestures_[next_++]; }
    const std::optional<std::string>& replayedCode() const { return replayedCode_; }

    void setBox(Form, std::string_view, std::string_view) override {}
    void print(Form, std::string_view) override {}
    void clearPrinted(Form) override {}
    void messageBox(std::string_view, std::string_view, MessageIcon) override {}
    // An input box takes the next coded gesture. Running out, or a gesture that is neither type
    // nor cancel, means the moves do not fit the game.
    std::optional<std::string> inputBoxOrCancel(std::string_view, std::string_view) override {
        if (!more()) {
            throw ReplayStopped{misfitReport()};
        }
        const CodedGesture& gesture = next();
        if (gesture.kind == GestureKind::cancel) {
            return std::nullopt;
        }
        if (gesture.kind != GestureKind::type) {
            throw ReplayStopped{misfitReport()};
        }
        return gesture.typed;
    }
    // The end-of-game forms are answered at once, without using up coded gestures: Form5 with
    // continue, and any other form with a click followed by a double click.
    void showModal(Form form, EndgameEvents& events) override {
        if (form == Form::Form5) {
            events.continueClicked();
        } else {
            events.analysisClicked();
            events.analysisDoubleClicked();
        }
    }
    void unload(Form) override {}
    void showLook(Form, const FormLook&) override {}
    // A failing state file means the code could not be checked, not that it is false.
    [[noreturn]] void reportFailure(std::string_view message) override {
        throw ReplayStopped{uncheckedReport(message), CodeVerdict::notChecked};
    }
    std::optional<std::string> askPlayerName(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void showResultsChart(const SavedHistory&) override {}
    void savedGameChanged() override {}
    void showHallOfFame(const HallOfFame&, std::string_view) override {}
    // A recorded code stops the button loop in replayedCode.
    void showResultCode(std::string_view code, MarketDate) override { replayedCode_ = code; }

  private:
    const std::vector<CodedGesture>& gestures_;
    std::size_t next_ = 0;
    std::optional<std::string> replayedCode_;
};

// The code that the gestures of `code` make on its date's market, or why they make none.
std::string replayedCode(const ResultCode& code) {
    MemoryStore store;
    ReplayFrontEnd frontEnd(code.gestures);
    GameRandom unused(0);
    GameSession session(store, frontEnd, unused, '.');
    session.startMarketOfTheDay(code.date);
    // If the date does not give a market of the day, the moves cannot fit.
    if (!session.marketOfTheDay()) {
        throw ReplayStopped{misfitReport()};
    }
    // The loop stops at the first result code. Gestures still left are checked afterwards.
    while (frontEnd.more() && !frontEnd.replayedCode()) {
        const CodedGesture& gesture = frontEnd.next();
        // Only Form4 buttons may be pressed at this level. Gestures for input boxes are taken from
        // inside press.
        if (gestureSpec(gesture.kind).place != GesturePlace::form4Button) {
            throw ReplayStopped{misfitReport()};
        }
        session.press(gesture.kind);
    }
    // The gestures ran out before the game showed a result code.
    if (!frontEnd.replayedCode()) {
        throw ReplayStopped{
            std::string(tr("Код не подтверждается: его ходы не доводят игру до конца."))};
    }
    // Gestures left after the result code count against the claim, so a code holds only when its
    // moves end the game exactly.
    if (frontEnd.more()) {
        throw ReplayStopped{
            std::string(tr("Код не подтверждается: его ходы продолжаются после конца игры."))};
    }
    return *frontEnd.replayedCode();
}

// notACode falls through to the last return, and so would any value outside the four cases.
std::string refusalReport(CodeFault fault) {
    switch (fault) {
        case CodeFault::notACode:
            break;
        case CodeFault::wrongCheck:
            return std::string(
                tr("Код повреждён: не сходится его контрольная сумма (знак "
                   "изменён, пропущен или лишний)."));
        case CodeFault::otherFormat:
            return std::string(tr("Код записан в формате, которого эта версия игры не знает."));
        case CodeFault::damaged:
            return std::string(
                tr("Код повреждён: контрольная сумма сходится, но содержимое не имеет смысла."));
    }
    return std::string(tr("Это не код результата: в нём есть лишние знаки, или он неполон."));
}

// Compares the game the gestures made with the one the code claims.
CodeVerification judged(const ResultCode& claimed, const ResultCode& replayed) {
    CodeVerification verification{.verdict = CodeVerdict::doesNotHold,
                                  .code = claimed,
                                  .replayedRating = replayed.rating,
                                  .report = {}};
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    if (replayed.level != claimed.level) {
        verification.report =
            fill(tr("Код не подтверждается: его ходы дают игру уровня %1$s, а в коде записан "
                    "уровень %2$s."),
                 {number(replayed.level), number(claimed.level)});
    } else if (replayed.rating != claimed.rating) {
        verification.report =
            fill(tr("Код не подтверждается: его ходы на рынке дня %1$s дают рейтинг %2$s, а в "
                    "коде записан рейтинг %3$s."),
                 {claimed.date.text(), number(replayed.rating), number(claimed.rating)});
    } else {
        verification.verdict = CodeVerdict::holds;
        verification.report =
            fill(tr("Код верен: рынок дня %1$s, уровень %2$s, рейтинг %3$s."),
                 {claimed.date.text(), number(claimed.level), number(claimed.rating)});
    }
    return verification;
}

}  // namespace

// The text is decoded; one that yields no code is refused. Otherwise the claimed gestures are
// replayed, the code the replay shows is decoded, and the two are compared.
CodeVerification verifyResultCode(std::string_view text) {
    const DecodedCode decoded = decodeResultCode(text);
    if (!decoded.code) {
        return {.verdict = CodeVerdict::refused,
                .code = std::nullopt,
                .replayedRating = std::nullopt,
                .report = refusalReport(decoded.fault)};
    }
    const ResultCode& claimed = *decoded.code;
    try {
        // The replayed code is decoded again so that its level and rating can be compared field by
        // field with the claim.
        const DecodedCode replayed = decodeResultCode(replayedCode(claimed));
        return judged(claimed, *replayed.code);
    } catch (const ReplayStopped& stopped) {
        return {.verdict = stopped.verdict,
                .code = claimed,
                .replayedRating = std::nullopt,
                .report = stopped.why};
    }
}

}  // namespace vekselgrad
