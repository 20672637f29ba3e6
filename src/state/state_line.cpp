// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/state_line.h"

#include <algorithm>
#include <utility>

#include "state/decimal_text.h"
#include "state/text_encoding.h"

namespace vekselgrad {
namespace {

LineValue numberValue(double number) {
    LineValue value;
    value.kind = LineValue::Kind::number;
    value.number = number;
    return value;
}

LineValue textValue(std::string text, bool quoted) {
    LineValue value;
    value.kind = LineValue::Kind::text;
    value.text = std::move(text);
    value.quoted = quoted;
    return value;
}

}  // namespace

std::optional<LineValue> StateLineReader::next() {
    if (pos_ >= bytes_.size()) {
        return std::nullopt;
    }
    pos_ = std::min(bytes_.find_first_not_of(" \t", pos_), bytes_.size());
    if (atByte('"')) {
        return quotedText();
    }
    return plainValue();
}

bool StateLineReader::atByte(char byte) const {
    return bytes_.substr(pos_).starts_with(byte);
}

std::size_t StateLineReader::endOfRunBefore(std::string_view stops) const {
    return std::min(bytes_.find_first_of(stops, pos_), bytes_.size());
}

// Moves past the comma or the line end (CR LF, CR or LF) that ends a value.
void StateLineReader::skipDelimiter() {
    if (atByte(',')) {
        ++pos_;
        return;
    }
    if (atByte('\r')) {
        ++pos_;
    }
    if (atByte('\n')) {
        ++pos_;
    }
}

// A text runs to the next double quote (commas and blanks belong to it), or at the most to the
// end of its line; whatever stands between the closing quote and the next delimiter is dropped.
LineValue StateLineReader::quotedText() {
    ++pos_;
    const std::size_t start = pos_;
    pos_ = endOfRunBefore("\"\r\n");
    LineValue value = textValue(cp1251ToUtf8(bytes_.substr(start, pos_ - start)), true);
    pos_ = endOfRunBefore(",\r\n");
    skipDelimiter();
    return value;
}

// Any other value runs to the next comma or line end, trailing blanks dropped: a number if it
// reads as one, the empty value if nothing stands there, a text otherwise.
LineValue StateLineReader::plainValue() {
    const std::size_t start = pos_;
    pos_ = endOfRunBefore(",\r\n");
    std::string_view token = bytes_.substr(start, pos_ - start);
    skipDelimiter();
    token = token.substr(0, token.find_last_not_of(" \t") + 1);
    if (token.empty()) {
        return LineValue{};
    }
    if (const auto number = parseDecimal(token)) {
        return numberValue(*number);
    }
    return textValue(cp1251ToUtf8(token), false);
}

void StateLineWriter::separate() {
    if (!first_) {
        line_ += ',';
    }
    first_ = false;
}

void StateLineWriter::number(double value) {
    separate();
    line_ += decimalText(value);
}

void StateLineWriter::emptyValue() {
    separate();
}

void StateLineWriter::text(std::string_view utf8) {
    separate();
    line_ += '"';
    line_ += utf8ToCp1251(utf8);
    line_ += '"';
}

std::string StateLineWriter::finish() {
    line_ += "\r\n";
    return std::move(line_);
}

}  // namespace vekselgrad
