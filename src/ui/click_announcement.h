// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>

#include "ui/form_look.h"

namespace vekselgrad {

// What a screen reader says after a click on the trading form, from what the form showed before
// and shows after it: the day and the part when they moved on; the offer (the firm, its price and
// market state), the stock index, the cash and the money in the bank when they changed; the news
// lines when they changed and are not blank; the lines printed on the form. Empty when nothing
// that it says changed. Every front end says the same sentence.
std::string clickAnnouncement(const FormLook& before, const FormLook& after);

}  // namespace vekselgrad
