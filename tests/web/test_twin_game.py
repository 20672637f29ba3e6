# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Whole games in the page against the scripted driver: the scenarios' gestures, played by
clicking and typing, with the same fixed random numbers, show the same texts and leave the same
nine files."""

import json
import os
import unittest

from browser import (SCENARIOS, GamePage, SiteServer, folder_files, load_files, start_chromium,
                     stop_chromium)
from twin import TranscriptPlayer

# Scenarios a player can play (those that stop on a wrong script test the driver alone): a whole
# game with every kind of click, results and analysis, a game declined to its end with the other
# decimal separator, the bank's answers asked again, a click before any game, and new games
# cancelled at their level question. The other levels' whole games take the same roads;
# VEKSELGRAD_ALL_SCENARIOS=1 plays them too.
# The same game in English shows the driver's English texts and stores the Russian game's files.
PLAYABLE = ["whole-game-level-2", "whole-game-in-english", "skip-through-a-whole-game",
            "bank-deposit-of-one-rouble",
            "bank-refused-at-starting-cash", "sell-before-any-game",
            "new-game-cancelled-keeps-the-game", "new-game-cancelled-before-any-game"]
if os.environ.get("VEKSELGRAD_ALL_SCENARIOS") == "1":
    PLAYABLE += ["whole-game-level-1", "whole-game-level-3"]


def driver_options(scenario):
    words = (scenario / "options").read_text().split()
    options = dict(zip(words[::2], words[1::2]))
    browser_language = {"ru": "ru-RU", "en": "en-US"}[options.get("--lang", "ru")]
    return int(options["--seed"]), options.get("--decimal-separator", "."), browser_language


class TwinGames(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_scenarios_play_the_same_in_the_page(self):
        for name in PLAYABLE:
            with self.subTest(name):
                self.play_scenario(SCENARIOS / name)

    def play_scenario(self, scenario):
        seed, separator, language = driver_options(scenario)
        driver = start_chromium(language=language)
        try:
            page = GamePage(driver, self.server.url)
            page.open(separator)
            if (scenario / "before").is_dir():
                load_files(page, sorted((scenario / "before").iterdir()))
                page.top_dialog()
                page.press_ok()
            page.use_seed(seed)
            transcript = [json.loads(line) for line in
                          (scenario / "transcript.jsonl").read_text().splitlines()]
            TranscriptPlayer(page, self).play(transcript)
            expected = folder_files(scenario / "after") if (scenario / "after").is_dir() else {}
            self.assertEqual(page.stored_files(), expected)
            self.assertEqual(page.console_errors(), [])
        finally:
            stop_chromium(driver)


if __name__ == "__main__":
    unittest.main()
