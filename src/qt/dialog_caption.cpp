// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/dialog_caption.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace vekselgrad::desktop {
namespace {

// The window icon at the left of a title bar and its three buttons at the right, with margins.
constexpr int titleBarControls = 160;

// An empty title makes Qt show the program's name; a single blank shows as an empty bar.
const QString emptyTitle = QStringLiteral(" ");

int screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().width() : 1024;
}

}  // namespace

int captionWidth(const QString& caption) {
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return std::min(title.horizontalAdvance(caption) + titleBarControls, screenWidth());
}

// Dialogs size themselves from their layouts, whatever their minimum width says: a spacer as
// wide as the caption needs widens the layout.
void showCaption(QDialog& dialog, const QString& caption) {
    dialog.setWindowTitle(caption.isEmpty() ? emptyTitle : caption);
    // An input box makes its layout when it is first measured or shown.
    static_cast<void>(dialog.sizeHint());
    auto* spacer =
        new QSpacerItem(captionWidth(caption), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (dialog.layout() != nullptr) {
        dialog.layout()->addItem(spacer);
    } else {
        delete spacer;
        dialog.setMinimumWidth(captionWidth(caption));
    }
}

}  // namespace vekselgrad::desktop
