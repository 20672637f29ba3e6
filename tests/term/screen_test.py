#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The terminal program in a real terminal (tmux): a resize, a terminal too small, monochrome,
a save that fails, and a game played by mouse.

  screen_test.py TERM_PROGRAM LAYOUT_PROBE TEST_NAME [DRIVER]
"""

import json
import time
import os
import re
import shutil
import subprocess
import sys
import tempfile

from tmux_terminal import Terminal

BOXES_AFTER_NEW_GAME = {"Б(0)": "1", "Б(1)": "1", "baf(0)": "15000", "Text18": "175",
                        "baf(1)": "Ваша наличность:"}


def words(text):
    return " ".join(text.split())


class Game:
    def __init__(self, program, probe, columns, lines, options="", env=None):
        self.program = program
        self.probe = probe
        self.state = tempfile.mkdtemp()
        self.terminal = Terminal(f"{program} --state-dir {self.state} --seed 5 {options}",
                                 columns, lines, env)
        self.size = (columns, lines)

    def close(self):
        self.terminal.close()
        shutil.rmtree(self.state)

    def places(self):
        return json.loads(subprocess.run([self.probe, str(self.size[0]), str(self.size[1])],
                                         check=True, capture_output=True, text=True).stdout)

    def box(self, lines, name, form="Form4"):
        box = self.places()[form]["boxes"][name]
        column, line, width, height = box["cells"]
        line += (height - 1) // 2
        return words(lines[line][column:column + box["room"]])

    def shows_boxes(self, boxes, form="Form4"):
        return lambda lines: all(self.box(lines, n, form) == words(t) for n, t in boxes.items())

    def state_files(self):
        return {name: open(os.path.join(self.state, name), "rb").read()
                for name in sorted(os.listdir(self.state)) if name.startswith("Data")}

    def new_game(self):
        self.terminal.text("x")
        self.terminal.wait_for(lambda s: any("Выбирайте уровень игры" in l for l in s),
                               "the level question")
        self.terminal.text("1")
        self.terminal.keys("Enter")
        self.terminal.wait_for(self.shows_boxes(BOXES_AFTER_NEW_GAME), "the first offer")

    def resize(self, columns, lines):
        self.terminal.resize(columns, lines)
        self.size = (columns, lines)


def too_small(lines):
    return any("нужно не меньше 80 × 24" in l for l in lines)


def test_resize(program, probe):
    game = Game(program, probe, 80, 24)
    try:
        game.new_game()
        game.resize(120, 40)
        game.terminal.wait_for(game.shows_boxes(BOXES_AFTER_NEW_GAME), "the offer at 120 x 40")
        game.resize(79, 30)
        screen = game.terminal.wait_for(too_small, "the message of a screen too small")
        assert any("сейчас 79 × 30" in l for l in screen), screen
        game.resize(80, 23)
        game.terminal.wait_for(lambda s: any("сейчас 80 × 23" in l for l in s), "80 x 23")
        game.resize(80, 24)
        game.terminal.wait_for(game.shows_boxes(BOXES_AFTER_NEW_GAME), "the offer at 80 x 24")
        # A dialog open across a resize stays open and is drawn again.
        game.terminal.text("c")
        game.terminal.wait_for(lambda s: any("Вам предлагается" in l for l in s), "buy")
        game.resize(100, 30)
        game.terminal.wait_for(lambda s: any("Вам предлагается" in l for l in s)
                               and s[29].strip().startswith("Enter: OK"), "buy at 100 x 30")
        game.terminal.text("0")
        game.terminal.keys("Enter")
        game.terminal.wait_for(lambda s: "Enter: OK" not in s[29], "the purchase's end")
        game.terminal.keys("q")
        assert game.terminal.exit_status() == 0
    finally:
        game.close()


# The screen a click left is shown again when the game is started again on its folder.
def test_kept_screen(program, probe):
    game = Game(program, probe, 80, 24)
    try:
        game.new_game()
        game.terminal.keys("q")
        assert game.terminal.exit_status() == 0
        game.terminal.close()
        game.terminal = Terminal(f"{program} --state-dir {game.state}", 80, 24)
        game.terminal.wait_for(game.shows_boxes(BOXES_AFTER_NEW_GAME), "the kept screen")
        game.terminal.keys("q")
        assert game.terminal.exit_status() == 0
    finally:
        game.close()


# In English the terminal shows the game's texts, its own keys and its questions translated,
# while the state files keep the Russian game: the same files as a Russian game of the seed.
def test_english(program, probe):
    english = Game(program, probe, 80, 24, "--lang en")
    russian = Game(program, probe, 80, 24, env={"LANGUAGE": "de:ru"})
    try:
        english.terminal.text("x")
        english.terminal.wait_for(lambda s: any("Choose the level of the game" in l for l in s)
                                  and s[23].strip() == "Enter: OK  Esc: Cancel",
                                  "the level question in English")
        english.terminal.text("1")
        english.terminal.keys("Enter")
        screen = english.terminal.wait_for(
            lambda s: english.box(s, "baf(1)") == "Your cash:", "the first offer in English")
        assert screen[23].strip().startswith("F2: history"), screen[23]
        russian.new_game()
        english.resize(79, 24)
        english.terminal.wait_for(lambda s: any("needs at least 80 × 24" in l for l in s),
                                  "the message of a screen too small in English")
        assert english.state_files() == russian.state_files()
        for game in (english, russian):
            game.terminal.keys("q")
            assert game.terminal.exit_status() == 0
    finally:
        english.close()
        russian.close()


# A game recorded with --record is replayed by the driver to the same state files.
def test_record(program, probe, driver):
    recording = tempfile.mkdtemp()
    replayed = tempfile.mkdtemp()
    game = Game(program, probe, 80, 24, f"--record {recording}/game")
    try:
        game.new_game()
        # A purchase, two skips and a new game cancelled at its level question.
        for key, answered in (("c", "Вам предлагается"), ("5", "5"), ("Enter", "Form4"),
                              ("y", "Form4"), ("y", "Form4"), ("x", "Выбирайте уровень"),
                              ("Escape", "Form4")):
            before = game.terminal.screen()
            game.terminal.keys(key) if len(key) > 1 else game.terminal.text(key)
            game.terminal.wait_for(lambda s: s != before and answered in "".join(s)
                                   and (answered != "Form4" or not any("┌" in l for l in s))
                                   or any("[ OK ]" in l and "Отмена" not in l for l in s),
                                   f"the answer to {key}")
            while any("[ OK ]" in l and "Отмена" not in l for l in game.terminal.screen()):
                game.terminal.keys("Enter")
                time.sleep(0.1)
        game.terminal.keys("q")
        assert game.terminal.exit_status() == 0
        subprocess.run([os.path.join(recording, "game", "replay.sh"), replayed], check=True,
                       env=dict(os.environ, VEKSELGRAD_SCRIPT=driver), capture_output=True)
        for name in ["Data.txt"] + [f"Data{i}.txt" for i in range(1, 9)]:
            with open(os.path.join(game.state, name), "rb") as played, \
                    open(os.path.join(replayed, name), "rb") as again:
                assert played.read() == again.read(), name
    finally:
        game.close()
        shutil.rmtree(recording)
        shutil.rmtree(replayed)


# F6 plays today's market; its code shows before the results form, the driver confirms it as it is
# copied off the dialog's lines, and F5 shows it again after the program is started again.
def test_market_of_the_day(program, probe, driver):
    game = Game(program, probe, 80, 24)
    t = game.terminal
    try:
        t.wait_for(lambda s: "Form4" in s[0], "the trading form")
        t.keys("F5")
        t.wait_for(lambda s: "Кода результата ещё нет" in words("".join(s)), "no code yet")
        t.keys("Enter")
        t.keys("F6")
        t.wait_for(lambda s: any("Выбирайте уровень игры" in l for l in s), "the level question")
        t.text("1")
        t.keys("Enter")
        screen = t.wait_for(lambda s: "День:1" in "".join(s), "the first offer")
        for _ in range(300):
            before = screen
            if any("Код результата" in l for l in screen):
                break
            if any("┌" in l for l in screen):
                t.keys("Enter")
            else:
                t.text("y")
            screen = t.wait_for(lambda s: s != before, "the click's answer")
        code = "".join(re.sub(r"[│ ]", "", l) for l in screen
                       if re.fullmatch(r"\s*│\s*[A-Za-z0-9_-]{8,}\s*│.*", l))
        verified = subprocess.run([driver, "--verify", code], capture_output=True, text=True)
        assert verified.returncode == 0, (code, verified.stdout, screen)
        assert verified.stdout.startswith("Код верен: рынок дня"), verified.stdout
        t.keys("Enter")
        t.wait_for(lambda s: "Form1" in s[0], "the results form")
        t.keys("q")
        assert t.exit_status() == 0
        with open(os.path.join(game.state, "ResultCode.txt"), encoding="ascii") as kept:
            assert kept.read() == code + "\n"
        t.close()
        game.terminal = t = Terminal(f"{program} --state-dir {game.state}", 80, 24)
        t.wait_for(lambda s: "Form4" in s[0], "the trading form again")
        t.keys("F5")
        t.wait_for(lambda s: code in "".join(l.replace(" ", "") for l in s), "the kept code")
        t.keys("Enter")
        t.keys("q")
        assert t.exit_status() == 0
    finally:
        game.close()


# F4 shows the advice on the offer on display in a dialog of its own caption; it changes no state
# file, the recording notes it, and the driver replays the recording to the same files.
def test_advice(program, probe, driver):
    recording = tempfile.mkdtemp()
    replayed = tempfile.mkdtemp()
    game = Game(program, probe, 80, 24, f"--record {recording}/game")
    try:
        game.new_game()
        files = game.state_files()
        assert "F4: совет" in game.terminal.screen()[23], game.terminal.screen()[23]
        game.terminal.keys("F4")
        game.terminal.wait_for(
            lambda s: any("Совет" in l for l in s[1:-1]) and any("Нажмите «" in l for l in s),
            "the advice")
        game.terminal.keys("Enter")
        game.terminal.wait_for(lambda s: not any("Нажмите «" in l for l in s), "the advice closed")
        assert game.state_files() == files
        game.terminal.text("y")
        game.terminal.wait_for(lambda s: game.box(s, "saf(1)") == "Путилов и к.", "the decline")
        game.terminal.keys("q")
        assert game.terminal.exit_status() == 0
        with open(os.path.join(recording, "game", "script.txt")) as script:
            assert "\nadvice\nskip\n" in script.read()
        subprocess.run([os.path.join(recording, "game", "replay.sh"), replayed], check=True,
                       env=dict(os.environ, VEKSELGRAD_SCRIPT=driver), capture_output=True)
        for name in ["Data.txt"] + [f"Data{i}.txt" for i in range(1, 9)]:
            with open(os.path.join(game.state, name), "rb") as played, \
                    open(os.path.join(replayed, name), "rb") as again:
                assert played.read() == again.read(), name
    finally:
        game.close()
        shutil.rmtree(recording)
        shutil.rmtree(replayed)


def test_too_small(program, probe):
    game = Game(program, probe, 70, 20)
    try:
        screen = game.terminal.wait_for(too_small, "the message of a screen too small")
        assert any("сейчас 70 × 20" in l for l in screen), screen
        game.terminal.text("x")  # no game key reaches a game that cannot be seen
        game.terminal.keys("q")
        assert game.terminal.exit_status() == 0
        assert os.listdir(game.state) == [], os.listdir(game.state)
    finally:
        game.close()


COLOUR = re.compile(r"\x1b\[[0-9;]*(3[0-7]|4[0-7]|38;5;\d+|48;5;\d+|9[0-7]|10[0-7])[;m]")


def test_monochrome(program, probe):
    for options, env, coloured in (("", {}, True), ("--no-colour", {}, False),
                                   ("", {"NO_COLOR": "1"}, False), ("", {"NO_COLOR": ""}, True)):
        game = Game(program, probe, 80, 24, options, env)
        try:
            game.new_game()
            shown = game.terminal.screen_with_attributes()
            assert bool(COLOUR.search(shown)) == coloured, (options, env, shown)
            # Without colours the focused button still shows, by its marks.
            plain = re.sub(r"\x1b\[[0-9;]*m", "", shown)
            assert re.search(r">\s*Нажми, чтобы начать снова \[X\]\s*<", plain), plain
        finally:
            game.close()


# The lines of the form, without the marks of the focused button: the key that pressed the
# button moved the focus to it.
def form_lines(lines):
    return [line.replace(">", " ").replace("<", " ") for line in lines[1:-1]]


def test_failed_save(program, probe):
    game = Game(program, probe, 80, 24)
    try:
        game.new_game()
        before = form_lines(game.terminal.screen())
        game.terminal.text("g")
        game.terminal.wait_for(lambda s: any("Сколько будем продавать?" in l for l in s), "sell")
        data5 = os.path.join(game.state, "Data5.txt")
        os.remove(data5)
        os.mkdir(data5)
        game.terminal.text("0")
        game.terminal.keys("Enter")
        screen = game.terminal.wait_for(lambda s: any("Data5.txt" in l for l in s),
                                        "the message of the failed save")
        frame_top = next(i for i, l in enumerate(screen) if "┌" in l)
        frame_bottom = next(i for i, l in enumerate(screen) if "└" in l)
        shown = form_lines(screen)
        for i, line in enumerate(shown):
            if not frame_top - 1 <= i <= frame_bottom - 1:
                assert line == before[i], f"line {i + 1}: {line!r} is not {before[i]!r}"
        game.terminal.keys("Enter")
        game.terminal.wait_for(lambda s: form_lines(s) == before, "the form from before the click")
        game.terminal.keys("q")
        assert game.terminal.exit_status() == 0
    finally:
        game.close()


# Ctrl+C in the middle of a click: the program ends at once, the click is abandoned unsaved, and
# the terminal is given back as it was (line editing and echo on).
def test_interrupt(program, probe):
    game = Game(program, probe, 80, 24)
    try:
        game.new_game()
        saved = game.state_files()
        game.terminal.text("c")
        game.terminal.wait_for(lambda s: any("Вам предлагается" in l for l in s), "buy")
        game.terminal.keys("C-c")
        assert game.terminal.exit_status() == 130
        settings = game.terminal.terminal_settings()
        assert "icanon" in settings and "echo" in settings, settings
        assert game.state_files() == saved
    finally:
        game.close()


# q on the results form closes it as its window's close button does: the game's last click goes
# on and is saved, and the program ends.
def test_quit_on_results(program, probe):
    game = Game(program, probe, 80, 24)
    t = game.terminal
    try:
        game.new_game()
        screen = t.screen()
        for _ in range(300):
            before = screen
            if any("┌" in l for l in screen):
                t.keys("Enter")
            else:
                t.text("y")
            screen = t.wait_for(lambda s: s != before, "the click's answer")
            if "Form1" in screen[0]:
                break
        # Inside the click that ended the game: the files still hold the game before it.
        before = game.state_files()
        t.keys("q")
        assert t.exit_status() == 0
        assert game.state_files() != before, "the last click did not save its game"
    finally:
        game.close()


def test_mouse_game(program, probe):
    game = Game(program, probe, 80, 24)
    t = game.terminal

    def click_on(text, screen=None):
        if screen is None or not any(text in l for l in screen):
            screen = t.wait_for(lambda s: any(text in l for l in s), text)
        line = next(i for i, l in enumerate(screen) if text in l)
        t.click(screen[line].index(text) + len(text) // 2, line)

    try:
        t.wait_for(lambda s: "Form4" in s[0], "the trading form")
        click_on("Нажми, чтобы начать снова")
        t.wait_for(lambda s: any("Выбирайте уровень игры" in l for l in s), "the level question")
        t.text("1")
        click_on("[ OK ]")
        t.wait_for(game.shows_boxes(BOXES_AFTER_NEW_GAME), "the first offer")
        screen = t.screen()
        for _ in range(300):  # a whole game of declined offers, and its messages
            before = screen
            click_on("[ OK ]" if any("┌" in l for l in screen) else "Неучастие", screen)
            screen = t.wait_for(lambda s: s != before, "the click's answer")
            if "Form1" in screen[0]:
                break
        click_on("информацию о своих достижениях")
        screen = t.wait_for(lambda s: any("вошёл в десятку лучших" in l for l in s), "the name")
        click_on("[ OK ]", screen)
        t.wait_for(lambda s: "История игры" in "".join(s), "the figures and the chart")
        click_on("Продолжение")
        screen = t.wait_for(lambda s: "ТАКТИЧЕСКИЙ АНАЛИЗ" in "".join(s), "the analysis form")
        t.click(40, 15)
        t.wait_for(lambda s: "Вы набрали следующее число очков" in "".join(s)
                   or "Кликни мышкой" in "".join(s) or "Ошибки:" in "".join(s),
                   "the analysis printed")
        t.click(24, 14)  # a double click: two clicks on one place in quick succession
        time.sleep(0.05)
        t.click(24, 14)
        t.wait_for(lambda s: "Зал славы" in s[0], "the hall of fame")
        t.click(40, 20)
        t.wait_for(lambda s: "Form4" in s[0], "the trading form")
        t.keys("q")
        assert t.exit_status() == 0
        assert os.path.exists(os.path.join(game.state, "HallOfFame.txt"))
    finally:
        game.close()


def main():
    program, probe, name, *driver = sys.argv[1:]
    test = globals()[f"test_{name}"]
    test(os.path.abspath(program), os.path.abspath(probe), *map(os.path.abspath, driver))
    print(f"{name}: passed")


if __name__ == "__main__":
    main()
