// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "engine/market_words.h"

#include <array>
#include "text/words.h"

namespace vekselgrad {
namespace {

constexpr std::array<std::string_view, 7> words{
    N_("Катастрафическое"), N_("Падающее"),      N_("Изменчивое"), N_("Стабильное"),
    N_("Неопределённое"),   N_("Поднимающееся"), N_("Взлетающее")};

}  // namespace

// Only the exact whole values 0..6 match, with state k giving words[k]: 3 gives "Стабильное". A
// state such as 2.5 or -1 finds no word.
std::optional<std::string_view> marketWord(double state) {
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (state == static_cast<double>(k)) {
            return words[k];
        }
    }
    return std::nullopt;
}

}  // namespace vekselgrad
