// vekselgrad: the desktop program of the game.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/game_random.h"
#include "qt/application_setup.h"
#include "qt/desktop_game.h"
#include "qt/history_and_fame.h"

namespace {

using vekselgrad::desktop::DesktopGame;

const QCommandLineOption stateDirOption(
    QStringLiteral("state-dir"),
    QStringLiteral("The folder of the nine state files (Data.txt .. Data8.txt); by default the "
                   "user's data folder of the game. Created when missing."),
    QStringLiteral("DIR"));

const QCommandLineOption recordOption(
    QStringLiteral("record"),
    QStringLiteral("Records the game as it is played into DIR: the starting state files "
                   "(start/), the gestures (script.txt) and the random numbers (random.txt) "
                   "that the scripted driver replays, and replay.sh."),
    QStringLiteral("DIR"));

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Vekselgrad: a stock-exchange trading game with a Russian interface."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(stateDirOption);
    parser.addOption(recordOption);
}

// --help and --version answer before anything needs a display.
std::optional<int> answerWithoutWindow(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help"))) {
        // Without an application object the parser does not know the program's name.
        QString help = parser.helpText();
        help.replace(QStringLiteral("<executable_name>"), QFileInfo(arguments.first()).fileName());
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

// The chosen state folder, or the user's data folder of the game; created when missing.
std::optional<std::filesystem::path> prepareStateFolder(const QString& chosen) {
    const QString folder = chosen.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : chosen;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        QMessageBox::critical(nullptr, QStringLiteral("ВЕКСЕЛЬГРАД"),
                              QStringLiteral("Не удаётся создать папку игры: ") + folder);
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(QDir(folder).absolutePath()).toStdString());
}

std::optional<std::filesystem::path> recordingFolder(const QString& chosen) {
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(QDir(chosen).absolutePath()).toStdString());
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("vekselgrad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEKSELGRAD_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("vekselgrad"));
    if (const auto answered = answerWithoutWindow(argc, argv)) {
        return *answered;
    }

    QApplication application(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application);
    vekselgrad::desktop::setUpApplication(application);

    const auto stateFolder = prepareStateFolder(parser.value(stateDirOption));
    if (!stateFolder) {
        return 2;
    }
    vekselgrad::GameRandom random;
    std::unique_ptr<DesktopGame> game;
    try {
        game = std::make_unique<DesktopGame>(*stateFolder, random,
                                             vekselgrad::desktop::userDecimalSeparator(),
                                             recordingFolder(parser.value(recordOption)));
    } catch (const vekselgrad::RecordingFailed& failure) {
        QMessageBox::critical(
            nullptr, QStringLiteral("ВЕКСЕЛЬГРАД"),
            QStringLiteral("Запись игры невозможна: ") + QString::fromStdString(failure.what()));
        return 2;
    }
    vekselgrad::desktop::HistoryAndFame extras(*stateFolder, game->window());
    QObject::connect(game.get(), &DesktopGame::clickFinished, &extras,
                     &vekselgrad::desktop::HistoryAndFame::clickFinished);
    game->show();
    return QApplication::exec();
}
