// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/memory_store.h"

#include <cmath>

#include "state/decimal_text.h"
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
std::optional<Num> asFilesKeepIt(Num value) {
    if (value.empty()) {
        return value;
    }
    const double number = value;
    if (number == 0.0) {
        return Num(0.0);
    }
    if (number == std::floor(number) && std::fabs(number) < wholeWrittenExactly) {
        return value;
    }
    if (const auto read = parseDecimal(decimalText(number))) {
        return Num(*read);
    }
    return std::nullopt;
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
// but the double quote, and the Cyrillic letters А..я. Any other text takes the files' way.
bool plainStoredText(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"') {
            continue;
        }
        if (i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if ((byte == 0xD0 && next >= 0x90 && next <= 0xBF) ||
                (byte == 0xD1 && next >= 0x80 && next <= 0x8F)) {
                ++i;
                continue;
            }
        }
        return false;
    }
    return true;
}

bool keepNumber(const SlotSpec& spec, GameState& from, GameState& into) {
    const auto kept = asFilesKeepIt(spec.number(from));
    if (!kept || !passesLoadCheck(spec, *kept)) {
        return false;
    }
    spec.number(into) = *kept;
    return true;
}

bool keepText(const SlotSpec& spec, GameState& from, GameState& into) {
    const std::string& text = spec.text(from);
    if (spec.kind == SlotKind::fixedText && characterCount(text) != fixedTextLength) {
        const std::string fitted = fitToLength(text, fixedTextLength);
        if (!plainStoredText(fitted)) {
            return false;
        }
        spec.text(into) = fitted;
        return true;
    }
    if (!plainStoredText(text)) {
        return false;
    }
    spec.text(into) = text;
    return true;
}

// The two totals of the results stand in Data8.txt only as a pair.
bool keepTotals(const GameState& from, GameState& into) {
    if (!from.errorCount || !from.rightDecisionCount) {
        into.errorCount.reset();
        into.rightDecisionCount.reset();
        return true;
    }
    into.errorCount = asFilesKeepIt(*from.errorCount);
    into.rightDecisionCount = asFilesKeepIt(*from.rightDecisionCount);
    return into.errorCount && into.rightDecisionCount;
}

// Copies every slot of `from` into `into` as a save and a load of the files would give it back.
// False when a value needs the files themselves: a number or text they would not give back as a
// plain value, or a value the load would report as damaged.
bool keepAsFilesWould(const GameState& from, GameState& into) {
    // The slot accessors hand out references for loading; here they are only read through.
    auto& source = const_cast<GameState&>(from);
    for (const SlotSpec& spec : slotTable()) {
        const bool kept = spec.kind == SlotKind::number ? keepNumber(spec, source, into)
                                                        : keepText(spec, source, into);
        if (!kept) {
            return false;
        }
    }
    return keepTotals(from, into);
}

}  // namespace

void MemoryStore::save(const GameState& state) {
    if (!kept_) {
        kept_.emplace();
    }
    if (!keepAsFilesWould(state, *kept_)) {
        kept_.reset();
        saveState(files_, state);
    }
}

GameState MemoryStore::load(Data8Values data8) {
    if (!kept_) {
        return loadGame(files_, data8);
    }
    GameState loaded = *kept_;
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
