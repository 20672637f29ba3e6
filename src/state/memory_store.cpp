// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/memory_store.h"

#include <cmath>
#include <vector>

#include "state/decimal_text.h"
#include "state/game_numbers.h"
#include "state/load_game.h"
#include "state/slot_table.h"
#include "state/state_file_commit.h"
#include "state/state_files.h"
#include "state/text_encoding.h"

namespace vekselgrad {
namespace {

// Whole numbers up to this magnitude are written with all their digits and read back as they are.
constexpr double wholeWrittenExactly = 1e15;

// A number as the files give it back: its 15 significant digits read again (minus zero reads as
// 0). Nothing when its text would not read back as a number.
std::optional<Num> writtenAndRead(Num value) {
    if (const auto read = parseDecimal(decimalText(value))) {
        return Num(*read);
    }
    return std::nullopt;
}

// Whether a number comes back from the files as it is: an empty one, and a whole number of at
// most 15 digits but minus zero (which comes back as 0).
inline bool comesBackAsItIs(Num value) {
    const double number = value;
    return value.empty() || (std::fabs(number) < wholeWrittenExactly &&
                             static_cast<double>(static_cast<long long>(number)) == number &&
                             (number != 0.0 || !std::signbit(number)));
}

std::optional<Num> asFilesKeepIt(Num value) {
    return comesBackAsItIs(value) ? std::optional<Num>(value) : writtenAndRead(value);
}

// What a load demands of a number slot beyond its being a number or empty.
bool passesLoadCheck(const SlotSpec& spec, Num value) {
    switch (spec.check) {
        case SlotCheck::fixedNumber:
            return !value.empty() && value == spec.fixedValue;
        case SlotCheck::level:
            return !value.empty() && (value == 1 || value == 2 || value == 3);
        case SlotCheck::newsFlag:
            return value.empty() || value == 0 || value == 1;
        case SlotCheck::any:
            break;
    }
    return true;
}

// A text that the files hold and give back unchanged without a second thought: printable ASCII
// but the double quote, and the Russian letters (А..я, Ё, ё). Any other text takes the files'
// way.
bool plainStoredText(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"') {
            continue;
        }
        if (i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if ((byte == 0xD0 && ((next >= 0x90 && next <= 0xBF) || next == 0x81)) ||
                (byte == 0xD1 && ((next >= 0x80 && next <= 0x8F) || next == 0x91))) {
                ++i;
                continue;
            }
        }
        return false;
    }
    return true;
}

// The slots whose values need more than a copy: the texts, and the numbers a load checks.
struct SlotsToCheck {
    std::vector<const SlotSpec*> texts;
    std::vector<const SlotSpec*> checkedNumbers;
};

const SlotsToCheck& slotsToCheck() {
    static const SlotsToCheck slots = [] {
        SlotsToCheck found;
        for (const SlotSpec& spec : slotTable()) {
            if (spec.kind != SlotKind::number) {
                found.texts.push_back(&spec);
            } else if (spec.check != SlotCheck::any) {
                found.checkedNumbers.push_back(&spec);
            }
        }
        return found;
    }();
    return slots;
}

// Puts the text at `spec` of the record as the files would give it back: a fixed text at its
// length. False when the files would change it in a way only their own way of writing and
// reading tells. A text as the game kept last time comes back as it is.
bool textComesBack(const SlotSpec& spec, GameState& record, const GameState* kept) {
    std::string& text = spec.text(record);
    const bool fixed = spec.kind == SlotKind::fixedText;
    // A fixed text kept is never empty.
    if (kept && text == spec.text(const_cast<GameState&>(*kept)) && !(fixed && text.empty())) {
        return true;
    }
    if (fixed && characterCount(text) != fixedTextLength) {
        text = fitToLength(text, fixedTextLength);
    }
    return plainStoredText(text);
}

// The two totals of the results stand in Data8.txt only as a pair.
bool totalsComeBack(GameState& record) {
    if (!record.errorCount || !record.rightDecisionCount) {
        record.errorCount.reset();
        record.rightDecisionCount.reset();
        return true;
    }
    record.errorCount = asFilesKeepIt(*record.errorCount);
    record.rightDecisionCount = asFilesKeepIt(*record.rightDecisionCount);
    return record.errorCount && record.rightDecisionCount;
}

// Puts every value of the record as a save and a load of the files would give it back. False
// when a value needs the files themselves: a number or text they would not give back as a plain
// value, or a value the load would report as damaged. The values put so far are then the same
// for the files: what the files would give back, written again, gives the same files.
bool comesBackAsFilesGiveIt(GameState& record, const GameState* kept) {
    for (const SlotSpec* spec : slotsToCheck().texts) {
        if (!textComesBack(*spec, record, kept)) {
            return false;
        }
    }
    bool numbersComeBack = true;
    forEachNumber(
        [&numbersComeBack](Num& number) {
            if (!comesBackAsItIs(number)) {
                const auto back = writtenAndRead(number);
                numbersComeBack = numbersComeBack && back;
                number = back.value_or(number);
            }
        },
        record);
    for (const SlotSpec* spec : slotsToCheck().checkedNumbers) {
        numbersComeBack = numbersComeBack && passesLoadCheck(*spec, spec->number(record));
    }
    // What stands outside the slots is no part of the files.
    record.firms[0] = FirmRecord{};
    record.indexHistory[0] = Num::emptyValue();
    record.assetHistory[0] = Num::emptyValue();
    return numbersComeBack && totalsComeBack(record);
}

}  // namespace

GameState MemoryStore::spareRecord() {
    GameState record = spare_ ? std::move(*spare_) : GameState{};
    spare_.reset();
    return record;
}

void MemoryStore::save(const GameState& state) {
    GameState record = spareRecord();
    record = state;
    saveLast(std::move(record));
}

void MemoryStore::saveLast(GameState&& state) {
    if (!comesBackAsFilesGiveIt(state, kept_ ? &*kept_ : nullptr)) {
        kept_.reset();
        saveState(files_, state);
        return;
    }
    spare_ = std::move(kept_);
    kept_ = std::move(state);
}

GameState MemoryStore::load(Data8Values data8) {
    if (!kept_) {
        return loadGame(files_, data8);
    }
    GameState loaded = spareRecord();
    loaded = *kept_;
    if (data8 == Data8Values::play) {
        loaded.errorCount.reset();
        loaded.rightDecisionCount.reset();
    }
    return loaded;
}

StateFileTexts MemoryStore::fileTexts() {
    if (kept_) {
        return stateFileTexts(*kept_);
    }
    return readStateFiles(files_);
}

void MemoryStore::putFileTexts(const StateFileTexts& texts) {
    kept_.reset();
    commitStateFiles(files_, texts);
}

}  // namespace vekselgrad
