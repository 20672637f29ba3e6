// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The date of a market of the day and the seed of its random numbers. Every player who starts
// the market of a date, on any front end, gets the game's generator seeded with the same number,
// exactly as `--seed` seeds it, and so the same market.
namespace vekselgrad {

// A day of the calendar from 2000-01-01 to 2179-06-06: the days a result code can hold.
class MarketDate {
  public:
    // The date of a day number, counted from 2000-01-01 as day 0; nothing past the last day.
    static std::optional<MarketDate> ofDayNumber(long dayNumber);

    // Days since 2000-01-01.
    std::uint16_t dayNumber() const { return dayNumber_; }
    // The date as YYYY-MM-DD.
    std::string text() const;

    friend bool operator==(MarketDate, MarketDate) = default;

  private:
    explicit MarketDate(std::uint16_t dayNumber) : dayNumber_(dayNumber) {}
    std::uint16_t dayNumber_;
};

// The date a YYYY-MM-DD text names, or nothing for any other text or a date out of range.
std::optional<MarketDate> marketDateOfText(std::string_view text);

// Today in the calendar of the player's clock (local time), or nothing outside the range.
std::optional<MarketDate> localToday();

// The seed of a date's market: the splitmix64 mix of the date's day number counted from
// 1970-01-01, read as a signed 64-bit number. `vekselgrad-script --seed` with this number plays
// the same market.
std::int64_t marketSeed(MarketDate date);

}  // namespace vekselgrad
