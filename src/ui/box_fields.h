// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "ui/form_look.h"
#include "ui/ports.h"

// How a reader takes the boxes of a form. A box that the game fills is a field, read together
// with the boxes that name it and the box that gives its unit: "Цена:" 13 "руб." is one field.
// The other boxes are headings ("МИРОВЫЕ НОВОСТИ"), or marks that frame a value without saying
// anything ("(" and ")" around the index change). Names and units may be boxes that the game
// fills too: "Ваша наличность:" or "Ваша задолженность:" names the cash.
namespace vekselgrad {

struct BoxField {
    std::string_view value;                 // the box the game fills
    std::array<std::string_view, 2> names;  // the boxes whose texts name it, in reading order
    std::string_view unit;                  // the box that gives its unit, or none
    std::array<std::string_view, 2> marks;  // boxes that frame it and say nothing
    // Its name where no box names it, or while the boxes that name it are empty (the cash's
    // name says whether it is cash or debt only once a game is shown).
    std::string_view ownName;
};

// The fields of a form, in the order of its layout.
std::span<const BoxField> boxFields(Form form);

// The boxes of a form that head what follows them.
std::span<const std::string_view> headingBoxes(Form form);

// The field a box belongs to, as its value, a name, its unit or a mark; null for a heading (which
// may name fields below it, as "МИРОВЫЕ НОВОСТИ" names the news lines) and for a button.
const BoxField* fieldOf(Form form, std::string_view box);
bool isHeading(Form form, std::string_view box);

// What the reader says for a field as the form shows it: its name ("Ваша наличность:"), its
// unit ("руб."), its value with the unit ("7500 руб."; empty while the box is empty), and the
// whole field ("Ваша наличность: 7500 руб.", or only the name while the box is empty). Runs of
// blanks read as one and the ends lose theirs: the firm's name is read without the blanks that
// place it in its box.
std::string fieldName(const BoxField& field, const FormLook& look);
std::string fieldUnit(const BoxField& field, const FormLook& look);
std::string fieldValue(const BoxField& field, const FormLook& look);
std::string spokenField(const BoxField& field, const FormLook& look);

// A box's text as the reader says it: runs of blanks as one, none at the ends.
std::string spokenText(std::string_view text);

}  // namespace vekselgrad
