// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "text/licence_notice.h"

namespace vekselgrad::desktop {
namespace {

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

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Without an application object the parser does not know the program's name.
QString helpText(const QCommandLineParser& parser, const QString& program) {
    QString help = parser.helpText();
    help.replace(QStringLiteral("<executable_name>"), program);
    return help;
}

Answered wrongCommandLine(const QString& program, const QString& mistake) {
    print(stderr, program + QStringLiteral(": ") + mistake + QStringLiteral("\nTry '") + program +
                      QStringLiteral(" --help' for the options.\n"));
    return {exitWrongCommandLine};
}

}  // namespace

std::variant<DesktopOptions, Answered> readCommandLine(const QStringList& arguments) {
    const QString program = arguments.isEmpty() ? QStringLiteral("vekselgrad")
                                                : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments)) {
        return wrongCommandLine(program, parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, helpText(parser, program));
        return Answered{0};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n') +
                          QString::fromUtf8(licenceNotice));
        return Answered{0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return wrongCommandLine(program, QStringLiteral("unexpected argument '") +
                                             parser.positionalArguments().first() +
                                             QLatin1Char('\''));
    }
    return DesktopOptions{parser.value(stateDirOption), parser.value(recordOption)};
}

}  // namespace vekselgrad::desktop
