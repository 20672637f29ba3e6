// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/saved_history.h"

#include "text/words.h"
#include "ui/ports.h"

namespace vekselgrad {

std::string historyCaption() {
    return std::string(tr("История игры")) + " — " + std::string(tr(applicationTitle));
}

}  // namespace vekselgrad
