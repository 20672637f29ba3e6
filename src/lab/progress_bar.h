// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

namespace vekselgrad::lab {

// A bar on one line of a terminal, redrawn in place as the games are played; nothing at all
// where the stream is no terminal (a file, a pipe, CI's log).
class ProgressBar {
  public:
    ProgressBar(std::FILE* out, std::string label, std::size_t total);

    void show(std::size_t done);
    // Clears the bar's line.
    void finish();

  private:
    std::FILE* out_;
    bool terminal_;
    std::string label_;
    std::size_t total_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace vekselgrad::lab
