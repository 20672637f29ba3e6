# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The browser edition's figures, measured in headless Chromium from a local server in one run:

- the cold load to the first painted Form4 (a fresh profile each time: no cache, no service
  worker), the median of several loads;
- the code a first visit transfers, gzipped as a static host serves it, without the fonts;
- a click, from the press to its nine files stored in IndexedDB: the median of skip clicks
  that show no dialog;
- the node driver's whole game against the native driver's (the benchmarks' game), as a ratio
  of the medians.

    web_bench.py NATIVE_DRIVER [SITE]
"""

import gzip
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/web"))
from browser import SITE, GamePage, SiteServer, start_chromium, stop_chromium  # noqa: E402

LOADS = 7
CLICKS = 60
GAMES = 7
CODE_FILES = ["index.html", "style.css", "main.js", "game_page.js", "game_store.js",
              "game_files.js", "vekselgrad.js", "vekselgrad.wasm", "manifest.webmanifest", "sw.js"]


def cold_loads(url):
    times = []
    for _ in range(LOADS):
        driver = start_chromium()
        try:
            page = GamePage(driver, url)
            page.open()
            times.append(driver.execute_script(
                "return performance.getEntriesByName('form4-painted')[0].startTime"))
        finally:
            stop_chromium(driver)
    return times


def code_size(site):
    return sum(len(gzip.compress((site / name).read_bytes(), 9)) for name in CODE_FILES)


def click_times(url):
    driver = start_chromium()
    try:
        page = GamePage(driver, url)
        page.open()
        page.use_seed(7)
        page.press("Command5")
        page.answer("1")
        page.idle()
        times = []
        while len(times) < CLICKS:
            page.press("Command3")
            while True:
                state = page.wait_for("""
                    if (!vekselgradTest.busy()) return 'idle';
                    return document.querySelector('dialog[open]') ? 'dialog' : null;""")
                if state == "idle":
                    break
                if page.shown_forms():  # the game is over: start another
                    raise AssertionError("the benchmark's game reached its end")
                page.press_ok()
            last = driver.execute_script("return vekselgradTest.lastClick()")
            if not last["waited"]:
                times.append(last["milliseconds"])
        return times
    finally:
        stop_chromium(driver)


def benchmark_game_script():
    lines = ["new", "type 1"]
    for click in range(90):
        lines += [["buy", "type 10"], ["skip"], ["sell", "type 10"]][(click // 6) % 3]
    return "\n".join(lines + ["achievements", "continue", "click", "dblclick"]) + "\n"


def game_seconds(command):
    script = benchmark_game_script()
    times = []
    for _ in range(GAMES):
        with tempfile.TemporaryDirectory() as state:
            started = time.perf_counter()
            subprocess.run([*command, "--state-dir", state, "--seed", "7", "-"],
                           input=script.encode(), stdout=subprocess.DEVNULL, check=True)
            times.append(time.perf_counter() - started)
    return statistics.median(times)


def main():
    native = sys.argv[1]
    site = Path(sys.argv[2]) if len(sys.argv) > 2 else SITE
    server = SiteServer(site)
    try:
        loads = cold_loads(server.url)
        clicks = click_times(server.url)
    finally:
        server.stop()
    node = game_seconds(["node", str(site / "vekselgrad-script.js")])
    native_game = game_seconds([native])
    print(f"cold load to the first painted Form4: median {statistics.median(loads):.0f} ms "
          f"(of {LOADS}: {min(loads):.0f} to {max(loads):.0f} ms)")
    print(f"code transferred, gzipped, without fonts: {code_size(site) / 1024:.0f} KiB")
    print(f"click, press to files stored: median {statistics.median(clicks):.1f} ms "
          f"(of {len(clicks)}: 90th percentile "
          f"{statistics.quantiles(clicks, n=10)[-1]:.1f} ms)")
    print(f"whole game: node driver {node * 1000:.0f} ms, native {native_game * 1000:.0f} ms")
    print(f"node/native ratio: {node / native_game:.1f}")


if __name__ == "__main__":
    main()
