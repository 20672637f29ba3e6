# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The saved game in the browser's storage: a reload continues the game, two tabs never
interleave their clicks, a refused storage is a clear message, and a game is carried to and from
the desktop program's nine files."""

import io
import random
import shutil
import tempfile
import time
import unittest
import zipfile
from pathlib import Path

from browser import (STATE_FILES, GamePage, SiteServer, downloaded, folder_files, load_files,
                     node_driver, start_chromium, stop_chromium)

# A level-2 game three clicks in, as the desktop program would leave it.
OPENING = "new\ntype 2\nskip\nbuy\ntype 10\nsell\ntype 0\n"


BUTTONS = {"new": "Command5", "sell": "Command1", "buy": "Command2", "skip": "Command3",
           "bank": "Command4"}


def play(page, gestures):
    """Plays Form4 gestures with their typed answers; message boxes are acknowledged."""
    clicks = []
    for line in gestures.strip().splitlines():
        if line.startswith("type"):
            clicks[-1][1].append(line[5:])
        else:
            clicks.append((line, []))
    for button, answers in clicks:
        page.press(BUTTONS[button])
        finish_click(page, answers)


def finish_click(page, answers):
    """Answers the click's input boxes in turn and presses OK on its message boxes."""
    while True:
        state = page.wait_for("""
            if (!vekselgradTest.busy()) return 'idle';
            const open = [...document.querySelectorAll('dialog.game-dialog[open]')].pop();
            return open ? (open.querySelector('input') ? 'asks' : 'tells') : null;""")
        if state == "idle":
            return
        if state == "asks":
            page.answer(answers.pop(0))
        else:
            page.press_ok()


class SavedGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="vekselgrad-web-test-"))
        self.driver = start_chromium(downloads=self.folder / "downloads")
        self.page = GamePage(self.driver, self.server.url)
        self.page.open()

    def tearDown(self):
        stop_chromium(self.driver)
        shutil.rmtree(self.folder, ignore_errors=True)

    def desktop_folder(self, name, files=None):
        folder = self.folder / name
        folder.mkdir()
        for file, data in (files or {}).items():
            (folder / file).write_bytes(data)
        return folder

    def test_reload_continues_the_game_as_the_driver_does(self):
        self.page.use_seed(5)
        play(self.page, OPENING)
        stored = self.page.stored_files()
        self.assertEqual(sorted(stored), sorted(STATE_FILES))
        shown = self.page.screen()

        # After the reload the form shows the offer where the game stands, not empty boxes.
        self.page.open()
        self.page.idle()
        self.assertEqual(self.page.screen(), shown)
        self.assertEqual(self.page.stored_files(), stored)
        self.page.use_seed(9)
        play(self.page, "skip\nskip\n")

        desktop = self.desktop_folder("desktop", stored)
        transcript = node_driver(desktop, "skip\nskip\n", "--seed", "9",
                                 "--decimal-separator", ".")
        self.assertEqual(self.page.stored_files(), folder_files(desktop))
        last_boxes = {event["box"]: event["text"] for event in transcript
                      if event.get("form") == "Form4" and "box" in event}
        screen = self.page.screen()["boxes"]
        self.assertEqual({box: screen[box] for box in last_boxes}, last_boxes)

    def test_fixed_numbers_give_the_driver_s_game_and_running_out_stores_nothing(self):
        generator = random.Random(11)
        numbers = " ".join(f"{generator.random():.6f}" for _ in range(5000))
        (self.folder / "random").write_text(numbers)
        self.page.use_numbers(numbers)
        play(self.page, OPENING)
        desktop = self.desktop_folder("desktop")
        node_driver(desktop, OPENING, "--random", str(self.folder / "random"),
                    "--decimal-separator", ".")
        self.assertEqual(self.page.stored_files(), folder_files(desktop))

        stored = self.page.stored_files()
        self.page.use_numbers("0.5")
        self.page.press("Command3")
        self.page.idle()
        self.assertEqual(self.page.stored_files(), stored)

    def test_a_second_tab_waits_for_the_first_ones_click_and_goes_on_from_its_files(self):
        first = self.driver.current_window_handle
        self.page.press("Command5")  # the level box holds the game for this tab's click
        self.page.top_dialog()
        self.driver.switch_to.new_window("tab")
        second = GamePage(self.driver, self.server.url)
        second.open()
        started = time.monotonic()
        second.press("Command3")
        busy = second.top_dialog()
        self.assertGreaterEqual(time.monotonic() - started, 1.5)
        self.assertEqual(busy["text"], "С этой игрой сейчас работает другая вкладка. "
                                       "Повторите ход, когда она закончит.")
        second.press_ok()
        self.assertEqual(second.stored_files(), {})

        self.driver.switch_to.window(first)
        self.page.answer("1")
        self.page.idle()
        after_new_game = self.page.stored_files()

        self.driver.switch_to.window(self.driver.window_handles[-1])
        second.press("Command3")
        second.idle()
        self.assertEqual(second.screen()["boxes"]["Б(0)"], "1")
        self.assertNotEqual(second.stored_files(), after_new_game)

    def test_a_refused_storage_is_a_message_and_keeps_the_old_game(self):
        self.page.use_seed(5)
        play(self.page, "new\ntype 1\n")
        stored = self.page.stored_files()
        # The browser refuses every new write as a full disk makes it refuse them.
        self.driver.execute_script("""
            IDBObjectStore.prototype.put = function () {
                throw new DOMException('the disk is full', 'QuotaExceededError');
            };""")
        before = self.page.screen()
        self.page.press("Command3")
        shown = self.page.top_dialog()
        self.assertIn("Браузер не сохранил игру (QuotaExceededError)", shown["text"])
        # The form shows again the offer that the stored game stands at.
        self.assertEqual(self.page.screen(), before)
        self.page.press_ok()
        self.page.idle()
        self.assertEqual(self.page.stored_files(), stored)
        self.assertEqual(self.page.screen(), before)

    def test_a_game_moves_desktop_to_browser_to_desktop_and_plays_on_identically(self):
        desktop = self.desktop_folder("desktop")
        node_driver(desktop, OPENING, "--seed", "3", "--decimal-separator", ".")
        load_files(self.page, sorted(desktop.iterdir()))
        self.assertEqual(self.page.top_dialog()["text"],
                         "Игра загружена из файлов. Нажмите кнопку торговли, чтобы продолжить её.")
        self.page.press_ok()
        self.assertEqual(self.page.stored_files(), folder_files(desktop))

        self.page.use_seed(4)
        play(self.page, "buy\ntype 5\nskip\n")
        node_driver(desktop, "buy\ntype 5\nskip\n", "--seed", "4", "--decimal-separator", ".")
        self.driver.find_element("id", "download").click()
        archive = downloaded(self.folder / "downloads", "vekselgrad.zip")
        with zipfile.ZipFile(io.BytesIO(archive)) as carried:
            exported = {name: carried.read(name) for name in carried.namelist()}
        # The archive carries the screen kept with the files beside the nine.
        self.assertIn("Screen.txt", exported)
        self.assertEqual({name: data for name, data in exported.items() if name != "Screen.txt"},
                         folder_files(desktop))

        back = self.desktop_folder("back", exported)
        self.page.use_seed(6)
        play(self.page, "skip\nsell\ntype 0\n")
        node_driver(back, "skip\nsell\ntype 0\n", "--seed", "6", "--decimal-separator", ".")
        self.assertEqual(self.page.stored_files(), folder_files(back))

    def test_a_game_loaded_from_its_archive_shows_its_offer(self):
        self.page.use_seed(5)
        play(self.page, OPENING)
        shown = self.page.screen()
        self.driver.find_element("id", "download").click()
        archive = self.folder / "game.zip"
        archive.write_bytes(downloaded(self.folder / "downloads", "vekselgrad.zip"))
        play(self.page, "new\ntype 3\nskip\n")
        self.assertNotEqual(self.page.screen(), shown)

        load_files(self.page, [archive])
        self.page.press_ok()
        self.page.idle()
        self.assertEqual(self.page.screen(), shown)

    def test_loads_the_files_from_a_compressed_archive_with_a_folder_inside(self):
        desktop = self.desktop_folder("desktop")
        node_driver(desktop, OPENING, "--seed", "3", "--decimal-separator", ".")
        archive = self.folder / "game.zip"
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as packed:
            for name, data in folder_files(desktop).items():
                packed.writestr(f"vekselgrad/{name.lower()}", data)
        load_files(self.page, [archive])
        self.page.press_ok()
        self.assertEqual(self.page.stored_files(), folder_files(desktop))

    def test_a_bad_load_names_the_file_and_changes_nothing(self):
        self.page.use_seed(5)
        play(self.page, "new\ntype 3\n")
        stored = self.page.stored_files()
        desktop = self.desktop_folder("desktop")
        node_driver(desktop, OPENING, "--seed", "3", "--decimal-separator", ".")
        (desktop / "Data5.txt").unlink()
        damaged = self.desktop_folder("damaged", folder_files(desktop))
        (damaged / "Data5.txt").write_bytes(b"1,2\r\n")
        damaged_text = (damaged / "Data3.txt").read_bytes().replace(b",", b",\xe0", 1)
        (damaged / "Data3.txt").write_bytes(damaged_text)
        # The files are named as the player picked them, not by the page's folders.
        for folder, named in [(desktop, "«Data5.txt»: файл не найден"),
                              (damaged, "Файл «Data")]:
            with self.subTest(folder.name):
                load_files(self.page, sorted(folder.iterdir()))
                shown = self.page.top_dialog()["text"]
                self.assertTrue(shown.startswith("Игра не загружена, сохранённая игра не изменилась."),
                                shown)
                self.assertIn(named, shown)
                self.assertNotIn("/", shown)  # no folder of the page's own
                self.page.press_ok()
                self.page.idle()
                self.assertEqual(self.page.stored_files(), stored)


if __name__ == "__main__":
    unittest.main()
