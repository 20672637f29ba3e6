// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// vekselgrad-term: the game in a text terminal.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/game_random.h"
#include "replay/shared_options.h"
#include "term/command_line.h"
#include "term/screen.h"
#include "term/term_window.h"
#include "text/words.h"

namespace {

using namespace vekselgrad;
using namespace vekselgrad::term;

// The game could not start on this terminal, or failed while playing. Problems with the folders
// use exitWrongCommandLine instead.
constexpr int exitCannotPlay = 1;

// The folder the desktop program keeps its game in: the user's data folder of the game.
std::filesystem::path usersGameFolder() {
    // XDG_DATA_HOME counts only when it is an absolute path. Otherwise the folder is under HOME,
    // or under the current folder when HOME is unset.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') {
        return std::filesystem::path(data) / "vekselgrad";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/vekselgrad";
}

std::optional<std::filesystem::path> prepareStateFolder(const TermOptions& options) {
    // Creates the folder with its parents. The error_code form reports a failure instead of
    // throwing it. The is_directory check catches a path that exists but is no folder. The folder
    // is returned absolute.
    const std::filesystem::path folder = options.stateDir.value_or(usersGameFolder());
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed || !std::filesystem::is_directory(folder)) {
        std::cerr << "vekselgrad-term: cannot make the game's folder " << folder.string() << ": "
                  << (failed ? failed.message() : "it is no folder") << '\n';
        return std::nullopt;
    }
    return std::filesystem::absolute(folder);
}

// The game's Russian texts need a terminal that takes UTF-8; without it they would be garbage.
bool terminalTakesUtf8() {
    // Takes the locale from the environment; nl_langinfo reports its codeset only after this call.
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) {
        return true;
    }
    std::cerr << "vekselgrad-term: the terminal's locale does not use UTF-8 (LANG, LC_ALL, "
                 "LC_CTYPE), and the game's Russian texts need it. Start it in a UTF-8 locale, "
                 "for example: LANG=C.UTF-8 vekselgrad-term\n";
    return false;
}

bool onATerminal() {
    // Both standard input and standard output must be terminals.
    if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
        return true;
    }
    std::cerr << "vekselgrad-term: plays in a terminal: standard input and output must be one "
                 "(vekselgrad-script plays without)\n";
    return false;
}

// Null without --record. Constructing the recording may throw RecordingFailed, which play reports.
std::unique_ptr<GameRecording> recordingFor(const TermOptions& options,
                                            const std::filesystem::path& stateFolder,
                                            RandomSource& random, char separator) {
    if (!options.recordDir) {
        return nullptr;
    }
    return std::make_unique<FolderRecording>(std::filesystem::absolute(*options.recordDir),
                                             stateFolder, random, separator);
}

int play(const TermOptions& options) {
    if (!terminalTakesUtf8() || !onATerminal()) {
        return exitCannotPlay;
    }
    // The game's numbers are read and written in the C locale from here on.
    const char separator = options.decimalSeparator.value_or(localeDecimalSeparator());
    // A folder that cannot be made ends the run with status 2, like a wrong command line.
    const auto folder = prepareStateFolder(options);
    if (!folder) {
        return exitWrongCommandLine;
    }
    // The generator is seeded only when --seed is given.
    auto random =
        options.seed ? std::make_unique<GameRandom>(*options.seed) : std::make_unique<GameRandom>();
    std::unique_ptr<GameRecording> recording;
    try {
        recording = recordingFor(options, *folder, *random, separator);
    } catch (const RecordingFailed& failure) {
        std::cerr << "vekselgrad-term: the game cannot be recorded: " << failure.what() << '\n';
        return exitWrongCommandLine;
    }
    // The --lang choice, else the language the environment asks for.
    speak(options.language.value_or(std::string(languageOfEnvironment())));
    catchEndingSignals();
    // The locals are destroyed in reverse order, so the session goes before the window, and the
    // window before the screen it was built on.
    Screen screen(options.colour);
    TermWindow window(screen);
    GameSession session(*folder, window, *random, {.decimalSeparator = separator});
    if (recording) {
        session.startRecording(std::move(recording));
    }
    window.attach(session);
    window.playUntilQuit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // NO_COLOR is passed as it stands: null when unset.
    const auto options =
        readCommandLine({argv, static_cast<std::size_t>(argc)}, std::getenv("NO_COLOR"));
    if (const auto* answered = std::get_if<Answered>(&options)) {
        return answered->exitStatus;
    }
    try {
        // An EndOfRun ends the program with the status it carries. Any other std::exception is
        // reported and ends it with status 1.
        return play(std::get<TermOptions>(options));
    } catch (const EndOfRun& end) {
        return end.status;
    } catch (const std::exception& failure) {
        std::cerr << "vekselgrad-term: " << failure.what() << '\n';
        return exitCannotPlay;
    }
}
