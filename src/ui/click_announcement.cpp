// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/click_announcement.h"

#include <array>
#include <string_view>
#include <vector>

#include "ui/box_fields.h"

namespace vekselgrad {
namespace {

// The value boxes that are said together, in the order they are said; a group is said whole
// when one of its boxes changed.
using Said = std::vector<std::string_view>;
const std::array<Said, 6> announcedGroups{{
    {"Б(0)", "Б(1)"},
    {"saf(1)", "baf(7)", "saf(3)"},
    {"Text18", "Text21"},
    {"baf(0)"},
    {"Text5"},
    {"FG(0)", "FG(1)", "FG(2)"},
}};

bool changed(const FormLook& before, const FormLook& after, std::string_view box) {
    const auto was = before.boxes.find(box);
    const auto is = after.boxes.find(box);
    return (was == before.boxes.end()) != (is == after.boxes.end()) ||
           (was != before.boxes.end() && was->second != is->second);
}

bool endsASentence(const std::string& text) {
    return !text.empty() && std::string_view(".!?:;…").find(text.back()) != std::string_view::npos;
}

// The pieces one after another, each closed by a full stop where it has no mark of its own.
class Sentence {
  public:
    void add(const std::string& piece) {
        if (piece.empty()) {
            return;
        }
        if (!text_.empty()) {
            text_ += endsASentence(text_) ? " " : ". ";
        }
        text_ += piece;
    }
    std::string text() const { return endsASentence(text_) || text_.empty() ? text_ : text_ + "."; }

  private:
    std::string text_;
};

// A group's fields that show something; a name that the field before has said already (the news
// lines under their heading) is not said again.
void sayGroup(Sentence& sentence, const Said& group, const FormLook& after) {
    std::string lastName;
    for (const std::string_view box : group) {
        const BoxField* field = fieldOf(Form::Form4, box);
        const std::string value = field == nullptr ? std::string() : fieldValue(*field, after);
        if (value.empty()) {
            continue;
        }
        const std::string name = fieldName(*field, after);
        sentence.add(name == lastName ? value : spokenField(*field, after));
        lastName = name;
    }
}

}  // namespace

std::string clickAnnouncement(const FormLook& before, const FormLook& after) {
    Sentence sentence;
    for (const Said& group : announcedGroups) {
        bool groupChanged = false;
        for (const std::string_view box : group) {
            groupChanged = groupChanged || changed(before, after, box);
        }
        if (groupChanged) {
            sayGroup(sentence, group, after);
        }
    }
    if (after.printed != before.printed) {
        for (const std::string& line : after.printed) {
            sentence.add(spokenText(line));
        }
    }
    return sentence.text();
}

}  // namespace vekselgrad
