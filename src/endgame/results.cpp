// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/results.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "endgame/rating_bonus.h"
#include "endgame/tactical_totals.h"
#include "ui/number_text.h"

namespace vekselgrad {
namespace {

constexpr double brokerRate = 0.3;

// The value box of each figure, in the order the form fills them.
struct FigureBox {
    std::string_view box;
    double ResultFigures::*figure;
};
constexpr std::array<FigureBox, 8> figureBoxes{{
    {"Text2", &ResultFigures::turnoverTax},
    {"Text4", &ResultFigures::brokerIncome},
    {"Text6", &ResultFigures::bankMoneyWithInterest},
    {"Text8", &ResultFigures::interest},
    {"Text10", &ResultFigures::profit},
    {"Text12", &ResultFigures::totalAssets},
    {"Text14", &ResultFigures::rating},
    {"Text16", &ResultFigures::bestRating},
}};

// Fills the money figures: tax, broker income, bank money and interest, profit and assets. Returns
// the assets after tax, broker income and interest, with their fractions.
double drawUpBalanceSheet(const GameState& s, ResultFigures& figures) {
    const double taxRate = 30 / s.constHundred;
    const double interestRate = 12 / s.constHundred;
    double assets = withHoldingsValue(s, s.cash);
    figures.turnoverTax = std::floor(taxRate * (assets - storedStartingCash(s)));
    assets -= figures.turnoverTax;
    figures.brokerIncome = std::floor(brokerRate * s.sharesTraded);
    assets -= brokerRate * s.sharesTraded;
    figures.bankMoneyWithInterest = std::floor((interestRate + 1) * s.bankMoney);
    figures.interest = std::floor(interestRate * s.bankMoney);
    assets = assets + s.bankMoney + interestRate * s.bankMoney;
    figures.profit = std::floor(assets - storedStartingCash(s));
    figures.totalAssets = std::floor(assets);
    return assets;
}

// The level times the whole hundreds of profit, with the bonuses and the tactical score.
double ratingPoints(const GameState& s, double assets, const TacticalTotals& totals) {
    double points = s.level * std::floor((assets - storedStartingCash(s)) / 100);
    points = withUnsoldBonus(points, unsoldShares(s));
    points = points - totals.errors + totals.rightDecisions;
    return withTacticsBonus(points, totals);
}

void recordTotals(GameState& s, double points, const TacticalTotals& totals) {
    s.totalAssets = points;
    s.errorCount = totals.errors;
    s.rightDecisionCount = totals.rightDecisions;
}

void showFigures(const ResultFigures& figures, Ports& ports) {
    for (const auto& [box, figure] : figureBoxes) {
        ports.window.setBox(Form::Form5, box, plainText(figures.*figure, ports.decimalSeparator));
    }
}

}  // namespace

ResultFigures computeResults(GameState& s) {
    ResultFigures figures{};
    const double assets = drawUpBalanceSheet(s, figures);
    const TacticalTotals totals = tacticalTotals(s);
    const double points = ratingPoints(s, assets, totals);
    figures.rating = std::floor((startingStockIndex - s.stockIndex) / 2) + points;
    if (s.bestRating < figures.rating) {
        s.bestRating = figures.rating;
    }
    figures.bestRating = s.bestRating;
    recordTotals(s, points, totals);
    return figures;
}

void showAchievements(GameStore& store, Ports& ports) {
    GameState state = store.load();
    const ResultFigures figures = computeResults(state);
    showFigures(figures, ports);
    store.saveLast(std::move(state));
}

}  // namespace vekselgrad
