// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/form_markup.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "replay/json_number.h"
#include "ui/box_fields.h"
#include "ui/form_layouts.h"
#include "ui/reader_texts.h"
#include "ui/reading_groups.h"
#include "web/page_texts.h"

namespace vekselgrad::web {
namespace {

// The desktop program's stand-ins for the designed faces, which the site serves as web fonts,
// and a face of the same measures from the player's system to show until they have arrived
// (style.css defines both).
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> standIns{{
    {"Times New Roman", "\"Vekselgrad Serif\", \"Vekselgrad Serif Fallback\", serif"},
    {"Monotype Corsiva", "\"Z003\", \"Z003 Fallback\", cursive"},
    {"Small Fonts", "\"Vekselgrad Sans\", \"Vekselgrad Sans Fallback\", sans-serif"},
    {"MS Sans Serif", "\"Vekselgrad Sans\", \"Vekselgrad Sans Fallback\", sans-serif"},
}};

std::string escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

std::string colour(Rgb rgb) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text.data();
}

int pixels(int twips) {
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

std::string faces(std::string_view face) {
    for (const auto& [designed, served] : standIns) {
        if (designed == face) {
            return "\"" + std::string(face) + "\", " + std::string(served);
        }
    }
    return "\"" + std::string(face) + "\"";
}

// The designed size of a face in pixels (--font-size), its face, weight and slant.
std::string fontStyle(const FontSpec& font) {
    return "--font-size:" + jsonNumber(font.points * 4 / 3) + ";font-family:" + faces(font.face) +
           ";font-weight:" + (font.bold ? "700" : "400") +
           ";font-style:" + (font.italic ? "italic" : "normal");
}

std::string placeStyle(const ControlLayout& control) {
    return "--left:" + std::to_string(pixels(control.left)) +
           ";--top:" + std::to_string(pixels(control.top)) +
           ";--width:" + std::to_string(pixels(control.width)) +
           ";--height:" + std::to_string(pixels(control.height)) +
           ";background:" + colour(control.background) + ";color:" + colour(control.text) + ";" +
           fontStyle(control.font);
}

std::string controlId(Form form, std::string_view name) {
    return std::string(formName(form)) + "-" + std::string(name);
}

// The ids of the boxes that name a field, for aria-labelledby.
std::string nameIds(Form form, const BoxField& field) {
    std::string ids;
    for (const std::string_view name : field.names) {
        if (!name.empty()) {
            ids += (ids.empty() ? "" : " ") + controlId(form, name);
        }
    }
    return ids;
}

// What a screen reader makes of a box: a value is a read-only text box with its name and unit;
// a name, a unit or a mark is read with its value and nowhere else; a heading is a heading.
std::string boxRole(Form form, const ControlLayout& control) {
    if (isHeading(form, control.name)) {
        return " role=\"heading\" aria-level=\"2\"";
    }
    const BoxField* field = fieldOf(form, control.name);
    if (field == nullptr || field->value != control.name) {
        return " aria-hidden=\"true\"";
    }
    std::string role = " role=\"textbox\" aria-readonly=\"true\"";
    if (!field->names[0].empty()) {
        role += " aria-labelledby=\"" + escaped(nameIds(form, *field)) + "\"";
    }
    if (!field->ownName.empty()) {
        role += " aria-label=\"" + escaped(tr(field->ownName)) + "\"";
    }
    if (!field->unit.empty()) {
        role += " aria-describedby=\"" + escaped(controlId(form, field->unit)) + "\"";
    }
    return role;
}

std::string boxMarkup(Form form, const ControlLayout& control) {
    const bool isValue = fieldOf(form, control.name) != nullptr &&
                         fieldOf(form, control.name)->value == control.name;
    return "<div class=\"text-box" + std::string(isValue ? " value" : "") + "\" id=\"" +
           escaped(controlId(form, control.name)) + "\" data-name=\"" + escaped(control.name) +
           "\"" + boxRole(form, control) + " style=\"" + escaped(placeStyle(control)) + "\">" +
           escaped(shownCaption(control)) + "</div>";
}

std::string buttonMarkup(Form form, const ControlLayout& control, FormButtons buttons) {
    const std::string waiting =
        buttons == FormButtons::loading
            ? " aria-disabled=\"true\" data-loading=\"" + escaped(tr(loadingCaption)) + "\""
            : "";
    return "<button type=\"button\" class=\"form-button\" id=\"" +
           escaped(controlId(form, control.name)) + "\" data-name=\"" + escaped(control.name) +
           "\"" + waiting + " style=\"" + escaped(placeStyle(control)) + "\">" +
           escaped(shownCaption(control)) + "</button>";
}

// A field that spans most of its form's width (a news line, the firm's name) keeps a row of its
// own on a narrow screen; shorter ones share a row where they fit.
bool isWide(const ReadingGroup& group, const FormLayout& layout) {
    int left = layout.width;
    int right = 0;
    for (const ControlLayout* control : group.controls) {
        left = std::min(left, control->left);
        right = std::max(right, control->left + control->width);
    }
    return 2 * (right - left) > layout.width;
}

std::string groupClass(const ReadingGroup& group, const FormLayout& layout) {
    switch (group.kind) {
        case GroupKind::heading:
            return "group heading-group";
        case GroupKind::buttons:
            return "group buttons";
        case GroupKind::field:
            break;
    }
    return isWide(group, layout) ? "group field wide" : "group field";
}

// A form with buttons is a group of controls; the analysis, which has none, is a document to
// read, and takes the focus itself for its clicks and keys.
std::string formRole(const FormLayout& layout) {
    const bool hasButtons = std::any_of(
        layout.controls.begin(), layout.controls.end(),
        [](const ControlLayout& control) { return control.kind == ControlKind::button; });
    return hasButtons ? "role=\"group\"" : "role=\"document\" tabindex=\"0\"";
}

}  // namespace

std::string formMarkup(Form form, FormButtons buttons) {
    const FormLayout& layout = formLayout(form);
    std::string html =
        "<div class=\"form-surface\" id=\"" + std::string(formName(form)) + "\" " +
        formRole(layout) + " aria-label=\"" + escaped(tr(formReaderName(form))) + "\" style=\"" +
        escaped("--form-width:" + std::to_string(pixels(layout.width)) +
                ";--form-height:" + std::to_string(pixels(layout.height)) +
                (layout.background ? ";background:" + colour(*layout.background) : std::string()) +
                ";" + fontStyle(layout.font)) +
        "\">";
    for (const ReadingGroup& group : readingGroups(layout)) {
        html += "<div class=\"" + groupClass(group, layout) + "\">";
        for (const ControlLayout* control : group.controls) {
            html += control->kind == ControlKind::button ? buttonMarkup(form, *control, buttons)
                                                         : boxMarkup(form, *control);
        }
        html += "</div>";
    }
    return html + "<div class=\"printed\"></div></div>";
}

}  // namespace vekselgrad::web
