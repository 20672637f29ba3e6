// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "newgame/new_game.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/click.h"
#include "engine/random_draw.h"
#include "engine/turn_driver.h"
#include "state/slot_table.h"
#include "state/text_encoding.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

struct FirmSetup {
    std::string_view name;
    double price;
    int stateRange;  // the market state is randomDraw(stateRange, stateOffset)
    double stateOffset;
};

// The six firms in record order; the prices sum to 105, a stock index of 175.
constexpr std::array<FirmSetup, firmCount> firmSetups{{
    {N_("Руссо-балт."), 13, 3, 2},
    {N_("Путилов и к."), 9, 4, 3},
    {N_("Агропром инд."), 24, 4, 2},
    {N_("Газовая к.,СПб."), 27, 3, 1},
    {N_("Смирнофф и сын"), 13, 4, 2},
    {N_("Телевидео корп."), 19, 7, 1},
}};

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// The fixed numbers, counters and texts of a new game; every other number starts at 0, except
// the slots a new game leaves empty.
void setInitialValues(GameState& s) {
    zeroEveryNumber(s);
    for (Num* unset : {&s.spare65, &s.offer.marketState, &s.debtLimitFlag, &s.spare93, &s.spare94,
                       &s.firmOnOffer}) {
        *unset = Num::emptyValue();
    }
    for (std::size_t e = 1; e <= historyLength; ++e) {
        s.indexHistory[e] = Num::emptyValue();
        s.assetHistory[e] = Num::emptyValue();
    }
    s.startCapital = startingCapital;
    s.constSeven = 7;
    s.spare3 = 9700;
    s.spare4 = 9750;
    s.newsProcessorShown = 1;
    s.day = 1;
    s.part = 1;
    s.indexFallMark = startingStockIndex;
    s.indexRiseMark = startingStockIndex;
    s.spare40 = 11;
    s.constTwenty = 20;
    s.constForty = 40;
    s.constTen = 10;
    s.constHundred = 100;
    s.constTwo = 2;
    s.constSix = 6;
    s.constFour = 4;
    s.constFive = 5;
    s.constOne = 1;
    s.constZero = 0;
    s.constThree = 3;
    s.historyIndex = 1;
    // The texts the state files hold are Russian whatever the language shown; a screen shows
    // their translation (shownWithBlanks).
    s.pricesRiseText =
        fitToLength(blanks(69) + std::string(N_("Цены акций растут")) + " ", fixedTextLength);
    s.pricesFallText =
        fitToLength(blanks(69) + std::string(N_("Цены акций падают")) + " ", fixedTextLength);
    s.pricesSteadyText =
        fitToLength(blanks(69) + std::string(N_("Цены акций прежние")), fixedTextLength);
    s.blanks38 = blanks(38);
    s.bankruptWord = N_("Обанкротилась");
    s.pressAnyKeyText = "Нажмите любую клавишу";
    s.blanks28 = blanks(28);
}

const FirmSetup& firmSetup(int k) {
    return firmSetups[static_cast<std::size_t>(k - 1)];
}

void nameAndPriceFirms(GameState& s) {
    for (int k = 1; k <= firmCount; ++k) {
        s.firm(k).name = fitToLength(blanks(31) + std::string(firmSetup(k).name), 46);
        s.firm(k).price = firmSetup(k).price;
    }
}

// Each firm's market state, drawn in firm order.
void drawMarketStates(Click& click) {
    for (int k = 1; k <= firmCount; ++k) {
        const FirmSetup& setup = firmSetup(k);
        click.state.firm(k).marketState = randomDraw(click, setup.stateRange, setup.stateOffset);
    }
}

// Asks until the answer is the single digit 1, 2 or 3; anything else typed is asked again
// silently. Nothing when the player cancels or closes the dialog.
std::optional<int> askLevel(Window& window) {
    for (;;) {
        const auto answer =
            window.inputBoxOrCancel(tr(applicationTitle), tr("Выбирайте уровень игры (1 - 3)"));
        if (!answer) {
            return std::nullopt;
        }
        if (answer->size() == 1 && (*answer)[0] >= '1' && (*answer)[0] <= '3') {
            return (*answer)[0] - '0';
        }
    }
}

}  // namespace

void setUpNewGame(GameState& s) {
    setInitialValues(s);
    nameAndPriceFirms(s);
}

void startNewGame(GameStore& store, Ports& ports) {
    const auto hold = store.hold();
    Click click(store, ports);
    GameState& s = click.state;
    setUpNewGame(s);
    ports.random.seedFromClock();
    ports.window.clearPrinted(Form::Form4);
    drawMarketStates(click);
    // A cancelled level question abandons the new game before anything is written: the game
    // in the state files stays, and the firms' draws stay drawn.
    const auto level = askLevel(ports.window);
    if (!level) {
        return;
    }
    s.level = *level;
    s.cash = startingCash(s);
    store.save(s);
    presentFirstOffer(click);
    store.saveLast(std::move(s));
}

}  // namespace vekselgrad
