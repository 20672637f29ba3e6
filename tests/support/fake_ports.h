// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "endgame/results_form.h"
#include "game_number_printer.h"
#include "session/front_end.h"
#include "ui/form_layouts.h"
#include "ui/ports.h"

// Test doubles of the ports: a window that records what the player would see, checks the box
// names against the form layouts and answers input boxes from a list (as a front end of the game
// session, also the forms shown whole, the hall of fame and the player's name), and a random
// source that hands out given numbers.
namespace vekselgrad::testing_ports {

inline std::string nameOf(Form form) {
    return std::string(formName(form));
}

class FakeWindow : public FrontEnd {
  public:
    std::vector<std::string> events;                        // everything shown, in order
    std::map<std::string, std::string> boxes;               // "Form4 saf(1)" -> last text
    std::vector<std::string> printed;                       // lines printed since the last clear
    std::deque<std::string> answers;                        // answers to the next input boxes
    std::function<void(Form, EndgameEvents&)> onShowModal;  // plays the player's gestures
    std::deque<std::string> names;  // the player's names for the hall of fame; none: Cancel
    int savedGameChanges = 0;
    std::vector<std::string> announced;       // what a screen reader was told, in order
    std::vector<GestureKind> focusedButtons;  // the buttons the focus was moved to, in order

    // A box that the form's layout does not have fails the test: every name the engine writes
    // must name a control of the form.
    void setBox(Form form, std::string_view box, std::string_view text) override {
        if (!findControl(formLayout(form), box)) {
            throw std::logic_error("no box " + std::string(box) + " on " + nameOf(form));
        }
        const std::string key = nameOf(form) + " " + std::string(box);
        boxes[key] = text;
        events.push_back("box " + key + "=" + std::string(text));
    }
    void print(Form form, std::string_view line) override {
        printed.emplace_back(line);
        events.push_back("print " + nameOf(form) + " " + std::string(line));
    }
    void clearPrinted(Form form) override {
        printed.clear();
        events.push_back("clear " + nameOf(form));
    }
    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override {
        events.push_back("msgbox " + std::string(text) + " | " + std::string(caption) +
                         (icon == MessageIcon::information ? " | information" : ""));
    }
    // The next answer of the list; these boxes are never cancelled.
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override {
        if (answers.empty()) {
            throw std::runtime_error("no answer left for input box: " + std::string(body));
        }
        std::string answer = answers.front();
        answers.pop_front();
        events.push_back("input " + std::string(body) + " | " + std::string(caption) + " -> " +
                         answer);
        return answer;
    }
    void showModal(Form form, EndgameEvents& endgame) override {
        events.push_back("show " + nameOf(form));
        if (onShowModal) {
            onShowModal(form, endgame);
        }
    }
    void unload(Form form) override { events.push_back("unload " + nameOf(form)); }

    // Beside the designed game: a form shown whole takes the boxes of the look.
    void showLook(Form form, const FormLook& look) override {
        for (const auto& [box, text] : look.boxes) {
            boxes[nameOf(form) + " " + box] = text;
        }
        printed = look.printed;
        events.push_back("look " + nameOf(form));
    }
    std::optional<std::string> askPlayerName(std::string_view question,
                                             std::string_view offered) override {
        events.push_back("name " + std::string(question) + " | " + std::string(offered));
        if (names.empty()) {
            return std::nullopt;
        }
        std::string name = names.front();
        names.pop_front();
        return name;
    }
    void showResultsChart(const SavedHistory& history) override {
        events.push_back(history.chart ? "chart " + std::to_string(history.chart->partsPlayed)
                                       : "chart " + history.failure);
    }
    void savedGameChanged() override { ++savedGameChanges; }
    void showHallOfFame(const HallOfFame& table, std::string_view enteredKey) override {
        events.push_back("hall of fame " +
                         std::to_string(table.ofLevel(1).size() + table.ofLevel(2).size() +
                                        table.ofLevel(3).size()) +
                         " " + std::string(enteredKey));
    }

    void announce(std::string_view sentence) override { announced.emplace_back(sentence); }
    void focusButton(GestureKind button) override { focusedButtons.push_back(button); }

    std::string box(const std::string& key) const {
        const auto it = boxes.find(key);
        return it == boxes.end() ? std::string("<unwritten>") : it->second;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (e.starts_with("msgbox ")) {
                out.push_back(e);
            }
        }
        return out;
    }
};

class FakeRandom : public RandomSource {
  public:
    std::deque<float> numbers;
    int drawn = 0;
    std::vector<int> seededAfter;  // the draws made before each seeding from the clock

    FakeRandom() = default;
    FakeRandom(std::initializer_list<float> given) : numbers(given) {}

    float next() override {
        if (numbers.empty()) {
            throw std::runtime_error("the test ran out of random numbers");
        }
        const float r = numbers.front();
        numbers.pop_front();
        ++drawn;
        return r;
    }
    void seedFromClock() override { seededAfter.push_back(drawn); }
};

// The ports of a click a test plays: its window, its random numbers, the user's decimal
// separator, and the end of the game as every game shows it.
inline Ports portsOf(Window& window, RandomSource& random, char decimalSeparator) {
    return Ports{window, random, resultsForm(), decimalSeparator};
}

}  // namespace vekselgrad::testing_ports
