// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/layout_json.h"

#include <array>
#include <cstdio>

#include "replay/json_number.h"
#include "replay/transcript.h"
#include "ui/form_layouts.h"
#include "ui/reading_order.h"

namespace vekselgrad::web {
namespace {

// Writes the colour as "#rrggbb" in lowercase hex, as a JSON string. The buffer of 8 holds the
// seven characters and the terminating null.
std::string colour(Rgb rgb) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return jsonString(text.data());
}

// The point size is written as a number, and bold and italic as JSON booleans.
std::string fontJson(const FontSpec& font) {
    return "{\"face\": " + jsonString(font.face) + ", \"points\": " + jsonNumber(font.points) +
           ", \"bold\": " + (font.bold ? "true" : "false") +
           ", \"italic\": " + (font.italic ? "true" : "false") + "}";
}

// Every control that is not a button is written as "textBox". Places and sizes stay in twips, and
// the caption is the one shownCaption gives.
std::string controlJson(const ControlLayout& control) {
    return "{\"name\": " + jsonString(control.name) +
           ", \"kind\": " + (control.kind == ControlKind::button ? "\"button\"" : "\"textBox\"") +
           ", \"left\": " + std::to_string(control.left) +
           ", \"top\": " + std::to_string(control.top) +
           ", \"width\": " + std::to_string(control.width) +
           ", \"height\": " + std::to_string(control.height) +
           ", \"caption\": " + jsonString(shownCaption(control)) +
           ", \"background\": " + colour(control.background) +
           ", \"text\": " + colour(control.text) + ", \"font\": " + fontJson(control.font) + "}";
}

// The controls in reading order, which is the order of the Tab key among the buttons.
std::string formJson(const FormLayout& layout) {
    // Controls are joined with ", " in the order readingOrder returns. A form without controls
    // gives "controls": [].
    std::string controls;
    for (const ControlLayout* control : readingOrder(layout)) {
        controls += (controls.empty() ? "" : ", ") + controlJson(*control);
    }
    // A form without a background of its own writes null, not a colour string.
    return "{\"caption\": " + jsonString(layout.caption) +
           ", \"width\": " + std::to_string(layout.width) +
           ", \"height\": " + std::to_string(layout.height) + ", \"background\": " +
           (layout.background ? colour(*layout.background) : std::string("null")) +
           ", \"font\": " + fontJson(layout.font) + ", \"controls\": [" + controls + "]}";
}

}  // namespace

// Each of Form4, Form5 and Form6 is written under its formName, after the title and
// "twipsPerPixel". With that number the page can turn the twips into pixels.
std::string layoutsJson() {
    std::string json = "{\"applicationTitle\": " + jsonString(tr(applicationTitle)) +
                       ", \"twipsPerPixel\": " + std::to_string(twipsPerPixel);
    for (const Form form : {Form::Form4, Form::Form5, Form::Form6}) {
        json += ", " + jsonString(formName(form)) + ": " + formJson(formLayout(form));
    }
    // Closes the object opened with "applicationTitle".
    return json + "}";
}

}  // namespace vekselgrad::web
