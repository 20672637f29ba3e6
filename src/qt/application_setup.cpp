// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/application_setup.h"

#include <QIcon>
#include <QStyleFactory>

#include "qt/form_accessibility.h"
#include "qt/language.h"
#include "text/words.h"

namespace vekselgrad::desktop {
namespace {

// The game's icon in the sizes of the icon theme, for every window's title bar and task bar.
QIcon gameIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/vekselgrad-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

void setUpApplication(QApplication& /*application*/) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(gameIcon());
    // Qt's own buttons in the language spoken (Russian until the program chooses another).
    speakOnDesktop(
        QString::fromUtf8(spokenLanguage().data(), static_cast<qsizetype>(spokenLanguage().size())),
        false);
    installFormAccessibility();
}

}  // namespace vekselgrad::desktop
