// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// How a reader takes the forms: each box named by its caption, the groups a narrow screen lays
// out one under the other, and the sentence a screen reader hears after a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ui/box_fields.h"
#include "ui/click_announcement.h"
#include "ui/reading_groups.h"
#include "ui/reading_order.h"

namespace vekselgrad {
namespace {

// Starts from the form's fresh look and writes only the boxes named in the map, so every other box
// keeps its fresh text.
FormLook lookWith(Form form, const std::map<std::string, std::string>& texts) {
    FormLook look = freshLook(form);
    for (const auto& [box, text] : texts) {
        setBox(look, box, text);
    }
    return look;
}

// Runs each test below once for every form listed at the instantiation further down, with the form
// as the parameter.
class EveryForm : public testing::TestWithParam<Form> {};

// Each box is a field's value, a name, a unit or a mark of exactly one field, or a heading; a
// value is a box the game fills, and every box a field names is on the form.
TEST_P(EveryForm, EveryBoxHasOnePlaceInTheReading) {
    const FormLayout& layout = formLayout(GetParam());
    // Counts how many fields claim each box; a box claimed by two fields reaches 2 and fails the
    // final check.
    std::map<std::string_view, int> places;
    for (const BoxField& field : boxFields(GetParam())) {
        // The value box must exist on the layout and carry no caption, so the field's name has to
        // come from its name boxes or its ownName, as the check at the end of the loop requires.
        const ControlLayout* value = findControl(layout, field.value);
        ASSERT_NE(value, nullptr) << field.value;
        EXPECT_TRUE(value->caption.empty()) << field.value;
        ++places[field.value];
        // Name and mark slots are walked together. Empty slots are skipped, and headings are left
        // out because a heading belongs to no field and must end with zero claims.
        for (const auto boxes : {field.names, field.marks}) {
            for (const std::string_view box : boxes) {
                if (!box.empty() && !isHeading(GetParam(), box)) {
                    EXPECT_NE(findControl(layout, box), nullptr) << box;
                    ++places[box];
                }
            }
        }
        // A unit box is optional; when a field has one, it must exist and counts as one claim like
        // any other box.
        if (!field.unit.empty()) {
            EXPECT_NE(findControl(layout, field.unit), nullptr) << field.unit;
            ++places[field.unit];
        }
        // Every field needs something to be called by: either a first name box or its ownName.
        EXPECT_TRUE(!field.names[0].empty() || !field.ownName.empty()) << field.value;
    }
    // Only text boxes are held to the count; other kinds are not checked here. operator[] yields 0
    // for a box no field named, so a text box left out of every field fails with 0 against the
    // expected 1.
    for (const ControlLayout& control : layout.controls) {
        if (control.kind == ControlKind::textBox) {
            const int expected = isHeading(GetParam(), control.name) ? 0 : 1;
            EXPECT_EQ(places[control.name], expected) << control.name;
        }
    }
}

// The groups hold every control once, in reading order; a field's boxes stand together, a
// heading and each row of buttons on their own.
TEST_P(EveryForm, TheGroupsFollowTheReadingOrder) {
    const FormLayout& layout = formLayout(GetParam());
    // Collects the controls in group order so that the whole walk can be compared with the reading
    // order in one step.
    std::vector<const ControlLayout*> walked;
    for (const ReadingGroup& group : readingGroups(layout)) {
        for (const ControlLayout* control : group.controls) {
            walked.push_back(control);
            // The check works both ways: a button group holds only buttons, and a button never
            // lands in a field or heading group.
            EXPECT_EQ(group.kind == GroupKind::buttons, control->kind == ControlKind::button);
            if (group.kind == GroupKind::field) {
                // Every control in a field group must belong to that group's own field, so a box
                // from a neighbouring field placed in the same group fails here.
                EXPECT_EQ(fieldOf(GetParam(), control->name), group.field) << control->name;
            }
        }
        EXPECT_TRUE(group.kind != GroupKind::heading || group.controls.size() == 1);
    }
    // Equality with readingOrder proves that each control appears exactly once, that none is
    // missing or extra, and that grouping never reorders controls.
    EXPECT_EQ(walked, readingOrder(layout));
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryForm, testing::Values(Form::Form4, Form::Form5, Form::Form6));

// Pins Form4's exact grouping. Each group's control names are joined with single blanks, so
// "Text1(0) saf(1)" is one group of two controls and "Text23" is a group of one.
TEST(ReadingGroups, TheTradingFormReadsFieldByField) {
    std::vector<std::string> groups;
    for (const ReadingGroup& group : readingGroups(formLayout(Form::Form4))) {
        std::string names;
        for (const ControlLayout* control : group.controls) {
            names += (names.empty() ? "" : " ") + std::string(control->name);
        }
        groups.push_back(names);
    }
    EXPECT_EQ(groups, (std::vector<std::string>{
                          "Text2 Б(0)",
                          "Text3 Б(1)",
                          "Text1(0) saf(1)",
                          "Text(1) saf(0) baf(9)",
                          "А(1) Text25 Text29",
                          "Text(2) saf(2) baf(10)",
                          "Text9 Text7 Text11 Text6",
                          "Text(0) saf(3)",
                          "Text8 Text10 Text12 Text13",
                          "baf(1) baf(0) baf(12)",
                          "Text15 Text17",
                          "baf(6) baf(7) baf(11)",
                          "Text4 Text5 Text14",
                          "Text16 Text18",
                          "Text20 Text21 Text22",
                          "Text23",
                          "FG(0)",
                          "FG(1)",
                          "Text19 FG(2)",
                          "Command2 Command1 Command3",
                          "Command5 Command4",
                      }));
}

// One spoken case: the form, the value box that was clicked, the texts placed in boxes beforehand,
// and the exact sentence expected.
struct Spoken {
    Form form;
    const char* box;
    std::map<std::string, std::string> texts;
    const char* said;
};

class SpokenFieldTest : public testing::TestWithParam<Spoken> {};

TEST_P(SpokenFieldTest, ReadsTheNameTheValueAndTheUnit) {
    const Spoken& c = GetParam();
    // The box must be a field's value box, not one of its name or unit boxes, before its sentence
    // is asked for.
    const BoxField* field = fieldOf(c.form, c.box);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->value, c.box);
    EXPECT_EQ(spokenField(*field, lookWith(c.form, c.texts)), c.said);
}

// The cases pin how a sentence is built. The name may come from a caption box set at run time
// (baf(1)) or stand without one. Blanks around the value are trimmed, and a value of blanks only
// leaves the name alone, so Text25's ten blanks give "Покупная цена". The unit follows the value.
// Each field keeps its own joint: a colon for some ("День: 3") and a blank for others ("Ваш
// рейтинг 57").
INSTANTIATE_TEST_SUITE_P(
    Fields, SpokenFieldTest,
    testing::Values(
        Spoken{Form::Form4, "baf(7)", {{"baf(7)", "13"}}, "Цена: 13 руб."},
        Spoken{Form::Form4,
               "baf(0)",
               {{"baf(1)", "Ваша задолженность:"}, {"baf(0)", "-250"}},
               "Ваша задолженность: -250 руб."},
        // The firm's name without the blanks that place it in its box.
        Spoken{Form::Form4,
               "saf(1)",
               {{"saf(1)", std::string(31, ' ') + "Руссо-балт." + std::string(4, ' ')}},
               "Фирма: Руссо-балт."},
        Spoken{Form::Form4, "Text25", {{"Text25", std::string(10, ' ')}}, "Покупная цена"},
        // Before any game the cash has its name, though its caption box is empty.
        Spoken{Form::Form4, "baf(0)", {}, "Ваша наличность:"},
        Spoken{Form::Form4,
               "Text11",
               {{"Text9", "Убытки"}, {"Text11", "-20"}},
               "Убытки от фирмы -20 руб."},
        Spoken{Form::Form4, "Text21", {{"Text21", "+ 5"}}, "Изменение индекса: + 5"},
        Spoken{Form::Form4, "Б(0)", {{"Б(0)", "3"}}, "День: 3"},
        Spoken{Form::Form4, "FG(2)", {{"FG(2)", " Цены растут"}}, "Эффект Цены растут"},
        Spoken{Form::Form5, "Text14", {{"Text14", "57"}}, "Ваш рейтинг 57"},
        Spoken{Form::Form5, "Text2", {{"Text2", "-301"}}, "Налоги с оборота -301 руб."}));

// A trading form as a click may leave it.
FormLook tradingLook(std::map<std::string, std::string> texts) {
    // The baseline that both looks share: day and part, the firm on offer with its price and
    // market state, the index, cash, bank money, and news lines that each hold a single blank.
    std::map<std::string, std::string> shown{
        {"Б(0)", "1"},
        {"Б(1)", "1"},
        {"saf(1)", "   Руссо-балт."},
        {"baf(7)", "9"},
        {"saf(3)", "Стабильное"},
        {"Text18", "175"},
        {"Text21", "+ 0"},
        {"baf(1)", "Ваша наличность:"},
        {"baf(0)", "7500"},
        {"Text5", "0"},
        {"FG(0)", " "},
        {"FG(1)", " "},
        {"FG(2)", " "},
    };
    // A given text replaces the baseline's text for the same box, so the before and after looks
    // differ only in the boxes listed.
    for (const auto& [box, text] : texts) {
        shown[box] = text;
    }
    return lookWith(Form::Form4, shown);
}

// A click case: a label for failure output, the boxes the click changed, any lines printed on the
// form, and the expected announcement.
struct Announced {
    const char* what;
    std::map<std::string, std::string> changes;
    std::vector<std::string> printed;
    const char* said;
};

class ClickAnnouncementTest : public testing::TestWithParam<Announced> {};

TEST_P(ClickAnnouncementTest, SaysWhatTheClickChanged) {
    // Both looks come from the same baseline and only the after look gets printed lines, so the
    // announcement can see nothing but the listed changes.
    const FormLook before = tradingLook({});
    FormLook after = tradingLook(GetParam().changes);
    after.printed = GetParam().printed;
    EXPECT_EQ(clickAnnouncement(before, after), GetParam().said) << GetParam().what;
}

// The cases fix the rules. No change says nothing. A new price is said together with the firm and
// market state, and a new day with its part, while the unchanged index stays silent. Each part
// ends with one period, added only when its text doesn't already end in one, so "Руссо-балт." and
// "руб." get none. The news heading is said once before the lines, blanks are trimmed, and the
// effect line is prefixed with "Эффект". A printed line is said as it stands.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickAnnouncementTest,
    testing::Values(
        Announced{"nothing changed", {}, {}, ""},
        Announced{"the next offer and the index",
                  {{"saf(1)", "  Путилов и к. "},
                   {"baf(7)", "21"},
                   {"saf(3)", "Падающее"},
                   {"Text18", "174"},
                   {"Text21", "-1"}},
                  {},
                  "Фирма: Путилов и к. Цена: 21 руб. Состояние рынка: Падающее. Индекс акций: "
                  "174. Изменение индекса: -1."},
        Announced{"only the price of the same firm",
                  {{"baf(7)", "10"}},
                  {},
                  "Фирма: Руссо-балт. Цена: 10 руб. Состояние рынка: Стабильное."},
        Announced{"a deposit",
                  {{"baf(0)", "5000"}, {"Text5", "2500"}},
                  {},
                  "Ваша наличность: 5000 руб. Сумма денег в банке 2500 руб."},
        Announced{"a new day", {{"Б(0)", "2"}}, {}, "День: 2. Часть: 1."},
        // The heading names both news lines, and is said once.
        Announced{"the news",
                  {{"FG(0)", "     Волнения в прибалтике"},
                   {"FG(1)", "  Газовая к.,СПб."},
                   {"FG(2)", "Цены всех акций упали"}},
                  {},
                  "МИРОВЫЕ НОВОСТИ Волнения в прибалтике. Газовая к.,СПб. Эффект Цены всех акций "
                  "упали."},
        Announced{"a news line without a firm",
                  {{"FG(0)", "Повышение зарплаты: Рост спроса"}, {"FG(2)", "Цены выросли"}},
                  {},
                  "МИРОВЫЕ НОВОСТИ Повышение зарплаты: Рост спроса. Эффект Цены выросли."},
        Announced{"a line printed on the form",
                  {},
                  {"Просим извенить, госбанк закрыт."},
                  "Просим извенить, госбанк закрыт."}));

}  // namespace
}  // namespace vekselgrad
