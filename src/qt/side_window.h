// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QPoint>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>

class QDialogButtonBox;

// A window beside the game, such as the history or the hall of fame: its content above a close
// button; Escape closes it too. It opens the first time in the middle of the game's window, and
// each later time where the player left it.
namespace vekselgrad::desktop {

class SideWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SideWindow(QWidget& game);

    // Shows the window in its place, in front, with the keyboard's focus.
    void showBesideTheGame();
    QDialogButtonBox& buttons() { return *buttons_; }

  protected:
    // Where the window's content goes, above the close button.
    QVBoxLayout& content() { return *content_; }
    void hideEvent(QHideEvent* event) override;

  private:
    QWidget& game_;
    QVBoxLayout* content_;
    QDialogButtonBox* buttons_;
    std::optional<QPoint> leftAt_;
};

}  // namespace vekselgrad::desktop
