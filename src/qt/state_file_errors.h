// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <functional>

#include "ui/ports.h"

namespace vekselgrad::desktop {

// Runs what the player's gesture starts. A state file that cannot be read or written ends it:
// `undoScreen` puts back what the gesture showed before it failed, so that the form shows the
// game as the files hold it, then a message box names the file and the failure. The program
// stays open.
void reportStateFileErrors(Window& window, const std::function<void()>& gesture,
                           const std::function<void()>& undoScreen = {});

}  // namespace vekselgrad::desktop
