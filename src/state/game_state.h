// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/num.h"

// The record of every persisted game value. Fields carry the slot names of the game; which slot
// of which state file holds a field is known only to the slot table (state/slot_table.cpp).
namespace vekselgrad {

inline constexpr int firmCount = 6;
// A trading week: five days of three parts, the market offering the six firms in each part.
inline constexpr int tradingDays = 5;
inline constexpr int partsPerDay = 3;
inline constexpr int historyLength = tradingDays * partsPerDay;
inline constexpr int fixedTextLength = 96;

// The money a new game starts with at level 1; at level 2 and 3 the player starts with half and
// a third of it.
inline constexpr double startingCapital = 15000;
// The stock index of the setup prices, against which the game measures the market's change.
inline constexpr double startingStockIndex = 175;

// A firm's bankruptcy status: a warning, bankruptcy, or bonus shares; any other value is ordinary.
namespace firm_status {
inline constexpr int bankruptcyWarning = 4;
inline constexpr int bankrupt = 5;
inline constexpr int bonusShares = -5;
}  // namespace firm_status

// The seven market states of a firm, from the worst to the best.
namespace market_state {
inline constexpr int catastrophic = 0;  // "Катастрафическое"
inline constexpr int falling = 1;       // "Падающее"
inline constexpr int changeable = 2;    // "Изменчивое"
inline constexpr int stable = 3;        // "Стабильное"
inline constexpr int uncertain = 4;     // "Неопределённое"
inline constexpr int rising = 5;        // "Поднимающееся"
inline constexpr int soaring = 6;       // "Взлетающее"
}  // namespace market_state

// The nine values of one firm, and of the offer record (the working copy of the firm on offer).
struct FirmRecord {
    Num spent;         // money spent buying its shares during the game
    Num proceeds;      // money received selling its shares
    std::string name;  // 46 characters: 31 blanks, the name, trailing blanks
    Num status;        // bankruptcy status (firm_status)
    Num sharesBought;  // shares bought since the holding was last empty
    Num purchaseCost;  // money paid for those shares
    Num marketState;   // market_state::catastrophic .. market_state::soaring
    Num price;         // roubles per share
    Num sharesHeld;    // shares held by the player
};

struct GameState {
    // Counters of the game.
    Num day;
    Num part;
    Num firmOnOffer;
    Num historyIndex;

    // Money.
    Num cash;
    Num bankMoney;
    Num totalAssets;
    Num startCapital;
    Num level;
    Num stockIndex;
    Num indexFallMark;
    Num indexRiseMark;

    // The six firms, by firm number 1..6 (element 0 is not a firm and is never saved).
    std::array<FirmRecord, firmCount + 1> firms{};
    FirmRecord& firm(int k) { return firms.at(static_cast<std::size_t>(k)); }
    const FirmRecord& firm(int k) const { return firms.at(static_cast<std::size_t>(k)); }

    // The offer record: offerFirmName, offerPrice, offerMarketState and so on.
    FirmRecord offer;
    std::string offerMarketWord;
    Num previousMarketState;

    // World-news flags.
    Num newsSobrietyShown;
    Num newsAntiAlcoholEndShown;
    Num newsTankOrdersShown;
    Num newsElectronicsStrikeShown;
    Num newsProcessorShown;
    Num newsSubsidyShown;
    Num newsWallStreetShown;
    Num newsOpecShown;
    Num newsNigeriaShown;
    Num newsNewPcShown;
    Num newsDowRisesShown;
    Num newsDowFallsShown;
    Num newsAlcoholBoomShown;
    Num newsChinaDealShown;
    Num newsOilFieldShown;
    Num newsElectionsShown;
    Num newsCarrierShown;
    Num newsValleyStrikeShown;
    Num newsBlockadeShown;

    // Tactical counters.
    Num soldSinceLastBuy;
    Num cheapVolatileBuys;
    Num spareCashBuys;
    Num smallCheapSales;
    Num fridaySales;
    Num largeHoldingDeposits;
    Num timelyBankSales;
    Num fallingHoldNoBuy;
    Num infoUses;
    Num missedBuyChances;
    Num debtLimitRefusals;
    Num fallingMarketBuys;
    Num sharesTraded;
    Num expensiveFallingBuys;
    Num concentratedBuys;
    Num bestRating;
    Num debtLimitFlag;

    // The totals of the results form; present only in the state it writes and the analysis reads.
    std::optional<Num> errorCount;
    std::optional<Num> rightDecisionCount;

    // Fixed numbers.
    Num constZero;
    Num constOne;
    Num constTwo;
    Num constThree;
    Num constFour;
    Num constFive;
    Num constSix;
    Num constSeven;
    Num constTen;
    Num constTwenty;
    Num constForty;
    Num constHundred;

    // Texts.
    std::string pricesRiseText;    // 96 characters
    std::string pricesFallText;    // 96 characters
    std::string pricesSteadyText;  // 96 characters
    std::string blanks38;
    std::string bankruptWord;
    std::string pressAnyKeyText;
    std::string blanks28;

    // History arrays, elements 1..15 (element 0 is not saved).
    std::array<Num, historyLength + 1> indexHistory{};
    std::array<Num, historyLength + 1> assetHistory{};

    // Slots that no action reads, carried unchanged from the new game on.
    Num spare3, spare4, spare6, spare15, spare19, spare23, spare39, spare40, spare43, spare65,
        spare75, spare83, spare84, spare93, spare94, spare143;
};

// The cash a new game starts with at the state's level, 15000 / level: the mark above which
// cash is spare, for the bank and for the tactical counters.
double startingCash(const GameState& s);

// The same share of the starting capital as the state files hold it (the load checks that the
// slot holds 15000): the bank-open offer and the results reckon from the stored slot.
double storedStartingCash(const GameState& s);

// The firm number that a game value names, when it is a whole number 1..6.
std::optional<int> firmNumber(double value);

// `amount` + price1 x sharesHeld1 + ... + price6 x sharesHeld6, added in that order: what the
// held shares are worth at the stored prices, on top of an amount of money.
double withHoldingsValue(const GameState& s, double amount);

// The history element 1..15 that a game value names, when it is a whole number in that range.
std::optional<std::size_t> historyElement(double value);

}  // namespace vekselgrad
