// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string_view>

#include "ui/form_look.h"

// The boxes of the trading form Form4 as a player reads them off the screen.
namespace vekselgrad {

class ShownBoxes {
  public:
    virtual ~ShownBoxes() = default;
    // What the box shows now ("saf(1)", "Text17"); empty for a box that shows nothing.
    virtual std::string_view text(std::string_view box) const = 0;
};

// The boxes of a form as its look holds them.
class LookedBoxes : public ShownBoxes {
  public:
    explicit LookedBoxes(const FormLook& look) : look_(look) {}

    std::string_view text(std::string_view box) const override {
        const auto found = look_.boxes.find(box);
        return found == look_.boxes.end() ? std::string_view() : found->second;
    }

  private:
    const FormLook& look_;
};

}  // namespace vekselgrad
