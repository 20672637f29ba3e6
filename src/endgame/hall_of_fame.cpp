// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/hall_of_fame.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "state/decimal_text.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

// The first line of every table text must equal this exactly, or fromText rejects the text.
constexpr std::string_view heading = "vekselgrad hall of fame 1";
constexpr std::string_view lastNameWord = "last name";
// N_ only marks the name for translation; tidyPlayerName translates it when it is returned.
constexpr std::string_view defaultName = N_("Игрок");

// The UTF-8 characters of a text; a byte that starts no valid character is left out.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte: below 0x80 gives one byte, C2 to DF two, E0 to EF
        // three, F0 to F4 four. Continuation bytes, C0, C1 and F5 upward give 0. For example, D0
        // AF is one two-byte character.
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        // For a truncated or badly continued sequence, only the lead byte is dropped. The scan
        // resumes at the next byte, so bytes that follow are judged again as possible leads.
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (whole) {
            found.push_back(text.substr(i, length));
        }
        i += whole ? length : 1;
    }
    return found;
}

// Control characters, including the second set (U+0080 .. U+009F, encoded C2 80 .. C2 9F).
bool isControl(std::string_view character) {
    // A one-byte character is a control when below 0x20 or equal to 0x7F. A two-byte one is a
    // control only as C2 followed by a byte below A0. Longer characters never count. The views
    // passed in are never empty.
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return first < 0x20 || first == 0x7F;
    }
    return first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

// Splits at every tab and keeps empty fields: "a\t\tb" gives three fields, and a line with no tab
// gives one.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto tab = line.find('\t');
        parts.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return parts;
        }
        line.remove_prefix(tab + 1);
    }
}

[[noreturn]] void damaged(int lineNumber, const std::string& what) {
    // TRANSLATORS: %1$s is the number of the line, %2$s what is wrong on it.
    throw DamagedHallOfFame(fill(tr("строка %1$s: %2$s"), {std::to_string(lineNumber), what}));
}

double wholeNumber(std::string_view field, int lineNumber) {
    const auto value = parseDecimal(field);
    // Rejects text parseDecimal cannot read, infinities, NaN and fractions; "3.5" fails and "3"
    // passes.
    if (!value || !std::isfinite(*value) || *value != std::floor(*value)) {
        damaged(lineNumber, fill(tr("вместо целого числа «%1$s»"), {field}));
    }
    return *value;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// dd.mm.yyyy
bool isDate(std::string_view text) {
    // Only the shape is checked: digits, with dots at positions 2 and 5. Day and month values are
    // not tested.
    if (text.size() != 10) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 2 || i == 5 ? text[i] != '.' : !isDigit(text[i])) {
            return false;
        }
    }
    return true;
}

bool isGameKey(std::string_view text) {
    // Exactly 16 lowercase hexadecimal characters are accepted; an uppercase letter fails.
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

HallOfFameEntry entryOfLine(std::string_view line, int lineNumber) {
    const auto parts = fields(line);
    // The fields, in order, are level, rating, profit, total assets, date, game key and name, the
    // same order text() writes.
    if (parts.size() != 7) {
        damaged(lineNumber,
                fill(tr("ожидалось 7 полей, а их %1$s"), {std::to_string(parts.size())}));
    }
    HallOfFameEntry entry;
    const double level = wholeNumber(parts[0], lineNumber);
    if (level < 1 || level > 3) {
        damaged(lineNumber, std::string(tr("уровень игры должен быть 1, 2 или 3")));
    }
    entry.level = static_cast<int>(level);
    entry.rating = wholeNumber(parts[1], lineNumber);
    entry.profit = wholeNumber(parts[2], lineNumber);
    entry.totalAssets = wholeNumber(parts[3], lineNumber);
    if (!isDate(parts[4]) || !isGameKey(parts[5])) {
        damaged(lineNumber, std::string(tr("неверная дата или ключ игры")));
    }
    entry.date = parts[4];
    entry.gameKey = parts[5];
    entry.name = parts[6];
    // The stored name must already be in tidied form. An empty name fails too, because tidying
    // turns it into the default name.
    if (tidyPlayerName(entry.name) != entry.name) {
        damaged(lineNumber, std::string(tr("неверное имя игрока")));
    }
    return entry;
}

}  // namespace

// The name is built in steps. Control characters are dropped, trailing spaces and no-break spaces
// are trimmed, and leading ones are skipped. Then at most playerNameLength characters, not bytes,
// are kept. An empty result becomes the translated default name.
std::string tidyPlayerName(std::string_view typed) {
    std::vector<std::string_view> kept;
    for (const std::string_view character : characters(typed)) {
        if (!isControl(character)) {
            kept.push_back(character);
        }
    }
    const auto isBlank = [](std::string_view c) { return c == " " || c == "\u00A0"; };
    while (!kept.empty() && isBlank(kept.back())) {
        kept.pop_back();
    }
    auto first = std::find_if_not(kept.begin(), kept.end(), isBlank);
    std::string name;
    for (std::size_t count = 0; first != kept.end() && count < playerNameLength; ++first, ++count) {
        name += *first;
    }
    // Cutting to the length limit can leave a space at the end, so trailing spaces are trimmed
    // once more.
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name.empty() ? std::string(tr(defaultName)) : name;
}

std::vector<HallOfFameEntry> HallOfFame::ofLevel(int level) const {
    std::vector<HallOfFameEntry> found;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(found),
                 [level](const HallOfFameEntry& e) { return e.level == level; });
    return found;
}

Admission HallOfFame::admissionOf(const HallOfFameEntry& entry) const {
    // A game key found anywhere, at any level, is reported first, before the rating is looked at.
    if (std::any_of(entries_.begin(), entries_.end(),
                    [&](const HallOfFameEntry& e) { return e.gameKey == entry.gameKey; })) {
        return Admission::alreadyIn;
    }
    const auto rivals = ofLevel(entry.level);
    if (rivals.size() < hallOfFamePlaces) {
        return Admission::enters;
    }
    // The level's last entry holds its lowest rating, so a full level needs a strictly higher
    // rating; a tie is too low.
    return entry.rating > rivals.back().rating ? Admission::enters : Admission::tooLow;
}

void HallOfFame::admit(HallOfFameEntry entry) {
    // The name is recorded as the last name without consulting admissionOf; placement alone limits
    // the level's size.
    lastName_ = entry.name;
    place(std::move(entry));
}

// After every entry of a lower level, and of its own level with a rating not below it; an
// eleventh entry of the level drops out.
void HallOfFame::place(HallOfFameEntry entry) {
    // The new entry goes before the first entry of a higher level, or of its own level with a
    // lower rating. Equal ratings already present stay ahead: with ratings 50, 40, 40, 30 a new 40
    // lands before the 30.
    const auto before =
        std::find_if(entries_.begin(), entries_.end(), [&](const HallOfFameEntry& e) {
            return e.level > entry.level || (e.level == entry.level && e.rating < entry.rating);
        });
    const int level = entry.level;
    entries_.insert(before, std::move(entry));
    // Only the new entry's level can overflow. Its last entry is the one just before the first
    // entry of a higher level, or the table's final entry when nextLevel is end.
    if (ofLevel(level).size() > hallOfFamePlaces) {
        const auto nextLevel =
            std::find_if(entries_.begin(), entries_.end(),
                         [level](const HallOfFameEntry& e) { return e.level > level; });
        entries_.erase(std::prev(nextLevel));
    }
}

// Every line ends with a newline, the last one included, which fromText requires when reading the
// table back.
std::string HallOfFame::text() const {
    std::string text =
        std::string(heading) + "\n" + std::string(lastNameWord) + "\t" + lastName_ + "\n";
    for (const HallOfFameEntry& e : entries_) {
        text += std::to_string(e.level) + "\t" + decimalText(e.rating) + "\t" +
                decimalText(e.profit) + "\t" + decimalText(e.totalAssets) + "\t" + e.date + "\t" +
                e.gameKey + "\t" + e.name + "\n";
    }
    return text;
}

HallOfFame HallOfFame::fromText(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    if (!std::getline(lines, line) || line != heading) {
        damaged(1, std::string(tr("это не таблица рекордов игры")));
    }
    const std::string lastNamePrefix = std::string(lastNameWord) + "\t";
    if (!std::getline(lines, line) || !line.starts_with(lastNamePrefix)) {
        damaged(2, std::string(tr("нет последнего имени игрока")));
    }
    HallOfFame table;
    table.lastName_ = line.substr(lastNamePrefix.size());
    // The last name may be empty, as in a table with no admitted game yet. Any other last name
    // must already be tidy.
    if (!table.lastName_.empty() && tidyPlayerName(table.lastName_) != table.lastName_) {
        damaged(2, std::string(tr("неверное имя игрока")));
    }
    // Each line is admitted as a new game would be. A repeated key, or an entry that would not
    // enter a full level, marks the table as damaged.
    for (int lineNumber = 3; std::getline(lines, line); ++lineNumber) {
        HallOfFameEntry entry = entryOfLine(line, lineNumber);
        if (table.admissionOf(entry) != Admission::enters) {
            damaged(lineNumber, std::string(tr("лишняя или повторная запись")));
        }
        table.place(std::move(entry));
    }
    // getline also returns a final line that lacks its newline, so the missing newline is only
    // caught here, after every line has been read.
    if (!text.empty() && text.back() != '\n') {
        throw DamagedHallOfFame(std::string(tr("файл оборван на последней строке")));
    }
    return table;
}

}  // namespace vekselgrad
