// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "ui/form_layouts.h"

// The designed colours of the forms on a terminal's palette.
namespace vekselgrad::term {

// The nearest of a terminal's colours to `rgb`: with 256 colours the nearest of the colour cube
// and the grey ramp; with 16 or 8 the colour of the channels that stand out, bright where one
// of them is near full (with 16); -1 (the terminal's own) on a terminal without colours.
int terminalColour(Rgb rgb, int colours);

}  // namespace vekselgrad::term
