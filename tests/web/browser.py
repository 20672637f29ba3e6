# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The browser edition in headless Chromium: the built site on a local server, a fresh browser
profile, and a page object that presses the form's buttons and answers its dialogs."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "src/web"))
from serve_site import site_server  # noqa: E402

SITE = Path(os.environ.get("VEKSELGRAD_SITE", Path(__file__).resolve().parents[2] / "build/web"))
SCENARIOS = Path(__file__).resolve().parents[1] / "scenarios"
GAME_FOLDER = "/Векселград"
STATE_FILES = ["Data.txt"] + [f"Data{i}.txt" for i in range(1, 9)]


class SiteServer:
    """The site on 127.0.0.1 (a secure origin for the service worker and the storage), served as
    `make serve-web` serves it: the precompressed copies to a browser that takes them."""

    def __init__(self, site=SITE):
        self.server = site_server(site)
        self.url = f"http://127.0.0.1:{self.server.server_port}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def start_chromium(width=1100, height=800, downloads=None, language="ru-RU"):
    """Chromium speaking `language` (the page takes its language from the browser's)."""
    profile = tempfile.mkdtemp(prefix="vekselgrad-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-dev-shm-usage", f"--lang={language}",
                     f"--window-size={width},{height}", f"--user-data-dir={profile}"]:
        options.add_argument(argument)
    # The languages the page reads from navigator.languages.
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.profile_folder = profile
    if downloads:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


def downloaded(downloads, name, timeout=10):
    """The bytes of the file `name` once Chromium has finished downloading it into `downloads`."""
    path = downloads / name
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if path.exists() and path.stat().st_size > 0:
            return path.read_bytes()
        time.sleep(0.05)
    raise AssertionError(f"{name} was not downloaded")


def stop_chromium(driver):
    driver.quit()
    shutil.rmtree(driver.profile_folder, ignore_errors=True)


def node_driver(state_dir, script, *options):
    """The scripted driver for node on a folder: its transcript as a list of objects."""
    done = subprocess.run(["node", str(SITE / "vekselgrad-script.js"), "--state-dir",
                           str(state_dir), *options, "-"], input=script.encode(),
                          capture_output=True, check=False)
    assert done.returncode == 0, done.stderr.decode()
    return [json.loads(line) for line in done.stdout.decode().splitlines()]


def folder_files(folder):
    return {name: (Path(folder) / name).read_bytes() for name in STATE_FILES
            if (Path(folder) / name).exists()}


class GamePage:
    """One tab of the game."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self, decimal_separator="."):
        self.driver.get(self.url)
        self.wait_for("return document.body.dataset.ready === 'true'")
        self.driver.execute_script(
            "vekselgradTest.useDecimalSeparator(arguments[0])", decimal_separator)

    def wait_for(self, script, *arguments, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.driver.execute_script(script, *arguments)
            if value:
                return value
            time.sleep(0.01)
        raise AssertionError(f"timed out waiting for: {script}")

    def use_seed(self, seed):
        assert self.driver.execute_script("return vekselgradTest.useFixedSeed(arguments[0])",
                                          seed) == ""

    def use_numbers(self, numbers):
        assert self.driver.execute_script("return vekselgradTest.useFixedNumbers(arguments[0])",
                                          numbers) == ""

    def idle(self):
        self.driver.execute_async_script(
            "vekselgradTest.idle().then(arguments[arguments.length - 1])")

    def button(self, form, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'#{form} [data-name="{name}"]')

    def press(self, name, form="Form4"):
        self.button(form, name).click()

    def top_dialog(self, timeout=10):
        """The open message or input box: caption, text, whether it asks, its icon."""
        return self.wait_for("""
            const open = [...document.querySelectorAll('dialog.game-dialog[open]')].pop();
            if (!open) return null;
            return {caption: open.querySelector('.caption').textContent,
                    text: open.querySelector('.dialog-text').textContent,
                    asks: open.querySelector('input') !== null,
                    information: open.querySelector('.information-icon') !== null};
            """, timeout=timeout)

    def _open_dialog(self):
        """The topmost open message or input box, marked so that its closing can be seen."""
        self.top_dialog()
        dialog = self.driver.find_elements(By.CSS_SELECTOR, "dialog.game-dialog[open]")[-1]
        self.driver.execute_script("arguments[0].id = 'answered-dialog'", dialog)
        return dialog

    def _wait_closed(self):
        self.wait_for("return document.getElementById('answered-dialog') === null")

    def answer(self, text=None):
        """Types `text` into the open input box and presses OK, or presses Cancel for None."""
        dialog = self._open_dialog()
        if text is None:
            dialog.find_element(By.CSS_SELECTOR, "button.dialog-button[type='button']").click()
        else:
            dialog.find_element(By.CSS_SELECTOR, "input").send_keys(text)
            dialog.find_element(By.XPATH, ".//button[text()='OK']").click()
        self._wait_closed()

    def press_ok(self):
        self._open_dialog().find_element(By.XPATH, ".//button[text()='OK']").click()
        self._wait_closed()

    def click_analysis(self, double=False):
        surface = self.driver.find_element(By.ID, "Form6")
        if double:
            ActionChains(self.driver).double_click(surface).perform()
        else:
            surface.click()

    def screens(self):
        """Every box's text and the printed lines of each loaded form, by form name."""
        return self.driver.execute_script("""
            const screens = {};
            for (const form of document.querySelectorAll('.form-surface')) {
                const boxes = {};
                for (const box of form.querySelectorAll('.text-box')) {
                    boxes[box.dataset.name] = box.textContent;
                }
                const printed = [...form.querySelectorAll('.printed-line')].map(
                    (line) => line.textContent === '\\u00a0' ? '' : line.textContent);
                screens[form.id] = {boxes, printed};
            }
            return screens;
            """)

    def screen(self, form="Form4"):
        return self.screens().get(form)

    def shown_forms(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('dialog.form-window[open] .form-surface')]"
            ".map((form) => form.id)")

    def stored_files(self):
        files = self.driver.execute_async_script(
            "vekselgradTest.storedFiles().then(arguments[arguments.length - 1])")
        return {name: bytes(values) for name, values in files.items()}

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]


def load_files(page, paths):
    """Picks files from disk with the page's load button's file picker."""
    picker = page.driver.find_element(By.ID, "picker")
    page.driver.execute_script("arguments[0].hidden = false", picker)
    picker.send_keys("\n".join(str(path) for path in paths))
    page.driver.execute_script("arguments[0].hidden = true", picker)
