// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The message catalogues as the build compiles them from po/*.po (po/compile_catalogue.py): for
// each language its messages that differ from the Russian source, sorted by context and text.
// The tables are constants, ready before any code runs.
namespace vekselgrad::catalogue {

struct Message {
    std::string_view context;  // "" when the text has none
    std::string_view russian;  // the msgid: the Russian text of the source
    // The translation; one a plural form when it has them (no language has more than six).
    std::array<std::string_view, 6> forms;
    std::size_t formCount;
};

struct Language {
    std::string_view code;  // "ru", "en"
    std::string_view name;  // in its own language: "Русский", "English"
    unsigned long pluralCount;
    unsigned long (*pluralForm)(unsigned long n);  // the index of the form that follows n
    std::span<const Message> messages;
};

std::span<const Language> languages();

}  // namespace vekselgrad::catalogue
