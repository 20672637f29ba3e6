// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "text/words.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "text/catalogue_table.h"

namespace vekselgrad {
namespace {

// Set only by speak. It stays null for Russian and for any code that no catalogue has.
const catalogue::Language* spoken = nullptr;  // nothing: Russian, the source

const catalogue::Language* languageCalled(std::string_view code) {
    for (const catalogue::Language& language : catalogue::languages()) {
        if (language.code == code) {
            return &language;
        }
    }
    return nullptr;
}

const catalogue::Message* find(const catalogue::Language* language, std::string_view context,
                               std::string_view russian) {
    if (language == nullptr) {
        return nullptr;
    }
    const auto key = [](const catalogue::Message& m) {
        return std::pair<std::string_view, std::string_view>(m.context, m.russian);
    };
    const auto wanted = std::pair(context, russian);
    const auto messages = language->messages;
    // A binary search on (context, Russian text), so each language's messages must stay sorted by
    // that pair.
    const auto it =
        std::lower_bound(messages.begin(), messages.end(), wanted,
                         [&](const catalogue::Message& m, const auto& w) { return key(m) < w; });
    // An entry with no forms counts as untranslated, so callers fall back to the Russian text.
    if (it == messages.end() || key(*it) != wanted || it->formCount == 0) {
        return nullptr;
    }
    return &*it;
}

// The language part of a locale name or language tag: "en" of "en_GB.UTF-8" and of "en-US".
std::string_view languagePart(std::string_view name) {
    // A name with none of these marks is all language part; "sr@latin" gives "sr".
    const auto end = name.find_first_of("_-.@");
    return name.substr(0, end);
}

}  // namespace

std::size_t charactersOf(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): "Цена" is 8 bytes and
        // 4 characters.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::vector<LanguageChoice> spokenLanguages() {
    // Russian, the source, always comes first; a catalogue coded "ru" is skipped so that Russian
    // is not listed twice.
    std::vector<LanguageChoice> choices{{"ru", "Русский"}};
    for (const catalogue::Language& language : catalogue::languages()) {
        if (language.code != "ru") {
            choices.push_back({language.code, language.name});
        }
    }
    return choices;
}

void speak(std::string_view code) {
    // An unknown code leaves the game in Russian.
    spoken = code == "ru" ? nullptr : languageCalled(code);
}

std::string_view spokenLanguage() {
    return spoken == nullptr ? std::string_view("ru") : spoken->code;
}

std::string_view languageOf(std::string_view preferences) {
    while (!preferences.empty()) {
        // Choices are parted by ':' or ','. The last choice has neither mark, so npos is clamped
        // to the size.
        const auto end = std::min(preferences.find_first_of(":,"), preferences.size());
        std::string lower(languagePart(preferences.substr(0, end)));
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Only leading blanks go: " EN_gb" becomes " EN" as its language part, " en" in lower case
        // and "en" after this trim.
        const auto trimmed = lower.substr(lower.find_first_not_of(' ') == std::string::npos
                                              ? lower.size()
                                              : lower.find_first_not_of(' '));
        for (const LanguageChoice& choice : spokenLanguages()) {
            // The view returned points at a literal or at a catalogue constant, not into the
            // temporary vector, so it stays valid.
            if (choice.code == trimmed) {
                return choice.code;
            }
        }
        preferences.remove_prefix(std::min(end + 1, preferences.size()));
    }
    return "ru";
}

std::string_view languageOfEnvironment() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value == nullptr ? "" : value);
    };
    std::string locale;
    // The first of these that is set and not empty names the locale, in POSIX order of precedence.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.empty()) {
            break;
        }
    }
    const std::string languages = variable("LANGUAGE");
    // LANGUAGE counts only with a real locale, and the locale is then the last choice: LANGUAGE
    // "de:en" with LANG "ru_RU.UTF-8" gives "de:en:ru_RU.UTF-8".
    const bool localeSaysNothing = locale.empty() || locale == "C" || locale == "POSIX";
    if (!languages.empty() && !localeSaysNothing) {
        return languageOf(languages + ":" + locale);
    }
    return languageOf(locale);
}

std::string_view tr(std::string_view russian) {
    return trc("", russian);
}

std::string_view trc(std::string_view context, std::string_view russian) {
    const catalogue::Message* message = find(spoken, context, russian);
    // An untranslated text comes back as the very view passed in; shownWithBlanks relies on this
    // to tell the two cases apart.
    return message == nullptr ? russian : message->forms.front();
}

std::string_view trn(std::string_view one, std::string_view many, long long n) {
    // Even in Russian the "ru" catalogue is looked up for its plural forms; with no entry, only a
    // count of exactly one takes `one`.
    const catalogue::Language* language = spoken != nullptr ? spoken : languageCalled("ru");
    // The form follows the size of the count, so -1 takes the same form as 1.
    const unsigned long count = static_cast<unsigned long>(n < 0 ? -n : n);
    if (const catalogue::Message* message = find(language, "", one)) {
        const unsigned long form = language->pluralForm(count);
        // The form index is clamped to the forms the entry has, so an entry with too few forms
        // gives its last one.
        return message->forms.at(std::min<std::size_t>(form, message->formCount - 1));
    }
    return count == 1 ? one : many;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the very end is copied as it is.
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
        } else if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            std::size_t end = i + 1;
            std::size_t number = 0;
            while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end]))) {
                number = number * 10 + static_cast<std::size_t>(pattern[end] - '0');
                ++end;
            }
            // Only "%N$s" with N from 1 to the number of values is filled: fill("%2$s / %1$s",
            // {"3", "10"}) gives "10 / 3". Anything else keeps its '%' and copying carries on from
            // the next character.
            if (pattern.substr(end, 2) == "$s" && number >= 1 && number <= values.size()) {
                out += *(values.begin() + (number - 1));
                // Lands on the 's', and the loop's ++i then steps past it.
                i = end + 1;
            } else {
                out += pattern[i];
            }
        }
    }
    return out;
}

std::string shownWithBlanks(std::string_view placed) {
    if (const std::string_view whole = tr(placed); whole != placed) {
        return std::string(whole);  // the catalogue holds the text with its blanks
    }
    const auto first = placed.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::string(placed);
    }
    const auto last = placed.find_last_not_of(' ');
    const std::string_view core = placed.substr(first, last - first + 1);
    const std::string_view shown = tr(core);
    if (shown == core) {
        return std::string(placed);
    }
    const auto half = [](std::size_t length) { return static_cast<long long>(length / 2); };
    // Keeps the middle of the text where it was. "   Итог   " (10 characters) shown as a
    // five-letter word gets a lead of 3 + 2 - 2 = 3, then two blanks to make up 10.
    const long long lead =
        static_cast<long long>(first) + half(charactersOf(core)) - half(charactersOf(shown));
    // A translation wider than its place starts at the left edge and is not cut.
    std::string text(static_cast<std::size_t>(std::max(0LL, lead)), ' ');
    text += shown;
    const std::size_t placedLength = charactersOf(placed);
    const std::size_t length = charactersOf(text);
    if (length < placedLength) {
        text.append(placedLength - length, ' ');
    }
    return text;
}

}  // namespace vekselgrad
