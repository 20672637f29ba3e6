// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <string_view>

namespace vekselgrad {

// The bytes as valid UTF-8: every broken sequence (the longest start of a sequence that could
// still have been valid, or a single stray byte) becomes U+FFFD; valid characters stay.
std::string validUtf8(std::string_view bytes);

}  // namespace vekselgrad
