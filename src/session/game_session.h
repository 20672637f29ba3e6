// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "endgame/hall_of_fame_file.h"
#include "players/advisor.h"
#include "replay/game_recording.h"
#include "replay/gestures.h"
#include "replay/recording_window.h"
#include "session/front_end.h"
#include "session/market_of_the_day.h"
#include "session/saved_history.h"
#include "session/session_window.h"
#include "state/game_store.h"

// The game session: the one object a front end talks to. It plays the player's clicks on the
// game of a state folder through the core, and owns what every front end shares: what a failed
// click shows, the screen kept beside the state files and shown again when a game is continued,
// the recording of a game, the hall of fame's admission of a finished game, when the history
// chart and the hall of fame are shown again, and the advisor that follows the trading form. A
// front end turns its toolkit's events into the session's calls and draws what the session tells
// it.
namespace vekselgrad {

struct SessionSettings {
    char decimalSeparator = '.';  // the user's regional decimal separator, for the boxes
    // Whether the screen of the trading form is kept beside the state files after each click
    // and the finished games enter the hall of fame of the folder. The scripted driver keeps
    // neither: its folder holds the nine files only.
    bool keepsScreenAndHallOfFame = true;
};

// Where the session keeps the code of the last market of the day, beside the state files.
inline constexpr std::string_view resultCodeFileName = "ResultCode.txt";

class GameSession : private GameEnd {
  public:
    GameSession(std::filesystem::path folder, FrontEnd& frontEnd, RandomSource& random,
                SessionSettings settings = {});
    // A session on a game kept in `store`, such as a game in memory: nothing is kept beside the
    // game and no hall of fame is entered.
    GameSession(GameStore& store, FrontEnd& frontEnd, RandomSource& random, char decimalSeparator);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // A button of Form4: plays its click on the game of the folder, then has the front end say
    // what changed on the form to a screen reader, and after a new game that has begun moves the
    // focus to "Скупка". A click that cannot load or save the game leaves the form as it was
    // before the click, and the front end reports the failure. The advice shows what the
    // strongest player would do with the offer on display and why (FrontEnd::showAdvice), and
    // changes nothing of the game. Any other gesture does nothing. The recording notes each.
    void press(GestureKind gesture);

    // "Рынок дня": a new game on the market of `date`, its random numbers from the date's seed.
    // Its gestures are noted from the level's question on, and when the fifth day is over the
    // front end is given the game's result code before the results form shows. The designed new
    // game, a cancelled level question or a click that fails ends the market of the day.
    void startMarketOfTheDay(MarketDate date);
    // The market of the day being played, if one is.
    const MarketOfTheDay* marketOfTheDay() const { return market_.get(); }
    // The code of the last market of the day finished in this folder (kept beside the state
    // files where the session keeps the screen), or nothing.
    std::optional<std::string> keptResultCode() const;

    // Shows the trading form as it was when the game in the folder was last stored, when the
    // screen kept beside the files belongs to them as they stand; otherwise the form keeps its
    // empty boxes. Reads nothing of the game and changes no file.
    void showKeptScreen();

    // The files of the last click could not be kept where the front end keeps them (the
    // browser's storage): the form shows again what it showed before that click, and the
    // message says why.
    void clickNotKept(std::string_view message);

    // The history of the game as the files hold it (the history chart, F2).
    SavedHistory savedHistory();
    // Shows the hall of fame of the folder (F3); a damaged table is set aside and reported.
    void showHallOfFame();

    // Records the game from here on, as it is played.
    void startRecording(std::unique_ptr<GameRecording> recording);
    GameRecording* recording() { return recording_.get(); }
    // From here on the game draws its random numbers from `random`; a recording ends.
    void useRandom(RandomSource& random);
    void useDecimalSeparator(char separator) { settings_.decimalSeparator = separator; }

    // What a form shows now.
    const FormLook& look(Form form) { return window_.look(form); }
    // The state folder of a session on a folder.
    const std::filesystem::path& folder() const { return folderStore_->folder(); }

  private:
    // Plays the click of a button; whether it loaded and saved its game without a failure.
    bool playButton(GestureKind gesture);
    // Plays the click; whether it saved the game.
    bool playClick(GestureKind gesture);
    void advise();
    void showResults(GameStore& store, Ports& ports) override;
    void finishMarketOfTheDay(GameStore& store);
    void clickFailed(const StateFileError& failure, const FormLook& before);
    void gestureFailed(const StateFileError& failure);
    void figuresDrawnUp();
    void keepScreen();
    void clickEnded();
    void reportBrokenRecording();

    std::optional<FolderStore> folderStore_;
    GameStore& store_;
    FrontEnd& frontEnd_;
    RandomSource* random_;
    SessionSettings settings_;
    SessionWindow window_;
    std::unique_ptr<GameRecording> recording_;
    std::unique_ptr<RecordingWindow> recordingWindow_;
    std::unique_ptr<MarketOfTheDay> market_;
    bool recordingReported_ = false;
    FormLook beforeLastClick_;
    std::string enteredKey_;  // the game that entered the hall of fame in this click
    Advisor advisor_;
};

}  // namespace vekselgrad
