// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Prints where the terminal program puts each form's boxes on a screen of the size given, as
// JSON, so that a test can read the boxes off a captured screen:
//   layout_probe COLUMNS LINES
#include <iostream>
#include <string>

#include "replay/transcript.h"
#include "term/form_view.h"
#include "term/screen_plan.h"

namespace {

using namespace vekselgrad;
using namespace vekselgrad::term;

std::string cellsJson(const CellRect& cells) {
    return "[" + std::to_string(cells.column) + ", " + std::to_string(cells.line) + ", " +
           std::to_string(cells.width) + ", " + std::to_string(cells.height) + "]";
}

std::string formJson(Form form, int columns, int lines) {
    const FormPlace place = placeForm(form, columns, lines);
    std::string boxes;
    std::string covered;
    for (const auto& control : formLayout(form).controls) {
        const bool button = control.kind == ControlKind::button;
        CellRect cells = button ? buttonCells(place, form, control) : place.cellsOf(control);
        const int room = button ? cells.width : textRoom(place, form, control);
        // A box's text may run on over the surface to its right.
        covered += (covered.empty() ? "" : ", ") +
                   cellsJson({cells.column, cells.line, room, cells.height});
        if (!button) {
            boxes += std::string(boxes.empty() ? "" : ", ") + jsonString(control.name) +
                     ": {\"cells\": " + cellsJson(cells) + ", \"room\": " + std::to_string(room) +
                     ", \"caption\": " + jsonString(control.caption) + "}";
        }
    }
    if (form == Form::Form5) {
        covered += ", " + cellsJson(resultsChartCells(place));
    }
    return jsonString(formName(form)) + ": {\"view\": " + cellsJson(place.view) + ", \"boxes\": {" +
           boxes + "}, \"covered\": [" + covered + "]}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: layout_probe COLUMNS LINES\n";
        return 2;
    }
    const int columns = std::stoi(argv[1]);
    const int lines = std::stoi(argv[2]);
    std::cout << "{" << formJson(Form::Form4, columns, lines) << ", "
              << formJson(Form::Form5, columns, lines) << ", "
              << formJson(Form::Form6, columns, lines) << "}\n";
}
