// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/state_file_format.h"

#include <optional>
#include <vector>

#include "state/decimal_text.h"
#include "state/slot_table.h"
#include "state/state_line.h"
#include "state/storage_failures.h"
#include "state/text_encoding.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

// Always throws through damagedFile. `position` is the value's 1-based place on the file's line:
// parseStateFiles passes the place within that file, and readTotals passes 22 or 23 for
// Data8.txt's totals.
[[noreturn]] void damaged(const std::filesystem::path& file, int position,
                          std::string_view expected) {
    // TRANSLATORS: %1$s is the place of the value on the line, %2$s what it should be (one of
    // the texts "числом …", "уровнем игры …", "текстом …").
    damagedFile(file,
                fill(tr("значение %1$s должно быть %2$s"), {std::to_string(position), expected}));
}

// Builds the "should be" part of a damaged-value message. A slot with a special check is described
// by that check. A slot with the any check is described by its kind: a number slot reads "a number
// or the empty value", and a text or fixedText slot reads "quoted text or the empty value".
std::string expectation(const SlotSpec& spec) {
    switch (spec.check) {
        case SlotCheck::fixedNumber:
            return fill(tr("числом %1$s"), {decimalTextWithLeadingZero(spec.fixedValue)});
        case SlotCheck::level:
            return std::string(tr("уровнем игры 1, 2 или 3"));
        case SlotCheck::newsFlag:
            return std::string(tr("флагом новости: 0, 1 или пустым значением"));
        case SlotCheck::any:
            break;
    }
    return std::string(spec.kind == SlotKind::number
                           ? tr("числом или пустым значением")
                           : tr("текстом в кавычках или пустым значением"));
}

// Must agree with expectation, whose text explains a failure here. Under fixedNumber, the empty
// value fails and only exact equality passes. Under level, 2 passes while 0, 4 or empty fail.
// Under newsFlag, empty, 0 and 1 pass. For a text slot under any, a number or an unquoted text
// fails.
bool passesCheck(const SlotSpec& spec, const LineValue& value) {
    const bool isNumber = value.kind == LineValue::Kind::number;
    const bool isEmpty = value.kind == LineValue::Kind::empty;
    switch (spec.check) {
        case SlotCheck::fixedNumber:
            return isNumber && value.number == spec.fixedValue;
        case SlotCheck::level:
            return isNumber && (value.number == 1 || value.number == 2 || value.number == 3);
        case SlotCheck::newsFlag:
            return isEmpty || (isNumber && (value.number == 0 || value.number == 1));
        case SlotCheck::any:
            break;
    }
    if (spec.kind == SlotKind::number) {
        return isNumber || isEmpty;
    }
    return isEmpty || (value.kind == LineValue::Kind::text && value.quoted);
}

// Runs only after passesCheck, so a number slot sees either a number or the empty value here. A
// fixedText is fitted to fixedTextLength on load as lineOf fits it on save, so the stored length
// is the same either way.
void storeValue(const SlotSpec& spec, const LineValue& value, GameState& state) {
    if (spec.kind == SlotKind::number) {
        spec.number(state) =
            value.kind == LineValue::Kind::empty ? Num::emptyValue() : Num(value.number);
    } else if (spec.kind == SlotKind::fixedText) {
        spec.text(state) = fitToLength(value.text, fixedTextLength);
    } else {
        spec.text(state) = value.text;
    }
}

// Reads exactly `count` values and stops at the first one that is missing. For example, a
// Data6.txt line holding 17 values is reported as "17 instead of 19". Values after the count are
// left unread in `reader`.
std::vector<LineValue> readValues(const std::filesystem::path& path, StateLineReader& reader,
                                  int count) {
    std::vector<LineValue> values;
    for (int i = 0; i < count; ++i) {
        auto value = reader.next();
        if (!value) {
            // TRANSLATORS: %1$s values found on the line, %2$s values it should hold.
            damagedFile(path, fill(trn("в нём %1$s значение вместо %2$s",
                                       "в нём %1$s значений вместо %2$s", i),
                                   {std::to_string(i), std::to_string(count)}));
        }
        values.push_back(std::move(*value));
    }
    return values;
}

// The two totals after Data8.txt's 21 values, when both stand there as numbers.
void readTotals(const std::filesystem::path& path, StateLineReader& reader, GameState& state) {
    // The second total is read only when the first is there. With 22 values, or 21, no totals are
    // set, and the fields keep what the freshly made GameState holds.
    const auto errors = reader.next();
    const auto rightDecisions = errors ? reader.next() : std::nullopt;
    if (!rightDecisions) {
        return;
    }
    // A number or the empty value is accepted at places 22 and 23; only a text makes the file
    // damaged.
    for (const auto* value : {&*errors, &*rightDecisions}) {
        if (value->kind == LineValue::Kind::text) {
            damaged(path, value == &*errors ? 22 : 23, tr("числом или пустым значением"));
        }
    }
    auto asNum = [](const LineValue& v) {
        return v.kind == LineValue::Kind::empty ? Num::emptyValue() : Num(v.number);
    };
    state.errorCount = asNum(*errors);
    state.rightDecisionCount = asNum(*rightDecisions);
}

std::string lineOf(const GameState& state, int firstSlot, int count) {
    // The slot accessors hand out references for loading; saving only reads through them.
    auto& readable = const_cast<GameState&>(state);
    StateLineWriter line;
    // Slots are numbered from 1, so the table entry of slot s is s - 1.
    for (int slot = firstSlot; slot < firstSlot + count; ++slot) {
        const SlotSpec& spec = slotTable()[static_cast<std::size_t>(slot - 1)];
        if (spec.kind == SlotKind::number) {
            const Num value = spec.number(readable);
            value.empty() ? line.emptyValue() : line.number(value);
        } else if (spec.kind == SlotKind::fixedText) {
            line.text(fitToLength(spec.text(readable), fixedTextLength));
        } else {
            line.text(spec.text(readable));
        }
    }
    // This holds only for Data8.txt, whose slots are 161..181 (161 + 21 = 182 > 181). Both totals
    // must be set; with only one of them set, the file is written with 21 values.
    if (firstSlot + count > playSlotCount && state.errorCount && state.rightDecisionCount) {
        for (const Num total : {*state.errorCount, *state.rightDecisionCount}) {
            total.empty() ? line.emptyValue() : line.number(total);
        }
    }
    return line.finish();
}

}  // namespace

StateFileTexts stateFileTexts(const GameState& state) {
    StateFileTexts texts;
    int slot = 1;
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        texts[i] = lineOf(state, slot, stateFileSet[i].values);
        slot += stateFileSet[i].values;
    }
    return texts;
}

// The first failing value throws, so no partly filled state is ever returned.
GameState parseStateFiles(const StateFileTexts& texts, const StateFilePaths& paths,
                          Data8Values data8) {
    GameState loaded;
    int slot = 1;
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        const StateFileSpec& file = stateFileSet[i];
        const auto& path = paths[i];
        StateLineReader reader(texts[i]);
        const auto values = readValues(path, reader, file.values);
        for (int position = 1; position <= file.values; ++position, ++slot) {
            const SlotSpec& spec = slotTable()[static_cast<std::size_t>(slot - 1)];
            const LineValue& value = values[static_cast<std::size_t>(position - 1)];
            if (!passesCheck(spec, value)) {
                damaged(path, position, expectation(spec));
            }
            storeValue(spec, value, loaded);
        }
        // `slot` passes 181 only after Data8.txt's values, so only that file is read for the two
        // totals.
        if (slot > playSlotCount && data8 == Data8Values::totalsIfPresent) {
            readTotals(path, reader, loaded);
        }
    }
    return loaded;
}

}  // namespace vekselgrad
