# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The page as a player meets it: the whole form on a phone in portrait, played by touch; the
keyboard; the game without a network after the first visit; the licences in "О программе"; the
manifest and its icons for a home screen."""

import unittest
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import SCENARIOS, GamePage, SiteServer, load_files, start_chromium, stop_chromium

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}


def rectangle(driver, script):
    return driver.execute_script(
        f"const r = ({script}).getBoundingClientRect();"
        "return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};")


class Page(unittest.TestCase):
    def setUp(self):
        self.server = SiteServer()
        self.driver = start_chromium()
        self.page = GamePage(self.driver, self.server.url)

    def tearDown(self):
        stop_chromium(self.driver)
        self.server.stop()

    def assertInside(self, inner, outer):
        self.assertGreaterEqual(inner["left"], outer["left"] - 0.5, inner)
        self.assertGreaterEqual(inner["top"], outer["top"] - 0.5, inner)
        self.assertLessEqual(inner["right"], outer["right"] + 0.5, inner)
        self.assertLessEqual(inner["bottom"], outer["bottom"] + 0.5, inner)

    def test_a_phone_in_portrait_sees_the_whole_form_and_plays_by_touch(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE)
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        self.page.open()
        screen = {"left": 0, "top": 0, "right": PHONE["width"], "bottom": PHONE["height"]}
        self.assertInside(rectangle(self.driver, "document.getElementById('Form4')"), screen)
        # The page's own buttons follow under the form, a scroll away.
        bar = rectangle(self.driver, "document.getElementById('carry')")
        self.assertInside(bar, {**screen, "bottom": bar["bottom"]})

        button = rectangle(self.driver, "document.querySelector('#Form4 [data-name=Command5]')")
        x, y = (button["left"] + button["right"]) / 2, (button["top"] + button["bottom"]) / 2
        for kind, points in [("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])]:
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})
        self.assertEqual(self.page.top_dialog()["caption"], "Выбирайте уровень игры (1 - 3)")
        self.assertInside(rectangle(self.driver, "document.querySelector('dialog[open]')"), screen)

    def test_the_keyboard_walks_the_buttons_presses_them_and_escape_leaves_form6(self):
        self.page.open()
        body = self.driver.find_element("css selector", "body")
        body.send_keys(Keys.TAB)
        order = []
        for _ in range(5):
            order.append(self.driver.execute_script("return document.activeElement.dataset.name"))
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(order, self.driver.execute_script("return vekselgradTest.tabOrder('Form4')"))

        load_files(self.page, sorted((SCENARIOS / "whole-game-level-2" / "after").iterdir()))
        self.page.press_ok()
        before = self.page.stored_files()
        # A click on a finished game rolls past the fifth day in both passes: the results come
        # up twice.
        self.page.button("Form4", "Command3").send_keys(Keys.ENTER)
        for _ in range(2):
            self.page.wait_for("return document.querySelector('dialog.form-window[open] #Form5')")
            self.assertEqual(
                self.driver.execute_script("return document.activeElement.dataset.name"),
                "Command1")
            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
            self.page.wait_for("return document.querySelector('dialog.form-window[open] #Form6')")
            ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
            self.page.wait_for("return !document.querySelector('dialog.form-window[open] #Form6')")
        self.page.idle()
        self.assertEqual(self.page.shown_forms(), [])
        self.assertNotEqual(self.page.stored_files(), before)

    def test_after_the_first_visit_the_game_loads_and_plays_without_a_network(self):
        self.page.open()
        self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[0]())")
        self.page.wait_for("return navigator.serviceWorker.controller !== null", timeout=20)
        self.server.stop()
        self.page.open()
        self.page.use_seed(3)
        self.page.press("Command5")
        self.page.answer("2")
        self.page.idle()
        self.assertEqual(self.page.screen()["boxes"]["Б(0)"], "1")
        self.assertEqual(len(self.page.stored_files()), 9)
        self.server = SiteServer()  # for tearDown

    def test_about_names_the_licences_and_its_links_lead_to_their_texts(self):
        self.page.open()
        self.driver.find_element("id", "about").click()
        dialog = self.driver.find_element("id", "about-dialog")
        self.page.wait_for("return document.getElementById('about-dialog').open")
        text = dialog.text
        for words in ["Вексельград 1.0.0", "© 2026 Vekselgrad developers", "GPL-3.0-or-later",
                      "без каких-либо гарантий", "Liberation Serif", "URW", "GNU AGPL"]:
            self.assertIn(words, text)
        links = [link.get_attribute("href") for link in dialog.find_elements("css selector", "a")]
        self.assertEqual(links, [self.server.url + "LICENSE.txt",
                                 self.server.url + "fonts/LICENSES.txt"])
        for link in links:
            with urllib.request.urlopen(link) as answer:
                self.assertEqual(answer.status, 200)
                self.assertTrue(b"licen" in answer.read().lower(), link)
        dialog.find_element("xpath", ".//button[text()='OK']").click()
        self.page.wait_for("return !document.getElementById('about-dialog').open")

    def test_the_manifest_describes_the_game_and_its_icons_fit_their_sizes_and_masks(self):
        self.page.open()
        manifest = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const link = document.querySelector('link[rel=manifest]');
            fetch(link.href).then((answer) => answer.json()).then(done);""")
        self.assertEqual(manifest["id"], "./")
        self.assertEqual(manifest["lang"], "ru")
        self.assertEqual(manifest["name"], "Вексельград")
        self.assertIn("Биржевая игра", manifest["description"])
        self.assertIn("games", manifest["categories"])
        icons = manifest["icons"] + [{"src": "icons/apple-touch-icon.png", "sizes": "180x180",
                                      "purpose": "maskable"}]
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('link[rel=apple-touch-icon]').getAttribute('href')"),
            "icons/apple-touch-icon.png")
        self.assertEqual({icon["sizes"] for icon in icons if icon["purpose"] == "maskable"},
                         {"180x180", "192x192", "512x512"})
        self.assertTrue({"192x192", "512x512"} <= {icon["sizes"] for icon in icons})
        for icon in icons:
            if icon["sizes"] == "any":
                continue
            with self.subTest(icon=icon["src"]):
                # The picture's size, and for a maskable one how many pixels outside the central
                # circle of 80 % of the side differ from the ground colour at its corner.
                size, stray = self.driver.execute_async_script("""
                    const [src, maskable, done] = arguments;
                    const picture = new Image();
                    picture.onload = () => {
                      const side = picture.naturalWidth;
                      const canvas = document.createElement('canvas');
                      canvas.width = side; canvas.height = picture.naturalHeight;
                      const context = canvas.getContext('2d');
                      context.drawImage(picture, 0, 0);
                      const pixels = context.getImageData(0, 0, side, side).data;
                      let stray = 0;
                      for (let y = 0; maskable && y < side; y += 1) {
                        for (let x = 0; x < side; x += 1) {
                          const out = Math.hypot(x + 0.5 - side / 2, y + 0.5 - side / 2) > 0.4 * side;
                          const at = 4 * (y * side + x);
                          const ground = [0, 1, 2, 3].every((c) => pixels[at + c] === pixels[c]);
                          if (out && !ground) stray += 1;
                        }
                      }
                      done([`${side}x${picture.naturalHeight}`, stray]);
                    };
                    picture.src = src;""", icon["src"], icon["purpose"] == "maskable")
                self.assertEqual(size, icon["sizes"])
                self.assertEqual(stray, 0)


if __name__ == "__main__":
    unittest.main()
