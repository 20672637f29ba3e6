// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "lab/progress_bar.h"

#include <unistd.h>

namespace vekselgrad::lab {
namespace {

constexpr std::size_t barWidth = 30;

}  // namespace

// Whether the stream is a terminal is decided once, here; show and finish do nothing otherwise.
ProgressBar::ProgressBar(std::FILE* out, std::string label, std::size_t total)
    : out_(out),
      terminal_(::isatty(::fileno(out)) != 0),
      label_(std::move(label)),
      total_(total),
      start_(std::chrono::steady_clock::now()) {}

void ProgressBar::show(std::size_t done) {
    if (!terminal_ || total_ == 0) {
        return;
    }
    // For example 500 of 1000 games done fills 500 x 30 / 1000 = 15 places with '#' and the other
    // 15 with '.'.
    const std::size_t filled = done * barWidth / total_;
    const std::string bar = std::string(filled, '#') + std::string(barWidth - filled, '.');
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    // The carriage return takes the cursor back to the start of the line, so each call draws over
    // the last.
    std::fprintf(out_, "\r%s [%s] %3zu %% %zu/%zu games, %.1f s", label_.c_str(), bar.c_str(),
                 done * 100 / total_, done, total_, elapsed.count());
    std::fflush(out_);
}

void ProgressBar::finish() {
    if (terminal_) {
        // The ANSI sequence ESC [K erases from the cursor to the end of the line.
        std::fprintf(out_, "\r\033[K");
        std::fflush(out_);
    }
}

}  // namespace vekselgrad::lab
