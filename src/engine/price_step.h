// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>

#include "engine/click.h"

namespace vekselgrad {

// Moves the offer price by a random change chosen by the offer's market state; a state outside
// 0..6 leaves the price unchanged.
void priceStep(Click& click);

// The average change of a price step in a market state 0..6: the middle of its range, the
// whole part taken (Стабильное +1, Изменчивое 0, Взлетающее +3.5); nothing for another state.
std::optional<double> averagePriceStep(double marketState);

}  // namespace vekselgrad
