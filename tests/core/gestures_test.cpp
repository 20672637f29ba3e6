// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/gestures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "fake_ports.h"
#include "session/form4_clicks.h"
#include "state/state_files.h"
#include "temp_folder.h"
#include "ui/form_layouts.h"

namespace vekselgrad {
namespace {

// Checks that each entry of gestureTable round-trips. Its word must find a spec of the same kind,
// and gestureSpec(kind) must return that very entry by address, so two entries sharing one kind
// would fail here.
TEST(Gestures, EveryWordNamesItsGestureAndNoOther) {
    for (const GestureSpec& gesture : gestureTable()) {
        const GestureSpec* named = gestureOfWord(gesture.word);
        ASSERT_NE(named, nullptr) << gesture.word;
        EXPECT_EQ(named->kind, gesture.kind) << gesture.word;
        EXPECT_EQ(&gestureSpec(gesture.kind), &gesture) << gesture.word;
    }
    // Each of these must find nothing: a different case, a trailing blank, a control's name in
    // place of a gesture's word, and the empty word.
    for (const char* other : {"New", "sell ", "double", "Command1", "", "unknown"}) {
        EXPECT_EQ(gestureOfWord(other), nullptr) << other;
    }
}

// Each button gesture names a button of its form's layout, and the Alt key is a letter of the
// button's caption; its Latin key is the key that carries that letter in the Russian layout.
TEST(Gestures, ButtonsAreTheLayoutsButtonsWithALetterOfTheirCaption) {
    // Maps each Cyrillic caption letter to the Latin key that carries it in the Russian layout.
    // at() throws for a letter missing from this map, which fails the test.
    const std::map<std::string, std::string> russianLayoutKeys{{"С", "C"}, {"П", "G"}, {"Н", "Y"},
                                                               {"В", "D"}, {"Ч", "X"}, {"И", "B"}};
    // A caption may hold the Alt letter in either case, so the lowercase form is searched too.
    const std::map<std::string, std::string> lowerCase{{"С", "с"}, {"П", "п"}, {"Н", "н"},
                                                       {"В", "в"}, {"Ч", "ч"}, {"И", "и"}};
    int buttons = 0;
    for (const GestureSpec& gesture : gestureTable()) {
        for (const Form form : {Form::Form4, Form::Form5, Form::Form6}) {
            // A gesture with no control is no button, and a button is checked only on the forms it
            // belongs to.
            if (gesture.control.empty() || !isOnForm(gesture, form)) {
                continue;
            }
            ++buttons;
            const ControlLayout* button = findControl(formLayout(form), gesture.control);
            ASSERT_NE(button, nullptr) << gesture.word;
            EXPECT_EQ(button->kind, ControlKind::button) << gesture.word;
            // buttonGesture must return the table entry itself, looked up by form and control
            // name.
            EXPECT_EQ(buttonGesture(form, gesture.control), &gesture) << gesture.word;
            const std::string key(gesture.russianKey);
            const std::string caption(button->caption);
            EXPECT_TRUE(caption.find(key) != std::string::npos ||
                        caption.find(lowerCase.at(key)) != std::string::npos)
                << gesture.word << ": " << key << " in " << caption;
            EXPECT_EQ(russianLayoutKeys.at(key), gesture.latinKey) << gesture.word;
        }
    }
    EXPECT_EQ(buttons, 7) << "Form4's five buttons and Form5's two";
    EXPECT_EQ(buttonGesture(Form::Form4, "Text5"), nullptr);
    EXPECT_EQ(buttonGesture(Form::Form6, "Command1"), nullptr);
}

// Every non-button kind returns false and leaves no trace: the window gets no events and nothing
// is written to the store's folder.
TEST(Gestures, OnlyForm4sButtonsPlayAClick) {
    TempFolder folder;
    testing_ports::FakeWindow window;
    testing_ports::FakeRandom random;
    Ports ports = testing_ports::portsOf(window, random, '.');
    for (const GestureKind other :
         {GestureKind::type, GestureKind::achievements, GestureKind::click, GestureKind::advice,
          GestureKind::unknown}) {
        EXPECT_FALSE(playForm4Click(other, folder.store(), ports));
    }
    EXPECT_TRUE(window.events.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // A button plays its click: a skip with no game yet reports that there is none.
    EXPECT_THROW(playForm4Click(GestureKind::skip, folder.store(), ports), StateFileError);
}

}  // namespace
}  // namespace vekselgrad
