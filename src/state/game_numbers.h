// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/game_state.h"

namespace vekselgrad {

// Visits every number of the record that the state files hold, each once, in the record's own
// order, for work on all of them at once without going slot by slot (the slot table says where
// each stands in the files, and a test checks that both name the same numbers). Given several
// records, it visits the same number of each together: visit(a.day, b.day), ...
template <typename Visit, typename... States>
void forEachNumber(Visit&& visit, States&... states) {
    static constexpr Num GameState::*numbers[] = {
        &GameState::day, &GameState::part, &GameState::firmOnOffer, &GameState::historyIndex,
        &GameState::cash, &GameState::bankMoney, &GameState::totalAssets, &GameState::startCapital,
        &GameState::level, &GameState::stockIndex, &GameState::indexFallMark,
        &GameState::indexRiseMark, &GameState::previousMarketState,
        // World-news flags.
        &GameState::newsSobrietyShown, &GameState::newsAntiAlcoholEndShown,
        &GameState::newsTankOrdersShown, &GameState::newsElectronicsStrikeShown,
        &GameState::newsProcessorShown, &GameState::newsSubsidyShown,
        &GameState::newsWallStreetShown, &GameState::newsOpecShown, &GameState::newsNigeriaShown,
        &GameState::newsNewPcShown, &GameState::newsDowRisesShown, &GameState::newsDowFallsShown,
        &GameState::newsAlcoholBoomShown, &GameState::newsChinaDealShown,
        &GameState::newsOilFieldShown, &GameState::newsElectionsShown, &GameState::newsCarrierShown,
        &GameState::newsValleyStrikeShown, &GameState::newsBlockadeShown,
        // Tactical counters.
        &GameState::soldSinceLastBuy, &GameState::cheapVolatileBuys, &GameState::spareCashBuys,
        &GameState::smallCheapSales, &GameState::fridaySales, &GameState::largeHoldingDeposits,
        &GameState::timelyBankSales, &GameState::fallingHoldNoBuy, &GameState::infoUses,
        &GameState::missedBuyChances, &GameState::debtLimitRefusals, &GameState::fallingMarketBuys,
        &GameState::sharesTraded, &GameState::expensiveFallingBuys, &GameState::concentratedBuys,
        &GameState::bestRating, &GameState::debtLimitFlag,
        // Fixed numbers.
        &GameState::constZero, &GameState::constOne, &GameState::constTwo, &GameState::constThree,
        &GameState::constFour, &GameState::constFive, &GameState::constSix, &GameState::constSeven,
        &GameState::constTen, &GameState::constTwenty, &GameState::constForty,
        &GameState::constHundred,
        // Spare slots.
        &GameState::spare3, &GameState::spare4, &GameState::spare6, &GameState::spare15,
        &GameState::spare19, &GameState::spare23, &GameState::spare39, &GameState::spare40,
        &GameState::spare43, &GameState::spare65, &GameState::spare75, &GameState::spare83,
        &GameState::spare84, &GameState::spare93, &GameState::spare94, &GameState::spare143};
    static constexpr Num FirmRecord::*firmNumbers[] = {
        &FirmRecord::spent,        &FirmRecord::proceeds,     &FirmRecord::status,
        &FirmRecord::sharesBought, &FirmRecord::purchaseCost, &FirmRecord::marketState,
        &FirmRecord::price,        &FirmRecord::sharesHeld};

    for (const auto number : numbers) {
        visit((states.*number)...);
    }
    for (std::size_t k = 1; k <= firmCount; ++k) {
        for (const auto number : firmNumbers) {
            visit((states.firms[k].*number)...);
        }
    }
    for (const auto number : firmNumbers) {
        visit((states.offer.*number)...);
    }
    for (std::size_t element = 1; element <= historyLength; ++element) {
        visit(states.indexHistory[element]...);
        visit(states.assetHistory[element]...);
    }
}

}  // namespace vekselgrad
