// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/box_fields.h"

#include <algorithm>

#include "ui/form_layouts.h"
#include "ui/reader_texts.h"
#include "ui/trading_screen.h"

namespace vekselgrad {
namespace {

// A field named by a box, with a unit or without; one named by two boxes.
constexpr BoxField field(std::string_view value, std::string_view name,
                         std::string_view unit = {}) {
    // Only the first name slot is filled; the marks and the own name stay empty.
    return {value, {name, {}}, unit, {}, {}};
}
// The two names are read in the order given: "Text9" (which the game fills with "Прибыли" or
// "Убытки") comes before "Text7" ("от фирмы").
constexpr BoxField twoNamed(std::string_view value, std::string_view first, std::string_view second,
                            std::string_view unit) {
    return {value, {first, second}, unit, {}, {}};
}

// The entries follow the layout's order, and fieldOf returns the first one a box belongs to.
// "Text23" names both FG(0) and FG(1), and it is also a heading, so fieldOf gives null for
// "Text23" itself.
constexpr std::array tradingFields{
    field("Б(0)", "Text2"),
    field("Б(1)", "Text3"),
    field("saf(1)", "Text1(0)"),
    field("saf(0)", "Text(1)", "baf(9)"),
    field("Text25", "А(1)", "Text29"),
    field("saf(2)", "Text(2)", "baf(10)"),
    // "Прибыли" (or "Убытки") "от фирмы" amount "руб."
    twoNamed("Text11", "Text9", "Text7", "Text6"),
    field("saf(3)", "Text(0)"),
    // "Итоговые" "прибыли" (or "убытки") amount "руб."
    twoNamed("Text12", "Text8", "Text10", "Text13"),
    BoxField{"baf(0)", {"baf(1)", {}}, "baf(12)", {}, cashCaption},
    field("Text17", "Text15"),
    field("baf(7)", "baf(6)", "baf(11)"),
    field("Text5", "Text4", "Text14"),
    field("Text18", "Text16"),
    BoxField{"Text21", {}, {}, {"Text20", "Text22"}, indexChangeName},
    field("FG(0)", "Text23"),
    field("FG(1)", "Text23"),
    field("FG(2)", "Text19"),
};
// The news title heads the news lines; the "Эффект" caption above FG(2) is only that field's name.
constexpr std::array<std::string_view, 1> tradingHeadings{"Text23"};

// Each results row is a label, a value and a unit, so Text1 names Text2 and Text17 gives its unit.
constexpr std::array resultsFields{
    field("Text2", "Text1", "Text17"),   field("Text4", "Text3", "Text18"),
    field("Text6", "Text5", "Text19"),   field("Text8", "Text7", "Text20"),
    field("Text10", "Text9", "Text21"),  field("Text12", "Text11", "Text22"),
    field("Text14", "Text13", "Text23"), field("Text16", "Text15", "Text24"),
};

// The analysis form has a heading but no fields, because boxFields gives it an empty span.
constexpr std::array<std::string_view, 1> analysisHeadings{"Text1"};

// A box belongs to a field as its value, its unit, one of its two names or one of its two marks.
bool belongsTo(const BoxField& field, std::string_view box) {
    const auto among = [box](const auto& boxes) {
        return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
    };
    return field.value == box || field.unit == box || among(field.names) || among(field.marks);
}

// A box's text as said: a fixed caption that the form still shows (the look keeps it as the
// layout holds it) in the language spoken.
std::string textOf(const FormLook& look, std::string_view box) {
    // A box the look does not hold reads as empty, and joined then leaves it out.
    const auto found = look.boxes.find(box);
    if (found == look.boxes.end()) {
        return {};
    }
    // The look shows the text as the layout holds it, in Russian. When the text still equals a
    // form's fixed caption, the translated caption is said instead; any other text came from the
    // game and is said as it stands. Form4 is checked before Form5, and boxes with no caption
    // never match.
    for (const Form form : {Form::Form4, Form::Form5}) {
        const ControlLayout* control = findControl(formLayout(form), box);
        if (control != nullptr && !control->caption.empty() && control->caption == found->second) {
            return spokenText(shownCaption(*control));
        }
    }
    return spokenText(found->second);
}

// Spoken texts one after another, a blank between two that are not empty.
std::string joined(std::initializer_list<std::string> texts) {
    // Empty texts add no blank. For example {"Цена:", "", "13 руб."} gives "Цена: 13 руб.".
    std::string said;
    for (const std::string& text : texts) {
        if (!text.empty()) {
            said += (said.empty() ? "" : " ") + text;
        }
    }
    return said;
}

}  // namespace

// Form4, and any value the switch does not list, gets the trading fields.
std::span<const BoxField> boxFields(Form form) {
    switch (form) {
        case Form::Form5:
            return resultsFields;
        case Form::Form6:
            return {};
        case Form::Form4:
            break;
    }
    return tradingFields;
}

std::span<const std::string_view> headingBoxes(Form form) {
    switch (form) {
        case Form::Form5:
            return {};
        case Form::Form6:
            return analysisHeadings;
        case Form::Form4:
            break;
    }
    return tradingHeadings;
}

bool isHeading(Form form, std::string_view box) {
    const auto headings = headingBoxes(form);
    return std::find(headings.begin(), headings.end(), box) != headings.end();
}

// Headings are checked first because a heading box can also be listed as a field's name.
const BoxField* fieldOf(Form form, std::string_view box) {
    if (isHeading(form, box)) {
        return nullptr;
    }
    for (const BoxField& field : boxFields(form)) {
        if (belongsTo(field, box)) {
            return &field;
        }
    }
    return nullptr;
}

// The flag is set only once something has been said, so leading blanks are dropped. Trailing
// blanks set it, but nothing follows them. For example "  A \t B  " gives "A B".
std::string spokenText(std::string_view text) {
    std::string said;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blank = !said.empty();
            continue;
        }
        if (blank) {
            said += ' ';
            blank = false;
        }
        said += c;
    }
    return said;
}

// The translated own name is used only when both name boxes read as empty.
std::string fieldName(const BoxField& field, const FormLook& look) {
    const std::string named = joined({textOf(look, field.names[0]), textOf(look, field.names[1])});
    return named.empty() ? std::string(tr(field.ownName)) : named;
}

std::string fieldUnit(const BoxField& field, const FormLook& look) {
    return field.unit.empty() ? std::string() : textOf(look, field.unit);
}

// An empty value gives an empty result, so a unit is never said on its own.
std::string fieldValue(const BoxField& field, const FormLook& look) {
    const std::string value = textOf(look, field.value);
    return value.empty() ? value : joined({value, fieldUnit(field, look)});
}

std::string spokenField(const BoxField& field, const FormLook& look) {
    return joined({fieldName(field, look), fieldValue(field, look)});
}

}  // namespace vekselgrad
