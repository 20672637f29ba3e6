// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/game_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_random.h"
#include "fake_ports.h"
#include "session/endgame_keys.h"
#include "session/screen_file.h"
#include "state/posix_state_folder.h"
#include "state/state_files.h"
#include "temp_folder.h"
#include "ui/box_fields.h"
#include "ui/click_announcement.h"

namespace vekselgrad {

void PrintTo(const FormLook& look, std::ostream* out) {
    for (const auto& [box, text] : look.boxes) {
        *out << "\n  " << box << " = '" << text << "'";
    }
    for (const auto& line : look.printed) {
        *out << "\n  print '" << line << "'";
    }
}

namespace {

using testing_ports::FakeWindow;

// A front end whose input boxes may do something to the folder while they are open.
class Player : public FakeWindow {
  public:
    std::function<void()> whileAsked;
    bool cancelNext = false;

    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override {
        if (whileAsked) {
            std::exchange(whileAsked, {})();
        }
        if (std::exchange(cancelNext, false)) {
            return std::nullopt;
        }
        return FakeWindow::inputBoxOrCancel(body, caption);
    }

    // Form4 as the player sees it: the boxes as written to it, and the printed lines.
    FormLook form4() const {
        FormLook look = freshLook(Form::Form4);
        for (const auto& [key, text] : boxes) {
            if (key.starts_with("Form4 ")) {
                look.boxes[key.substr(6)] = text;
            }
        }
        look.printed = printed;
        return look;
    }
    std::size_t eventsNamed(std::string_view prefix) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            events, [prefix](const std::string& e) { return e.starts_with(prefix); }));
    }
};

class GameSessionTest : public testing::Test {
  protected:
    TempFolder folder;
    Player player;
    GameRandom random{1234};
    GameSession session{folder.path(), player, random, {.decimalSeparator = ','}};

    void newGame(const char* level = "1") {
        player.answers.emplace_back(level);
        session.press(GestureKind::newGame);
    }

    std::vector<std::string> stateFiles() const {
        std::vector<std::string> files;
        for (const auto name : stateFileNames) {
            files.push_back(folder.read(name));
        }
        return files;
    }
};

TEST_F(GameSessionTest, OnlyForm4sButtonsPlayAClick) {
    for (const GestureKind other :
         {GestureKind::type, GestureKind::cancel, GestureKind::achievements,
          GestureKind::continueOn, GestureKind::click, GestureKind::doubleClick,
          GestureKind::unknown}) {
        session.press(other);
    }
    EXPECT_TRUE(player.events.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The sale's save fails: a folder stands where Data5.txt's new file must be written. The form
// shows again what it showed before the click, and then the message names the file.
TEST_F(GameSessionTest, AFailedClickShowsTheScreenFromBeforeItThenTheMessage) {
    newGame();
    session.press(GestureKind::skip);
    const FormLook before = player.form4();
    ASSERT_EQ(before, session.look(Form::Form4));
    const std::vector<std::string> files = stateFiles();
    player.events.clear();
    player.answers.emplace_back("0");
    player.whileAsked = [this] {
        std::filesystem::create_directory(folder.path() / "Data5.txt.new");
    };
    session.press(GestureKind::sell);

    EXPECT_NE(player.eventsNamed("box Form4"), 0U) << "the click wrote to the form first";
    ASSERT_GE(player.events.size(), 2U);
    EXPECT_EQ(player.events[player.events.size() - 2], "look Form4");
    EXPECT_TRUE(player.events.back().starts_with("msgbox ")) << player.events.back();
    EXPECT_NE(player.events.back().find("Data5.txt"), std::string::npos) << player.events.back();
    EXPECT_EQ(player.form4(), before);
    EXPECT_EQ(session.look(Form::Form4), before);
    EXPECT_EQ(stateFiles(), files);
}

// Once a new game's level is answered the focus goes to "Скупка", so that the next Enter trades
// rather than starting yet another game; a cancelled level question leaves the focus.
TEST_F(GameSessionTest, ANewGameThatBeganMovesTheFocusToATrade) {
    player.answers.emplace_back("7");  // asked again
    player.answers.emplace_back("2");
    session.press(GestureKind::newGame);
    EXPECT_EQ(player.focusedButtons, std::vector<GestureKind>{GestureKind::buy});
    EXPECT_EQ(gestureSpec(GestureKind::buy).control, "Command2");

    Player cancelling;
    cancelling.cancelNext = true;
    GameSession other(folder.path(), cancelling, random);
    other.press(GestureKind::newGame);
    other.press(GestureKind::skip);
    EXPECT_TRUE(cancelling.focusedButtons.empty());
}

// After each click the screen reader hears what the form now says of the offer, the index and
// the money; the sentence is the form's own words. A failed click says nothing.
TEST_F(GameSessionTest, EachClickIsAnnouncedFromWhatTheFormShows) {
    newGame();
    ASSERT_EQ(player.announced.size(), 1U);
    const FormLook first = player.form4();
    const std::string firm = spokenText(first.boxes.at("saf(1)"));
    EXPECT_TRUE(player.announced[0].starts_with("День: 1. Часть: 1. Фирма: " + firm))
        << player.announced[0];
    EXPECT_NE(player.announced[0].find("Цена: " + first.boxes.at("baf(7)") + " руб."),
              std::string::npos);
    EXPECT_NE(player.announced[0].find("Ваша наличность: 15000 руб."), std::string::npos);

    session.press(GestureKind::skip);
    ASSERT_EQ(player.announced.size(), 2U);
    EXPECT_EQ(player.announced[1], clickAnnouncement(first, player.form4()));

    std::filesystem::remove(folder.path() / "Data3.txt");
    session.press(GestureKind::skip);
    EXPECT_EQ(player.announced.size(), 2U);
}

TEST_F(GameSessionTest, FilesNotKeptByTheFrontEndShowTheScreenFromBeforeTheClick) {
    newGame();
    const FormLook before = player.form4();
    session.press(GestureKind::skip);
    ASSERT_NE(player.form4(), before);
    session.clickNotKept("Браузер не сохранил игру.");
    EXPECT_EQ(player.form4(), before);
    EXPECT_EQ(player.events.back(), "msgbox Браузер не сохранил игру. | ВЕКСЕЛЬГРАД");
}

// A program started again on the folder shows the offer where the game stands, and reads no
// state file to do so: their bytes and times stay as they were.
TEST_F(GameSessionTest, TheScreenIsShownAgainWhenTheGameIsContinued) {
    newGame("2");
    for (int click = 0; click < 8; ++click) {
        session.press(GestureKind::skip);
    }
    const FormLook last = player.form4();
    struct stat data {};
    ASSERT_EQ(::stat((folder.path() / "Data.txt").c_str(), &data), 0);
    const std::vector<std::string> files = stateFiles();

    Player later;
    GameRandom otherRandom{1};
    GameSession continued(folder.path(), later, otherRandom);
    continued.showKeptScreen();
    EXPECT_EQ(later.events, std::vector<std::string>{"look Form4"});
    EXPECT_EQ(later.form4(), last);
    EXPECT_EQ(continued.look(Form::Form4), last);
    struct stat after {};
    ASSERT_EQ(::stat((folder.path() / "Data.txt").c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_nsec, data.st_mtim.tv_nsec);
    EXPECT_EQ(stateFiles(), files);
}

// Files changed after the screen was kept (copied in by hand, saved by an older program) or a
// screen file that is not one leave the boxes empty, as the designed game starts.
TEST_F(GameSessionTest, AScreenThatDoesNotBelongToTheFilesIsNotShown) {
    newGame();
    session.press(GestureKind::skip);
    const std::string kept = folder.read("Screen.txt");
    const std::string data = folder.read("Data.txt");
    const std::string mark = "mark ";
    const std::size_t markAt = kept.find(mark);
    ASSERT_NE(markAt, std::string::npos);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"a state file changed", [&] { folder.write("Data.txt", data + " "); }},
        {"a state file gone", [&] { std::filesystem::remove(folder.path() / "Data7.txt"); }},
        {"another mark",
         [&] {
             std::string other = kept;
             other[markAt + mark.size()] = other[markAt + mark.size()] == '0' ? '1' : '0';
             folder.write("Screen.txt", other);
         }},
        {"cut short", [&] { folder.write("Screen.txt", kept.substr(0, kept.size() / 2)); }},
        {"a box the form lacks", [&] { folder.write("Screen.txt", kept + "box Text99\tx\n"); }},
        {"a broken escape", [&] { folder.write("Screen.txt", kept + "print \\q\n"); }},
        {"no heading", [&] { folder.write("Screen.txt", kept.substr(kept.find('\n') + 1)); }},
        {"a folder",
         [&] {
             std::filesystem::remove(folder.path() / "Screen.txt");
             std::filesystem::create_directory(folder.path() / "Screen.txt");
         }},
    };
    for (const Case& c : cases) {
        TempFolder copy;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::filesystem::copy(entry.path(), copy.path() / entry.path().filename());
        }
        c.change();
        Player later;
        GameSession continued(folder.path(), later, random);
        continued.showKeptScreen();
        EXPECT_TRUE(later.events.empty()) << c.what;
        std::filesystem::remove_all(folder.path());
        std::filesystem::copy(copy.path(), folder.path(), std::filesystem::copy_options::recursive);
    }
}

TEST_F(GameSessionTest, TheScreenKeepsEveryTextWhateverItHolds) {
    FormLook look = freshLook(Form::Form4);
    look.boxes["saf(1)"] = "back\\slash, tab\there, line\nend, cr\r and «ё»";
    look.printed = {"", "  indented  ", "a\\n that is no line end"};
    const std::string text = screenFileText(look, "0123456789abcdef");
    EXPECT_EQ(lookOfScreenFile(text, "0123456789abcdef"), look);
    EXPECT_EQ(lookOfScreenFile(text, "0123456789abcdee"), std::nullopt);
}

TEST(GameSessionWithoutExtras, TheDriversSessionKeepsNothingBesideTheNineFiles) {
    TempFolder folder;
    FakeWindow window;
    GameRandom random{7};
    GameSession session(folder.path(), window, random, {.keepsScreenAndHallOfFame = false});
    window.answers.emplace_back("3");
    session.press(GestureKind::newGame);
    session.press(GestureKind::skip);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    EXPECT_EQ(names, std::vector<std::string>(stateFileNames.begin(), stateFileNames.end()));
}

// A whole game declined to its end: the results are drawn up twice and the analysis closed
// with Escape. The result enters the hall of fame once, with the name the player gives, and the
// table is shown when the click is over; a click after the end finds the game already there.
TEST_F(GameSessionTest, AFinishedGameEntersTheHallOfFameOnceAndIsShownAfterItsClick) {
    player.onShowModal = [](Form form, EndgameEvents& events) {
        if (form == Form::Form5) {
            deliverEndgameGesture(GestureKind::achievements, events);
            deliverEndgameGesture(GestureKind::achievements, events);
            deliverEndgameGesture(GestureKind::continueOn, events);
            return;
        }
        for (const GestureKind gesture : endgameKeyGestures(Form::Form6, FormKey::escape)) {
            deliverEndgameGesture(gesture, events);
        }
    };
    player.names.emplace_back("  Вера  ");
    newGame();
    int clicks = 0;
    while (player.eventsNamed("show Form5") == 0 && clicks++ < 200) {
        session.press(GestureKind::skip);
    }
    ASSERT_EQ(player.eventsNamed("show Form5"), 1U);
    EXPECT_EQ(player.eventsNamed("name "), 1U);
    EXPECT_EQ(player.eventsNamed("chart 14"), 2U) << "the chart at each drawing up";
    const auto unloaded = std::ranges::find(player.events, "unload Form5");
    ASSERT_NE(unloaded, player.events.end()) << "Escape closes both forms";
    EXPECT_EQ(std::ranges::count(player.events, "unload Form6"), 1);
    const auto shown = std::ranges::find_if(
        player.events, [](const std::string& e) { return e.starts_with("hall of fame 1 "); });
    ASSERT_NE(shown, player.events.end());
    EXPECT_GT(shown, unloaded) << "the table comes up when the click is over";
    EXPECT_NE(folder.read("HallOfFame.txt").find("Вера"), std::string::npos);

    // A click after the end rolls past the fifth day in both passes: the results come up twice.
    session.press(GestureKind::skip);
    EXPECT_EQ(player.eventsNamed("show Form5"), 3U);
    EXPECT_EQ(player.eventsNamed("name "), 1U);
    EXPECT_EQ(player.eventsNamed("hall of fame"), 1U);
    EXPECT_EQ(player.savedGameChanges, clicks + 2);
}

TEST(EndgameKeys, EscapeIsTheDoubleClickOnlyOnTheAnalysis) {
    using enum FormKey;
    const auto gestures = [](Form form, FormKey key) {
        const auto made = endgameKeyGestures(form, key);
        return std::vector<GestureKind>(made.begin(), made.end());
    };
    EXPECT_EQ(gestures(Form::Form6, escape),
              (std::vector<GestureKind>{GestureKind::click, GestureKind::doubleClick}));
    EXPECT_EQ(gestures(Form::Form6, enter), std::vector<GestureKind>{GestureKind::click});
    EXPECT_EQ(gestures(Form::Form6, space), std::vector<GestureKind>{GestureKind::click});
    for (const FormKey key : {escape, enter, space, up, end}) {
        EXPECT_TRUE(gestures(Form::Form5, key).empty());
        EXPECT_TRUE(gestures(Form::Form4, key).empty());
    }
    EXPECT_TRUE(gestures(Form::Form6, down).empty());
    EXPECT_EQ(analysisScroll(down)->axis, ScrollAxis::down);
    EXPECT_EQ(analysisScroll(left)->axis, ScrollAxis::across);
    EXPECT_EQ(analysisScroll(pageUp)->step, ScrollStep::page);
    EXPECT_EQ(analysisScroll(pageUp)->direction, -1);
    EXPECT_EQ(analysisScroll(end)->step, ScrollStep::whole);
    EXPECT_EQ(analysisScroll(escape), std::nullopt);
}

}  // namespace
}  // namespace vekselgrad
