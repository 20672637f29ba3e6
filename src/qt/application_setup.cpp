// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/application_setup.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>
#include <QtDebug>

namespace vekselgrad::desktop {
namespace {

void installRussianButtons(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        qWarning() << "Qt's Russian translation (qt6-translations-l10n) is not installed";
        delete translator;
    }
}

// The game's icon in the sizes of the icon theme, for every window's title bar and task bar.
QIcon gameIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/vekselgrad-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

void setUpApplication(QApplication& application) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(gameIcon());
    installRussianButtons(application);
}

}  // namespace vekselgrad::desktop
