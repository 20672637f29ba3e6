// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "actions/trading_buttons.h"
#include "recording_storage.h"
#include "state_folder.h"

// Power cuts at every moment of a save. The disk after a cut follows a weak model: operations on
// the folder (creations, replacements, removals) persist in the order they were made, and a
// file's data persists only once it was flushed; data not flushed yet comes back as written,
// lost (as last flushed, empty if never) or as zeros. For every prefix of a recorded save and
// several fates of its unflushed data, the folder is rebuilt and one click is played on it: the
// click must see exactly the old game or exactly the new one.
namespace vekselgrad::robustness {
namespace {

using FolderContents = std::map<std::string, std::string>;
enum class Fate { kept, lost, zeroed };
using Fates = std::vector<Fate>;

class DiskModel {
  public:
    explicit DiskModel(const FolderContents& durable) {
        for (const auto& [name, bytes] : durable) {
            names_[name] = newFile(bytes);
        }
    }

    void apply(const FolderOperation& op) {
        switch (op.kind) {
            case FolderOperation::Kind::create:
                names_[op.name] = newFile({});
                break;
            case FolderOperation::Kind::write:
                files_[names_.at(op.name)].pending = op.bytes;
                break;
            case FolderOperation::Kind::flushData: {
                File& file = files_[names_.at(op.name)];
                file.durable = file.pending.value_or(file.durable);
                file.pending.reset();
                break;
            }
            case FolderOperation::Kind::replace:
                names_[op.to] = names_.at(op.name);
                names_.erase(op.name);
                break;
            case FolderOperation::Kind::remove:
                names_.erase(op.name);
                break;
            case FolderOperation::Kind::flushFolder:
                break;  // the folder's operations persist in order anyway
        }
    }

    // The files whose data on the disk may still differ from what was written.
    std::vector<std::size_t> unflushed() const {
        std::set<std::size_t> files;
        for (const auto& [name, file] : names_) {
            const File& f = files_[file];
            if (f.pending && *f.pending != f.durable) {
                files.insert(file);
            }
        }
        return {files.begin(), files.end()};
    }

    FolderContents afterPowerCut(const Fates& fates) const {
        const auto open = unflushed();
        FolderContents contents;
        for (const auto& [name, file] : names_) {
            const File& f = files_[file];
            contents[name] = f.durable;
            const auto at = std::find(open.begin(), open.end(), file);
            if (at == open.end()) {
                continue;
            }
            switch (fates[static_cast<std::size_t>(at - open.begin())]) {
                case Fate::kept:
                    contents[name] = *f.pending;
                    break;
                case Fate::lost:
                    break;
                case Fate::zeroed:
                    contents[name] = std::string(f.pending->size(), '\0');
                    break;
            }
        }
        return contents;
    }

  private:
    struct File {
        std::string durable;
        std::optional<std::string> pending;
    };
    std::size_t newFile(std::string durable) {
        files_.push_back({std::move(durable), std::nullopt});
        return files_.size() - 1;
    }

    std::map<std::string, std::size_t> names_;
    std::vector<File> files_;
};

// All kept, all lost, all zeroed, each file alone lost or zeroed, and a seeded sample of mixtures.
std::set<Fates> fateMixtures(std::size_t open, std::mt19937& rng) {
    std::set<Fates> mixtures;
    for (const Fate fate : {Fate::kept, Fate::lost, Fate::zeroed}) {
        mixtures.insert(Fates(open, fate));
    }
    for (std::size_t i = 0; i < open; ++i) {
        for (const Fate fate : {Fate::lost, Fate::zeroed}) {
            Fates alone(open, Fate::kept);
            alone[i] = fate;
            mixtures.insert(alone);
        }
    }
    std::uniform_int_distribution<int> anyFate(0, 2);
    for (int sample = 0; open > 1 && sample < 12; ++sample) {
        Fates mixed(open);
        for (Fate& fate : mixed) {
            fate = static_cast<Fate>(anyFate(rng));
        }
        mixtures.insert(mixed);
    }
    return mixtures;
}

// Every folder a power cut may leave during `operations`, made on a folder that held `before`.
std::vector<FolderContents> crashStates(const FolderContents& before,
                                        const std::vector<FolderOperation>& operations,
                                        std::mt19937& rng) {
    std::vector<FolderContents> states;
    DiskModel disk(before);
    for (std::size_t done = 0;; ++done) {
        for (const Fates& fates : fateMixtures(disk.unflushed().size(), rng)) {
            states.push_back(disk.afterPowerCut(fates));
        }
        if (done == operations.size()) {
            return states;
        }
        disk.apply(operations[done]);
    }
}

// Rebuilt folders live in memory where the machine has a folder there: they are many, and
// flushing them to a disk would only slow the test.
std::filesystem::path scratchPlace() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    return std::filesystem::is_directory(memory, error) ? memory
                                                        : std::filesystem::temp_directory_path();
}

FolderContents contentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const auto& name : entriesOf(folder)) {
        std::ifstream in(folder / name, std::ios::binary);
        contents[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return contents;
}

void rebuild(const TempFolder& folder, const FolderContents& contents) {
    for (const auto& [name, bytes] : contents) {
        folder.write(name, bytes);
    }
}

// The nine files after one skip click on a folder holding `contents`, or nothing when the click
// failed or left anything but the nine files.
std::optional<NineFiles> afterOneClick(const FolderContents& contents) {
    TempFolder folder(scratchPlace());
    rebuild(folder, contents);
    testing_ports::FakeWindow window;
    GameRandom random(77);
    Ports ports = testing_ports::portsOf(window, random, ',');
    try {
        skipClick(folder.store(), ports);
    } catch (const StateFileError&) {
        return std::nullopt;
    }
    if (entriesOf(folder.path()) != justTheNine()) {
        return std::nullopt;
    }
    return nineFiles(folder);
}

struct Tally {
    int states = 0;
    int sawOld = 0;
    int sawNew = 0;
    int lost = 0;
};

class CrashStateTest : public testing::Test {
  protected:
    GameState oldState;
    GameState newState;
    FolderContents oldFolder;
    NineFiles oldClicked;
    NineFiles newClicked;
    std::mt19937 rng{2026};

    void SetUp() override {
        TempFolder game(scratchPlace());
        saveState(game.path(), newGameState(2, 11));
        testing_ports::FakeWindow window;
        GameRandom random(5);
        Ports ports = testing_ports::portsOf(window, random, ',');
        skipClick(game.store(), ports);
        loadState(game.path(), oldState);
        oldFolder = contentsOf(game.path());
        skipClick(game.store(), ports);
        loadState(game.path(), newState);
        oldClicked = afterOneClick(oldFolder).value();
        newClicked = afterOneClick(contentsOf(game.path())).value();
        ASSERT_NE(oldClicked, newClicked);
    }

    // The operations of saving the new game over the old one, with or without flushes.
    std::vector<FolderOperation> recordedSave(bool flushes) {
        TempFolder folder(scratchPlace());
        rebuild(folder, oldFolder);
        RecordingStorage storage(folder.path(), flushes);
        saveState(storage, newState);
        return storage.operations();
    }

    // Plays one click on every state; `allowed` says which games it may see.
    Tally check(const std::vector<FolderContents>& states, bool oldAllowed) {
        Tally tally;
        std::map<FolderContents, std::optional<NineFiles>> seen;
        for (const auto& contents : states) {
            ++tally.states;
            auto [at, added] = seen.try_emplace(contents);
            if (added) {
                at->second = afterOneClick(contents);
            }
            const auto& result = at->second;
            if (result == newClicked) {
                ++tally.sawNew;
            } else if (oldAllowed && result == oldClicked) {
                ++tally.sawOld;
            } else {
                ++tally.lost;
            }
        }
        return tally;
    }
};

TEST_F(CrashStateTest, PowerCutDuringASaveLeavesTheOldOrTheNewGame) {
    const auto operations = recordedSave(true);
    const auto states = crashStates(oldFolder, operations, rng);
    const Tally tally = check(states, true);
    std::cout << "a save's " << operations.size() << " operations:";
    for (const auto& op : operations) {
        std::cout << "\n  " << describe(op);
    }
    std::cout << "\ncrash states covered: " << tally.states << " (old game " << tally.sawOld
              << ", new game " << tally.sawNew << "), lost: " << tally.lost << std::endl;
    RecordProperty("crashStates", tally.states);
    RecordProperty("lost", tally.lost);
    EXPECT_EQ(tally.lost, 0);
    EXPECT_GT(tally.sawOld, 0);
    EXPECT_GT(tally.sawNew, 0);
}

// A power cut while a load finishes a committed save: every state from the commit record on,
// rebuilt as the disk holds it after the cut, is loaded through a recording folder and cut again
// at every step of the roll-forward. The click must see the new game.
TEST_F(CrashStateTest, PowerCutWhileALoadFinishesASaveLeavesTheNewGame) {
    const auto committed = [](const FolderContents& c) { return c.contains("Data.commit"); };
    Tally tally;
    int rollForwards = 0;
    for (const auto& cut : crashStates(oldFolder, recordedSave(true), rng)) {
        if (!committed(cut)) {
            continue;
        }
        TempFolder folder(scratchPlace());
        rebuild(folder, cut);
        RecordingStorage storage(folder.path());
        GameState loaded;
        loadState(storage, loaded);
        ++rollForwards;
        const Tally more = check(crashStates(cut, storage.operations(), rng), false);
        tally.states += more.states;
        tally.sawNew += more.sawNew;
        tally.lost += more.lost;
    }
    std::cout << "roll-forwards cut: " << rollForwards << ", crash states covered: " << tally.states
              << ", lost: " << tally.lost << std::endl;
    RecordProperty("crashStates", tally.states);
    EXPECT_GT(rollForwards, 0);
    EXPECT_EQ(tally.lost, 0);
}

// The same model finds the games a save without flushes loses: the test can see a loss.
TEST_F(CrashStateTest, SaveWithoutFlushesWouldLoseGames) {
    const auto states = crashStates(oldFolder, recordedSave(false), rng);
    const Tally tally = check(states, true);
    std::cout << "without flushes: " << tally.lost << " of " << tally.states
              << " crash states lost the game" << std::endl;
    EXPECT_GT(tally.lost, 0);
}

}  // namespace
}  // namespace vekselgrad::robustness
