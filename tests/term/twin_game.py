#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""One scenario's game played twice: by the scripted driver, and by keys in the terminal program
in a real terminal (tmux). Whenever the game waits for the player, the terminal must show what
the driver's transcript says: every box of the form on top, the lines printed on it, every
message and input box; at the end the nine state files must be the same.

  twin_game.py TERM_PROGRAM DRIVER LAYOUT_PROBE SCENARIO_DIR COLUMNSxLINES
"""

import filecmp
import json
import os
import shlex
import subprocess
import sys
import tempfile

from tmux_terminal import Terminal

STATE_FILES = ["Data.txt"] + [f"Data{i}.txt" for i in range(1, 9)]
# The keys of the buttons in both layouts; the game takes either, with or without Alt.
BUTTON_KEYS = {"new": ("x", "ч"), "sell": ("g", "п"), "buy": ("c", "с"), "skip": ("y", "н"),
               "bank": ("d", "в"), "achievements": ("b", "и"), "continue": ("g", "п")}
NAME_QUESTION = "Ваше имя:"
HALL_OF_FAME = "Зал славы — ВЕКСЕЛЬГРАД"


def words(text):
    return " ".join(text.split())


class Twin:
    def __init__(self, program, probe, scenario, size, state):
        self.columns, self.lines = (int(n) for n in size.split("x"))
        self.places = json.loads(subprocess.run([probe, str(self.columns), str(self.lines)],
                                                check=True, capture_output=True,
                                                text=True).stdout)
        options = open(os.path.join(scenario, "options")).read().split()
        self.terminal = Terminal(f"{shlex.quote(program)} --state-dir {shlex.quote(state)} "
                                 + " ".join(map(shlex.quote, options)), self.columns, self.lines)
        self.looks = {form: self.fresh(form) for form in ("Form4", "Form5", "Form6")}
        self.shown = ["Form4"]
        self.presses = 0

    def fresh(self, form):
        return {"boxes": {name: box["caption"] for name, box in self.places[form]["boxes"].items()},
                "printed": []}

    # --- what the screen shows ------------------------------------------------------------

    def dialog_frame(self, lines):
        for top, line in enumerate(lines):
            if "┌" in line:
                left = line.index("┌")
                right = line.find("┐", left)
                bottoms = [b for b in range(top + 1, len(lines)) if lines[b][left:left + 1] == "└"]
                return (left, top, right, bottoms[0]) if bottoms and right > left else None
        return None

    def dialog_words(self, lines):
        frame = self.dialog_frame(lines)
        if frame is None:
            return None
        left, top, right, bottom = frame
        inside = [lines[top][left + 1:right].strip("─ ")]
        inside += [lines[l][left + 1:right] for l in range(top + 1, bottom)]
        return words(" ".join(inside).replace("[ OK ]", "").replace("[ Отмена ]", ""))

    def box_differences(self, form, lines, frame=None):
        place = self.places[form]
        differences = []
        for name, text in self.looks[form]["boxes"].items():
            column, line, width, height = place["boxes"][name]["cells"]
            line += (height - 1) // 2
            end = column + place["boxes"][name]["room"]
            if frame and frame[1] <= line <= frame[3] and column <= frame[2] and end > frame[0]:
                continue  # behind the dialog
            shown = lines[line][column:end] if line < len(lines) else ""
            if words(shown) != words(text):
                differences.append(f"{form} {name}: shows {shown!r}, the driver wrote {text!r}")
        return differences

    def uncovered(self, form, column, line):
        return not any(c <= column < c + w and l <= line < l + h
                       for c, l, w, h in self.places[form]["covered"])

    # The printed lines where no control covers them, on a form not scrolled.
    def printed_differences(self, form, lines, down=0, across=0):
        view_column, view_line, view_width, view_height = self.places[form]["view"]
        printed = self.looks[form]["printed"]
        differences = []
        for row in range(view_height):
            index = row + down
            expected = printed[index] if index < len(printed) else ""
            screen_line = lines[view_line + row] if view_line + row < len(lines) else ""
            for offset in range(view_width):
                column = view_column + offset
                if not self.uncovered(form, column + across, view_line + row + down):
                    continue
                want = expected[offset + across] if offset + across < len(expected) else " "
                got = screen_line[column] if column < len(screen_line) else " "
                if want != got:
                    differences.append(f"{form} printed line {index}, column {offset + across}: "
                                       f"shows {got!r}, the driver printed {expected!r}")
                    break
        return differences

    def form_differences(self, lines):
        form = self.shown[-1]
        return self.box_differences(form, lines) + self.printed_differences(form, lines)

    # --- waiting, with the windows that the driver's game does not show ---------------------

    def dismiss_extras(self, lines):
        """The hall of fame of the terminal's state folder: its name question and its table
        after a game that entered it. The driver keeps no hall of fame."""
        if HALL_OF_FAME in lines[0]:
            self.terminal.escape()
            self.terminal.wait_for(lambda s: HALL_OF_FAME not in s[0], "the hall of fame to close")
            return True
        found = self.dialog_words(lines)
        if found is not None and NAME_QUESTION in found:
            self.terminal.keys("Enter")
            self.terminal.wait_for(lambda s: self.dialog_frame(s) is None, "the name question to close")
            return True
        return False

    def expect(self, check, what):
        def settled(lines):
            if self.dismiss_extras(lines):
                return False
            return check(lines)
        return self.terminal.wait_for(settled, what)

    def expect_form(self):
        self.expect(lambda s: self.dialog_frame(s) is None and not self.form_differences(s),
                    lambda s: f"{self.shown[-1]} as the driver shows it: "
                    + "; ".join(self.form_differences(s)))

    def expect_dialog(self, caption, text):
        wanted = [words(caption), words(text)]

        def shows_it(lines):
            found = self.dialog_words(lines)
            if found is None or not all(w in found for w in wanted):
                return False
            frame = self.dialog_frame(lines)
            return not self.box_differences(self.shown[-1], lines, frame)
        self.expect(shows_it, lambda s: f"a dialog {wanted} over {self.shown[-1]} as the driver "
                    f"shows it; the dialog says {self.dialog_words(s)!r}; "
                    + "; ".join(self.box_differences(self.shown[-1], s, self.dialog_frame(s))))

    # --- the player's part ---------------------------------------------------------------

    def press(self, word):
        """A button by its key: the Latin letter, the Russian one, or the Russian one with Alt."""
        latin, russian = BUTTON_KEYS[word]
        way = self.presses % 3
        self.presses += 1
        self.terminal.text([latin, russian, "\x1b" + russian][way])

    def gesture(self, word):
        if word in ("new", "sell", "buy", "skip", "bank", "achievements", "continue"):
            self.expect_form()
            self.press(word)
        elif word in ("click", "dblclick"):
            if self.looks["Form6"]["printed"]:
                self.analysis_read_through()
            else:
                self.expect_form()
            if word == "click":
                self.terminal.keys("Enter")
            else:
                self.terminal.escape()

    def analysis_read_through(self):
        """The analysis whole: page by page down, each at the left edge and scrolled as far
        right as it goes; then back to its start."""
        view_column, view_line, view_width, view_height = self.places["Form6"]["view"]
        printed = self.looks["Form6"]["printed"]
        deepest = max(0, len(printed) - view_height)
        widest = max(0, max(len(line) for line in printed) - view_width)
        steps_across = -(-widest // 8)
        downs = sorted(set(list(range(0, deepest, view_height)) + [deepest]))
        for page, down in enumerate(downs):
            if page > 0:
                self.terminal.keys("PageDown")
            for across in ([0, widest] if widest else [0]):
                if across:
                    self.terminal.keys(*["Right"] * steps_across)
                self.expect(lambda s: not self.printed_differences("Form6", s, down, across),
                            f"the analysis from line {down}, column {across}")
            if widest:
                self.terminal.keys(*["Left"] * steps_across)
        self.terminal.keys("Home")
        self.expect_form()

    def event(self, event):
        if "gesture" in event:
            self.gesture(event["gesture"].split(" ")[0])
        elif "box" in event:
            self.looks[event["form"]]["boxes"][event["box"]] = event["text"]
        elif "print" in event:
            self.looks[event["form"]]["printed"].append(event["print"])
        elif "clear" in event:
            self.looks[event["form"]]["printed"] = []
        elif "show" in event:
            self.shown.append(event["show"])
        elif "unload" in event:
            self.shown.remove(event["unload"])
            self.looks[event["unload"]] = self.fresh(event["unload"])
        elif "msgbox" in event:
            self.expect_dialog(event["caption"], event["msgbox"])
            self.terminal.keys("Enter")
        elif "input" in event:
            self.expect_dialog(event["caption"], event["input"])
            if event.get("cancelled"):
                self.terminal.escape()
            else:
                self.terminal.text(event["answer"])
                self.terminal.keys("Enter")
        else:
            raise AssertionError(f"no such event in a whole game: {event}")

    def play(self, transcript):
        for number, event in enumerate(transcript):
            try:
                self.event(event)
            except AssertionError as failure:
                raise AssertionError(f"at line {number + 1} of the transcript, {event}:\n{failure}")
        self.expect_form()
        self.terminal.keys("q")
        status = self.terminal.exit_status()
        assert status == 0, f"the terminal program ended with status {status}"


def main():
    program, driver, probe, scenario = (os.path.abspath(a) for a in sys.argv[1:5])
    size = sys.argv[5]
    with tempfile.TemporaryDirectory() as work:
        driver_state = os.path.join(work, "driver")
        term_state = os.path.join(work, "term")
        os.mkdir(driver_state)
        os.mkdir(term_state)
        options = open(os.path.join(scenario, "options")).read().split()
        played = subprocess.run([driver, "--state-dir", driver_state, *options, "script"],
                                cwd=scenario, capture_output=True, text=True)
        assert played.returncode == 0, played.stderr
        transcript = [json.loads(line) for line in played.stdout.splitlines()]
        twin = Twin(program, probe, scenario, size, term_state)
        try:
            twin.play(transcript)
        finally:
            twin.terminal.close()
        for name in STATE_FILES:
            assert filecmp.cmp(os.path.join(driver_state, name), os.path.join(term_state, name),
                               shallow=False), f"{name} differs from the driver's"
    print(f"{os.path.basename(scenario)} at {size}: {len(transcript)} lines of the transcript "
          "seen in the terminal, the nine files the same")


if __name__ == "__main__":
    main()
