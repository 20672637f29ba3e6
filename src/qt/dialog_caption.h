// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QDialog>
#include <QString>

// The title bar of a message or input box shows its whole caption: the game's input boxes
// carry long questions there, the free amount of the bank question among them.
namespace vekselgrad::desktop {

// The width a title bar needs for the caption in the window system's title font, with room
// for the bar's icon and buttons; at most the screen's width.
int captionWidth(const QString& caption);

// Gives the dialog its caption and widens it to captionWidth. A caption that is empty stays
// empty: Qt would otherwise put the program's name in the title bar.
void showCaption(QDialog& dialog, const QString& caption);

}  // namespace vekselgrad::desktop
