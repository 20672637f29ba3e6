// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/game_session.h"

#include <fstream>
#include <utility>

#include "endgame/results_form.h"
#include "players/shown_boxes.h"
#include "session/form4_clicks.h"
#include "session/hall_of_fame_admission.h"
#include "session/screen_file.h"
#include "state/posix_state_folder.h"
#include "ui/click_announcement.h"

namespace vekselgrad {
namespace {

// The store of a click, noting whether the click saved its game: a new game has begun only
// when its level question was answered and the game saved.
class SaveNoted : public GameStore {
  public:
    explicit SaveNoted(GameStore& store) : store_(store) {}

    std::unique_ptr<StoreHold> hold() override { return store_.hold(); }
    GameState load(Data8Values data8) override { return store_.load(data8); }
    void save(const GameState& state) override {
        store_.save(state);
        saved_ = true;
    }
    bool saved() const { return saved_; }

  private:
    GameStore& store_;
    bool saved_ = false;
};

// The button that has the focus once a new game has begun: a trade, never another new game.
constexpr GestureKind firstButtonOfAGame = GestureKind::buy;

}  // namespace

GameSession::GameSession(std::filesystem::path folder, FrontEnd& frontEnd, RandomSource& random,
                         SessionSettings settings)
    : folderStore_(std::in_place, std::move(folder)),
      store_(*folderStore_),
      frontEnd_(frontEnd),
      random_(&random),
      settings_(settings),
      window_(frontEnd, {.gestureFailed = [this](const StateFileError& f) { gestureFailed(f); },
                         .figuresDrawnUp = [this] { figuresDrawnUp(); }}),
      beforeLastClick_(freshLook(Form::Form4)) {}

GameSession::GameSession(GameStore& store, FrontEnd& frontEnd, RandomSource& random,
                         char decimalSeparator)
    : store_(store),
      frontEnd_(frontEnd),
      random_(&random),
      settings_{.decimalSeparator = decimalSeparator, .keepsScreenAndHallOfFame = false},
      window_(frontEnd, {.gestureFailed = [this](const StateFileError& f) { gestureFailed(f); },
                         .figuresDrawnUp = [this] { figuresDrawnUp(); }}),
      beforeLastClick_(freshLook(Form::Form4)) {}

void GameSession::press(GestureKind gesture) {
    if (gesture == GestureKind::unknown ||
        gestureSpec(gesture).place != GesturePlace::form4Button) {
        return;
    }
    if (gesture == GestureKind::advice) {
        if (recording_) {
            recording_->gestures().gesture(gesture);
        }
        advise();
        return;
    }
    if (gesture == GestureKind::newGame) {
        market_.reset();
    } else if (market_) {
        market_->pressed(gesture);
    }
    playButton(gesture);
}

void GameSession::startMarketOfTheDay(MarketDate date) {
    market_ = std::make_unique<MarketOfTheDay>(date);
    if (!playButton(GestureKind::newGame) || !market_->begun()) {
        market_.reset();
    }
}

bool GameSession::playButton(GestureKind gesture) {
    if (recording_) {
        recording_->gestures().gesture(gesture);
    }
    beforeLastClick_ = window_.look(Form::Form4);
    enteredKey_.clear();
    bool played = true;
    try {
        const auto hold = store_.hold();
        const bool saved = playClick(gesture);
        keepScreen();
        if (gesture == GestureKind::newGame && saved) {
            frontEnd_.focusButton(firstButtonOfAGame);
        }
        if (const std::string said = clickAnnouncement(beforeLastClick_, window_.look(Form::Form4));
            !said.empty()) {
            frontEnd_.announce(said);
        }
    } catch (const StateFileError& failure) {
        played = false;
        clickFailed(failure, beforeLastClick_);
    }
    const FormLook& after = window_.look(Form::Form4);
    advisor_.played(gesture, after != beforeLastClick_, LookedBoxes(after));
    clickEnded();
    return played;
}

// The advice reads the form, and for an offer on display the level and the firms of the game in
// the store; it saves nothing.
void GameSession::advise() {
    const LookedBoxes form4(window_.look(Form::Form4));
    try {
        frontEnd_.showAdvice(advisor_.advice(
            form4, [this] { return knownGame(store_.load()); }, settings_.decimalSeparator));
    } catch (const StateFileError& failure) {
        gestureFailed(failure);
    }
}

// A market of the day draws from the date's generator and notes the answers given in the
// click; a recording notes the draws from whichever generator the click uses.
bool GameSession::playClick(GestureKind gesture) {
    Window* window = recordingWindow_ ? static_cast<Window*>(recordingWindow_.get()) : &window_;
    RandomSource* random = random_;
    if (market_) {
        window = &market_->window(*window);
        random = &market_->random();
    }
    if (recording_) {
        recording_->drawFrom(*random);
        random = &recording_->random();
    }
    Ports ports{*window, *random, *this, settings_.decimalSeparator};
    SaveNoted store(store_);
    playForm4Click(gesture, store, ports);
    return store.saved();
}

void GameSession::showResults(GameStore& store, Ports& ports) {
    if (market_ && !market_->finished()) {
        finishMarketOfTheDay(store);
    }
    resultsForm().showResults(store, ports);
}

void GameSession::finishMarketOfTheDay(GameStore& store) {
    const std::optional<std::string> code = market_->finish(store);
    if (!code) {
        frontEnd_.messageBox(fill(tr("Кода результата у этой игры нет: в ней есть ответ "
                                     "длиннее %1$s знаков."),
                                  {std::to_string(longestCodedAnswer)}),
                             tr(applicationTitle), MessageIcon::none);
        return;
    }
    if (settings_.keepsScreenAndHallOfFame) {
        std::ofstream(folder() / resultCodeFileName, std::ios::binary | std::ios::trunc)
            << *code << '\n';
    }
    frontEnd_.showResultCode(*code, market_->date());
}

std::optional<std::string> GameSession::keptResultCode() const {
    if (!folderStore_) {
        return std::nullopt;
    }
    std::ifstream in(folder() / resultCodeFileName, std::ios::binary);
    std::string code;
    if (!std::getline(in, code) || code.empty()) {
        return std::nullopt;
    }
    return code;
}

// The replay of a recording stops where a state file failed, as the driver does.
// A market of the day whose click failed could no longer be replayed from its gestures: it ends.
void GameSession::clickFailed(const StateFileError& failure, const FormLook& before) {
    market_.reset();
    if (recording_) {
        recording_->note(std::string("a state file failed here: ") + failure.what());
    }
    window_.showLook(Form::Form4, before);
    frontEnd_.reportFailure(failure.what());
}

void GameSession::gestureFailed(const StateFileError& failure) {
    if (recording_) {
        recording_->note(std::string("a state file failed here: ") + failure.what());
    }
    frontEnd_.reportFailure(failure.what());
}

// The figures are saved: the results form shows the chart of the game, and a result that enters
// the hall of fame is entered with the player's name.
void GameSession::figuresDrawnUp() {
    frontEnd_.showResultsChart(savedHistory());
    if (!settings_.keepsScreenAndHallOfFame) {
        return;
    }
    try {
        // Pressed again, the button finds the game already in the table.
        if (std::string key = admitFinishedGame(folder(), frontEnd_); !key.empty()) {
            enteredKey_ = std::move(key);
        }
    } catch (const StateFileError& failure) {
        frontEnd_.reportFailure(failure.what());
    }
}

// A screen that cannot be kept only means empty boxes when the game is continued later.
void GameSession::keepScreen() {
    if (settings_.keepsScreenAndHallOfFame) {
        PosixStateFolder storage(folder());
        vekselgrad::keepScreen(storage, window_.look(Form::Form4));
    }
}

void GameSession::clickEnded() {
    reportBrokenRecording();
    frontEnd_.savedGameChanged();
    if (enteredKey_.empty()) {
        return;
    }
    const std::string key = std::exchange(enteredKey_, {});
    try {
        frontEnd_.showHallOfFame(loadHallOfFame(folder()).table, key);
    } catch (const StateFileError& failure) {
        frontEnd_.reportFailure(failure.what());
    }
}

// A recording that can no longer be written is reported once; the game goes on.
void GameSession::reportBrokenRecording() {
    if (recording_ && !recording_->intact() && !recordingReported_) {
        recordingReported_ = true;
        frontEnd_.messageBox(recording_->brokenReport(), tr(applicationTitle), MessageIcon::none);
    }
}

void GameSession::showKeptScreen() {
    if (!folderStore_) {
        return;
    }
    PosixStateFolder storage(folder());
    if (const auto kept = keptScreen(storage)) {
        window_.showLook(Form::Form4, *kept);
        advisor_.keptScreenShown(LookedBoxes(window_.look(Form::Form4)));
    }
}

void GameSession::clickNotKept(std::string_view message) {
    window_.showLook(Form::Form4, beforeLastClick_);
    frontEnd_.reportFailure(message);
}

SavedHistory GameSession::savedHistory() {
    try {
        GameState state;
        if (folderStore_) {
            loadState(folder(), state, Data8Values::totalsIfPresent);
        } else {
            state = store_.load(Data8Values::totalsIfPresent);
        }
        return {historyChart(state, strongestPlayersPath(state)), {}, ratingStanding(state)};
    } catch (const StateFileError& failure) {
        return {std::nullopt, failure.what(), {}};
    }
}

void GameSession::showHallOfFame() {
    if (!folderStore_) {
        return;
    }
    try {
        const LoadedHallOfFame loaded = loadHallOfFame(folder());
        if (!loaded.damageReport.empty()) {
            frontEnd_.messageBox(loaded.damageReport, tr(applicationTitle), MessageIcon::none);
        }
        frontEnd_.showHallOfFame(loaded.table, {});
    } catch (const StateFileError& failure) {
        frontEnd_.reportFailure(failure.what());
    }
}

void GameSession::startRecording(std::unique_ptr<GameRecording> recording) {
    recording_ = std::move(recording);
    recordingWindow_ = std::make_unique<RecordingWindow>(window_, recording_->gestures());
    recordingReported_ = false;
}

void GameSession::useRandom(RandomSource& random) {
    random_ = &random;
    recordingWindow_.reset();
    recording_.reset();
}

}  // namespace vekselgrad
