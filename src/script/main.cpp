// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// vekselgrad-script: plays a script of player gestures headless and prints what the player sees
// as a JSON-Lines transcript.
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game_random.h"
#include "players/computer_gestures.h"
#include "players/strategy.h"
#include "replay/gesture_source.h"
#include "replay/market_date.h"
#include "replay/play_status.h"
#include "replay/random_file.h"
#include "replay/shared_options.h"
#include "replay/transcript.h"
#include "script/script_player.h"
#include "session/code_verification.h"
#include "state/memory_store.h"
#include "text/licence_notice.h"
#include "text/rules.h"
#include "text/words.h"

namespace {

using namespace vekselgrad;
using namespace vekselgrad::script;

// Each play exit status comes from exitStatus of a PlayStatus, so the driver returns the same
// numbers as the rest of the replay code. The help text gives them as 0 played, 1 a state file
// failed, 2 a wrong command line or script, and 3 the --random numbers ran out.
constexpr int exitPlayed = exitStatus(PlayStatus::played);
constexpr int exitStateFile = exitStatus(PlayStatus::stateFileFailed);
constexpr int exitUsage = exitStatus(PlayStatus::wrongScript);
constexpr int exitRandomRanOut = exitStatus(PlayStatus::numbersRanOut);
// --verify: the code holds (0), it could not be checked (1), it is refused as no code or a
// damaged one (4), it is sound but does not hold (5).
constexpr int exitCodeHolds = 0;
// A wrong command line under --verify returns exitUsage, just as in a play, so that status is not
// among these four.
constexpr int exitCodeNotChecked = 1;
constexpr int exitCodeRefused = 4;
constexpr int exitCodeDoesNotHold = 5;

// Written to standard error after every ScriptError message, and to standard output at the head of
// --help.
constexpr const char* usage =
    "usage: vekselgrad-script --state-dir DIR\n"
    "                         [--random FILE | --seed N | --market-of-the-day DATE]\n"
    "                         [--decimal-separator SEP] [--lang LANG] SCRIPT\n"
    "       vekselgrad-script --bot NAME --level L [--state-dir DIR]\n"
    "                         [--random FILE | --seed N | --market-of-the-day DATE]\n"
    "                         [--decimal-separator SEP] [--lang LANG]\n"
    "       vekselgrad-script [--lang LANG] --verify CODE\n"
    "       vekselgrad-script [--lang LANG] --rules\n"
    "       vekselgrad-script --help | --version\n";

// Printed only by --help, after usage. The option list is plain text, so it has to be kept in step
// with parseOptions by hand.
constexpr const char* help =
    "Plays a script of player gestures of the game Vekselgrad with no window and prints what\n"
    "the player sees as JSON Lines on standard output.\n"
    "\n"
    "  --state-dir DIR          the folder of the nine state files (required; must exist)\n"
    "  --random FILE            take the random numbers from FILE, in order\n"
    "  --seed N                 seed the game's generator once with the whole number N\n"
    "  --market-of-the-day DATE the script's new starts the market of the day of DATE\n"
    "                           (YYYY-MM-DD, \"Рынок дня\"): the game's generator seeded\n"
    "                           from the date, and the game's result code printed as\n"
    "                           {\"resultCode\": ...} when its fifth day is over\n"
    "  --decimal-separator SEP  . or , for the numbers in the boxes (default: the locale's)\n"
    "  --lang LANG              the language of the texts shown: ru (the default) or en;\n"
    "                           the state files keep the game's Russian texts either way\n"
    "  SCRIPT                   the gestures, one a line, or - for standard input\n"
    "  --verify CODE            replay a result code on its date's market and print\n"
    "                           whether it holds and the rating its moves reach\n"
    "  --bot NAME               a computer player makes the gestures of a whole game, from the\n"
    "                           new game to the closed analysis: random, cautious, trend or best\n"
    "  --level L                the level 1, 2 or 3 of the computer player's game\n"
    "  --rules                  print the rules of the game (\"Правила игры\") and exit;\n"
    "                           they are also in the manual page vekselgrad(6)\n"
    "  --help                   show this help\n"
    "  --version                show the version\n"
    "\n"
    "Without --state-dir a computer player's game is kept in memory. The random player's own\n"
    "choices follow --seed N (0 with --random, the clock otherwise).\n"
    "\n"
    "Exit status: 0 played to the end, 1 a state file failed, 2 a wrong command line or\n"
    "script, 3 the --random numbers ran out. With --verify: 0 the code holds, 1 it could\n"
    "not be checked, 2 a wrong command line, 4 the text is no code or a damaged one, 5 the\n"
    "code is sound but its moves do not give its rating.\n";

// An empty stateDir means no folder was given: a computer player then keeps its game in memory,
// and a script is refused. A null bot means a script plays. At most one of randomFile, seed and
// marketDate may be set.
struct Options {
    std::filesystem::path stateDir;
    std::optional<std::filesystem::path> randomFile;
    std::optional<long long> seed;
    std::optional<MarketDate> marketDate;
    std::optional<char> decimalSeparator;
    std::string language = "ru";
    std::string script;
    // Set only by parseBot, from what strategyOfWord returns. playBot reads its kind.
    const StrategySpec* bot = nullptr;
    std::optional<int> level;
};

// Only the exact strings "1", "2" and "3" pass, so "01" or " 2" are refused. The digit becomes a
// number by subtracting '0': "3" gives 3.
int parseLevel(const std::string& text) {
    if (text != "1" && text != "2" && text != "3") {
        throw ScriptError("--level takes 1, 2 or 3, not '" + text + "'");
    }
    return text[0] - '0';
}

const StrategySpec* parseBot(const std::string& text) {
    const StrategySpec* bot = strategyOfWord(text);
    if (!bot) {
        throw ScriptError("--bot takes random, cautious, trend or best, not '" + text + "'");
    }
    return bot;
}

// A script, or a computer player with its level; the state folder is required for a script.
void checkWhatPlays(const Options& options, bool haveScript) {
    // Three cases. With --bot, a --level is needed and a SCRIPT is refused. Without --bot, a
    // --level is refused. Otherwise both the state folder and a script are needed. For example,
    // "--bot best --level 2 game.txt" fails on its script.
    if (options.bot) {
        if (haveScript || !options.level) {
            throw ScriptError("--bot takes --level and no SCRIPT");
        }
    } else if (options.level) {
        throw ScriptError("--level goes with --bot");
    } else if (options.stateDir.empty() || !haveScript) {
        throw ScriptError("--state-dir and SCRIPT are required");
    }
}

// A language the driver speaks, named by its code.
std::string languageCode(const std::string& code) {
    // The code is compared exactly, so "RU" is refused while "ru" passes. The code is returned
    // unchanged.
    for (const LanguageChoice& language : spokenLanguages()) {
        if (language.code == code) {
            return code;
        }
    }
    throw ScriptError("--lang takes one of the languages the game speaks (ru, en), not '" + code +
                      "'");
}

// Whatever marketDateOfText refuses ends as a ScriptError, and so with exitUsage.
MarketDate parseMarketDate(const std::string& text) {
    const auto date = marketDateOfText(text);
    if (!date) {
        throw ScriptError(
            "--market-of-the-day takes a date YYYY-MM-DD from 2000-01-01 to "
            "2179-06-06, not '" +
            text + "'");
    }
    return *date;
}

// Whatever seedOfText refuses ends as a ScriptError, and so with exitUsage.
long long parseSeed(const std::string& text) {
    const auto seed = seedOfText(text);
    if (!seed) {
        throw ScriptError("--seed takes a whole number, not '" + text + "'");
    }
    return *seed;
}

// The arguments are read in one pass. A repeated option overwrites the earlier one, so "--seed 1
// --seed 2" keeps 2. The checks that span several options come after the loop, so the order on the
// command line does not matter to them.
Options parseOptions(int argc, char** argv) {
    Options options;
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // This consumes the next argument by advancing i. An option's value is therefore never
        // read as an option or as the script, even when it starts with "--".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw ScriptError(arg + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "--state-dir") {
            options.stateDir = value();
        } else if (arg == "--random") {
            options.randomFile = value();
        } else if (arg == "--seed") {
            options.seed = parseSeed(value());
        } else if (arg == "--market-of-the-day") {
            options.marketDate = parseMarketDate(value());
        } else if (arg == "--bot") {
            options.bot = parseBot(value());
        } else if (arg == "--level") {
            options.level = parseLevel(value());
        } else if (arg == "--decimal-separator") {
            options.decimalSeparator = separatorOfText(value());
            if (!options.decimalSeparator) {
                throw ScriptError("--decimal-separator takes . or ,");
            }
        } else if (arg == "--lang") {
            options.language = languageCode(value());
        } else if ((arg.starts_with("--") && arg.size() > 2) || haveScript) {
            throw ScriptError("unexpected argument '" + arg + "'");
        } else {
            options.script = arg;
            haveScript = true;
        }
    }
    // This runs after the whole command line is read. "--level 2 --bot best" therefore passes just
    // as the reverse order does.
    checkWhatPlays(options, haveScript);
    // The three options are counted as 0 or 1 each. A sum above 1, such as --seed 5 with --random
    // f, is refused.
    if (int(options.randomFile.has_value()) + int(options.seed.has_value()) +
            int(options.marketDate.has_value()) >
        1) {
        throw ScriptError("--random, --seed and --market-of-the-day exclude each other");
    }
    // The folder is checked only when one was given. A computer player without --state-dir skips
    // this check.
    if (!options.stateDir.empty() && !std::filesystem::is_directory(options.stateDir)) {
        throw ScriptError("the state folder " + options.stateDir.string() + " does not exist");
    }
    return options;
}

// "-" reads standard input. A file that cannot be opened ends as a ScriptError and exit status 2.
std::vector<Gesture> readScriptFrom(const std::string& name) {
    if (name == "-") {
        return readScript(std::cin);
    }
    std::ifstream in(name);
    if (!in) {
        throw ScriptError("cannot read the script " + name);
    }
    return readScript(in);
}

// The sources are tried in order: --random, then --seed, then the generator's default
// construction. --market-of-the-day also reaches that default construction, because its date goes
// to the ScriptPlayer separately.
std::unique_ptr<RandomSource> makeRandom(const Options& options) {
    if (options.randomFile) {
        return std::make_unique<RandomFile>(*options.randomFile);
    }
    if (options.seed) {
        return std::make_unique<GameRandom>(*options.seed);
    }
    return std::make_unique<GameRandom>();
}

// The random player's own choices: after --seed, or the same every time with --random, or after
// the clock.
std::uint64_t playerSeed(const Options& options) {
    if (options.seed) {
        return static_cast<std::uint64_t>(*options.seed);
    }
    if (options.randomFile) {
        return 0;
    }
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The whole script is read before the player is built. An unreadable script therefore stops the
// run before any state file is opened or any transcript line is written.
void playScript(const Options& options, Transcript& transcript, RandomSource& random,
                char separator) {
    GestureQueue gestures(readScriptFrom(options.script));
    ScriptPlayer player(options.stateDir, gestures, transcript, random, separator,
                        options.marketDate);
    player.playToEnd();
}

// A computer player's whole game, on the files of the state folder or in memory.
void playBot(const Options& options, Transcript& transcript, RandomSource& random, char separator) {
    // The level goes both to the strategy and to the ComputerPlayer.
    ComputerPlayer bot(makeStrategy(options.bot->kind, *options.level, playerSeed(options)),
                       *options.level);
    ComputerGestures gestures(bot);
    // The store is built even when a folder is used. It is declared before the player, so it
    // outlives a player that keeps a reference to it.
    MemoryStore memory;
    auto player = options.stateDir.empty()
                      ? std::make_unique<ScriptPlayer>(memory, gestures, transcript, random,
                                                       separator, options.marketDate)
                      : std::make_unique<ScriptPlayer>(options.stateDir, gestures, transcript,
                                                       random, separator, options.marketDate);
    // The trading form's look exists only once the player's session is built. It is handed to the
    // computer gestures before playToEnd asks for the first gesture.
    gestures.watch(player->form4());
    player->playToEnd();
}

// The transcript is made before the try block so that a StoppedAtFailure can still write its error
// line. Exceptions other than the three caught here leave play uncaught.
int play(int argc, char** argv) {
    Transcript transcript(std::cout);
    try {
        const Options options = parseOptions(argc, argv);
        // The language is set before any text is shown or any state file is read.
        speak(options.language);
        const auto random = makeRandom(options);
        // An explicit --decimal-separator wins. Otherwise the locale's separator is used.
        const char separator = options.decimalSeparator.value_or(localeDecimalSeparator());
        if (options.bot) {
            playBot(options, transcript, *random, separator);
        } else {
            playScript(options, transcript, *random, separator);
        }
        return exitPlayed;
    } catch (const StoppedAtFailure& failure) {
        transcript.error(failure.message);
        return exitStateFile;
    } catch (const ScriptError& error) {
        // Standard output is flushed first, so transcript lines already written come before the
        // message when both streams share a terminal.
        std::cout.flush();
        std::cerr << "vekselgrad-script: " << error.what() << '\n' << usage;
        return exitUsage;
    } catch (const RandomExhausted& error) {
        std::cout.flush();
        std::cerr << "vekselgrad-script: " << error.what() << '\n';
        return exitRandomRanOut;
    }
}

// notChecked, and any value outside the four cases, gives exit status 1.
int exitOfVerdict(CodeVerdict verdict) {
    switch (verdict) {
        case CodeVerdict::holds:
            return exitCodeHolds;
        case CodeVerdict::refused:
            return exitCodeRefused;
        case CodeVerdict::doesNotHold:
            return exitCodeDoesNotHold;
        case CodeVerdict::notChecked:
            break;
    }
    return exitCodeNotChecked;
}

// --verify CODE, with nothing else but --lang: prints what the replay found.
int verify(int argc, char** argv) {
    std::optional<std::string> code;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            // A missing value is caught before argv[++i] could read past the end.
            if ((arg == "--verify" || arg == "--lang") && i + 1 >= argc) {
                throw ScriptError(std::string(arg) + " needs a value");
            }
            if (arg == "--verify" && !code) {
                code = argv[++i];
            } else if (arg == "--lang") {
                languageCode(argv[++i]);
            } else {
                throw ScriptError("--verify takes a code and nothing else but --lang, not '" +
                                  std::string(arg) + "'");
            }
        }
    } catch (const ScriptError& error) {
        std::cerr << "vekselgrad-script: " << error.what() << '\n' << usage;
        return exitUsage;
    }
    // The code is always set here. asksToVerify found a "--verify", and each occurrence either
    // took a code, became the code as another --verify's value, or made the loop throw.
    const CodeVerification verification = verifyResultCode(*code);
    // The report goes to standard output for every verdict, refusals and unchecked codes included.
    // Only the exit status tells them apart.
    std::cout << verification.report << '\n';
    return exitOfVerdict(verification.verdict);
}

// Any argument equal to "--verify" chooses verify mode, even one meant as another option's value.
// "--state-dir --verify" therefore goes to verify and is refused there.
bool asksToVerify(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--verify") {
            return true;
        }
    }
    return false;
}

// The width of the rules printed on a terminal.
constexpr std::size_t rulesWidth = 78;

// --help, --version and --rules answer alone, whatever else the command line holds; the rules
// in the language of --lang.
std::optional<int> answerHelpOrVersion(int argc, char** argv) {
    // Every --lang value is applied before answering, so "--rules --lang en" prints the rules in
    // English even though --lang comes after. The bound i + 1 < argc skips a trailing --lang with
    // no value. The value is not checked here.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--lang") {
            speak(argv[i + 1]);
        }
    }
    // Whichever of --rules, --help and --version comes first in argv wins. A match counts even
    // when the word is another option's value, as in "--state-dir --help".
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--rules") {
            std::cout << rulesAsText(rulesWidth);
            return exitPlayed;
        }
        if (arg == "--help") {
            std::cout << usage << '\n' << help;
            return exitPlayed;
        }
        if (arg == "--version") {
            // VEKSELGRAD_VERSION is joined to the neighbouring literals at compile time, so it
            // must be a string literal macro.
            std::cout << "vekselgrad-script " VEKSELGRAD_VERSION "\n" << vekselgrad::licenceNotice;
            return exitPlayed;
        }
    }
    return std::nullopt;
}

}  // namespace

// With stdio sync turned off, std::cout buffers on its own; hence the explicit flushes before
// returning. --help, --version and --rules are answered first, then --verify, then a play.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (const auto answered = answerHelpOrVersion(argc, argv)) {
        std::cout.flush();
        return *answered;
    }
    const int status = asksToVerify(argc, argv) ? verify(argc, argv) : play(argc, argv);
    std::cout.flush();
    return status;
}
