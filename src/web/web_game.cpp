// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The browser edition's module: the page calls these functions. The game session plays on the
// state folder that the page fills from the browser's storage before a call and stores back
// after it.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/game_random.h"
#include "replay/game_recording.h"
#include "replay/market_date.h"
#include "replay/play_status.h"
#include "replay/random_file.h"
#include "replay/transcript.h"
#include "session/code_verification.h"
#include "session/game_session.h"
#include "state/state_files.h"
#include "text/rules.h"
#include "text/words.h"
#include "web/chart_json.h"
#include "web/file_names.h"
#include "web/form_markup.h"
#include "web/layout_json.h"
#include "web/session_json.h"
#include "web/web_window.h"

namespace {

using namespace vekselgrad;

// The folder that the page fills with the files of the browser's storage. The player never sees
// it: the messages name the files alone.
const std::filesystem::path gameFolder{"/Векселград"};

struct WebGame {
    web::WebWindow window{gameFolder.string()};
    std::unique_ptr<RandomSource> random = std::make_unique<GameRandom>();
    GameSession session{gameFolder, window, *random};
    MemoryRecording* recording = nullptr;  // owned by the session while it records
};

WebGame& webGame() {
    static WebGame game;
    return game;
}

// Keeps a text for the page until the next call that returns one.
const char* handedToPage(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

void useRandom(std::unique_ptr<RandomSource> random) {
    WebGame& game = webGame();
    game.session.useRandom(
        *random);  // a recording ends: it records from the source it started with
    game.recording = nullptr;
    game.random = std::move(random);
}

}  // namespace

extern "C" {

// Presses a button of Form4 by its control ("Command1" .. "Command5"): what the click came to,
// as the session's table numbers it.
EMSCRIPTEN_KEEPALIVE int pressTradingButton(const char* control) {
    const GestureSpec* button = buttonGesture(Form::Form4, control);
    try {
        if (button != nullptr) {
            webGame().session.press(button->kind);
        }
    } catch (const RandomExhausted&) {
        return exitStatus(PlayStatus::numbersRanOut);
    }
    return exitStatus(PlayStatus::played);
}

// "Рынок дня": a new game on the market of the date the page names (YYYY-MM-DD, the player's
// local date), as pressTradingButton numbers its outcome; a date no market has is refused as a
// wrong gesture.
EMSCRIPTEN_KEEPALIVE int startMarketOfTheDay(const char* date) {
    const auto day = marketDateOfText(date);
    if (!day) {
        return exitStatus(PlayStatus::wrongScript);
    }
    try {
        webGame().session.startMarketOfTheDay(*day);
    } catch (const RandomExhausted&) {
        return exitStatus(PlayStatus::numbersRanOut);
    }
    return exitStatus(PlayStatus::played);
}

// The code of the last market of the day finished in the game folder, or "".
EMSCRIPTEN_KEEPALIVE const char* keptResultCode() {
    return handedToPage(webGame().session.keptResultCode().value_or(""));
}

// Checks a pasted result code by replaying it in a folder of its own, as JSON:
// {"holds": true | false, "report": "what the player is told"}.
EMSCRIPTEN_KEEPALIVE const char* verifyCode(const char* text) {
    const CodeVerification verification = verifyResultCode(text);
    return handedToPage(std::string("{\"holds\": ") +
                        (verification.verdict == CodeVerdict::holds ? "true" : "false") +
                        ", \"report\": " + jsonString(verification.report) + "}");
}

// Shows the trading form as the stored game last left it, when its screen was kept with it.
EMSCRIPTEN_KEEPALIVE void showKeptScreen() {
    webGame().session.showKeptScreen();
}

// The files of the last click could not be stored: the form shows the screen from before it.
EMSCRIPTEN_KEEPALIVE void clickNotKept(const char* message) {
    webGame().session.clickNotKept(message);
}

// The history chart of the game in the folder, as JSON (web/chart_json.h).
EMSCRIPTEN_KEEPALIVE const char* savedHistory() {
    return handedToPage(web::savedHistoryJson(webGame().session.savedHistory()));
}

// Shows the hall of fame of the folder; a damaged table is set aside there and reported.
EMSCRIPTEN_KEEPALIVE void showHallOfFame() {
    webGame().session.showHallOfFame();
}

// Shows the advice on the offer on display (the recording notes it).
EMSCRIPTEN_KEEPALIVE void askAdvice() {
    webGame().session.press(GestureKind::advice);
}

// Starts recording the game from here on (the page keeps the stored files as they are now).
EMSCRIPTEN_KEEPALIVE void startRecording() {
    WebGame& game = webGame();
    auto recording = std::make_unique<MemoryRecording>(*game.random);
    recording->note("Vekselgrad: a game recorded in the browser.");
    game.recording = recording.get();
    game.session.startRecording(std::move(recording));
}

// The recording so far: the script ("script") or the random numbers ("random"); "" when none.
EMSCRIPTEN_KEEPALIVE const char* recorded(const char* what) {
    const MemoryRecording* recording = webGame().recording;
    if (recording == nullptr) {
        return handedToPage({});
    }
    return handedToPage(std::string_view(what) == "script" ? recording->script()
                                                           : recording->numbers());
}

EMSCRIPTEN_KEEPALIVE const char* gameFolderPath() {
    return handedToPage(gameFolder.string());
}

// The languages the game speaks, as JSON: [{"code": "ru", "name": "Русский"}, ...].
EMSCRIPTEN_KEEPALIVE const char* languagesJson() {
    std::string json = "[";
    for (const LanguageChoice& language : spokenLanguages()) {
        json += (json.size() > 1 ? ", " : "") + std::string("{\"code\": ") +
                jsonString(language.code) + ", \"name\": " + jsonString(language.name) + "}";
    }
    return handedToPage(json + "]");
}

// Speaks the language of `code` from now on (Russian for a code the game does not speak); the
// language spoken.
EMSCRIPTEN_KEEPALIVE const char* speakLanguage(const char* code) {
    speak(code);
    return handedToPage(std::string(spokenLanguage()));
}

// The rules of the game in the language spoken, as JSON: [{"kind": "title" | "heading" | "item"
// | "paragraph", "text": "…"}, ...].
EMSCRIPTEN_KEEPALIVE const char* rulesJson() {
    static constexpr const char* kinds[] = {"title", "heading", "item", "paragraph"};
    std::string json = "[";
    for (const RulesBlock& block : rulesOfTheGame()) {
        json += (json.size() > 1 ? ", " : "") + std::string("{\"kind\": \"") +
                kinds[static_cast<int>(block.kind)] + "\", \"text\": " + jsonString(block.text) +
                "}";
    }
    return handedToPage(json + "]");
}

EMSCRIPTEN_KEEPALIVE const char* formLayoutsJson() {
    return handedToPage(web::layoutsJson());
}

// The HTML of Form4, Form5 or Form6 (4, 5, 6), fresh as the form is loaded (web/form_markup.h).
EMSCRIPTEN_KEEPALIVE const char* formMarkup(int form) {
    const Form which = form == 5 ? Form::Form5 : form == 6 ? Form::Form6 : Form::Form4;
    return handedToPage(web::formMarkup(which));
}

EMSCRIPTEN_KEEPALIVE const char* sessionTableJson() {
    return handedToPage(web::sessionJson());
}

// The separator of the player's language for fractional numbers in the boxes ('.' or ',').
EMSCRIPTEN_KEEPALIVE void useDecimalSeparator(char separator) {
    webGame().session.useDecimalSeparator(separator == ',' ? ',' : '.');
}

// Loads the nine files of `folder` with the game's own checks: "" when they load, else the
// message that names the damaged or missing file.
EMSCRIPTEN_KEEPALIVE const char* checkStateFiles(const char* folder) {
    try {
        GameState state;
        loadState(folder, state, Data8Values::totalsIfPresent);
        return handedToPage({});
    } catch (const StateFileError& error) {
        return handedToPage(web::withoutFolder(error.what(), folder));
    }
}

// Test hook, never reached by a player: from now on the random source gives the numbers of the
// text (as the driver's --random file), or the game's own generator seeded once with `seed`.
// Returns "" or what is wrong with the numbers.
EMSCRIPTEN_KEEPALIVE const char* useFixedNumbers(const char* numbers) {
    const std::filesystem::path file{"/test-numbers.txt"};
    std::ofstream(file) << numbers;
    try {
        useRandom(std::make_unique<RandomFile>(file));
        return handedToPage({});
    } catch (const std::exception& error) {
        return handedToPage(error.what());
    }
}

EMSCRIPTEN_KEEPALIVE const char* useFixedSeed(double seed) {
    constexpr double largestExactWhole = 9007199254740992.0;  // 2^53
    if (!(std::floor(seed) == seed && std::fabs(seed) <= largestExactWhole)) {
        return handedToPage("the seed is not a whole number");
    }
    useRandom(std::make_unique<GameRandom>(static_cast<std::int64_t>(seed)));
    return handedToPage({});
}

}  // extern "C"
