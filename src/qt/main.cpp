// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// vekselgrad: the desktop program of the game.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/game_random.h"
#include "qt/application_setup.h"
#include "qt/command_line.h"
#include "qt/desktop_game.h"
#include "qt/desktop_settings.h"
#include "qt/game_text.h"
#include "qt/language.h"
#include "text/words.h"
#include "ui/ports.h"

namespace {

using vekselgrad::fill;
using vekselgrad::tr;
using vekselgrad::desktop::DesktopGame;
using vekselgrad::desktop::gameText;

// The chosen state folder, or the user's data folder of the game; created when missing.
std::optional<std::filesystem::path> prepareStateFolder(const QString& chosen) {
    const QString folder = chosen.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : chosen;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        // TRANSLATORS: %1$s is the folder of the game's files.
        QMessageBox::critical(
            nullptr, gameText(tr(vekselgrad::applicationTitle)),
            gameText(fill(tr("Не удаётся создать папку игры: %1$s"), {folder.toStdString()})));
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(QDir(folder).absolutePath()).toStdString());
}

// The recording folder of --record, or nothing.
std::optional<std::filesystem::path> recordingFolder(const QString& chosen) {
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(QDir(chosen).absolutePath()).toStdString());
}

QStringList commandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

// Without a window system Qt would end the program with an abort; say so plainly instead.
bool haveDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    std::fputs(
        "vekselgrad: no display to show the game on (DISPLAY is not set); "
        "vekselgrad-script plays without a window.\n",
        stderr);
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("vekselgrad"));
    QCoreApplication::setOrganizationName(QStringLiteral("vekselgrad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEKSELGRAD_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vekselgrad.vekselgrad"));
    const auto options = vekselgrad::desktop::readCommandLine(commandLine(argc, argv));
    if (const auto* answered = std::get_if<vekselgrad::desktop::Answered>(&options)) {
        return answered->exitStatus;
    }
    if (!haveDisplay()) {
        return 1;
    }

    QApplication application(argc, argv);
    vekselgrad::desktop::setUpApplication(application);
    const auto& chosen = std::get<vekselgrad::desktop::DesktopOptions>(options);
    vekselgrad::desktop::speakOnDesktop(vekselgrad::desktop::startingLanguage(chosen.language),
                                        false);
    const auto stateFolder = prepareStateFolder(chosen.stateDir);
    if (!stateFolder) {
        return 2;
    }
    vekselgrad::GameRandom random;
    std::unique_ptr<DesktopGame> game;
    try {
        game = std::make_unique<DesktopGame>(*stateFolder, random,
                                             vekselgrad::desktop::userDecimalSeparator(),
                                             recordingFolder(chosen.recordDir));
    } catch (const vekselgrad::RecordingFailed& failure) {
        // TRANSLATORS: %1$s says why the folder cannot take the recording.
        QMessageBox::critical(nullptr, gameText(tr(vekselgrad::applicationTitle)),
                              gameText(fill(tr("Запись игры невозможна: %1$s"), {failure.what()})));
        return 2;
    }
    // The forms as large as the player zoomed them last time.
    game->window().setZoom(vekselgrad::desktop::rememberedZoom());
    QObject::connect(&game->window(), &vekselgrad::desktop::QtWindow::zoomChanged,
                     &vekselgrad::desktop::rememberZoom);
    game->show();
    return QApplication::exec();
}
