// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/form_layouts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/reading_order.h"

namespace vekselgrad {
namespace {

// Pairs a 0x00BBGGRR value with the Rgb it must read as. For example, 0x0000FFFF has its two low
// bytes set, so it reads as red 255 and green 255.
struct DesignerColour {
    std::uint32_t bbggrr;
    Rgb rgb;
};

class DesignerColourTest : public testing::TestWithParam<DesignerColour> {};

TEST_P(DesignerColourTest, ReadsBlueInTheHighByteAndRedInTheLow) {
    EXPECT_EQ(fromBgr(GetParam().bbggrr), GetParam().rgb);
}

// Most cases have different red and blue bytes, so reading them in swapped order fails. For
// example, 0x00FFC0C0 must give blue 255 with red and green 192.
INSTANTIATE_TEST_SUITE_P(FormColours, DesignerColourTest,
                         testing::Values(DesignerColour{0x0000C000, Rgb{0, 192, 0}},
                                         DesignerColour{0x0000FFFF, Rgb{255, 255, 0}},
                                         DesignerColour{0x00FFFF00, Rgb{0, 255, 255}},
                                         DesignerColour{0x00008080, Rgb{128, 128, 0}},
                                         DesignerColour{0x00FFC0C0, Rgb{192, 192, 255}},
                                         DesignerColour{0x0000FF00, Rgb{0, 255, 0}}));

// Each layout check below runs once for Form4, Form5 and Form6.
class EveryFormTest : public testing::TestWithParam<Form> {};

// insert reports false in .second when the name is already in the set, which flags the duplicate
// control.
TEST_P(EveryFormTest, NamesEachControlOnce) {
    std::set<std::string_view> names;
    for (const auto& control : formLayout(GetParam()).controls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
    }
}

// The checks allow a control to touch the right and bottom edges, but not to cross them or go
// below 0.
TEST_P(EveryFormTest, KeepsEveryControlInsideTheForm) {
    const auto& form = formLayout(GetParam());
    for (const auto& control : form.controls) {
        EXPECT_GE(control.left, 0) << control.name;
        EXPECT_GE(control.top, 0) << control.name;
        EXPECT_LE(control.left + control.width, form.width) << control.name;
        EXPECT_LE(control.top + control.height, form.height) << control.name;
    }
}

// findControl must return the address of that very element in controls, not an equal copy, and
// nullptr for a name the form lacks.
TEST_P(EveryFormTest, FindsItsControlsByName) {
    const auto& form = formLayout(GetParam());
    EXPECT_EQ(form.form, GetParam());
    for (const auto& control : form.controls) {
        EXPECT_EQ(findControl(form, control.name), &control);
    }
    EXPECT_EQ(findControl(form, "Command9"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryFormTest,
                         testing::Values(Form::Form4, Form::Form5, Form::Form6));

// The listed controls must exist as text boxes with empty captions. The 51 controls include
// exactly 5 buttons.
TEST(TradingFormLayout, HasTheBoxesTheGameWritesAndTheFiveButtons) {
    const auto& form = formLayout(Form::Form4);
    EXPECT_EQ(form.controls.size(), 51u);
    for (const char* box : {"Б(0)",   "Б(1)",   "saf(0)", "saf(1)", "saf(2)", "saf(3)", "baf(0)",
                            "baf(1)", "baf(7)", "Text5",  "Text9",  "Text10", "Text11", "Text12",
                            "Text17", "Text18", "Text21", "Text25", "FG(0)",  "FG(1)",  "FG(2)"}) {
        const auto* control = findControl(form, box);
        ASSERT_NE(control, nullptr) << box;
        EXPECT_EQ(control->kind, ControlKind::textBox) << box;
        EXPECT_EQ(control->caption, "") << box;
    }
    int buttons = 0;
    for (const auto& control : form.controls) {
        buttons += control.kind == ControlKind::button ? 1 : 0;
    }
    EXPECT_EQ(buttons, 5);
}

// Captions are compared exactly, so leading blanks such as the 18 spaces before the word must be
// kept.
TEST(TradingFormLayout, KeepsTheBlanksOfTheCaptions) {
    const auto& form = formLayout(Form::Form4);
    EXPECT_EQ(findControl(form, "Text19")->caption, std::string(18, ' ') + "Эффект");
    EXPECT_EQ(findControl(form, "Text23")->caption, " МИРОВЫЕ НОВОСТИ");
    EXPECT_EQ(findControl(form, "Text(2)")->caption, "Сумма вложений: ");
    EXPECT_EQ(findControl(form, "Text1(0)")->caption, "Фирма:");
}

TEST(TradingFormLayout, DrawsBoxesWhiteOnBlackAndButtonsInTheirColours) {
    const auto& form = formLayout(Form::Form4);
    const auto* box = findControl(form, "saf(1)");
    EXPECT_EQ(box->background, (Rgb{0, 0, 0}));
    EXPECT_EQ(box->text, (Rgb{255, 255, 255}));
    EXPECT_EQ(box->font, (FontSpec{"Times New Roman", 14.25}));
    EXPECT_EQ(findControl(form, "Text23")->font, (FontSpec{"Small Fonts", 20.25, false, true}));
    const auto* sell = findControl(form, "Command1");
    EXPECT_EQ(sell->background, (Rgb{0, 192, 192}));
    EXPECT_EQ(sell->font, (FontSpec{"Monotype Corsiva", 20.25, false, true}));
    // Command5 is expected to carry the same FontSpec as the form itself.
    EXPECT_EQ(findControl(form, "Command5")->font, form.font);
}

// Rows step down by 480 from 720, so row 7 sits at 720 + 7 * 480 = 4080, all at left 2880.
TEST(ResultsFormLayout, PutsTheEightRowsUnderEachOther) {
    const auto& form = formLayout(Form::Form5);
    const char* values[] = {"Text2",  "Text4",  "Text6",  "Text8",
                            "Text10", "Text12", "Text14", "Text16"};
    for (int row = 0; row < 8; ++row) {
        const auto* value = findControl(form, values[row]);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->top, 720 + 480 * row);
        EXPECT_EQ(value->left, 2880);
        EXPECT_EQ(value->background, (Rgb{0, 255, 255}));
        EXPECT_EQ(value->caption, "");
    }
    EXPECT_EQ(findControl(form, "Text13")->caption, "Ваш рейтинг");
    EXPECT_EQ(findControl(form, "Text22")->font, (FontSpec{"Times New Roman", 12, true}));
    EXPECT_EQ(findControl(form, "Text13")->font,
              (FontSpec{"Monotype Corsiva", 14.25, false, true}));
    EXPECT_EQ(findControl(form, "Command2")->font, (FontSpec{"Times New Roman", 20.25, true}));
    EXPECT_EQ(findControl(form, "Command1")->font, (FontSpec{"Times New Roman", 20.25}));
}

// The one order every front end walks with Tab and a screen reader reads in: rows from the top,
// left to right; "Нажми, чтобы начать снова" stands lower than "Вложить в банк" but within its
// row, so it comes first, being further left.
TEST(ReadingOrder, TakesTheFormsRowByRowFromTheLeft) {
    // Turns the pointer lists into names so a mismatch prints readably.
    const auto names = [](const std::vector<const ControlLayout*>& controls) {
        std::vector<std::string> named;
        for (const ControlLayout* control : controls) {
            named.emplace_back(control->name);
        }
        return named;
    };
    // tabOrder holds only the buttons: five on Form4, two on Form5 and none on Form6.
    EXPECT_EQ(
        names(tabOrder(formLayout(Form::Form4))),
        (std::vector<std::string>{"Command2", "Command1", "Command3", "Command5", "Command4"}));
    EXPECT_EQ(names(tabOrder(formLayout(Form::Form5))),
              (std::vector<std::string>{"Command2", "Command1"}));
    EXPECT_TRUE(tabOrder(formLayout(Form::Form6)).empty());
    const auto form4 = names(readingOrder(formLayout(Form::Form4)));
    // readingOrder covers every control exactly as many times as the layout has them. Only the
    // first twelve are pinned.
    EXPECT_EQ(form4.size(), formLayout(Form::Form4).controls.size());
    EXPECT_EQ(std::vector<std::string>(form4.begin(), form4.begin() + 6),
              (std::vector<std::string>{"Text2", "Б(0)", "Text3", "Б(1)", "Text1(0)", "saf(1)"}));
    EXPECT_EQ(
        std::vector<std::string>(form4.begin() + 6, form4.begin() + 12),
        (std::vector<std::string>{"Text(1)", "saf(0)", "baf(9)", "А(1)", "Text25", "Text29"}));
}

}  // namespace
}  // namespace vekselgrad
