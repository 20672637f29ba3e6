# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Takes the browser edition's pictures for the README: the trading form after a few clicks with
world news, an input box over it, the results form with its figures and the tactical analysis,
at desktop size; the trading form and the results on a phone in portrait; the trading form in a
1280 x 800 window zoomed to 200 % and 400 %; then the same in English, each picture's name
starting with "en-" (a window of 1280 x 800, and the phone's 390 x 844).

    screenshots.py OUTPUT_FOLDER
"""

import json
import sys
import unittest
from pathlib import Path

from browser import SCENARIOS, GamePage, SiteServer, load_files, start_chromium, stop_chromium
from twin import TranscriptPlayer

SCENARIO = SCENARIOS / "whole-game-level-2"
# Each language: the browser's language, the scenario played in it, the pictures' prefix and the
# window's size.
LANGUAGES = [("ru-RU", SCENARIOS / "whole-game-level-2", "", (1100, 760)),
             ("en-US", SCENARIOS / "whole-game-in-english", "en-", (1280, 800))]
# The gestures of the scenario played before the pictures of the trading form: the first days.
OPENING_GESTURES = 40


def opening_transcript(scenario):
    events = [json.loads(line) for line in (scenario / "transcript.jsonl").read_text().splitlines()]
    gestures = [i for i, event in enumerate(events) if "gesture" in event]
    return events[:gestures[OPENING_GESTURES]]


def play_opening(page, scenario):
    page.use_seed(102)
    TranscriptPlayer(page, unittest.TestCase()).play(opening_transcript(scenario))


def trading_and_dialog(url, output, language, scenario, prefix, size):
    driver = start_chromium(width=size[0], height=size[1], language=language)
    try:
        page = GamePage(driver, url)
        page.open()
        play_opening(page, scenario)
        driver.save_screenshot(str(output / f"{prefix}web-form4.png"))
        page.press("Command2")
        page.top_dialog()
        driver.save_screenshot(str(output / f"{prefix}web-dialog.png"))
    finally:
        stop_chromium(driver)


def endgame(url, output, language, _scenario, prefix, size):
    driver = start_chromium(width=size[0], height=size[1], language=language)
    try:
        page = GamePage(driver, url)
        page.open()
        load_files(page, sorted((SCENARIO / "after").iterdir()))
        page.press_ok()
        page.press("Command3")
        page.wait_for("return document.querySelector('dialog.form-window[open] #Form5')")
        page.press("Command2", form="Form5")
        page.answer("Аня")  # the finished game enters the empty hall of fame: the player's name
        page.wait_for("return document.querySelector('#Form5 [data-name=Text2]').textContent")
        driver.save_screenshot(str(output / f"{prefix}web-form5.png"))
        page.press("Command1", form="Form5")
        page.wait_for("return document.querySelector('dialog.form-window[open] #Form6')")
        page.click_analysis()
        page.wait_for("return document.querySelector('#Form6 .printed-line')")
        driver.save_screenshot(str(output / f"{prefix}web-form6.png"))
    finally:
        stop_chromium(driver)


def phone(url, output, language, scenario, prefix, _size):
    driver = start_chromium(width=390, height=844, language=language)
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 390, "height": 844, "deviceScaleFactor": 2,
                                "mobile": True})
        page = GamePage(driver, url)
        page.open()
        play_opening(page, scenario)
        driver.save_screenshot(str(output / f"{prefix}web-phone.png"))
        load_files(page, sorted((SCENARIO / "after").iterdir()))
        page.press_ok()
        page.press("Command3")
        page.wait_for("return document.querySelector('dialog.form-window[open] #Form5')")
        page.press("Command2", form="Form5")
        page.answer("Аня")
        page.wait_for("return document.querySelector('#Form5 svg.history-chart')")
        driver.save_screenshot(str(output / f"{prefix}web-phone-results.png"))
    finally:
        stop_chromium(driver)


def zoomed(url, output, language, scenario, prefix, _size):
    """A 1280 x 800 window at 200 % and 400 %: the CSS pixels of the window are halved and
    quartered, as the browser's zoom does."""
    driver = start_chromium(width=1280, height=800, language=language)
    try:
        page = GamePage(driver, url)
        page.open()
        play_opening(page, scenario)
        for zoom in (2, 4):
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 1280 // zoom, "height": 800 // zoom,
                                    "deviceScaleFactor": zoom, "mobile": False})
            driver.execute_script("window.scrollTo(0, 0)")
            driver.save_screenshot(str(output / f"{prefix}web-zoom-{zoom * 100}.png"))
    finally:
        stop_chromium(driver)


def main():
    output = Path(sys.argv[1]).resolve()
    output.mkdir(parents=True, exist_ok=True)
    server = SiteServer()
    try:
        for language, scenario, prefix, size in LANGUAGES:
            for take in (trading_and_dialog, endgame, phone, zoomed):
                take(server.url, output, language, scenario, prefix, size)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
