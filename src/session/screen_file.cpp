// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/screen_file.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <sstream>

#include "state/state_file_format.h"

namespace vekselgrad {
namespace {

// `lookOfScreenFile` requires this exact text on the first line, so a file with any other heading
// yields no look.
constexpr std::string_view heading = "Vekselgrad screen 1";
constexpr std::string_view markWord = "mark ";
constexpr std::string_view boxWord = "box ";
constexpr std::string_view printWord = "print ";
// A screen file above 64 KiB counts as too large and is not read.
constexpr std::size_t largestScreen = 64 * 1024;

// The screen is written under this name first and then put in place, so a half-written file never
// carries the real name.
const std::string freshName = std::string(screenFileName) + ".new";

// FNV-1a, 64 bits: enough to tell the files of one game from those of another.
class Digest {
  public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            // FNV-1a step: xor the byte, then multiply by the 64-bit prime. The byte is taken as
            // unsigned so that bytes above 127 are not sign-extended.
            value_ = (value_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
        }
    }
    std::string hex() const {
        std::string text(16, '0');
        // The most significant nibble goes first: i = 0 takes bits 60 to 63, and i = 15 takes bits
        // 0 to 3. The text is always 16 characters with leading zeros.
        for (int i = 15; i >= 0; --i) {
            text[static_cast<std::size_t>(i)] =
                "0123456789abcdef"[(value_ >> (4 * (15 - i))) & 0xF];
        }
        return text;
    }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// A text on one line: backslashes, line ends and tabs written as escapes.
std::string escaped(std::string_view text) {
    // Tabs and line ends are escaped so that each entry stays on one line for `getline`, and the
    // tab after a box name is the only raw tab on a box line.
    std::string out;
    for (const char c : text) {
        switch (c) {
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
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text is refused.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                // Any other escape is refused, and `lookOfScreenFile` then drops the whole file.
                return std::nullopt;
        }
    }
    return out;
}

// A "box NAME<tab>TEXT" line of a box the trading form has.
bool readBoxLine(std::string_view line, FormLook& look) {
    // The first tab splits the name from the text. The name must already be a box of the Form4
    // look, so an unknown box refuses the file.
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return false;
    }
    const auto box = look.boxes.find(line.substr(0, tab));
    const auto text = unescaped(line.substr(tab + 1));
    if (box == look.boxes.end() || !text) {
        return false;
    }
    box->second = *text;
    return true;
}

bool readPrintLine(std::string_view line, FormLook& look) {
    const auto text = unescaped(line);
    if (text) {
        look.printed.push_back(*text);
    }
    return text.has_value();
}

bool readLookLine(std::string_view line, FormLook& look) {
    if (line.starts_with(boxWord)) {
        return readBoxLine(line.substr(boxWord.size()), look);
    }
    if (line.starts_with(printWord)) {
        return readPrintLine(line.substr(printWord.size()), look);
    }
    return false;
}

}  // namespace

std::optional<std::string> stateFilesMark(StateStorage& storage) {
    Digest digest;
    for (const auto name : stateFileNames) {
        const FileRead file = storage.read(name, stateFileSizeLimit);
        // An absent file adds "-", so a file appearing or vanishing changes the mark.
        if (file.error == ENOENT || (file.error == 0 && file.kind == EntryKind::missing)) {
            digest.add("-");
            continue;
        }
        // A directory, a read error or an oversized file gives no mark. Then `keepScreen` writes
        // nothing and `keptScreen` reads nothing.
        if (file.error != 0 || file.kind != EntryKind::file || file.tooLarge) {
            return std::nullopt;
        }
        // The size prefix keeps file boundaries apart: files "ab" and "c" digest "2:ab" then
        // "1:c", while "a" and "bc" digest "1:a" then "2:bc".
        digest.add(std::to_string(file.bytes.size()) + ":");
        digest.add(file.bytes);
    }
    return digest.hex();
}

std::string screenFileText(const FormLook& look, std::string_view mark) {
    std::string text =
        std::string(heading) + "\n" + std::string(markWord) + std::string(mark) + "\n";
    for (const auto& [box, boxText] : look.boxes) {
        text += std::string(boxWord) + box + "\t" + escaped(boxText) + "\n";
    }
    for (const auto& line : look.printed) {
        text += std::string(printWord) + escaped(line) + "\n";
    }
    return text;
}

std::optional<FormLook> lookOfScreenFile(std::string_view text, std::string_view mark) {
    std::istringstream lines{std::string(text)};
    std::string line;
    // The second line must be "mark " followed by the same mark, so a screen kept for other file
    // contents yields nothing.
    if (!std::getline(lines, line) || line != heading || !std::getline(lines, line) ||
        line != std::string(markWord) + std::string(mark)) {
        return std::nullopt;
    }
    // Boxes the file does not name keep their fresh text.
    FormLook look = freshLook(Form::Form4);
    while (std::getline(lines, line)) {
        // One unreadable line drops the whole file rather than showing a partial screen.
        if (!readLookLine(line, look)) {
            return std::nullopt;
        }
    }
    return look;
}

int keepScreen(StateStorage& storage, const FormLook& look) {
    const auto mark = stateFilesMark(storage);
    if (!mark) {
        // No mark means the files cannot be described, so nothing is kept, and this is not
        // reported as an error.
        return 0;
    }
    // A leftover file from an earlier attempt is removed first; "not there" counts as success.
    if (const int error = storage.remove(freshName); error != 0 && error != ENOENT) {
        return error;
    }
    if (const int error =
            storage.writeFlushed(freshName, screenFileText(look, *mark), std::nullopt);
        error != 0) {
        // The partial file is removed, ignoring whether that removal succeeds, and the write's
        // error is returned.
        storage.remove(freshName);
        return error;
    }
    return storage.replace(freshName, screenFileName);
}

std::optional<FormLook> keptScreen(StateStorage& storage) {
    const auto mark = stateFilesMark(storage);
    if (!mark) {
        return std::nullopt;
    }
    // The mark is computed from the files as they stand now, and the file is read only when that
    // succeeds.
    const FileRead file = storage.read(screenFileName, largestScreen);
    if (file.error != 0 || file.kind != EntryKind::file || file.tooLarge) {
        return std::nullopt;
    }
    return lookOfScreenFile(file.bytes, *mark);
}

}  // namespace vekselgrad
