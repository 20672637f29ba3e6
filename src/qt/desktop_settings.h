// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

// What the desktop program remembers between starts, in the user's configuration folder
// (~/.config/vekselgrad/vekselgrad.conf): how large the player zooms the forms. It belongs to no
// game.
namespace vekselgrad::desktop {

double rememberedZoom();
void rememberZoom(double zoom);

}  // namespace vekselgrad::desktop
