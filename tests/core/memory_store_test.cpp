// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// A game kept in memory comes back exactly as the nine state files give it back: the same values
// after a save and a load, the same bytes of the files, the same damage reported.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>

#include "setup_state.h"
#include "state/game_numbers.h"
#include "state/memory_store.h"
#include "state/slot_table.h"
#include "state/state_file_format.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

using testing_state::setupState;

// Every value of a game exactly: each number's bits (or that it is empty), each text's bytes,
// the totals of the results where present.
std::string exactly(GameState state) {
    // Builds one comma-separated fingerprint, so two games compare as plain strings.
    std::string all;
    const auto number = [&all](Num value) {
        // Taking the bits keeps minus zero apart from zero and NaN apart from any other value. A
        // plain double comparison would treat -0 and 0 as equal and make NaN unequal to itself.
        all += value.empty() ? std::string("empty")
                             : std::to_string(std::bit_cast<std::uint64_t>(double(value)));
        all += ',';
    };
    // Walks the slot table in its order. Number slots are written by their bits and text slots in
    // quotes with their raw bytes.
    for (const SlotSpec& spec : slotTable()) {
        if (spec.kind == SlotKind::number) {
            number(spec.number(state));
        } else {
            all += '"' + spec.text(state) + "\",";
        }
    }
    // The totals are optional. An absent total writes "none", which differs from a total that is
    // present but empty, written "empty".
    for (const auto& total : {state.errorCount, state.rightDecisionCount}) {
        // Casting the write to void gives both branches of the conditional the same type.
        total ? number(*total) : void(all += "none,");
    }
    return all;
}

// What a load of the kept game gives, exactly, or the load's message with the folder's name
// taken out.
std::string loaded(GameStore& store, Data8Values data8, const std::string& folder) {
    try {
        return exactly(store.load(data8));
    } catch (const StateFileError& error) {
        std::string message = error.what();
        // Removes every copy of the folder's name, searching again from the start after each
        // erase. Messages from a real folder and from memory then read alike.
        for (auto at = message.find(folder); at != std::string::npos; at = message.find(folder)) {
            message.erase(at, folder.size());
        }
        return "error: " + message;
    }
}

// A description, which also names the test, and a change made to a freshly set-up game.
struct OddValue {
    const char* what;
    std::function<void(GameState&)> change;
};

class MemoryStoreKeepsWhatFilesKeep : public ::testing::TestWithParam<OddValue> {};

// The same game is saved to a real folder and to memory. Each of the nine file texts must match
// byte for byte, and a load in both Data8Values modes must give the same values or the same error.
TEST_P(MemoryStoreKeepsWhatFilesKeep, AfterASaveAndALoad) {
    GameState state = setupState();
    GetParam().change(state);
    TempFolder folder;
    MemoryStore memory;
    folder.store().save(state);
    memory.save(state);

    const StateFileTexts kept = memory.fileTexts();
    for (std::size_t i = 0; i < stateFileNames.size(); ++i) {
        EXPECT_EQ(kept[i], folder.read(stateFileNames[i])) << stateFileNames[i];
    }
    // Each side has its own prefix taken out of its messages: the folder's path with a slash for
    // the folder store, a lone slash for memory.
    const std::string shown = folder.path().string() + "/";
    for (const Data8Values data8 : {Data8Values::play, Data8Values::totalsIfPresent}) {
        EXPECT_EQ(loaded(memory, data8, "/"), loaded(folder.store(), data8, shown));
    }
}

const double nan = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// The cases cover number formatting and special values, changed fixed slots, characters inside,
// outside and beyond the code page, quotes and line ends in texts, and each combination of the
// optional totals.
INSTANTIATE_TEST_SUITE_P(
    OddValues, MemoryStoreKeepsWhatFilesKeep,
    ::testing::Values(
        OddValue{"a plain new game", [](GameState&) {}},
        OddValue{"a fraction of 17 digits", [](GameState& s) { s.cash = 0.1 + 0.2; }},
        OddValue{"a third", [](GameState& s) { s.bankMoney = 100.0 / 3; }},
        OddValue{"minus zero", [](GameState& s) { s.cash = -0.0; }},
        OddValue{"a whole number of 16 digits", [](GameState& s) { s.cash = 1e15 + 1; }},
        OddValue{"the largest whole number of 15", [](GameState& s) { s.cash = 999999999999999; }},
        OddValue{"a huge number", [](GameState& s) { s.totalAssets = 1.5e300; }},
        OddValue{"no number", [](GameState& s) { s.totalAssets = nan; }},
        OddValue{"an endless number", [](GameState& s) { s.totalAssets = -infinity; }},
        OddValue{"an empty number", [](GameState& s) { s.spare15 = Num::emptyValue(); }},
        OddValue{"a level of 4", [](GameState& s) { s.level = 4; }},
        OddValue{"a news flag of 2", [](GameState& s) { s.newsOpecShown = 2; }},
        OddValue{"a fixed number changed", [](GameState& s) { s.constTen = 11; }},
        OddValue{"an empty fixed number", [](GameState& s) { s.constOne = Num::emptyValue(); }},
        OddValue{"a letter outside А..я", [](GameState& s) { s.offer.name = "Ёлка и ёж"; }},
        OddValue{"a character of the upper code page", [](GameState& s) { s.blanks28 = "€ №"; }},
        OddValue{"a character the code page lacks", [](GameState& s) { s.blanks38 = "中"; }},
        OddValue{"bytes that are no UTF-8", [](GameState& s) { s.bankruptWord = "\xC0\xC1"; }},
        OddValue{"a double quote in a text", [](GameState& s) { s.offerMarketWord = "a\"b"; }},
        OddValue{"a line end in a text", [](GameState& s) { s.offerMarketWord = "a\r\nb"; }},
        OddValue{"a tab in a text", [](GameState& s) { s.pressAnyKeyText = "a\tb"; }},
        OddValue{"a short fixed text", [](GameState& s) { s.pricesRiseText = "коротко"; }},
        OddValue{"an empty fixed text", [](GameState& s) { s.pricesSteadyText.clear(); }},
        OddValue{"a long fixed text",
                 [](GameState& s) { s.pricesFallText = std::string(100, 'x') + "я"; }},
        OddValue{"both totals of the results",
                 [](GameState& s) {
                     s.errorCount = 3;
                     s.rightDecisionCount = 0.5;
                 }},
        OddValue{"one total alone", [](GameState& s) { s.errorCount = 3; }},
        OddValue{"a fraction, a short fixed text and a quote",
                 [](GameState& s) {
                     s.cash = 2.0 / 3;
                     s.pricesRiseText = "коротко";
                     s.bankruptWord = "\"";
                 }},
        OddValue{"empty totals",
                 [](GameState& s) {
                     s.errorCount = Num::emptyValue();
                     s.rightDecisionCount = Num::emptyValue();
                 }}),
    [](const ::testing::TestParamInfo<OddValue>& param) {
        // Test names allow only letters, digits and underscores. Every other byte becomes an
        // underscore, and in the default C locale that includes each byte of a Cyrillic letter.
        std::string name;
        for (const char c : std::string(param.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The numbers of the record visited all at once are the numbers of the slots, each once.
TEST(GameNumbers, AreTheNumbersOfTheSlots) {
    // A multiset catches a number visited twice. The sets must be equal and the sizes must match,
    // so each slot is visited exactly once and nothing else is visited.
    GameState state;
    std::multiset<const Num*> visited;
    forEachNumber([&visited](Num& number) { visited.insert(&number); }, state);
    std::set<const Num*> slots;
    for (const SlotSpec& spec : slotTable()) {
        if (spec.kind == SlotKind::number) {
            slots.insert(&spec.number(state));
        }
    }
    EXPECT_EQ(std::set<const Num*>(visited.begin(), visited.end()), slots);
    EXPECT_EQ(visited.size(), slots.size());
}

// With nothing saved, loading from memory must give the same result, error message included, as
// loading from an empty folder.
TEST(MemoryStore, WithNoGameSaysWhatTheEmptyFolderSays) {
    TempFolder folder;
    MemoryStore memory;
    EXPECT_EQ(loaded(memory, Data8Values::play, "/"),
              loaded(folder.store(), Data8Values::play, folder.path().string() + "/"));
}

// A value outside the record's slots (the firm before the first) is not part of the game.
TEST(MemoryStore, KeepsOnlyTheSlotsOfTheFiles) {
    // Index 0 of the firms and of the index history lies outside the record's slots. After a save
    // and a load both come back empty.
    GameState state = setupState();
    state.firms[0].price = 99;
    state.indexHistory[0] = 7;
    MemoryStore memory;
    memory.save(state);
    const GameState back = memory.load();
    EXPECT_TRUE(back.firms[0].price.empty());
    EXPECT_TRUE(back.indexHistory[0].empty());
}

// Files put in start the game, and a game saved after them is kept afresh.
TEST(MemoryStore, StartsFromFilesPutIn) {
    // putFileTexts seeds this store with another store's files. A later save replaces them, and a
    // load then reads the new cash.
    GameState state = setupState();
    state.cash = 1234;
    MemoryStore from;
    from.save(state);
    MemoryStore memory;
    memory.putFileTexts(from.fileTexts());
    EXPECT_EQ(memory.load().cash, 1234);
    state.cash = 0.25;
    memory.save(state);
    EXPECT_EQ(memory.load().cash, 0.25);
    // File 1, which holds the cash, differs from the seeded text only where 1234 is replaced by
    // .25, written without its leading zero.
    EXPECT_EQ(memory.fileTexts()[1],
              from.fileTexts()[1].replace(from.fileTexts()[1].find("1234"), 4, ".25"));
}

}  // namespace
}  // namespace vekselgrad
