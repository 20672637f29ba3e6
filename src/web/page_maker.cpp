// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// vekselgrad-page-maker: writes the site's index.html from its template at build time, with the
// page's style inside it (the limits of a narrow screen written in from the trading form's
// layout) and the trading form's markup in its stage, its buttons waiting for the game module.
// The page is then painted from its own HTML and style before any script or the module has
// arrived. The build runs it under node:
//
//     node vekselgrad-page-maker.js PAGE_TEMPLATE STYLE_TEMPLATE OUTPUT
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/form_layouts.h"
#include "web/form_markup.h"
#include "web/narrow_screen.h"

namespace {

using namespace vekselgrad;

// The height of the button bar under the designed form, in pixels of the designed form (it
// scales with the form: #carry in style.css), large enough for buttons of 24 CSS pixels where
// the form shows its smallest text.
constexpr int buttonBar = 37;

constexpr std::string_view styleMark = "/*page-style*/";
constexpr std::string_view formMark = "<!--trading-form-->";
constexpr std::string_view narrowScreenMark = "@media narrow-screen";
constexpr std::string_view tradingSizeMark = "/*trading-form-size*/";

std::string readFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Puts `text` in the place of the one `mark` in `page`.
void replaceMark(std::string& page, std::string_view mark, const std::string& text) {
    const auto at = page.find(mark);
    if (at == std::string::npos || page.find(mark, at + 1) != std::string::npos) {
        throw std::runtime_error("the template needs one " + std::string(mark));
    }
    page.replace(at, mark.size(), text);
}

// The designed trading form's size and the bar's, in pixels of the designed form, for the
// page's style to fit both into the window.
std::string tradingSize() {
    const FormLayout& layout = formLayout(Form::Form4);
    return ":root { --trading-width: " + std::to_string(layout.width / twipsPerPixel) +
           "; --trading-height: " + std::to_string(layout.height / twipsPerPixel) +
           "; --bar-height: " + std::to_string(buttonBar) + "; }";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: vekselgrad-page-maker PAGE_TEMPLATE STYLE_TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    try {
        std::string style = readFile(argv[2]);
        replaceMark(style, narrowScreenMark, "@media " + web::narrowScreenQuery(buttonBar));
        replaceMark(style, tradingSizeMark, tradingSize());
        std::string page = readFile(argv[1]);
        replaceMark(page, styleMark, style);
        replaceMark(page, formMark, web::formMarkup(Form::Form4, web::FormButtons::loading));
        std::ofstream(argv[3], std::ios::binary) << page;
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vekselgrad-page-maker: %s\n", error.what());
        return 1;
    }
}
