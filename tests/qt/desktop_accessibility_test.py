#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The desktop program as a screen reader and a keyboard player meet it, on a virtual X display
with a window manager and the accessibility bus (AT-SPI), as Orca reads it:

- each form is a frame named "Вексельград" holding a group named after the form; the value boxes
  are read-only texts named by their captions and described by their units, with nothing unnamed;
  after each click a notification says the core's sentence; the results' chart is named and
  described by its points; the analysis is a document whose text holds the score;
- Alt and a letter press the buttons with the Latin layout active and with the Russian one (with
  a Latin layout installed beside it, where Qt's own shortcuts miss the Cyrillic letters); after a
  new game's level is answered the focus is on "Скупка";
- Ctrl and plus, minus and 0 zoom the forms, and the zoom is remembered at the next start;
- the history window opens in the middle of the game, shows its table, and closes with Escape.

    xvfb-run -a dbus-run-session -- desktop_accessibility_test.py PATH/TO/vekselgrad
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PROGRAM = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None
FINISHED = Path(__file__).resolve().parents[1] / "scenarios" / "whole-game-level-1" / "after"
TIMEOUT = 15


def wait_for(find, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from descendants(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def text_of(node):
    text = node.get_text_iface()
    return "" if text is None else Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))


def extents(node):
    box = Atspi.Component.get_extents(node.get_component_iface(), Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def keys(*pressed):
    subprocess.run(["xdotool", "key", "--delay", "60", *pressed], check=True)


def layout(name):
    subprocess.run(["setxkbmap", "-layout", name], check=True)


class Desktop(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True)
                 .returncode == 0, "the X display")
        cls.window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL)
        wait_for(lambda: b"_NET_ACTIVE_WINDOW" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTED"], capture_output=True).stdout,
                 "the window manager")
        cls.config = Path(tempfile.mkdtemp(prefix="vekselgrad-config-"))

    @classmethod
    def tearDownClass(cls):
        cls.window_manager.terminate()
        cls.window_manager.wait()
        shutil.rmtree(cls.config, ignore_errors=True)

    def setUp(self):
        self.state = Path(tempfile.mkdtemp(prefix="vekselgrad-state-"))
        self.program = None
        layout("us")

    def tearDown(self):
        self.stop()
        shutil.rmtree(self.state, ignore_errors=True)

    def start(self):
        environment = {**os.environ, "QT_QPA_PLATFORM": "xcb",
                       "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                       "XDG_CONFIG_HOME": str(self.config)}
        # The Russian game, whatever the machine's language.
        self.program = subprocess.Popen([str(PROGRAM), "--lang", "ru", "--state-dir",
                                         str(self.state)],
                                        env=environment)
        self.application = wait_for(self.find_application, "the program on the AT-SPI bus")
        return self.frame("Биржевые торги")

    def stop(self):
        if self.program is not None:
            self.program.terminate()
            self.program.wait()
            self.program = None

    def find_application(self):
        desktop = Atspi.get_desktop(0)
        for application in children(desktop):
            if application is not None and application.get_name() == "vekselgrad":
                return application
        return None

    def frames(self):
        return [frame for frame in children(self.application)
                if frame is not None and showing(frame)]

    def frame(self, group_name):
        """The showing frame whose group has this name."""
        def found():
            for frame in self.frames():
                for child in children(frame):
                    if child is not None and child.get_name() == group_name:
                        return frame
            return None
        frame = wait_for(found, f"the form {group_name}")
        self.assertEqual(frame.get_role_name(), "frame")
        self.assertEqual(frame.get_name(), "Вексельград")
        return frame

    def group(self, frame):
        return children(frame)[0]

    def dialog(self, name):
        return wait_for(lambda: next((frame for frame in self.frames()
                                      if frame.get_role_name() == "dialog"
                                      and frame.get_name() == name), None), f"the dialog {name}")

    def activate(self, title):
        subprocess.run(["xdotool", "search", "--sync", "--name", title, "windowactivate",
                        "--sync"], check=True, stdout=subprocess.DEVNULL)
        time.sleep(0.3)

    def focused_name(self, group):
        return next((child.get_name() for child in children(group)
                     if child.get_state_set().contains(Atspi.StateType.FOCUSED)), None)

    def notification(self, group):
        return next(child for child in children(group) if child.get_role_name() == "notification")

    # --- The tests -------------------------------------------------------------------------------

    def test_the_trading_form_reads_by_captions_and_the_keys_work_in_both_layouts(self):
        frame = self.start()
        group = self.group(frame)
        self.assertEqual(group.get_role_name(), "panel")
        texts = [child for child in children(group) if child.get_role_name() == "text"]
        names = [child.get_name() for child in texts]
        for name in ["День:", "Часть:", "Фирма:", "Кол. акций:", "Покупная цена", "Цена:",
                     "Ваша наличность:", "Сумма денег в банке", "Индекс акций:",
                     "Изменение индекса:", "Эффект"]:
            self.assertIn(name, names)
        self.assertNotIn("", names)
        self.assertNotIn("руб.", names, "a unit is read with its value, not on its own")
        for text in texts:
            states = text.get_state_set()
            self.assertTrue(states.contains(Atspi.StateType.READ_ONLY), text.get_name())
            self.assertFalse(states.contains(Atspi.StateType.EDITABLE), text.get_name())
        price = next(text for text in texts if text.get_name() == "Цена:")
        self.assertEqual(price.get_description(), "руб.")
        self.assertIn("heading", [child.get_role_name() for child in children(group)])
        buttons = [child.get_name() for child in children(group)
                   if child.get_role_name() == "push button"]
        self.assertEqual(buttons, ["Скупка", "Продажа", "Неучастие", "Нажми, чтобы начать снова",
                                   "Вложить в банк"])

        # The Latin layout: Alt+X is "Нажми, чтобы начать снова"; Escape cancels the level.
        self.activate("Form4")
        keys("alt+x")
        self.dialog("Выбирайте уровень игры (1 - 3)")
        keys("Escape")
        wait_for(lambda: not any(f.get_role_name() == "dialog" for f in self.frames()),
                 "the level question to close")

        # The Russian layout with a Latin one beside it: Alt+Ч, the level, then the focus is on
        # "Скупка" and the notification says the first offer.
        layout("ru,us")
        self.activate("Form4")
        keys("alt+Cyrillic_che")
        self.dialog("Выбирайте уровень игры (1 - 3)")
        keys("2", "Return")
        wait_for(lambda: self.focused_name(group) == "Скупка", "the focus on Скупка")
        said = wait_for(lambda: self.notification(group).get_name(), "the first announcement")
        self.assertTrue(said.startswith("День: 1. Часть: 1. Фирма: "), said)
        price = next(text for text in children(group) if text.get_name() == "Цена:")
        self.assertIn(f"Цена: {text_of(price)} руб.", said)

        # Alt+Н, "Неучастие": the next offer is said.
        keys("alt+Cyrillic_en")
        wait_for(lambda: self.notification(group).get_name() != said, "the next announcement")
        self.assertTrue(self.notification(group).get_name().startswith("Фирма: "))

    def test_the_forms_zoom_and_keep_their_zoom_at_the_next_start(self):
        frame = self.start()
        designed = extents(frame)[2:]
        self.activate("Form4")
        keys("ctrl+plus", "ctrl+equal")
        wait_for(lambda: extents(frame)[2] >= designed[0] * 1.5 - 2, "the form at 150 %")
        keys("ctrl+minus")
        wait_for(lambda: abs(extents(frame)[2] - designed[0] * 1.25) <= 2, "the form at 125 %")
        self.stop()
        frame = self.start()
        self.assertLessEqual(abs(extents(frame)[3] - designed[1] * 1.25), 2)
        self.activate("Form4")
        keys("ctrl+0")
        wait_for(lambda: extents(frame)[2:] == designed, "the designed size again")

    def test_the_end_of_a_game_reads_as_figures_a_chart_and_a_document(self):
        for name in os.listdir(FINISHED):
            shutil.copy(FINISHED / name, self.state / name)
        self.start()
        self.activate("Form4")
        keys("alt+y")  # "Неучастие" after the end of the game: the results
        results = self.group(self.frame("Итоги игры"))
        names = [child.get_name() for child in children(results)
                 if child.get_role_name() == "text"]
        self.assertEqual(names[:3], ["Налоги с оборота", "Маклерские доходы", "Вклад + проценты"])
        self.activate("Form1")
        keys("alt+b")  # the figures
        self.dialog("ВЕКСЕЛЬГРАД")  # the hall of fame asks the name
        keys("Escape")
        chart = wait_for(lambda: next((child for child in children(results)
                                       if child.get_role_name() == "chart"), None), "the chart")
        self.assertEqual(chart.get_name(), "История игры")
        self.assertIn("День 5, Часть 3: Наличные + банк + акции, руб.", chart.get_description())
        rating = next(child for child in children(results) if child.get_name() == "Ваш рейтинг")
        self.assertNotEqual(text_of(rating), "")

        keys("alt+g")  # "Продолжение": the analysis
        analysis = self.group(self.frame("Тактический анализ"))
        self.assertEqual(analysis.get_role_name(), "document frame")
        keys("Return")
        text = wait_for(lambda: text_of(analysis), "the analysis printed")
        self.assertIn("Вы набрали следующее число очков", text)
        self.assertIn("Всего:", text)

    def test_the_history_window_opens_on_the_game_and_closes_with_escape(self):
        frame = self.start()
        self.activate("Form4")
        keys("F2")
        history = wait_for(lambda: next((f for f in self.frames()
                                         if f.get_name() == "История игры — ВЕКСЕЛЬГРАД"), None),
                           "the history window")
        game, window = extents(frame), extents(history)
        for axis in (0, 1):
            self.assertLessEqual(abs((game[axis] + game[axis + 2] / 2)
                                     - (window[axis] + window[axis + 2] / 2)), 40)
        tabs = [node.get_name() for node in descendants(history)
                if node.get_role_name() == "page tab"]
        self.assertEqual(tabs, ["График", "Таблица"])
        self.assertIn("push button", [node.get_role_name() for node in descendants(history)])
        keys("Escape")
        wait_for(lambda: history not in self.frames() and not showing(history),
                 "the history window to close")


if __name__ == "__main__":
    unittest.main()
