// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The browser edition's module: the page calls these functions; the trading buttons run the
// same actions as the desktop program on the state folder that the page fills from the browser's
// storage before the click and stores back after it.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "actions/form4_buttons.h"
#include "engine/game_random.h"
#include "recording/gesture_log.h"
#include "recording/recording_random.h"
#include "recording/recording_window.h"
#include "script/random_file.h"
#include "state/state_files.h"
#include "web/chart_json.h"
#include "web/layout_json.h"
#include "web/web_hall_of_fame.h"
#include "web/web_window.h"

namespace {

using namespace vekselgrad;

// What a press of a trading button came to, for the page.
constexpr int played = 0;         // the action ran to its end (a state-file message included)
constexpr int numbersRanOut = 3;  // the test numbers ran out: the action is abandoned unsaved

// The folder that the page fills with the nine files of the browser's storage; the player reads
// its name in the messages about a state file.
const std::filesystem::path gameFolder{"/Векселград"};

// A game recorded in memory since the page started the recording: the gestures and the random
// numbers in the scripted driver's forms, which the page offers as a download.
struct WebRecording {
    WebRecording(Window& shown, RandomSource& drawn) : window(shown, log), random(drawn, numbers) {}

    std::ostringstream script;
    std::ostringstream numbers;
    GestureLog log{script};
    RecordingWindow window;
    RecordingRandom random;
};

struct WebGame {
    WebGame() { window.setGameFolder(gameFolder); }

    web::WebWindow window;
    std::unique_ptr<RandomSource> random = std::make_unique<GameRandom>();
    char decimalSeparator = '.';
    std::unique_ptr<WebRecording> recording;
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

}  // namespace

extern "C" {

// Presses a button of Form4 ("Command1" .. "Command5").
EMSCRIPTEN_KEEPALIVE int pressTradingButton(const char* button) {
    WebGame& game = webGame();
    Ports ports = game.recording
                      ? Ports{game.recording->window, game.recording->random, game.decimalSeparator}
                      : Ports{game.window, *game.random, game.decimalSeparator};
    try {
        if (isForm4Button(button)) {
            if (game.recording) {
                game.recording->log.form4Button(button);
            }
            web::reportStateFileErrors(game.window,
                                       [&] { pressForm4Button(button, gameFolder, ports); });
        }
    } catch (const script::RandomExhausted&) {
        return numbersRanOut;
    }
    return played;
}

// The history chart of the game whose files the page has put in `folder`, as JSON
// (web/chart_json.h).
EMSCRIPTEN_KEEPALIVE const char* historyChartOf(const char* folder) {
    return handedToPage(web::historyChartJsonOf(folder));
}

// The hall of fame of the text that the browser's storage holds, as JSON
// (web/web_hall_of_fame.h).
EMSCRIPTEN_KEEPALIVE const char* hallOfFameOf(const char* storedText) {
    return handedToPage(web::hallOfFameJson(storedText));
}

// Starts recording the game from here on (the page keeps the stored files as they are now).
EMSCRIPTEN_KEEPALIVE void startRecording() {
    WebGame& game = webGame();
    game.recording = std::make_unique<WebRecording>(game.window, *game.random);
    game.recording->log.note("Vekselgrad: a game recorded in the browser.");
}

// The recording so far: the script ("script") or the random numbers ("random"); "" when none.
EMSCRIPTEN_KEEPALIVE const char* recorded(const char* what) {
    const WebRecording* recording = webGame().recording.get();
    if (recording == nullptr) {
        return handedToPage({});
    }
    return handedToPage(std::string_view(what) == "script" ? recording->script.str()
                                                           : recording->numbers.str());
}

EMSCRIPTEN_KEEPALIVE const char* gameFolderPath() {
    return handedToPage(gameFolder.string());
}

EMSCRIPTEN_KEEPALIVE const char* formLayoutsJson() {
    return handedToPage(web::layoutsJson());
}

// The separator of the player's language for fractional numbers in the boxes ('.' or ',').
EMSCRIPTEN_KEEPALIVE void useDecimalSeparator(char separator) {
    webGame().decimalSeparator = separator == ',' ? ',' : '.';
}

// The largest state file the game loads, in bytes: the page reads no picked file past it.
EMSCRIPTEN_KEEPALIVE double stateFileSizeLimit() {
    return static_cast<double>(vekselgrad::stateFileSizeLimit);
}

// Loads the nine files of `folder` with the game's own checks: "" when they load, else the
// message that names the damaged or missing file.
EMSCRIPTEN_KEEPALIVE const char* checkStateFiles(const char* folder) {
    try {
        GameState state;
        loadState(folder, state, Data8Values::totalsIfPresent);
        return handedToPage({});
    } catch (const StateFileError& error) {
        return handedToPage(error.what());
    }
}

// Test hook, never reached by a player: from now on the random source gives the numbers of the
// text (as the driver's --random file), or the game's own generator seeded once with `seed`.
// Returns "" or what is wrong with the numbers.
EMSCRIPTEN_KEEPALIVE const char* useFixedNumbers(const char* numbers) {
    const std::filesystem::path file{"/test-numbers.txt"};
    std::ofstream(file) << numbers;
    try {
        webGame().recording.reset();  // it records from the source it started with
        webGame().random = std::make_unique<script::RandomFile>(file);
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
    webGame().recording.reset();  // it records from the source it started with
    webGame().random = std::make_unique<GameRandom>(static_cast<std::int64_t>(seed));
    return handedToPage({});
}

}  // extern "C"
