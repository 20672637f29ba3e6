// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/command_line.h"

#include <iostream>
#include <stdexcept>
#include <string_view>

#include "replay/shared_options.h"
#include "text/licence_notice.h"

namespace vekselgrad::term {
namespace {

// Printed on standard output before the help for --help, and on standard error after the message
// of any mistake.
constexpr const char* usage =
    "usage: vekselgrad-term [--state-dir DIR] [--record DIR] [--seed N]\n"
    "                       [--decimal-separator SEP] [--lang LANG] [--no-colour]\n"
    "       vekselgrad-term --help | --version\n";

// Shown only for --help, after the usage text and one blank line.
constexpr const char* help =
    "Plays Vekselgrad, the stock-exchange trading game, in a text terminal (UTF-8, at least\n"
    "80 x 24).\n"
    "\n"
    "  --state-dir DIR          the folder of the nine state files; by default the user's data\n"
    "                           folder of the game, as the desktop program uses it\n"
    "  --record DIR             record the game as it is played into DIR, for the scripted\n"
    "                           driver to replay\n"
    "  --seed N                 seed the game's generator once with the whole number N\n"
    "  --decimal-separator SEP  . or , for the numbers in the boxes (default: the locale's)\n"
    "  --lang LANG              the language of the texts shown: ru or en; by default the one\n"
    "                           LANGUAGE, LC_ALL, LC_MESSAGES or LANG asks for, else Russian;\n"
    "                           the state files keep the game's Russian texts either way\n"
    "  --no-colour              monochrome (also when NO_COLOR is set)\n"
    "  --help                   show this help\n"
    "  --version                show the version\n"
    "\n"
    "Keys: the letter of a button (Russian or Latin layout, with or without Alt) presses it;\n"
    "Tab and the arrows move between buttons, Enter presses; F2 the history, F3 the hall of\n"
    "fame, F4 the advice; q quits (every click is already saved).\n";

// The only exception that parse and its helpers throw. readCommandLine catches exactly this type
// and turns it into exit status 2, so any other exception passes on to its caller.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// seedOfText gives nothing when the text is no whole number. The quoted text then goes into the
// message as typed.
std::int64_t wholeNumber(const std::string& text) {
    const auto seed = seedOfText(text);
    if (!seed) {
        throw Mistake("--seed takes a whole number, not '" + text + "'");
    }
    return *seed;
}

// The spoken language is built into an owned std::string before it is returned, whatever type
// languageOfText hands back.
std::string language(const std::string& text) {
    const auto spoken = languageOfText(text);
    if (!spoken) {
        throw Mistake("--lang takes one of the languages the game speaks (ru, en), not '" + text +
                      "'");
    }
    return std::string(*spoken);
}

// The message names the two accepted separators and does not quote the text that was given.
char separator(const std::string& text) {
    const auto named = separatorOfText(text);
    if (!named) {
        throw Mistake("--decimal-separator takes . or ,");
    }
    return *named;
}

// Reads the arguments from index 1 on, so argv[0] is skipped. The value lambda takes the next
// argument by advancing i, and the loop's ++i then steps past it. An option standing last throws
// "needs a value". A repeated option overwrites the earlier one, so "--seed 1 --seed 2" gives seed
// 2. --help and --version would be unexpected here, but readCommandLine returns before they reach
// this function.
TermOptions parse(std::span<char* const> arguments) {
    TermOptions options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size()) {
                throw Mistake(argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--state-dir") {
            options.stateDir = value();
        } else if (argument == "--record") {
            options.recordDir = value();
        } else if (argument == "--seed") {
            options.seed = wholeNumber(value());
        } else if (argument == "--decimal-separator") {
            options.decimalSeparator = separator(value());
        } else if (argument == "--lang") {
            options.language = language(value());
        } else if (argument == "--no-colour" || argument == "--no-color") {
            options.colour = false;
        } else {
            throw Mistake("unexpected argument '" + argument + "'");
        }
    }
    return options;
}

}  // namespace

// Looks for --help or --version before parsing anything. Either one wins wherever it stands, even
// next to arguments that would be mistakes: "--seed x --help" prints the help and exits with 0.
// The first of the two that is met decides.
std::variant<TermOptions, Answered> readCommandLine(std::span<char* const> arguments,
                                                    const char* noColour) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            std::cout << usage << '\n' << help << std::flush;
            return Answered{0};
        }
        if (argument == "--version") {
            std::cout << "vekselgrad-term " VEKSELGRAD_VERSION "\n" << licenceNotice << std::flush;
            return Answered{0};
        }
    }
    try {
        TermOptions options = parse(arguments);
        // NO_COLOR counts only when it is set and not empty. An empty value leaves colour as the
        // command line chose it.
        if (noColour != nullptr && *noColour != '\0') {
            options.colour = false;
        }
        return options;
    } catch (const Mistake& mistake) {
        // The mistake's message comes first, then the usage, both on standard error.
        std::cerr << "vekselgrad-term: " << mistake.what() << '\n' << usage;
        return Answered{exitWrongCommandLine};
    }
}

}  // namespace vekselgrad::term
