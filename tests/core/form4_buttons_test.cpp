// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "actions/form4_buttons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fake_ports.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

TEST(Form4Buttons, TheFiveButtonsAreKnownByTheirControlNames) {
    for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
        EXPECT_TRUE(isForm4Button(button)) << button;
    }
    for (const char* other : {"Command6", "Command0", "command1", "Text5", "saf(1)", ""}) {
        EXPECT_FALSE(isForm4Button(other)) << other;
    }
}

TEST(Form4Buttons, PressingWhatIsNoButtonDoesNothing) {
    TempFolder folder;
    testing_ports::FakeWindow window;
    testing_ports::FakeRandom random;
    Ports ports{window, random, '.'};
    EXPECT_FALSE(pressForm4Button("Text5", folder.path(), ports));
    EXPECT_TRUE(window.events.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // A button plays its click: a skip with no game yet reports that there is none.
    EXPECT_THROW(pressForm4Button("Command3", folder.path(), ports), StateFileError);
}

}  // namespace
}  // namespace vekselgrad
