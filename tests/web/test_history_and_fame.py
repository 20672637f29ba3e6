# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The history chart in the page: in its own window from F2 or the history button, and on the
results form once the achievements button has drawn up the figures, from the same chart data as
the desktop program. The hall of fame: a finished game enters once, under the name the player
types, and the table is shown after the click and from F3."""

import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import SCENARIOS, GamePage, SiteServer, load_files, start_chromium, stop_chromium

# A whole game at level 1 and the clicks after its end: all 15 parts are in its history.
FINISHED = SCENARIOS / "whole-game-level-1" / "after"
# Its assets lie between 14 000 and 22 000; the scale's round marks hold them and the strongest
# player's median path drawn beside them.
LOWEST_ASSETS, HIGHEST_ASSETS = 14000, 22000


def chart_of(driver, within):
    """What a chart shows: the points of each series, the scales' labels, the texts."""
    return driver.execute_script("""
        const chart = document.querySelector(arguments[0] + ' svg.history-chart');
        if (!chart) return null;
        const texts = (selector) => [...chart.querySelectorAll(selector)].map((t) => t.textContent);
        return {assets: chart.querySelectorAll('.asset-series circle').length,
                index: chart.querySelectorAll('.index-series circle').length,
                path: chart.querySelectorAll('.median-path path').length,
                assetLabels: texts('.asset-label'), indexLabels: texts('.index-label'),
                message: texts('.chart-message').join(''), texts: texts('text')};
        """, within)


def rectangle(driver, element):
    return driver.execute_script(
        "const r = arguments[0].getBoundingClientRect();"
        "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};", element)


class History(unittest.TestCase):
    def setUp(self):
        self.server = SiteServer()
        self.driver = start_chromium()
        self.page = GamePage(self.driver, self.server.url)
        self.page.open()

    def tearDown(self):
        stop_chromium(self.driver)
        self.server.stop()

    def close_history(self):
        window = self.driver.find_element(By.CSS_SELECTOR, "dialog.history-window[open]")
        window.find_element(By.XPATH, ".//button[text()='Закрыть']").click()
        self.page.wait_for("return !document.querySelector('dialog.history-window')")

    def test_f2_shows_the_saved_game_or_says_why_there_is_none(self):
        self.driver.find_element(By.CSS_SELECTOR, "body").send_keys(Keys.F2)
        self.page.wait_for("return document.querySelector('dialog.history-window[open]')")
        empty = chart_of(self.driver, "dialog.history-window")
        self.assertIn("Data.txt", empty["message"])
        self.close_history()

        load_files(self.page, sorted(FINISHED.iterdir()))
        self.page.press_ok()
        self.driver.find_element(By.ID, "history").click()
        self.page.wait_for("return document.querySelector('dialog.history-window[open]')")
        chart = chart_of(self.driver, "dialog.history-window")
        self.assertEqual((chart["assets"], chart["index"]), (15, 15))
        marks = [int(label.replace("\u00a0", "")) for label in chart["assetLabels"]]
        self.assertLessEqual(marks[0], LOWEST_ASSETS)
        self.assertGreaterEqual(marks[-1], HIGHEST_ASSETS)
        self.assertEqual(len({b - a for a, b in zip(marks, marks[1:])}), 1, marks)
        self.assertEqual(chart["path"], 1)
        self.assertEqual(chart["indexLabels"], ["160", "180", "200", "220", "240", "260"])
        for text in ["История игры", "Наличные + банк + акции, руб.", "Индекс акций", "День 5",
                     "Медиана партий сильнейшего игрока, руб."]:
            self.assertIn(text, chart["texts"])
        self.close_history()
        self.assertEqual(self.page.console_errors(), [])

    def test_the_results_form_shows_the_chart_in_its_right_half_after_the_figures(self):
        load_files(self.page, sorted(FINISHED.iterdir()))
        self.page.press_ok()
        self.page.use_seed(3)
        self.page.press("Command3")  # a click after the end shows the results again
        self.page.wait_for("return document.querySelector('#Form5')")
        self.assertIsNone(chart_of(self.driver, "#Form5"))
        self.page.press("Command2", form="Form5")
        self.page.answer("Анна")  # the game enters the empty hall of fame
        self.page.wait_for("return document.querySelector('#Form5 svg.history-chart')")
        chart = chart_of(self.driver, "#Form5")
        self.assertEqual((chart["assets"], chart["index"]), (15, 15))
        frame = rectangle(self.driver, self.driver.find_element(By.CSS_SELECTOR,
                                                                "#Form5 .results-chart"))
        for name in ["Text17", "Text24", "Command2"]:
            control = rectangle(self.driver, self.page.button("Form5", name))
            overlaps = (control["left"] < frame["right"] and frame["left"] < control["right"]
                        and control["top"] < frame["bottom"] and frame["top"] < control["bottom"])
            self.assertFalse(overlaps, name)
        self.leave_the_results()
        self.assertEqual(self.page.console_errors(), [])


    def hall_of_fame(self):
        """The open hall of fame: the names of each level's rows and the marked row's name."""
        self.page.wait_for("return document.querySelector('dialog.hall-of-fame-window[open]')")
        return self.driver.execute_script("""
            const window = document.querySelector('dialog.hall-of-fame-window[open]');
            const names = [...window.querySelectorAll('table')].map((table) =>
                [...table.querySelectorAll('tr')].slice(1).map((row) => row.cells[1].textContent)
                    .filter((name) => name !== ''));
            const entered = window.querySelector('tr.entered');
            return {names, entered: entered ? entered.cells[1].textContent : null};
            """)

    def close_hall_of_fame(self):
        window = self.driver.find_element(By.CSS_SELECTOR, "dialog.hall-of-fame-window[open]")
        window.find_element(By.XPATH, ".//button[text()='Закрыть']").click()
        self.page.wait_for("return !document.querySelector('dialog.hall-of-fame-window')")

    def finish_on_the_results(self, achievements_presses, name=None):
        self.page.press("Command3")
        self.page.wait_for("return document.querySelector('#Form5')")
        for press in range(achievements_presses):
            self.page.press("Command2", form="Form5")
            if press == 0 and name is not None:
                dialog = self.page.top_dialog()
                self.assertIn("десятку лучших игр уровня 1", dialog["text"])
                self.page.answer(name)
        self.leave_the_results()

    def leave_the_results(self):
        """Continue and a double click on the analysis, for each time the click shows the
        results (a click after the end shows them in each of its two passes), until the click is
        over or shows the hall of fame."""
        while True:
            self.page.press("Command1", form="Form5")
            self.page.wait_for("return document.querySelector('#Form6')")
            self.page.click_analysis(double=True)
            self.page.wait_for("return !document.querySelector('#Form6') && "
                               "(document.querySelector('#Form5') || !vekselgradTest.busy() || "
                               "document.querySelector('dialog.hall-of-fame-window[open]'))")
            if not self.page.shown_forms():
                return

    def test_a_finished_game_enters_the_hall_of_fame_once(self):
        load_files(self.page, sorted(FINISHED.iterdir()))
        self.page.press_ok()
        self.page.use_seed(5)
        self.finish_on_the_results(2, name="Вера")
        self.assertEqual(self.hall_of_fame(), {"names": [["Вера"], [], []], "entered": "Вера"})
        self.close_hall_of_fame()

        # The same game's results again: no name is asked, nothing enters.
        self.finish_on_the_results(1)
        self.page.idle()
        self.driver.find_element(By.CSS_SELECTOR, "body").send_keys(Keys.F3)
        self.assertEqual(self.hall_of_fame(), {"names": [["Вера"], [], []], "entered": None})
        self.close_hall_of_fame()
        self.assertEqual(self.page.console_errors(), [])

    def test_a_damaged_table_is_reported_set_aside_and_started_afresh(self):
        self.driver.execute_script(
            "localStorage.setItem('vekselgrad-hall-of-fame', 'not a table')")
        self.driver.find_element(By.ID, "fame").click()
        self.assertIn("повреждена", self.page.top_dialog()["text"])
        self.page.press_ok()
        self.assertEqual(self.hall_of_fame()["names"], [[], [], []])
        self.close_hall_of_fame()
        self.assertEqual(self.driver.execute_script(
            "return [localStorage.getItem('vekselgrad-hall-of-fame'),"
            " localStorage.getItem('vekselgrad-hall-of-fame-damaged')]"), [None, "not a table"])


if __name__ == "__main__":
    unittest.main()
