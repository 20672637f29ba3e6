// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The player's words: every text the player sees is looked up here in the language chosen, in
// the gettext conventions. The Russian text is the key and the default, so the Russian game
// shows its texts exactly as written in the source; a translation is only ever shown, never
// saved. The catalogues are compiled into the program (po/*.po; see po/README.md).
namespace vekselgrad {

// Marks a text for the catalogue where it is kept in a table and looked up later with tr().
constexpr std::string_view N_(std::string_view russian) {
    return russian;
}
// The same for a text with a context (looked up later with trc()).
constexpr std::string_view NC_(std::string_view /*context*/, std::string_view russian) {
    return russian;
}

struct LanguageChoice {
    std::string_view code;  // "ru", "en"
    std::string_view name;  // in its own language
};

// The languages the program speaks, Russian first.
std::vector<LanguageChoice> spokenLanguages();
// The language of the texts from now on; an unknown code gives Russian.
void speak(std::string_view code);
std::string_view spokenLanguage();
// The first spoken language of a list of the system's preferences, Russian when none is
// spoken: "en_GB.UTF-8", "en-US", "de:en" (a colon-separated list, as LANGUAGE gives it) or
// "C" (which says nothing).
std::string_view languageOf(std::string_view preferences);

// The language the environment asks for, as gettext reads it: LANGUAGE (a list, unless the
// locale is C), else the locale of LC_ALL, LC_MESSAGES or LANG; Russian when none is spoken.
std::string_view languageOfEnvironment();

// The text in the language spoken.
std::string_view tr(std::string_view russian);
// The same where one Russian text needs two translations: `context` tells them apart.
std::string_view trc(std::string_view context, std::string_view russian);
// The form of a text that follows the count n; `one` and `many` are the Russian text after 1
// and after 5 (the Russian catalogue gives the third form, after 2).
std::string_view trn(std::string_view one, std::string_view many, long long n);

// A text with its parts put in: %1$s is the first value, %2$s the second, so that a
// translation can put them in another order; %% is a percent sign.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// The characters of a text of the catalogue (UTF-8).
std::size_t charactersOf(std::string_view text);

// A text placed by the blanks around it (a firm's name as the state files hold it, a news line,
// a caption), as the language spoken shows it: its translation with its blanks when the
// catalogue holds the whole text, else the translation of the text between its blanks, its
// middle where the Russian text's middle is, and blanks after it to the Russian length. The
// state files keep the Russian text whatever the language shown.
std::string shownWithBlanks(std::string_view placed);

}  // namespace vekselgrad
