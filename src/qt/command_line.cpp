// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "text/licence_notice.h"
#include "text/words.h"

namespace vekselgrad::desktop {
namespace {

// Built at namespace scope, before any application object exists; the parser does not need one.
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

// The codes of the languages the game speaks: "ru, en".
QString spokenCodes() {
    QStringList codes;
    for (const LanguageChoice& language : spokenLanguages()) {
        codes.append(
            QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size())));
    }
    // Lists the codes in the order spokenLanguages gives them.
    return codes.join(QStringLiteral(", "));
}

bool spoken(const QString& code) {
    // A code is accepted only when languageOf returns it unchanged; a code that it maps to another
    // language is refused.
    return QString::fromUtf8(languageOf(code.toStdString()).data()) == code;
}

const QCommandLineOption languageOption(
    QStringLiteral("lang"),
    QStringLiteral("The language of the game's texts: one of %1. By default the one chosen last "
                   "from the form's right-click menu, else the system's (LANGUAGE, LC_ALL, "
                   "LC_MESSAGES, LANG), Russian when in doubt. The state files keep the game's "
                   "Russian texts whatever the language shown.")
        .arg(spokenCodes()),
    QStringLiteral("LANG"));

// The program takes none of Qt's own options (-style, -platform ...), so its help offers no
// --help-all for them; --help-all is still understood, as --help.
const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Prints the options and exits."));
// The parser still recognises this option, but it is left out of the printed list of options.
QCommandLineOption hiddenHelpAllOption() {
    QCommandLineOption option(QStringLiteral("help-all"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// The help lists the options in the order they are added here, help first.
void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Vekselgrad: a stock-exchange trading game, in Russian or English.\n"
                       "The rules of the game: F1 in the game, or the manual page vekselgrad(6)."));
    parser.addOption(helpOption);
    parser.addOption(hiddenHelpAllOption());
    // Adds -v and --version, answered below with the application's name and version.
    parser.addVersionOption();
    parser.addOption(stateDirOption);
    parser.addOption(recordOption);
    parser.addOption(languageOption);
}

void print(std::FILE* stream, const QString& text) {
    // Converted to the local 8-bit encoding for the terminal, and flushed so that the text is out
    // before the program returns its exit status.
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
    // The program's name, the parser's or our own mistake, and a pointer to --help, all on
    // standard error; the exit status is 2.
    print(stderr, program + QStringLiteral(": ") + mistake + QStringLiteral("\nTry '") + program +
                      QStringLiteral(" --help' for the options.\n"));
    return {exitWrongCommandLine};
}

}  // namespace

std::variant<DesktopOptions, Answered> readCommandLine(const QStringList& arguments) {
    // Only the file name of the first argument names the program: "/usr/games/vekselgrad" gives
    // "vekselgrad". An empty list falls back to that same name.
    const QString program = arguments.isEmpty() ? QStringLiteral("vekselgrad")
                                                : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    describeOptions(parser);
    // parse, unlike process, neither prints nor exits, so every answer is given here with its own
    // status.
    if (!parser.parse(arguments)) {
        return wrongCommandLine(program, parser.errorText());
    }
    // Help is checked before version, so with both given only the help is printed.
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
    // Stray arguments are refused only after help and version, which answer whatever else is on
    // the line.
    if (!parser.positionalArguments().isEmpty()) {
        return wrongCommandLine(program, QStringLiteral("unexpected argument '") +
                                             parser.positionalArguments().first() +
                                             QLatin1Char('\''));
    }
    const QString language = parser.value(languageOption);
    // Checked only when --lang is given. Without it, the empty value goes through and the choice
    // is left to the caller.
    if (parser.isSet(languageOption) && !spoken(language)) {
        return wrongCommandLine(
            program,
            QStringLiteral("--lang takes one of %1, not '%2'").arg(spokenCodes(), language));
    }
    // Options that were not given come back as empty strings.
    return DesktopOptions{parser.value(stateDirOption), parser.value(recordOption), language};
}

}  // namespace vekselgrad::desktop
