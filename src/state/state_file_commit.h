// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/state_file_format.h"
#include "state/state_storage.h"

// How the nine files are replaced all or nothing, so that neither a killed program nor a power
// cut loses a game. A save writes each file beside its target (Data3.txt.new) and flushes it to
// the disk; when all nine are there, an empty commit record (Data.commit) marks the new set as
// the one to keep; then the targets are replaced, the folder is flushed and the record removed.
// The file systems the game runs on carry a folder's creations, replacements and removals to the
// disk in the order they were made (their journals do), so the record never reaches the disk
// before the new files' names, nor a replacement before the record, and one flush of the folder
// after the replacements makes the whole save last. A load finishes an interrupted replacement,
// or drops new files that were never committed, before it reads.
namespace vekselgrad {

// Where the nine files stand, for the messages.
StateFilePaths stateFilePaths(const StateStorage& storage);

// The nine files as they stand, each checked to be a regular file of a state file's size.
StateFileTexts readStateFiles(StateStorage& storage);

// Finishes a committed replacement when the new set is whole: the new file of every target not
// yet replaced is there and the nine load with every check. Otherwise, while every target still
// holds the old set, drops the new files and keeps the old set. New files without a commit record
// are dropped. A leftover that is no file, or that cannot be removed, is reported with what to
// remove; then nothing is changed.
void settleInterruptedSave(StateStorage& storage);

// Replaces the nine files with `texts`. A failure before the commit record leaves the old set
// and no leftovers; once the call returns, the new set survives a power cut.
void commitStateFiles(StateStorage& storage, const StateFileTexts& texts);

}  // namespace vekselgrad
