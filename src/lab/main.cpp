// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// vekselgrad-lab: plays many whole games of a computer player in memory on all cores and prints
// how their ratings and profits are spread.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "lab/distribution.h"
#include "lab/progress_bar.h"
#include "lab/simulation.h"
#include "lab/standing_survey.h"

namespace {

using namespace vekselgrad;
using namespace vekselgrad::lab;

// Printed after every usage error, and before the help text for --help.
constexpr const char* usage =
    "usage: vekselgrad-lab --bot NAME --level L --games N [--seed S] [--threads T]\n"
    "       vekselgrad-lab --table FILE [--games N] [--threads T]\n"
    "       vekselgrad-lab --help\n";

constexpr const char* help =
    "Plays N whole games of a computer player of the game Vekselgrad with the game kept in\n"
    "memory, on all cores, and prints the spread of their ratings and profits.\n"
    "\n"
    "  --bot NAME    random, cautious, trend or best\n"
    "  --level L     the level 1, 2 or 3\n"
    "  --games N     how many games\n"
    "  --seed S      game i draws its random numbers as vekselgrad-script --seed S+i does\n"
    "                (default 1)\n"
    "  --threads T   how many threads play (default: one a core)\n"
    "\n"
    "With --table, plays N games (default a million) of every player at every level, game i\n"
    "of each seeded with 1+i, and writes where results stand into FILE: the percentiles of the\n"
    "ratings and the median assets at the end of each part, for each player and level\n"
    "(src/players/standing_table.csv is the game's).\n";

// How many games of each player at each level --table plays when --games is not given.
constexpr std::size_t surveyGames = 1'000'000;

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// std::stoll skips leading blanks, takes a sign and reports in `used` how many characters it read;
// a value it cannot read or that is out of range throws, and the catch turns that into used 0.
// Text left over is refused too: "12x" reads 12 with used 2, which is not its size 3, so it is a
// usage error.
long long wholeNumber(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) {
        throw UsageError(option + " takes a whole number, not '" + text + "'");
    }
    return value;
}

struct Options {
    Simulation simulation;
    std::string table;  // the file of the standing table, for --table
};

// Every option takes the next argument as its value, and a repeated option keeps its last value.
// The seed starts at 1, and the threads start at one a core, or 1 when
// std::thread::hardware_concurrency reports 0.
Options parseOptions(int argc, char** argv) {
    Options options;
    Simulation& simulation = options.simulation;
    simulation.firstSeed = 1;
    simulation.threads = std::max(1u, std::thread::hardware_concurrency());
    const StrategySpec* bot = nullptr;
    std::optional<long long> level;
    std::optional<long long> games;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option with no value after it, last on the line, is reported as an unexpected
        // argument.
        if (i + 1 >= argc) {
            throw UsageError("unexpected argument '" + arg + "'");
        }
        const std::string value = argv[++i];
        if (arg == "--bot") {
            bot = strategyOfWord(value);
            if (!bot) {
                throw UsageError("--bot takes random, cautious, trend or best");
            }
        } else if (arg == "--level") {
            level = wholeNumber(arg, value);
        } else if (arg == "--games") {
            games = wholeNumber(arg, value);
        } else if (arg == "--seed") {
            simulation.firstSeed = wholeNumber(arg, value);
        } else if (arg == "--table") {
            options.table = value;
        } else if (arg == "--threads") {
            // Fewer than one thread is raised to one before the cast, so --threads 0 or -3 plays
            // on a single thread.
            simulation.threads = static_cast<unsigned>(std::max(1LL, wholeNumber(arg, value)));
        } else {
            throw UsageError("unexpected argument '" + arg + "'");
        }
    }
    // Checked before the two modes part, so it holds for --table too.
    if (games && *games < 1) {
        throw UsageError("--games takes at least 1");
    }
    if (!options.table.empty()) {
        // The table mode picks its players and levels itself, so naming one here is refused.
        if (bot || level) {
            throw UsageError("--table plays every player at every level");
        }
        simulation.games = games ? static_cast<std::size_t>(*games) : surveyGames;
        return options;
    }
    if (!bot || !level || !games) {
        throw UsageError("--bot, --level and --games are required");
    }
    // Only checked outside table mode; the cast to int below relies on this range.
    if (*level < 1 || *level > 3) {
        throw UsageError("--level takes 1, 2 or 3");
    }
    simulation.strategy = bot->kind;
    simulation.level = static_cast<int>(*level);
    simulation.games = static_cast<std::size_t>(*games);
    return options;
}

// The row's columns are laid out to the widths of the header printed in run: the name, the mean to
// one decimal, the worst, nine percentiles and the best.
void printRow(const char* name, const Distribution& spread) {
    std::printf("%-8s %10.1f %9.0f", name, spread.mean, spread.worst);
    for (const int p : {1, 5, 10, 25, 50, 75, 90, 95, 99}) {
        std::printf(" %8.0f", spread.percentiles[static_cast<std::size_t>(p)]);
    }
    std::printf(" %9.0f\n", spread.best);
}

// The bar goes to stderr, so the table on stdout stays clean when redirected. The time is taken
// around the games alone, not the figures that follow.
int run(const Simulation& simulation) {
    const std::string label = std::string(strategySpec(simulation.strategy).word) + " at level " +
                              std::to_string(simulation.level);
    ProgressBar bar(stderr, label, simulation.games);
    const auto start = std::chrono::steady_clock::now();
    const auto outcomes = simulate(simulation, [&bar](std::size_t played) { bar.show(played); });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    bar.finish();

    std::vector<double> ratings;
    std::vector<double> profits;
    // Unfinished games are left out of both spreads, so the percentiles cover finished games only.
    for (const auto& outcome : outcomes) {
        if (outcome.finished) {
            ratings.push_back(outcome.rating);
            profits.push_back(outcome.profit);
        }
    }
    // The rate counts every game played, finished or not.
    std::printf("%s: %zu games from seed %lld in %.2f s on %u threads (%.0f games a second)\n",
                label.c_str(), simulation.games, static_cast<long long>(simulation.firstSeed),
                took.count(), simulation.threads,
                static_cast<double>(simulation.games) / took.count());
    if (ratings.size() != outcomes.size()) {
        std::printf("%zu games did not reach their results\n", outcomes.size() - ratings.size());
    }
    std::printf("%-8s %10s %9s %8s %8s %8s %8s %8s %8s %8s %8s %8s %9s\n", "", "mean", "worst",
                "1 %", "5 %", "10 %", "25 %", "50 %", "75 %", "90 %", "95 %", "99 %", "best");
    printRow("rating", distributionOf(ratings));
    printRow("profit", distributionOf(profits));
    // Exit status 1 when any game failed to reach its results, even though the table is still
    // printed.
    return ratings.size() == outcomes.size() ? 0 : 1;
}

// The standing table from the survey of every player at every level.
int drawUpTable(const Options& options) {
    const Simulation& simulation = options.simulation;
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<ProgressBar> bar;
    // The survey reports progress by player and level; a new bar is started whenever that pair
    // changes, finishing the old one first, so each pair gets its own bar.
    std::pair<StrategyKind, int> shown{StrategyKind::best, 0};
    const auto table = surveyStandings(
        simulation.games, simulation.threads, [&](StrategyKind player, int level, std::size_t n) {
            if (!bar || shown != std::pair(player, level)) {
                if (bar) {
                    bar->finish();
                }
                shown = {player, level};
                bar = std::make_unique<ProgressBar>(
                    stderr,
                    std::string(strategySpec(player).word) + " at level " + std::to_string(level),
                    simulation.games);
            }
            bar->show(n);
        });
    if (bar) {
        bar->finish();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Binary mode writes the table's line endings exactly as standingTableText gives them.
    std::ofstream out(options.table, std::ios::binary);
    out << standingTableText(table);
    out.close();
    // Closing before the check makes a failure to open, write or flush the file show in the
    // stream's state.
    if (!out) {
        std::cerr << "vekselgrad-lab: cannot write " << options.table << '\n';
        return 1;
    }
    std::printf("%zu games of each player at each level in %.1f s on %u threads: %s\n",
                simulation.games, took.count(), simulation.threads, options.table.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // --help is looked for anywhere on the line before any parsing, so it wins over every
        // other argument, even ones that would be errors.
        if (std::string(argv[i]) == "--help") {
            std::cout << usage << '\n' << help;
            return 0;
        }
    }
    try {
        const Options options = parseOptions(argc, argv);
        return options.table.empty() ? run(options.simulation) : drawUpTable(options);
    } catch (const UsageError& error) {
        std::cerr << "vekselgrad-lab: " << error.what() << '\n' << usage;
        // Usage errors exit with 2, apart from the 1 of unfinished games or an unwritable table;
        // other exceptions are not caught here.
        return 2;
    }
}
