// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <chrono>

// Taking a state folder's lock in turn. Programs that find the folder held wait in the system's
// queue for it and say so on the folder; a program about to take the lock first lets every
// program already waiting have it, so two programs playing on one folder take turns click by
// click and neither is shut out by the other's quick return.
namespace vekselgrad {

enum class TurnOutcome { locked, busy, unsupported };

// Takes the exclusive lock of the folder opened as `descriptor` (read-only), waiting at most
// `wait`. `unsupported` when the file system has no such locks.
TurnOutcome lockInTurn(int descriptor, std::chrono::milliseconds wait);

}  // namespace vekselgrad
