// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>

#include "bench_ports.h"

// The bare file work of one click, with nothing of the game: read the nine state files, then
// replace them (the nine new files written beside the targets, the nine renames). With
// `durable`, each new file is flushed to the disk (fdatasync) before the renames and the folder
// (fsync) after them: the least a save can do that survives a power cut once it returns.
namespace vekselgrad::bench {

enum class Flush { none, durable };

void readNineFiles(const std::filesystem::path& folder);
void replaceNineFiles(const std::filesystem::path& folder, const StateFileBytes& files,
                      Flush flush);

}  // namespace vekselgrad::bench
