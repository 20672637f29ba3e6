// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/game_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace vekselgrad::desktop {
namespace {

constexpr int frameInset = 3;
constexpr int frameWidth = 2;
// The white line runs just inside the drawn frame.
constexpr int lineInset = frameInset + frameWidth;

}  // namespace

GameButton::GameButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void GameButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // The frame is drawn only on the focused button, over the style's face.
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QPen frame(palette().color(QPalette::ButtonText), frameWidth);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    // A pen of width 2 is centred on its path, so the extra half keeps the stroke between 3 and 5
    // pixels from each edge.
    const int half = frameWidth / 2;
    painter.drawRect(rect().adjusted(frameInset + half, frameInset + half, -frameInset - half,
                                     -frameInset - half));
    painter.setPen(QPen(Qt::white, 1));
    // A 1-pixel pen covers one pixel past the rectangle's width and height, so one more comes off
    // the right and bottom.
    painter.drawRect(rect().adjusted(lineInset, lineInset, -lineInset - 1, -lineInset - 1));
}

// Enter and Return press the focused button, as Space does.
void GameButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // animateClick shows the press briefly and then emits clicked, so Enter runs the same
        // gesture as a mouse press.
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace vekselgrad::desktop
