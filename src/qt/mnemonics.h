// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "qt/form_widget.h"

namespace vekselgrad::desktop {

// Alt and a letter presses a button of the form, as the gesture table gives its keys: a letter of
// its caption, or the key in the same place of the Latin layout. The key pressed is matched by
// its letter in whichever layout is active, so the keys work the same with the Russian layout
// active (Alt+С) as with the Latin one (Alt+C). The captions keep their texts; a button's tooltip
// names its keys.
void addMnemonics(FormWidget& form);

}  // namespace vekselgrad::desktop
