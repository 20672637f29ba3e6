# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The page for every player. axe-core finds nothing on any screen of the game (the trading form,
each kind of dialog, the results with their chart, the analysis, the history and the hall of
fame) on a desktop window and on a phone; on the phone no text is under 14 CSS pixels, no button
under 44 x 44, nothing scrolls sideways, and a whole game is played by touch. Zoomed in, the page
grows and reflows without losing anything or scrolling sideways. The form is painted from the page
before the game module has arrived. A screen reader finds each value box named by its caption,
read-only, hears each click, and meets the dialogs by their captions; the keyboard's focus frame
stands out on every button.

axe-core comes from the npm registry (VEKSELGRAD_AXE names its axe.min.js)."""

import json
import os
import unittest
from pathlib import Path

from selenium.webdriver.common.by import By

from browser import (SCENARIOS, GamePage, SiteServer, folder_files, load_files, start_chromium,
                     stop_chromium)
from twin import TranscriptPlayer

AXE = Path(os.environ.get("VEKSELGRAD_AXE", ""))
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21aa", "wcag22aa", "best-practice"]
DESKTOP = {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False}
PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
FINISHED = SCENARIOS / "whole-game-level-1" / "after"
SMALLEST_TEXT = 14
SMALLEST_TARGET = 44

# What a phone player meets on the screen: every visible text's size in CSS pixels on the
# screen (an SVG's text as the picture is scaled), every control to touch and its size, and
# how far the page or an open window reaches past its width.
PHONE_MEASURES = """
    const shown = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const style = getComputedStyle(e);
        if (style.display === 'none' || style.visibility === 'hidden') return false;
        if (e.matches('.visually-hidden')) return false;
      }
      const r = element.getBoundingClientRect();
      return r.width > 0 && r.height > 0;
    };
    const small = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (node.textContent.trim() === '' || !shown(element)) continue;
      if (element.closest('dialog:not([open])')) continue;
      let size = parseFloat(getComputedStyle(element).fontSize);
      const picture = element.closest('svg');
      if (picture) size *= picture.getScreenCTM().a;
      if (size < arguments[0] - 0.05) small.push([node.textContent.trim().slice(0, 30), size]);
    }
    const targets = [...document.querySelectorAll(
        'button, input:not([type=hidden]), select, textarea, [role=button], [tabindex]')]
      .filter((e) => shown(e) && !e.closest('dialog:not([open])') && !e.hidden)
      .map((e) => [e.dataset.name || e.id || e.className || e.textContent.trim().slice(0, 20),
                   e.getBoundingClientRect().width, e.getBoundingClientRect().height])
      .filter(([, width, height]) => width < arguments[1] - 0.05 || height < arguments[1] - 0.05);
    // The page and each open window, which scrolls on its own.
    const scrolled = [document.scrollingElement, ...document.querySelectorAll('dialog[open]')];
    return {small, targets,
            sideways: Math.max(...scrolled.map((e) => e.scrollWidth - e.clientWidth))};
"""


def axe_source():
    if not AXE.is_file():
        raise unittest.SkipTest("axe-core is not installed (VEKSELGRAD_AXE)")
    return AXE.read_text()


class Access(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.axe = axe_source()
        cls.server = SiteServer()
        cls.driver = start_chromium(1280, 800)
        cls.driver.execute_cdp_cmd("Network.enable", {})

    @classmethod
    def tearDownClass(cls):
        stop_chromium(cls.driver)
        cls.server.stop()

    def setUp(self):
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": 16}})
        self.screen(DESKTOP)
        self.page = GamePage(self.driver, self.server.url)
        self.driver.get(self.server.url)
        self.driver.execute_script("indexedDB.deleteDatabase('vekselgrad'); localStorage.clear()")

    def screen(self, metrics):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)

    # --- What is checked on each screen --------------------------------------------------------

    def check_screen(self, what, phone):
        """axe-core's verdict on the page as it stands, and on a phone its measures."""
        if not self.driver.execute_script("return typeof axe !== 'undefined'"):
            self.driver.execute_script(self.axe)
        result = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
              .then((r) => done(r.violations.map((v) => ({id: v.id, nodes: v.nodes.map((n) => n.target)}))));
            """, AXE_TAGS)
        self.assertEqual(result, [], what)
        if phone:
            measures = self.driver.execute_script(PHONE_MEASURES, SMALLEST_TEXT, SMALLEST_TARGET)
            self.assertEqual(measures["small"], [], f"text under {SMALLEST_TEXT} px: {what}")
            self.assertEqual(measures["targets"], [], f"targets under {SMALLEST_TARGET} px: {what}")
            self.assertLessEqual(measures["sideways"], 0, f"sideways scrolling: {what}")

    def every_screen(self, phone):
        page = self.page
        page.open()
        self.check_screen("the trading form before a game", phone)
        load_files(page, sorted(FINISHED.iterdir()))
        page.top_dialog()
        self.check_screen("a message box", phone)
        page.press_ok()
        self.driver.find_element(By.ID, "history").click()
        page.wait_for("return document.querySelector('dialog.history-window[open] svg')")
        self.check_screen("the history window", phone)
        self.close_dialog("history-window")
        self.driver.find_element(By.ID, "about").click()
        page.wait_for("return document.getElementById('about-dialog').open")
        self.check_screen("the about dialog", phone)
        self.driver.find_element(By.CSS_SELECTOR, "#about-dialog button").click()
        self.driver.find_element(By.ID, "rules").click()
        page.wait_for("return document.querySelector('dialog.rules-window[open]')")
        self.check_screen("the rules", phone)
        self.close_dialog("rules-window")

        page.use_seed(5)
        page.press("Command3")
        page.wait_for("return document.querySelector('dialog.form-window[open] #Form5')")
        self.check_screen("the results form", phone)
        page.press("Command2", form="Form5")
        page.top_dialog()
        self.check_screen("the name box of the hall of fame", phone)
        page.answer("Вера")
        page.wait_for("return document.querySelector('#Form5 svg.history-chart')")
        self.check_screen("the results with their chart", phone)
        page.press("Command1", form="Form5")
        page.wait_for("return document.querySelector('dialog.form-window[open] #Form6')")
        page.click_analysis()
        page.wait_for("return document.querySelector('#Form6 .printed-line')")
        self.check_screen("the analysis", phone)
        while True:  # the click after the end shows the results twice
            page.click_analysis(double=True)
            page.wait_for("return !document.querySelector('#Form6')")
            if not page.wait_for("return document.querySelector('#Form5') ? 'results' : "
                                 "document.querySelector('dialog.hall-of-fame-window[open]') ? "
                                 "'fame' : false") == "results":
                break
            page.press("Command1", form="Form5")
            page.wait_for("return document.querySelector('#Form6')")
        self.check_screen("the hall of fame", phone)
        self.close_dialog("hall-of-fame-window")
        page.idle()

        page.press("Command5")
        page.top_dialog()
        self.check_screen("the level question", phone)
        page.answer("2")
        page.idle()
        self.check_screen("the trading form in a game", phone)
        self.assertEqual(self.driver.execute_script("return document.activeElement.dataset.name"),
                         "Command2", "after a new game the focus is on Скупка")
        page.press("Command4")
        page.top_dialog()
        self.check_screen("the bank's message", phone)
        page.press_ok()
        page.idle()
        self.assertEqual(page.console_errors(), [])

    def close_dialog(self, kind, close="Закрыть"):
        window = self.driver.find_element(By.CSS_SELECTOR, f"dialog.{kind}[open]")
        window.find_element(By.XPATH, f".//button[text()='{close}']").click()
        self.page.wait_for(f"return !document.querySelector('dialog.{kind}')")

    # --- The tests -------------------------------------------------------------------------------

    def test_every_screen_passes_axe_on_a_desktop(self):
        self.every_screen(phone=False)

    def test_every_screen_passes_axe_and_suits_a_phone(self):
        self.screen(PHONE)
        self.every_screen(phone=True)

    def test_the_phone_layout_waits_names_and_announces_in_english(self):
        """The English edition chosen in the page: its form waits for the module in English, is
        laid out for the phone, names its boxes and says each click in English."""
        self.screen(PHONE)
        self.driver.execute_script("localStorage.setItem('vekselgrad-language', 'en')")
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*vekselgrad.wasm"]})
        self.driver.get(self.server.url)
        self.page.wait_for("return performance.getEntriesByName('form4-painted').length > 0")
        self.page.wait_for("return document.documentElement.lang === 'en'")
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#Form4 .form-button')]"
            ".map((b) => getComputedStyle(b, '::after').content)"), ['"Loading…"'] * 5)
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        page = self.page
        page.open()
        page.console_errors()  # the module held back above failed to load, as it should
        self.assertEqual(page.button("Form4", "Command2").text, "Buy")
        self.check_screen("the trading form in English", phone=True)
        page.use_seed(3)
        page.press("Command5")
        page.top_dialog()
        self.check_screen("the level question in English", phone=True)
        page.answer("2")
        page.idle()
        self.check_screen("the trading form in an English game", phone=True)
        price = self.accessible('#Form4 [data-name="baf(7)"]')
        self.assertEqual((price["name"], price["description"]), ("Price:", "rbl."))
        self.assertEqual(self.accessible("#Form4")["name"], "Stock exchange trading")
        self.assertEqual(self.accessible('#Form4 [data-name="Text21"]')["name"],
                         "Change of the index:")
        shown = page.screen()["boxes"]
        heard = self.driver.execute_script("return document.getElementById('announcer').textContent")
        self.assertIn(f"Price: {shown['baf(7)']} rbl.", heard)
        self.driver.find_element(By.ID, "rules").click()
        page.wait_for("return document.querySelector('dialog.rules-window[open]')")
        self.check_screen("the rules in English", phone=True)
        self.close_dialog("rules-window", close="Close")
        self.assertEqual(page.console_errors(), [])

    def test_a_whole_game_is_played_by_touch_on_a_phone(self):
        self.screen(PHONE)
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        scenario = SCENARIOS / "whole-game-level-2"
        page = TouchPage(self.driver, self.server.url)
        page.open()
        page.use_seed(102)
        transcript = [json.loads(line) for line in
                      (scenario / "transcript.jsonl").read_text().splitlines()]
        TranscriptPlayer(page, self).play(transcript)
        self.assertEqual(page.stored_files(), folder_files(scenario / "after"))

    def test_zoom_makes_the_game_larger_and_reflows_it_without_loss(self):
        """A 1280 x 800 window zoomed from 100 % to 400 %: the value boxes' text never gets smaller
        on the screen; nothing scrolls sideways and every control stays inside the width; from
        200 % on the text is at least 14 CSS pixels."""
        self.page.open()
        self.page.use_seed(3)
        self.page.press("Command5")
        self.page.answer("1")
        self.page.idle()
        on_screen = []
        for zoom in [1, 1.1, 1.25, 1.5, 1.75, 2, 3, 4]:
            self.screen({"width": round(1280 / zoom), "height": round(800 / zoom),
                         "deviceScaleFactor": zoom, "mobile": False})
            seen = self.driver.execute_script("""
                const page = document.scrollingElement;
                const width = page.clientWidth;
                const controls = [...document.querySelectorAll('#Form4 .text-box, #Form4 .form-button, #carry button')];
                const outside = controls.filter((c) => {
                  const r = c.getBoundingClientRect();
                  return r.width === 0 || r.height === 0 || r.left < -0.5 || r.right > width + 0.5;
                }).map((c) => c.dataset.name || c.id);
                const price = document.querySelector('#Form4 [data-name="baf(7)"]');
                return {sideways: page.scrollWidth - width, outside,
                        text: parseFloat(getComputedStyle(price).fontSize), shown: price.textContent};
                """)
            with self.subTest(zoom=zoom):
                self.assertLessEqual(seen["sideways"], 0)
                self.assertEqual(seen["outside"], [])
                self.assertNotEqual(seen["shown"], "")
                if zoom >= 2:
                    self.assertGreaterEqual(seen["text"], SMALLEST_TEXT)
            on_screen.append(seen["text"] * zoom)
        # Within the designed arrangement the text keeps its size on the screen (to the rounding
        # of the window's size in CSS pixels); reflowed, it grows.
        for smaller, larger in zip(on_screen, on_screen[1:]):
            self.assertGreaterEqual(larger, smaller - 0.1, on_screen)
        self.assertGreater(on_screen[-1], 2 * on_screen[0])

    def test_a_larger_text_size_makes_the_game_larger(self):
        sizes = []
        for standard in [16, 32]:
            self.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": standard}})
            self.page.open()
            sizes.append(self.driver.execute_script(
                "return parseFloat(getComputedStyle("
                "document.querySelector('#Form4 [data-name=\"Text2\"]')).fontSize)"))
        self.assertGreaterEqual(sizes[1], 28)
        self.assertGreater(sizes[1], sizes[0])

    def test_the_form_is_painted_before_the_game_module_arrives(self):
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*vekselgrad.wasm"]})
        self.driver.get(self.server.url)
        self.page.wait_for("return performance.getEntriesByName('form4-painted').length > 0")
        waiting = self.driver.execute_script("""
            const buttons = [...document.querySelectorAll('#Form4 .form-button')];
            return {captions: [...document.querySelectorAll('#Form4 .text-box')]
                      .map((b) => b.textContent).filter((t) => t.trim() !== '').length,
                    loading: buttons.map((b) => [b.getAttribute('aria-disabled'),
                                                 getComputedStyle(b, '::after').content]),
                    ready: document.body.dataset.ready === 'true'};""")
        self.assertGreater(waiting["captions"], 20)
        self.assertEqual(waiting["loading"], [["true", '"Загрузка…"']] * 5)
        self.assertFalse(waiting["ready"])
        self.page.button("Form4", "Command5").click()
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]"), [])

        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        self.page.open()
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#Form4 [aria-disabled], #Form4 [data-loading]')]"
            ".length"), 0)

    def accessible(self, selector):
        """Chromium's accessibility node of the element: role, name, description and properties."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        found = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        node = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": found["nodeId"], "fetchRelatives": False})["nodes"][0]
        value = lambda field: node.get(field, {}).get("value", "")  # noqa: E731
        return {"role": value("role"), "name": value("name"), "description": value("description"),
                "properties": {p["name"]: p["value"].get("value") for p in node.get("properties", [])}}

    def test_a_screen_reader_finds_the_boxes_by_their_captions_and_hears_each_click(self):
        page = self.page
        page.open()
        page.use_seed(3)
        page.press("Command5")
        level = page.top_dialog()
        question = self.accessible("dialog.game-dialog[open]")
        self.assertEqual((question["role"], question["name"], question["description"]),
                         ("dialog", level["caption"], level["text"]))
        answer = self.accessible("dialog.game-dialog[open] input")
        self.assertEqual(answer["name"], level["caption"])
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('dialog.game-dialog[open] input').inputMode"), "numeric")
        page.answer("2")
        page.idle()
        shown = page.screen()["boxes"]
        price = self.accessible('#Form4 [data-name="baf(7)"]')
        self.assertEqual((price["role"], price["name"], price["description"]),
                         ("textbox", "Цена:", "руб."))
        self.assertTrue(price["properties"].get("readonly"))
        cash = self.accessible('#Form4 [data-name="baf(0)"]')
        self.assertEqual(cash["name"], "Ваша наличность:")
        firm = self.accessible('#Form4 [data-name="saf(1)"]')
        self.assertEqual(firm["name"], "Фирма:")
        self.assertEqual(self.accessible('#Form4 [data-name="Text21"]')["name"], "Изменение индекса:")
        self.assertEqual(self.accessible('#Form4 [data-name="FG(2)"]')["name"].strip(), "Эффект")
        self.assertEqual(self.accessible('#Form4 [data-name="Text23"]')["role"], "heading")
        self.assertEqual(self.accessible("#Form4")["name"], "Биржевые торги")
        # The captions and units are read with their values, and nowhere else.
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#Form4 [data-name=\"baf(6)\"]').getAttribute('aria-hidden')"),
            "true")
        heard = self.driver.execute_script("return document.getElementById('announcer').textContent")
        self.assertIn(f"Цена: {shown['baf(7)']} руб.", heard)
        self.assertEqual(self.accessible("#announcer")["role"], "status")

        page.press("Command3")
        page.idle()
        page.wait_for("return document.getElementById('announcer').textContent.startsWith('Фирма:')")

        page.press("Command4")
        page.top_dialog()
        message = self.accessible("dialog.game-dialog[open]")
        self.assertEqual(message["role"], "alertdialog")
        self.assertEqual(message["name"], "ВЕКСЕЛЬГРАД")
        self.assertNotEqual(message["description"], "")
        page.press_ok()
        page.idle()

    def test_the_focus_frame_stands_out_on_every_button(self):
        """The frame's colour against the button's and against the form's green: at least 3:1."""
        self.page.open()
        ratios = self.driver.execute_script("""
            const luminance = (colour) => {
              const [r, g, b] = colour.match(/\\d+/g).slice(0, 3).map((c) => {
                const s = c / 255;
                return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
              });
              return 0.2126 * r + 0.7152 * g + 0.0722 * b;
            };
            const contrast = (a, b) => {
              const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
              return (x + 0.05) / (y + 0.05);
            };
            const form = getComputedStyle(document.getElementById('Form4')).backgroundColor;
            return [...document.querySelectorAll('#Form4 .form-button')].map((button) => {
              button.focus({focusVisible: true});
              const style = getComputedStyle(button);
              return [button.dataset.name, style.outlineStyle, parseFloat(style.outlineWidth),
                      contrast(style.outlineColor, style.backgroundColor),
                      contrast(style.outlineColor, form)];
            });""")
        for name, style, width, on_button, on_form in ratios:
            with self.subTest(button=name):
                self.assertEqual(style, "solid")
                self.assertGreaterEqual(width, 2)
                self.assertGreaterEqual(on_button, 3)
                self.assertGreaterEqual(on_form, 3)


class TouchPage(GamePage):
    """The game played with the finger: each press is a tap where the control stands."""

    def tap(self, element, times=1):
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
        box = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];", element)
        for _ in range(times):
            for kind, points in [("touchStart", [{"x": box[0], "y": box[1]}]), ("touchEnd", [])]:
                self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                            {"type": kind, "touchPoints": points})

    def press(self, name, form="Form4"):
        self.tap(self.button(form, name))

    def answer(self, text=None):
        dialog = self._open_dialog()
        if text is None:
            self.tap(dialog.find_element(By.XPATH, ".//button[text()='Отмена']"))
        else:
            dialog.find_element(By.CSS_SELECTOR, "input").send_keys(text)
            self.tap(dialog.find_element(By.XPATH, ".//button[text()='OK']"))
        self._wait_closed()

    def press_ok(self):
        self.tap(self._open_dialog().find_element(By.XPATH, ".//button[text()='OK']"))
        self._wait_closed()

    def click_analysis(self, double=False):
        self.tap(self.driver.find_element(By.ID, "Form6"), 2 if double else 1)


if __name__ == "__main__":
    unittest.main()
