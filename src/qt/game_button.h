// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QPushButton>

namespace vekselgrad::desktop {

// A button of the forms in its designed colours. The button that has the keyboard focus wears
// a solid frame in its text colour with a white line inside it, plain to see on every one of the
// game's colours.
class GameButton : public QPushButton {
    Q_OBJECT

  public:
    GameButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vekselgrad::desktop
