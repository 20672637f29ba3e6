// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <ostream>
#include <string>

#include "ui/ports.h"

// The random source of a recorded game: every number drawn from the game's source is written
// in the scripted driver's --random form, one a line, exactly: read back, each line gives the
// same single-precision number.
namespace vekselgrad {

class RecordingRandom : public RandomSource {
  public:
    RecordingRandom(RandomSource& drawn, std::ostream& out) : drawn_(&drawn), out_(out) {}

    float next() override;
    void seedFromClock() override { drawn_->seedFromClock(); }
    // From here on the numbers come from `drawn` (a market of the day's own generator).
    void drawFrom(RandomSource& drawn) { drawn_ = &drawn; }

    bool intact() const { return intact_; }

  private:
    RandomSource* drawn_;
    std::ostream& out_;
    bool intact_ = true;
};

// The shortest decimal text in [0, 1) that reads back as exactly this number: "0.5", "0",
// "0.123456789".
std::string randomNumberText(float number);

}  // namespace vekselgrad
