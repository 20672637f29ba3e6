// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <QtDebug>

#include "text/words.h"

namespace vekselgrad::desktop {
namespace {

// The key under which speakOnDesktop keeps the chosen code; QSettings finds its store from the
// organization and application names that main sets.
const QString languageKey = QStringLiteral("language");

// Qt's translation of its own standard buttons, for a language that has one; Qt's English needs
// none.
QTranslator* buttonWords = nullptr;

// The previous translator is removed and deleted first, so at most one Qt translator is installed
// at a time; English, or a call made before any application exists, leaves none.
void speakQtButtons(const QString& code) {
    if (buttonWords != nullptr) {
        QCoreApplication::removeTranslator(buttonWords);
        delete buttonWords;
        buttonWords = nullptr;
    }
    if (code == QLatin1String("en") || QCoreApplication::instance() == nullptr) {
        return;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Qt's file qtbase_<code> is looked up in Qt's translations folder; when it is missing, a
    // warning is logged and Qt's buttons stay in English.
    if (translator->load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        buttonWords = translator;
    } else {
        qWarning() << "Qt's translation for" << code << "(qt6-translations-l10n) is not installed";
        delete translator;
    }
}

// A code counts as spoken only when languageOf maps it back to itself; an empty code never does.
bool spoken(const QString& code) {
    return !code.isEmpty() && QString::fromUtf8(languageOf(code.toStdString()).data()) == code;
}

}  // namespace

// The command line wins, then the remembered choice, then the environment; the first two are taken
// only when spoken() accepts them.
QString startingLanguage(const QString& fromCommandLine) {
    if (spoken(fromCommandLine)) {
        return fromCommandLine;
    }
    const QString remembered = QSettings().value(languageKey).toString();
    if (spoken(remembered)) {
        return remembered;
    }
    const std::string_view system = languageOfEnvironment();
    return QString::fromUtf8(system.data(), static_cast<qsizetype>(system.size()));
}

void speakOnDesktop(const QString& code, bool remember) {
    speak(code.toStdString());
    // Qt's buttons follow spokenLanguage() as it stands after speak(), not the code as passed in,
    // while the code as passed in is what gets stored.
    speakQtButtons(QString::fromUtf8(spokenLanguage().data(),
                                     static_cast<qsizetype>(spokenLanguage().size())));
    if (remember) {
        QSettings().setValue(languageKey, code);
    }
}

}  // namespace vekselgrad::desktop
