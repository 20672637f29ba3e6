// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/side_window.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>

namespace vekselgrad::desktop {

// content_ has no parent when built. It is owned once added to the outer layout below.
SideWindow::SideWindow(QWidget& game)
    : QWidget(&game, Qt::Window),
      game_(game),
      content_(new QVBoxLayout),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Close)) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content_, 1);
    layout->addWidget(buttons_);
    // The close button and the Escape key both close the window.
    connect(buttons_, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void SideWindow::showBesideTheGame() {
    // A remembered position wins. Otherwise only a window that is not visible yet is centred on
    // the game, so an open one stays where it is.
    if (leftAt_) {
        move(*leftAt_);
    } else if (!isVisible()) {
        // Activating the layout first gives frameGeometry the size the content needs before
        // centring.
        layout()->activate();
        QRect placed = frameGeometry();
        placed.moveCenter(game_.frameGeometry().center());
        move(placed.topLeft());
    }
    show();
    raise();
    activateWindow();
    buttons_->button(QDialogButtonBox::Close)->setFocus();
}

void SideWindow::hideEvent(QHideEvent* event) {
    // Records the position on every hide, whether from the close button, Escape or the window
    // frame.
    leftAt_ = pos();
    QWidget::hideEvent(event);
}

}  // namespace vekselgrad::desktop
