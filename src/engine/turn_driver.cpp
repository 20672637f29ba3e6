// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "engine/turn_driver.h"

#include <utility>

#include "engine/market_words.h"
#include "engine/price_step.h"
#include "engine/recalculate.h"
#include "engine/world_news.h"
#include "ui/trading_screen.h"

namespace vekselgrad {
namespace {

enum class ScanEnd { offerFound, trendPath, noFirm };

class TurnDriver {
  public:
    TurnDriver(Click& click, const TradeAction& action)
        : click_(click), s_(click.state), action_(action), loadedPart_(click.state.part) {}

    void run();

  private:
    void finishAnsweredOffer();
    void presentNextOffer();
    ScanEnd moveOfferOn();
    void rollCounters();
    void recordPartInHistory();
    ScanEnd scanFirms();
    void presentOffer();
    void totalAssetsWithoutBank();
    void clearPrintedText() { click_.window().clearPrinted(Form::Form4); }
    bool clearsAsItMovesOn() const {
        return action_.printedLines == PrintedLines::clearedAsItMovesOn;
    }

    Click& click_;
    GameState& s_;
    const TradeAction& action_;
    const Num loadedPart_;
};

void TurnDriver::run() {
    finishAnsweredOffer();
    presentNextOffer();
    click_.store.saveLast(std::move(s_));
}

// The first pass: the offer just answered is stored, or the firm after a bankrupt one takes its
// trend step, and the player decides on it; with no firm left the totals are brought up to date.
void TurnDriver::finishAnsweredOffer() {
    blankPurchasePrice(s_, click_.ports);
    if (!clearsAsItMovesOn()) {
        clearPrintedText();
    }
    rollCounters();
    showDayAndPart(s_, click_.ports);
    const ScanEnd end = scanFirms();
    if (end == ScanEnd::offerFound) {
        storeOffer(click_);
    }
    if (end == ScanEnd::noFirm) {
        totalAssetsWithoutBank();
        recalculate(click_);
    } else if (action_.decide) {
        action_.decide(click_);
    }
}

// The second pass: the offer moves on to the next firm and presents it. Each trend step on the
// way takes the player's decision again and moves on once more.
void TurnDriver::presentNextOffer() {
    ScanEnd end = moveOfferOn();
    while (end == ScanEnd::trendPath && action_.decide) {
        action_.decide(click_);
        end = moveOfferOn();
    }
    if (end == ScanEnd::noFirm && action_.bankOffer) {
        action_.bankOffer(click_);
        totalAssetsWithoutBank();
    }
    storeOffer(click_);
}

ScanEnd TurnDriver::moveOfferOn() {
    s_.firmOnOffer += 1;
    if (clearsAsItMovesOn()) {
        clearPrintedText();
    } else {
        blankPurchasePrice(s_, click_.ports);
    }
    rollCounters();
    showDayAndPart(s_, click_.ports);
    return scanFirms();
}

// Undoes a change of the part made earlier in this click, then ends the part after the sixth
// firm and the day after the third part. Past the fifth day the results form is shown, and the
// click goes on when it closes.
void TurnDriver::rollCounters() {
    s_.part = loadedPart_;
    if (s_.firmOnOffer > firmCount) {
        recordPartInHistory();
        s_.historyIndex += s_.constOne;
        s_.part += 1;
        s_.firmOnOffer = 1;
    }
    if (s_.part > partsPerDay) {
        s_.day += 1;
        s_.part = 1;
    }
    if (s_.day > tradingDays) {
        click_.ports.gameEnd.showResults(click_.store, click_.ports);
    }
}

// The history arrays have elements 1..15; a part ended after the fifteenth records nothing.
void TurnDriver::recordPartInHistory() {
    if (const auto element = historyElement(s_.historyIndex)) {
        s_.assetHistory[*element] = withHoldingsValue(s_, s_.cash + s_.bankMoney);
        s_.indexHistory[*element] = s_.stockIndex;
    }
}

void TurnDriver::totalAssetsWithoutBank() {
    s_.totalAssets = withHoldingsValue(s_, s_.cash);
}

// Looks at the firms in order: a bankrupt firm is shown as such and passed over; the firm on
// offer is presented; the firm after a bankrupt firm on offer takes a trend step instead.
ScanEnd TurnDriver::scanFirms() {
    for (int k = 1; k <= firmCount; ++k) {
        loadOffer(click_, k);
        FirmRecord& firm = s_.firm(k);
        if (firm.status == firm_status::bankrupt) {
            s_.offer.name = s_.bankruptWord + " " + firm.name;
            click_.window().setBox(Form::Form4, "saf(1)", shownFirmName(s_, s_.offer.name));
            firm.price = 0;
        } else if (s_.firmOnOffer == k) {
            showDayAndPart(s_, click_.ports);
            presentOffer();
            return ScanEnd::offerFound;
        } else if (s_.firmOnOffer == k - 1) {
            trendStep(click_, action_.trend);
            return ScanEnd::trendPath;
        }
    }
    return ScanEnd::noFirm;
}

void TurnDriver::presentOffer() {
    if (action_.offerPriceSteps) {
        priceStep(click_);
    }
    clampPrices(s_);
    if (s_.offer.price < 0) {
        s_.offer.price = 1;
    }
    if (const auto word = marketWord(s_.offer.marketState)) {
        s_.offerMarketWord = *word;
    }
    showOffer(s_, click_.ports);
    showProfit(s_, click_.ports);
    showPurchasePrice(s_, click_.ports);
    clearPrintedText();
    newsStep(click_);
}

}  // namespace

void loadOffer(Click& click, int k) {
    click.state.offer = click.state.firm(k);
    click.offerHolder = k;
}

void storeOffer(Click& click) {
    if (!click.offerHolder) {
        return;
    }
    clampPrices(click.state);
    recalculate(click);
    FirmRecord& firm = click.state.firm(*click.offerHolder);
    std::string name = std::move(firm.name);
    firm = click.state.offer;
    firm.name = std::move(name);
}

void tradingClick(GameStore& store, Ports& ports, const TradeAction& action) {
    const auto hold = store.hold();
    Click click(store, ports);
    click.state = store.load();
    click.offerHolder = firmNumber(click.state.firmOnOffer);
    TurnDriver(click, action).run();
}

void presentFirstOffer(Click& click) {
    GameState& s = click.state;
    click.window().clearPrinted(Form::Form4);
    showDayAndPart(s, click.ports);
    s.firmOnOffer = 1;
    loadOffer(click, 1);
    showDayAndPart(s, click.ports);
    if (const auto word = marketWord(s.offer.marketState)) {
        s.offerMarketWord = *word;
    }
    showOffer(s, click.ports);
    recalculate(click, StatusMessages::notShown);
    // No firm has shares yet at the first offer, so there is no purchase price to show.
    showProfit(s, click.ports);
    click.window().clearPrinted(Form::Form4);
    newsStep(click);
}

}  // namespace vekselgrad
