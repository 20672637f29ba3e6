// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/narrow_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/box_fields.h"
#include "ui/form_layouts.h"

namespace vekselgrad::web {
namespace {

constexpr double pixelsPerEm = 16;
constexpr double pixelsPerPoint = 4.0 / 3.0;
// Text at least this large (in CSS pixels; bold a little smaller) needs a contrast of 3:1
// between its colours; smaller text needs 4.5:1.
constexpr double largeText = 24;
constexpr double largeBoldText = 18.67;
constexpr double normalTextContrast = 4.5;

double relativeLuminance(Rgb colour) {
    const auto channel = [](std::uint8_t value) {
        const double s = value / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) +
           0.0722 * channel(colour.blue);
}

double contrast(Rgb a, Rgb b) {
    const double lighter = std::max(relativeLuminance(a), relativeLuminance(b));
    const double darker = std::min(relativeLuminance(a), relativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The smallest scale of the designed Form4 at which its text can be read: every value box's
// text at least the page's smallest text, and the text of every control whose colours do not
// stand apart enough for normal text at least large.
double smallestLegibleScale() {
    const FormLayout& layout = formLayout(Form::Form4);
    double scale = 0;
    for (const BoxField& field : boxFields(Form::Form4)) {
        const double pixels = findControl(layout, field.value)->font.points * pixelsPerPoint;
        scale = std::max(scale, smallestTextEm * pixelsPerEm / pixels);
    }
    for (const ControlLayout& control : layout.controls) {
        if (contrast(control.text, control.background) < normalTextContrast) {
            const double pixels = control.font.points * pixelsPerPoint;
            scale = std::max(scale, (control.font.bold ? largeBoldText : largeText) / pixels);
        }
    }
    return scale;
}

// Rounded up to the hundredth, so that the designed form is never shown below the limit.
std::string em(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fem", std::ceil(value * 100) / 100);
    return text;
}

}  // namespace

std::string narrowScreenQuery(int barHeight) {
    const FormLayout& layout = formLayout(Form::Form4);
    const double scale = smallestLegibleScale();
    const double width = layout.width * scale / twipsPerPixel / pixelsPerEm;
    const double height = (layout.height / double(twipsPerPixel) + barHeight) * scale / pixelsPerEm;
    // Just below the limit is narrow; max-width holds at the limit itself.
    return "(max-width: " + em(width - 0.01) + "), (max-height: " + em(height - 0.01) + ")";
}

}  // namespace vekselgrad::web
