// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/game_random.h"
#include "fake_ports.h"
#include "replay/game_recording.h"
#include "replay/gesture_script.h"
#include "replay/random_file.h"
#include "replay/recording_window.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

using testing_ports::FakeRandom;
using testing_ports::FakeWindow;

// The numbers pass through RecordingRandom into random.txt and are read back by RandomFile. Each
// must come back bit for bit: zero, the smallest positive float, 0.1 (which has no exact binary
// value), 0.5, the largest float below 1, and 2000 draws of a seeded GameRandom.
TEST(RecordingRandom, EveryNumberReadsBackExactlyThroughTheDriversRandomFile) {
    TempFolder folder;
    std::vector<float> drawn{0.0f, 1e-45f, 0.1f, 0.5f, std::nextafter(1.0f, 0.0f)};
    GameRandom game(42);
    for (int i = 0; i < 2000; ++i) {
        drawn.push_back(game.next());
    }
    FakeRandom source;
    // FakeRandom hands these out in order and throws when none are left, so each call to
    // recording.next() must draw exactly one number from the source.
    source.numbers.assign(drawn.begin(), drawn.end());
    {
        // The file lives only in this block, so it is flushed and closed before RandomFile opens
        // it.
        std::ofstream file(folder.path() / "random.txt");
        RecordingRandom recording(source, file);
        for (const float number : drawn) {
            ASSERT_EQ(recording.next(), number);
        }
        EXPECT_TRUE(recording.intact());
    }
    RandomFile replayed(folder.path() / "random.txt");
    for (const float number : drawn) {
        // A failure shows the text that was written for the number.
        ASSERT_EQ(replayed.next(), number) << randomNumberText(number);
    }
    // The written text carries no trailing zeros: 0.5 is "0.5" and zero is "0".
    EXPECT_EQ(randomNumberText(0.5f), "0.5");
    EXPECT_EQ(randomNumberText(0.0f), "0");
}

// A window whose input boxes tell a cancel, which the answer "<cancel>" stands for here.
class CancellingWindow : public FakeWindow {
  public:
    // The base hands out the next listed answer, or throws if none is left. Only the literal
    // "<cancel>" becomes a cancel; an empty answer stays an answer.
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override {
        std::string answer = *FakeWindow::inputBoxOrCancel(body, caption);
        return answer == "<cancel>" ? std::nullopt : std::optional(answer);
    }
};

// Plays the player's part through a recording window and returns the script it wrote.
class RecordedGestures : public ::testing::Test {
  protected:
    std::string script() const { return lines.str(); }

    CancellingWindow shown;
    std::ostringstream lines;
    // Members are built in declaration order: log needs lines, and window needs shown and log, so
    // these four must stay in this order.
    GestureLog log{lines};
    RecordingWindow window{shown, log};
};

TEST_F(RecordedGestures, AnswersAreWrittenExactlyAndACancelIsToldFromAnEmptyAnswer) {
    log.gesture(GestureKind::buy);
    for (const char* answer : {"  12 ", "", "<cancel>", "abc"}) {
        shown.answers.emplace_back(answer);
    }
    EXPECT_EQ(window.inputBox("Сколько?", ""), "  12 ");
    EXPECT_EQ(window.inputBoxOrCancel("Сколько?", ""), std::optional<std::string>(""));
    EXPECT_EQ(window.inputBoxOrCancel("Сколько?", ""), std::nullopt);
    EXPECT_EQ(window.inputBox("Сколько?", ""), "abc");
    log.gesture(GestureKind::newGame);
    // Each answer is written as "type " plus the text exactly as given, so "  12 " leaves three
    // spaces after "type". The empty answer is a bare "type", and the cancel is its own "cancel"
    // line.
    EXPECT_EQ(script(), "buy\ntype   12 \ntype\ncancel\ntype abc\nnew\n");
    std::istringstream in(script());
    const auto gestures = readScript(in);
    // There are six gestures: buy, three answers, the cancel and new. The leading and trailing
    // blanks of the first answer survive the read.
    ASSERT_EQ(gestures.size(), 6U);
    EXPECT_EQ(gestures[1].text, "  12 ");
    EXPECT_EQ(gestures[3].kind, GestureKind::cancel);
}

// The game's side of the end-of-game forms, which the recording passes the gestures on to.
struct IgnoredEndgame : EndgameEvents {
    void achievementsClicked() override {}
    void continueClicked() override {}
    void analysisClicked() override {}
    void analysisDoubleClicked() override {}
};

// Form5 gets one click and then returns, which counts as closing by the close button. Form6 gets
// click, click, double click.
TEST_F(RecordedGestures, ADoubleClickIsOneGestureAndAFormClosedOtherwiseIsNoted) {
    IgnoredEndgame game;
    shown.onShowModal = [](Form form, EndgameEvents& events) {
        if (form == Form::Form5) {
            events.achievementsClicked();
            return;  // closed with the window's close button
        }
        events.analysisClicked();
        events.analysisClicked();  // the first click of a double click
        events.analysisDoubleClicked();
    };
    window.showModal(Form::Form5, game);
    window.showModal(Form::Form6, game);
    const std::string written = script();
    // The achievements click is written before the note that Form5 was closed.
    EXPECT_EQ(written.substr(0, written.find('#')), "achievements\n");
    EXPECT_NE(written.find("# Form5 was closed by its window's close button"), std::string::npos);
    // From the first click on, only one click and the double click remain. The click that began
    // the double click is not written on its own, and no closing note follows.
    EXPECT_EQ(written.substr(written.find("click")), "click\ndblclick\n");
}

// A last single click on the analysis is written where it happened: before the note that its
// window was then closed by the close button.
TEST_F(RecordedGestures, ALastClickOnTheAnalysisComesBeforeTheNoteOfItsClosing) {
    IgnoredEndgame game;
    shown.onShowModal = [](Form, EndgameEvents& events) { events.analysisClicked(); };
    window.showModal(Form::Form6, game);
    EXPECT_EQ(script().substr(0, script().find('#')), "click\n");
    EXPECT_NE(script().find("# Form6 was closed by its window's close button"), std::string::npos);
}

TEST(GameRecording, KeepsTheStartingFilesAndRefusesAFolderThatHoldsARecording) {
    TempFolder state;
    TempFolder record;
    state.write("Data.txt", "first\r\n");
    state.write("Data3.txt.new", "unfinished\r\n");
    state.write("HallOfFame.txt", "not a state file\n");
    FakeRandom random;
    {
        // The recording ends with this block, before its folder is checked.
        FolderRecording recording(record.path() / "game", state.path(), random, ',');
        EXPECT_TRUE(recording.intact());
    }
    EXPECT_EQ(record.read("game/start/Data.txt"), "first\r\n");
    EXPECT_EQ(record.read("game/start/Data3.txt.new"), "unfinished\r\n");
    // Only state files are copied, so HallOfFame.txt stays behind, while an unfinished
    // Data3.txt.new is kept.
    EXPECT_FALSE(std::filesystem::exists(record.path() / "game/start/HallOfFame.txt"));
    EXPECT_NE(record.read("game/replay.sh").find("--decimal-separator ','"), std::string::npos);
    // The folder now holds a recording, so a second one into it throws.
    EXPECT_THROW(FolderRecording(record.path() / "game", state.path(), random, ','),
                 RecordingFailed);
}

}  // namespace
}  // namespace vekselgrad
