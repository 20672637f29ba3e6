# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The page's words: the language of the browser, Russian when it speaks none the game speaks;
the selector, remembered; the rules on the help button and F1; and every English text of the
trading form measured with its box's font against its box."""

import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from browser import GamePage, SiteServer, start_chromium, stop_chromium

# Clicks of a game at level 1 with a fixed seed: firms, market words and news come and go.
SEED = 1906
CLICKS = 40

# Each box and button of the form: its text as measured in its own font, and the room it has.
MEASURE = """
    const canvas = document.createElement('canvas').getContext('2d');
    return [...document.querySelectorAll('#Form4 [data-name], #Form5 [data-name]')].map((box) => {
        const style = getComputedStyle(box);
        canvas.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        const text = box.value !== undefined && box.tagName === 'INPUT' ? box.value : box.textContent;
        const room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        return [box.closest('[id^=Form]').id + ' ' + box.dataset.name, text,
                canvas.measureText(text).width, room];
    });
"""


class Words(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def open(self, language):
        driver = start_chromium(language=language)
        self.addCleanup(stop_chromium, driver)
        page = GamePage(driver, self.server.url)
        page.open()
        return driver, page

    def caption(self, driver, name):
        return driver.find_element(By.CSS_SELECTOR, f'#Form4 [data-name="{name}"]').text

    def test_the_browsers_language_or_russian(self):
        for language, buy, rules in [("en-US", "Buy", "Rules of the game"),
                                     ("ru-RU", "Скупка", "Правила игры"),
                                     ("de-DE", "Скупка", "Правила игры")]:
            with self.subTest(language):
                driver, _ = self.open(language)
                self.assertEqual(self.caption(driver, "Command2"), buy)
                self.assertEqual(driver.find_element(By.ID, "rules").text, rules)

    def test_the_selector_changes_the_language_and_keeps_it(self):
        driver, page = self.open("ru-RU")
        Select(driver.find_element(By.ID, "language")).select_by_visible_text("English")
        page.wait_for("return document.body.dataset.ready === 'true' && "
                      "document.documentElement.lang === 'en'")
        self.assertEqual(self.caption(driver, "Command2"), "Buy")
        self.assertEqual(driver.find_element(By.ID, "load").text, "Load from files…")
        driver.refresh()
        page.wait_for("return document.body.dataset.ready === 'true'")
        self.assertEqual(self.caption(driver, "Command2"), "Buy")

    def test_the_help_button_and_f1_show_the_rules(self):
        driver, page = self.open("en-US")
        for open_rules in (lambda: driver.find_element(By.ID, "rules").click(),
                           lambda: driver.find_element(By.CSS_SELECTOR, "body").send_keys(Keys.F1)):
            open_rules()
            page.wait_for("return document.querySelector('dialog.rules-window[open]')")
            text = driver.find_element(By.CSS_SELECTOR, "dialog.rules-window .rules-text").text
            self.assertTrue(text.startswith("Rules of the game"))
            self.assertIn("Debt limit exceeded", text)
            driver.find_element(By.CSS_SELECTOR, "dialog.rules-window button").click()
            page.wait_for("return !document.querySelector('dialog.rules-window')")

    def measured_game(self, language):
        """What the form's boxes hold after each click of the same game, measured."""
        driver, page = self.open(language)
        page.use_seed(SEED)
        page.press("Command5")
        page.answer("1")
        self.settle(page)
        seen = [driver.execute_script(MEASURE)]
        for _ in range(CLICKS):
            page.press("Command3")
            self.settle(page)
            seen.append(driver.execute_script(MEASURE))
        return seen

    def settle(self, page):
        """Waits for the click to end, pressing OK on the messages it shows on the way."""
        while page.wait_for("return vekselgradTest.busy() ? "
                            "(document.querySelector('dialog.game-dialog[open]') ? 'message' : null)"
                            " : 'done'") == "message":
            page.press_ok()

    def test_every_english_text_fits_its_box(self):
        russian = self.measured_game("ru-RU")
        english = self.measured_game("en-US")
        misfits = []
        for russian_boxes, english_boxes in zip(russian, english):
            for (name, _, russian_width, _), (_, text, width, room) in zip(russian_boxes,
                                                                           english_boxes):
                if width > room + 0.5 and width > russian_width + 0.5:
                    misfits.append(f"{name} {text.strip()!r}: {width:.0f} px in {room:.0f} px")
        self.assertEqual(sorted(set(misfits)), [])
        self.assertGreater(len(english[0]), 50)


if __name__ == "__main__":
    unittest.main()
