// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/transcript.h"

#include <cstdio>
#include <string>

#include "replay/utf8_repair.h"

namespace vekselgrad {
namespace {

// Form names are quoted and escaped like any other text.
std::string quotedFormName(Form form) {
    return jsonString(formName(form));
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : validUtf8(text)) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast keeps bytes from 0x80 up, which are negative in a signed char, from
                // being taken as control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// Each method writes one JSON object on a line of its own, so a transcript is read one record per
// line.
void Transcript::gesture(std::string_view line) {
    out_ << "{\"gesture\": " << jsonString(line) << "}\n";
}

void Transcript::box(Form form, std::string_view box, std::string_view text) {
    out_ << "{\"form\": " << quotedFormName(form) << ", \"box\": " << jsonString(box)
         << ", \"text\": " << jsonString(text) << "}\n";
}

void Transcript::print(Form form, std::string_view line) {
    out_ << "{\"form\": " << quotedFormName(form) << ", \"print\": " << jsonString(line) << "}\n";
}

void Transcript::clear(Form form) {
    out_ << "{\"form\": " << quotedFormName(form) << ", \"clear\": true}\n";
}

// Any icon other than information is written as "none".
void Transcript::messageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    out_ << "{\"msgbox\": " << jsonString(text) << ", \"caption\": " << jsonString(caption)
         << ", \"icon\": " << (icon == MessageIcon::information ? "\"information\"" : "\"none\"")
         << "}\n";
}

// The answer is written even for a cancel, and "cancelled": true is added only then.
void Transcript::inputBox(std::string_view body, std::string_view caption, std::string_view answer,
                          bool cancelled) {
    out_ << "{\"input\": " << jsonString(body) << ", \"caption\": " << jsonString(caption)
         << ", \"answer\": " << jsonString(answer) << (cancelled ? ", \"cancelled\": true" : "")
         << "}\n";
}

void Transcript::show(Form form) {
    out_ << "{\"show\": " << quotedFormName(form) << "}\n";
}

void Transcript::unload(Form form) {
    out_ << "{\"unload\": " << quotedFormName(form) << "}\n";
}

void Transcript::error(std::string_view message) {
    out_ << "{\"error\": " << jsonString(message) << "}\n";
}

void Transcript::advice(std::string_view said) {
    out_ << "{\"advice\": " << jsonString(said) << "}\n";
}

void Transcript::resultCode(std::string_view code, std::string_view date) {
    out_ << "{\"resultCode\": " << jsonString(code) << ", \"date\": " << jsonString(date) << "}\n";
}

}  // namespace vekselgrad
