// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/state_file_errors.h"

#include "state/state_files.h"

namespace vekselgrad::desktop {

void reportStateFileErrors(Window& window, const std::function<void()>& gesture,
                           const std::function<void()>& undoScreen) {
    // Only StateFileError is caught. Any other exception goes on to the caller.
    try {
        gesture();
    } catch (const StateFileError& error) {
        // undoScreen is optional, and an empty function is skipped.
        if (undoScreen) {
            undoScreen();
        }
        // The error's own text is the message.
        window.messageBox(error.what(), applicationTitle, MessageIcon::none);
    }
}

}  // namespace vekselgrad::desktop
