// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/shown_boxes.h"

// The trading form as a player reads it: the offer on display and the player's money, in
// numbers. The firm's name is read off its box, and holds while the box shows it.
namespace vekselgrad {

struct TradingView {
    int day = 0;            // Б(0)
    int part = 0;           // Б(1)
    std::string firm;       // saf(1): the firm on offer, without the blanks around its name
    double sharesHeld = 0;  // saf(0)
    double price = 0;       // baf(7): the price the offer is made at
    double cash = 0;        // baf(0): negative while the player is in debt
    double bankMoney = 0;   // Text5
    int marketState = -1;  // Text17: the firm's trend, 0..6 ("Катастрафическое".."Взлетающее")
    std::optional<double> purchasePrice;  // Text25: the average price paid, while shares are held
    double stockIndex = 0;                // Text18
    double totalResult = 0;               // Text12: the profit or loss over all firms
};

// Reads the trading form's boxes. A box that shows no number reads as 0 (the trend as -1).
TradingView readTradingView(const ShownBoxes& boxes);

// The number a box shows, with either decimal separator; 0 when it shows none.
double shownNumber(std::string_view text);

// The numbers that stand in a text of the game ("Есть покупатели на  57 акций по цене  12
// руб./шт." holds 57 and 12), in order.
std::vector<double> numbersIn(std::string_view text);

}  // namespace vekselgrad
