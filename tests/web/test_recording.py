# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""A game recorded in the page: the download holds the starting files, the gestures (the advice
asked for among them) and the random numbers, and the scripted driver replays them to the nine
files the page stored."""

import io
import shutil
import tempfile
import unittest
import zipfile
from pathlib import Path

from selenium.webdriver.common.keys import Keys

from browser import (GamePage, SiteServer, downloaded, folder_files, node_driver, start_chromium,
                     stop_chromium)


class Recording(unittest.TestCase):
    def setUp(self):
        self.server = SiteServer()
        self.folder = Path(tempfile.mkdtemp(prefix="vekselgrad-web-test-"))
        self.driver = start_chromium(downloads=self.folder / "downloads")
        self.page = GamePage(self.driver, self.server.url)
        self.page.open(",")

    def tearDown(self):
        stop_chromium(self.driver)
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def test_a_recorded_game_replays_to_the_same_files(self):
        self.page.use_seed(2024)
        self.page.press("Command5")
        self.page.answer("1")
        self.page.idle()
        self.driver.find_element("id", "record").click()
        self.page.wait_for("return document.getElementById('record').textContent === "
                           "'Скачать запись'")
        self.page.press("Command2")
        self.page.answer(None)  # Cancel: the game asks again
        self.page.answer("25 ")
        self.page.idle()
        # The advice, from its button and from F4: a message box that changes no stored file.
        stored = self.page.stored_files()
        self.driver.find_element("id", "advice").click()
        advice = self.page.top_dialog()
        self.assertEqual(advice["caption"], "Совет")
        self.assertTrue(advice["text"].startswith("Нажмите «"), advice["text"])
        self.assertTrue(advice["information"])
        self.page.press_ok()
        self.driver.find_element("css selector", "body").send_keys(Keys.F4)
        self.assertEqual(self.page.top_dialog()["text"], advice["text"])
        self.page.press_ok()
        self.page.idle()
        self.assertEqual(self.page.stored_files(), stored)
        for _ in range(3):
            self.page.press("Command3")
            self.page.idle()
        self.driver.find_element("id", "record").click()
        archive = downloaded(self.folder / "downloads", "vekselgrad-recording.zip")

        recording = self.folder / "recording"
        with zipfile.ZipFile(io.BytesIO(archive)) as packed:
            packed.extractall(recording)
        script = (recording / "script.txt").read_text()
        self.assertIn("\nbuy\ncancel\ntype 25 \nadvice\nadvice\nskip\nskip\nskip\n", script)
        replay = self.folder / "replay"
        shutil.copytree(recording / "start", replay)
        node_driver(replay, script, "--random", str(recording / "random.txt"),
                    "--decimal-separator", ",")
        self.assertEqual(folder_files(replay), self.page.stored_files())
        self.assertEqual(self.page.console_errors(), [])


if __name__ == "__main__":
    unittest.main()
