// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/market_date.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace vekselgrad {
namespace {

namespace chrono = std::chrono;

// Day number 0. The last day number, 65535, is the largest that fits MarketDate's uint16_t.
constexpr chrono::sys_days firstDay{chrono::year{2000} / 1 / 1};
constexpr long lastDayNumber = std::numeric_limits<std::uint16_t>::max();

// date.ok() rejects month 13 or day 31 of a 30-day month. A day before firstDay gives a negative
// number, which ofDayNumber refuses.
std::optional<MarketDate> ofCalendar(int year, unsigned month, unsigned day) {
    const chrono::year_month_day date{chrono::year{year}, chrono::month{month}, chrono::day{day}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return MarketDate::ofDayNumber((chrono::sys_days{date} - firstDay).count());
}

// The whole number of exactly `digits` decimal digits at the start of `text`.
std::optional<int> digitsAt(std::string_view text, std::size_t start, std::size_t digits) {
    // Only ASCII digits are accepted, with no sign; at most four digits are read here, so value
    // cannot overflow.
    int value = 0;
    for (std::size_t i = start; i < start + digits; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The 64-bit finaliser of splitmix64: every bit of the day number moves every bit of the seed,
// so that the markets of two neighbouring days have nothing in common.
std::uint64_t mixed(std::uint64_t value) {
    // Unsigned arithmetic wraps modulo 2^64, which these multiplications depend on.
    value += 0x9E3779B97F4A7C15u;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9u;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBu;
    return value ^ (value >> 31);
}

}  // namespace

std::optional<MarketDate> MarketDate::ofDayNumber(long dayNumber) {
    // Refusing values out of range keeps the cast below from wrapping.
    if (dayNumber < 0 || dayNumber > lastDayNumber) {
        return std::nullopt;
    }
    return MarketDate(static_cast<std::uint16_t>(dayNumber));
}

std::string MarketDate::text() const {
    // Gives the YYYY-MM-DD form that marketDateOfText reads back, with month and day always padded
    // to two digits.
    const chrono::year_month_day date{firstDay + chrono::days{dayNumber_}};
    const auto twoDigits = [](unsigned value) {
        return std::string{static_cast<char>('0' + value / 10),
                           static_cast<char>('0' + value % 10)};
    };
    return std::to_string(static_cast<int>(date.year())) + "-" +
           twoDigits(static_cast<unsigned>(date.month())) + "-" +
           twoDigits(static_cast<unsigned>(date.day()));
}

std::optional<MarketDate> marketDateOfText(std::string_view text) {
    // Exactly ten characters with dashes at offsets 4 and 7, so a month or day written without its
    // leading zero fails here.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return ofCalendar(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
}

std::optional<MarketDate> localToday() {
    const std::time_t now = std::time(nullptr);
    // std::localtime returns a pointer to storage shared by the whole process, and null when the
    // conversion fails.
    const std::tm* local = std::localtime(&now);  // one thread: the game's
    if (local == nullptr) {
        return std::nullopt;
    }
    return ofCalendar(local->tm_year + 1900, static_cast<unsigned>(local->tm_mon + 1),
                      static_cast<unsigned>(local->tm_mday));
}

std::int64_t marketSeed(MarketDate date) {
    // The count starts from the system clock's epoch rather than firstDay, so the seed depends on
    // the calendar day itself. mixed makes neighbouring days' seeds unrelated, and a mixed value
    // above the int64_t maximum comes out negative after the cast.
    const auto sinceEpoch = (firstDay - chrono::sys_days{}).count() + date.dayNumber();
    return static_cast<std::int64_t>(mixed(static_cast<std::uint64_t>(sinceEpoch)));
}

}  // namespace vekselgrad
