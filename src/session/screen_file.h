// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/state_storage.h"
#include "ui/form_look.h"

// The screen kept beside the state files: what the trading form showed when the last click had
// stored its game, marked with the state files it belongs to, so that a game continued later (a
// restart, a reload, a game loaded from files) shows its offer again instead of empty boxes. It
// is never one of the nine files and never read by the game; when its mark does not match the
// files as they stand (files of an older program, files copied in by hand), the boxes stay empty.
namespace vekselgrad {

inline constexpr std::string_view screenFileName = "Screen.txt";

// The mark of the nine state files as they stand: a digest of each file's bytes (or of its
// absence). Nothing when a file cannot be read or is no file.
std::optional<std::string> stateFilesMark(StateStorage& storage);

// The text of the screen file for a look of Form4 and the mark of its files, and the look such a
// text holds when it carries that mark.
std::string screenFileText(const FormLook& look, std::string_view mark);
std::optional<FormLook> lookOfScreenFile(std::string_view text, std::string_view mark);

// Keeps the look as the screen of the state files as they stand: written beside them and put in
// place in one step, so that a killed program leaves the old screen or the new one. Returns the
// system's error, 0 for none; a screen that cannot be kept only means empty boxes later.
int keepScreen(StateStorage& storage, const FormLook& look);

// The look kept for the state files as they stand, or nothing.
std::optional<FormLook> keptScreen(StateStorage& storage);

}  // namespace vekselgrad
