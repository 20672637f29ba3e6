// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/web_hall_of_fame.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "endgame/hall_of_fame.h"
#include "script/transcript.h"
#include "state/state_files.h"
#include "web/json_number.h"
#include "web/page_question.h"

namespace vekselgrad::web {
namespace {

using script::jsonString;

// clang-format off
EM_JS(char*, pageStoredHallOfFame, (), {
    const text = Module.page.storedHallOfFame();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// Hands the page the whole table text, and the page stores it under one storage key.
EM_JS(void, pageStoreHallOfFame, (const char* text), {
    Module.page.storeHallOfFame(UTF8ToString(text));
});
// Given the damaged text exactly as it was read, so the page can keep it apart from the fresh
// table.
EM_JS(void, pageSetAsideHallOfFame, (const char* text), {
    Module.page.setAsideHallOfFame(UTF8ToString(text));
});
// Sets a property instead of calling the page, so the page can read the entered key after the
// click is over.
EM_JS(void, pageHallOfFameEntered, (const char* key), {
    Module.page.hallOfFameEntered = UTF8ToString(key);
});
// clang-format on

using PageText = std::unique_ptr<char, decltype(&std::free)>;

// The page returns a copy allocated with _malloc. PageText frees it with std::free, and a null
// pointer gives an empty text.
std::string storedText() {
    const PageText text(pageStoredHallOfFame(), &std::free);
    return text ? std::string(text.get()) : std::string();
}

// `damage` is empty when the text was absent or read well. Otherwise it holds the player's report,
// and `table` is a fresh empty table.
struct StoredTable {
    HallOfFame table;
    std::string damage;
};

// An empty text is an empty table with no damage. A text that fromText rejects gives a fresh table
// and a report that includes the exception's what().
StoredTable storedTable(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    try {
        return {HallOfFame::fromText(text), {}};
    } catch (const DamagedHallOfFame& damage) {
        return {{},
                std::string("Таблица рекордов в хранилище браузера повреждена (") + damage.what() +
                    "). Она отложена, начата новая таблица."};
    }
}

// The local date as day, month and four-digit year joined by dots; 16 bytes hold those ten
// characters and the terminator.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%d.%m.%Y", &local);
    return text.data();
}

// The game key goes out under the member name "key".
std::string entryJson(const HallOfFameEntry& e) {
    return "{\"name\": " + jsonString(e.name) + ", \"rating\": " + jsonNumber(e.rating) +
           ", \"profit\": " + jsonNumber(e.profit) +
           ", \"totalAssets\": " + jsonNumber(e.totalAssets) + ", \"date\": " + jsonString(e.date) +
           ", \"key\": " + jsonString(e.gameKey) + "}";
}

}  // namespace

// Returns before the stored text is read when the finished game yields no entry, so a damaged
// table is then left as it is.
void enterFinishedGame(const std::filesystem::path& folder, Window& window) {
    GameState state;
    loadState(folder, state, Data8Values::totalsIfPresent);
    auto entry = finishedGameEntry(state);
    if (!entry) {
        return;
    }
    const std::string text = storedText();
    StoredTable stored = storedTable(text);
    // The damaged text is set aside before the fresh table is stored over it, so the old text is
    // never lost. The report comes only after both.
    if (!stored.damage.empty()) {
        pageSetAsideHallOfFame(text.c_str());
        pageStoreHallOfFame(stored.table.text().c_str());
        window.messageBox(stored.damage, applicationTitle, MessageIcon::none);
    }
    // A game that does not enter stops here; a fresh table stored after damage stays stored.
    if (stored.table.admissionOf(*entry) != Admission::enters) {
        return;
    }
    const std::string body = "Ваш результат вошёл в десятку лучших игр уровня " +
                             std::to_string(entry->level) + "!\nВаше имя:";
    // The player is offered the last name in the table, tidied. A cancelled question admits
    // nothing and stores nothing.
    const auto name = askPage("askName", body, tidyPlayerName(stored.table.lastName()));
    if (!name) {
        return;
    }
    entry->name = tidyPlayerName(*name);
    entry->date = today();
    // The key is copied first because the entry is moved into the table on the next line.
    const std::string key = entry->gameKey;
    stored.table.admit(std::move(*entry));
    pageStoreHallOfFame(stored.table.text().c_str());
    pageHallOfFameEntered(key.c_str());
}

// Reads only; nothing is stored or set aside here. A damaged text gives three empty levels and the
// report.
std::string hallOfFameJson(std::string_view storedText) {
    const StoredTable stored = storedTable(storedText);
    std::string levels = "[";
    // Always exactly three levels, 1 to 3, each written even when it is empty.
    for (int level = 1; level <= 3; ++level) {
        std::string entries = "[";
        for (const auto& entry : stored.table.ofLevel(level)) {
            entries += (entries.size() > 1 ? ", " : "") + entryJson(entry);
        }
        levels += (level > 1 ? ", " : "") + entries + "]";
    }
    // The outer array is closed here because `levels` is left open by the loop.
    return "{\"levels\": " + levels + "], \"damaged\": " + jsonString(stored.damage) + "}";
}

}  // namespace vekselgrad::web
