// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "bench_ports.h"

#include <fstream>
#include <random>
#include <sstream>

#include "actions/trading_buttons.h"
#include "engine/game_random.h"
#include "newgame/new_game.h"

namespace vekselgrad::bench {
namespace {

// 1 << 17 gives 131072 numbers, drawn once at construction; next wraps back to the first after the
// last, so a long run repeats the sequence rather than running out.
constexpr std::size_t fixedNumbers = 1 << 17;
constexpr std::int64_t fixedSeed = 7;

}  // namespace

// The "0" after a refusal is given only once: refused_ is cleared, so the box after it gets
// answer_ again.
std::optional<std::string> SilentWindow::inputBoxOrCancel(std::string_view, std::string_view) {
    if (refused_) {
        refused_ = false;
        return "0";
    }
    return answer_;
}

// Form5 is the one taken as the results form; resultsShown_ stays true from then on, and wholeGame
// checks it after its loop.
void SilentWindow::showModal(Form form, EndgameEvents& events) {
    if (form == Form::Form5) {
        resultsShown_ = true;
        events.achievementsClicked();
        events.continueClicked();
        return;
    }
    events.analysisClicked();
    events.analysisClicked();
    events.analysisDoubleClicked();
}

// The generator is made from the same seed each time, so every FixedRandom holds the same numbers.
FixedRandom::FixedRandom() {
    GameRandom generator(fixedSeed);
    numbers_.resize(fixedNumbers);
    for (float& r : numbers_) {
        r = generator.next();
    }
}

float FixedRandom::next() {
    const float r = numbers_[position_ % numbers_.size()];
    ++position_;
    return r;
}

namespace {

// Two draws of random_device in the name make a clash between benchmarks run at once unlikely.
std::filesystem::path freshBenchFolder() {
    std::random_device seed;
    return std::filesystem::temp_directory_path() /
           ("vekselgrad-bench-" + std::to_string(seed()) + std::to_string(seed()));
}

}  // namespace

// path_ is declared before store_, so it is already set when the store is built; the folder itself
// is created only afterwards.
BenchFolder::BenchFolder() : path_(freshBenchFolder()), store_(path_) {
    std::filesystem::create_directories(path_);
}

// The error code keeps remove_all from throwing out of the destructor.
BenchFolder::~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Reads the bytes of each of the nine files in the order of stateFileNames; a file that does not
// open gives an empty string.
StateFileBytes BenchFolder::snapshot() const {
    StateFileBytes files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ifstream in(path_ / stateFileNames[i], std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[i] = bytes.str();
    }
    return files;
}

void BenchFolder::restore(const StateFileBytes& files) const {
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ofstream(path_ / stateFileNames[i], std::ios::binary) << files[i];
    }
}

void playPlannedClick(GameStore& store, BenchPorts& bench, int click) {
    // Six clicks make a part: clicks 0..5 buy, 6..11 skip, 12..17 sell, and 18 starts the buys
    // again. Click 14 gives 14 / 6 = 2, a sale.
    switch ((click / 6) % 3) {
        case 0:
            bench.window.answerWith("10");
            buyClick(store, bench.ports);
            return;
        case 1:
            skipClick(store, bench.ports);
            return;
        default:
            bench.window.answerWith("10");
            sellClick(store, bench.ports);
            return;
    }
}

void playWholeGame(GameStore& store, BenchPorts& bench) {
    bench.window.answerWith("1");
    startNewGame(store, bench.ports);
    for (int click = 0; click < clicksInAGame; ++click) {
        playPlannedClick(store, bench, click);
    }
}

StateFileBytes midGameFiles() {
    BenchFolder folder;
    BenchPorts bench;
    bench.window.answerWith("1");
    startNewGame(folder.store(), bench.ports);
    for (int click = 0; click < 12; ++click) {
        playPlannedClick(folder.store(), bench, click);
    }
    return folder.snapshot();
}

}  // namespace vekselgrad::bench
