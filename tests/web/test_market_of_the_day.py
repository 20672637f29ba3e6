# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The market of the day in the page: "Рынок дня" plays the driver's market of the same date to
the same code, shown below the results form and kept with the game; its window confirms the
code that the driver and the desktop program give, and refuses it with one gesture changed (and
sealed again as a cheat would), damaged, or any other text."""

import base64
import json
import subprocess
import unittest
import zlib

from selenium.webdriver.common.by import By

from browser import SCENARIOS, SITE, GamePage, SiteServer, folder_files, start_chromium, stop_chromium
from twin import TranscriptPlayer

SCENARIO = SCENARIOS / "market-of-the-day-whole-game"
DATE = "2026-03-14"
# The code of the scenario's game, as the driver prints it and the desktop program shows it.
CODE = "ASVhAmdV9S8VEPIVX-BU9Q_u7u7q8Fiup7s"
HOLDS = f"Код верен: рынок дня {DATE}, уровень 2, рейтинг -52."


def base64url(data):
    return base64.urlsafe_b64encode(data).decode().rstrip("=")


def sealed_again_with_more_shares_bought():
    """The scenario's code with its second purchase typed as 50 shares instead of 10, and its
    check made to match. A code's bytes are: the format, the day (2), the level, the rating (1
    here), then the gestures, a half-byte each from the high one: type 5, type 2, buy, type 1 0,
    ... The 1 of that answer is the ninth half-byte of the gestures."""
    body = bytearray(base64.urlsafe_b64decode(CODE + "=" * (-len(CODE) % 4))[:-4])
    assert body[5 + 4] == 0x10
    body[5 + 4] = 0x50
    return base64url(bytes(body) + zlib.crc32(bytes(body)).to_bytes(4, "big"))


def with_a_character_changed(code):
    at = len(code) // 2
    return code[:at] + ("B" if code[at] != "B" else "C") + code[at + 1:]


def driver_verdict(code):
    """The node driver's --verify: its exit status and what it printed."""
    done = subprocess.run(["node", str(SITE / "vekselgrad-script.js"), "--verify", code],
                          capture_output=True, check=False)
    return done.returncode, done.stdout.decode().strip()


class MarketPlayer(TranscriptPlayer):
    """Plays the scenario with its new game started by "Рынок дня", and looks at the code below
    the results form when the player draws up the figures."""

    shown_code = None

    def gesture(self, line):
        if line == "new":
            self.page.idle()
            self.check_screens()
            self.page.driver.find_element(By.ID, "market").click()
            self.page.wait_for(
                "return document.querySelector('dialog.market-window[open] .market-start')").click()
            return
        if line == "achievements":
            self.page.wait_for("return document.querySelector('dialog.form-window[open] #Form5')")
            self.shown_code = self.page.driver.execute_script(
                "return document.querySelector('dialog.form-window[open] .result-code-text')"
                "?.value")
        super().gesture(line)


class MarketOfTheDay(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.driver = start_chromium()
        self.page = GamePage(self.driver, self.server.url)
        self.page.open(",")

    def tearDown(self):
        stop_chromium(self.driver)

    def test_the_market_of_the_day_plays_to_the_drivers_code_and_keeps_it(self):
        self.driver.execute_script("vekselgradTest.useMarketDate(arguments[0])", DATE)
        transcript = [json.loads(line) for line in
                      (SCENARIO / "transcript.jsonl").read_text().splitlines()]
        player = MarketPlayer(self.page, self)
        player.play(transcript)
        self.assertEqual(player.shown_code, CODE)
        self.assertEqual(self.page.stored_files(), folder_files(SCENARIO / "after"))

        # Kept with the game: after the page is opened again, the window of "Рынок дня" shows it.
        self.page.open(",")
        self.driver.find_element(By.ID, "market").click()
        kept = self.page.wait_for(
            "return document.querySelector('dialog.market-window[open] .result-code-text')"
            "?.value")
        self.assertEqual(kept, CODE)
        self.assertEqual(self.page.console_errors(), [])

    def test_a_pasted_code_holds_or_the_page_says_why_not(self):
        changed = sealed_again_with_more_shares_bought()
        cases = [
            (CODE, True, HOLDS),
            # Copied broken over lines.
            (f"  {CODE[:10]}\n{CODE[10:20]} {CODE[20:]}\n", True, HOLDS),
            (changed, False,
             f"Код не подтверждается: его ходы на рынке дня {DATE} дают рейтинг -54, "
             "а в коде записан рейтинг -52."),
            (with_a_character_changed(CODE), False, "Код повреждён: не сходится его контрольная "
             "сумма (знак изменён, пропущен или лишний)."),
            ("", False, "Это не код результата: в нём есть лишние знаки, или он неполон."),
            ("<img src=x onerror=alert(1)>", False,
             "Это не код результата: в нём есть лишние знаки, или он неполон."),
            ("Ё🙂\u0000" * 3000, False,
             "Это не код результата: в нём есть лишние знаки, или он неполон."),
            ("A" * 200000, False,
             "Это не код результата: в нём есть лишние знаки, или он неполон."),
        ]
        self.driver.find_element(By.ID, "market").click()
        field = self.page.wait_for(
            "return document.querySelector('dialog.market-window[open] #code-check-text')")
        self.assertIsNotNone(self.driver.execute_script(
            "return document.querySelector('dialog.market-window[open] .market-no-code')"))
        check = self.driver.find_element(By.XPATH,
                                         "//dialog[contains(@class, 'market-window')]"
                                         "//button[text()='Проверить']")
        for text, holds, report in cases:
            with self.subTest(text=text[:40]):
                if len(text) < 100:
                    field.clear()
                    field.send_keys(text)
                else:
                    self.driver.execute_script("arguments[0].value = arguments[1]", field, text)
                check.click()
                verdict = self.page.wait_for(
                    "const v = document.querySelector('.code-check-verdict');"
                    "return v.textContent && {text: v.textContent, holds: v.classList.contains('holds')}")
                self.assertEqual(verdict, {"text": report, "holds": holds})
        self.assertEqual(self.page.console_errors(), [])
        # The driver agrees: the code holds, the changed one does not.
        self.assertEqual(driver_verdict(CODE), (0, HOLDS))
        self.assertEqual(driver_verdict(changed)[0], 5)


if __name__ == "__main__":
    unittest.main()
