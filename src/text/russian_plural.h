// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <string_view>

// A count and its noun in the form Russian gives the noun after that number:
// 1 значение, 4 значения, 5 значений, 11 значений, 21 значение, 22 значения.
namespace vekselgrad {

struct NounForms {
    std::string_view one;   // after 1, 21, 101 ...
    std::string_view few;   // after 2-4, 22-24 ...
    std::string_view many;  // after 0, 5-20, 25-30, 111-114 ...
};

std::string_view nounAfter(long long count, const NounForms& noun);

// "4 значения": the count in digits, a blank, the noun.
std::string countedNoun(long long count, const NounForms& noun);

}  // namespace vekselgrad
