# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The browser edition's figures, measured in headless Chromium from a local server in one run:

- the cold load to the first painted Form4 (a fresh profile each time: no cache, no service
  worker), the median of several loads;
- visits side by side, unthrottled and throttled as a slow phone network (150 ms latency,
  1.6 Mbit/s down, 750 kbit/s up, the CPU 4 times slower, through Chromium's DevTools protocol):
  on a cold visit (fresh profile) and a warm one (the same profile again, its service worker
  and cache in place), the first painted form and the moment the first click can be played;
  the bytes a cold visit transfers, by kind, as served (the precompressed copies) and raw;
- how soon a hostile file picked for loading is answered;
- Lighthouse's four scores with the desktop and the mobile preset (Lighthouse from the npm
  registry, installed into build/lighthouse by `make bench`; skipped when it is not there);
- the code a first visit transfers, without the fonts: its brotli copies as served here, and
  gzipped for a host that has only gzip;
- a click, from the press to its nine files stored in IndexedDB: the median of skip clicks
  that show no dialog;
- the node driver's whole game against the native driver's (the benchmarks' game), as a ratio
  of the medians.

    web_bench.py NATIVE_DRIVER [SITE]
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/web"))
from browser import (SITE, GamePage, SiteServer, folder_files, load_files,  # noqa: E402
                     node_driver, start_chromium, stop_chromium)
from test_hostile_files import MB, zipped  # noqa: E402

LIGHTHOUSE = Path(__file__).resolve().parents[1] / \
    "build/lighthouse/node_modules/lighthouse/cli/index.js"
VISITS = 3
# A slow phone network and a slow phone's CPU, as Lighthouse's mobile preset assumes them.
SLOW_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8,
                "uploadThroughput": 750e3 / 8}
SLOW_CPU = 4
KINDS = {".html": "page", ".js": "script", ".wasm": "wasm", ".css": "style", ".woff2": "fonts",
         ".png": "icons", ".svg": "icons", ".webmanifest": "manifest"}

LOADS = 7
CLICKS = 60
GAMES = 7
CODE_FILES = ["index.html", "main.js", "game_page.js", "game_store.js", "game_files.js",
              "history_chart.js", "hall_of_fame.js", "about.js", "words.js", "rules.js", "elements.js",
              "result_code.js",
              "catalogue.js", "vekselgrad.js", "vekselgrad.wasm", "manifest.webmanifest", "sw.js"]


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


def kind_of(url):
    path = url.split("?")[0]
    if path.endswith("/"):
        return "page"
    return next((kind for ending, kind in KINDS.items() if path.endswith(ending)), "other")


# The moments of a visit, in ms from its navigation: the form painted (the page's own mark, set
# in the page itself), the first click playable (the page's mark once the game module takes
# clicks), the first contentful paint; and what it transferred: (url, bytes over the wire, bytes
# of the body).
VISIT_FIGURES = """
    const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
    const form = mark('form4-painted');
    return {
      form, playable: mark('game-ready') ?? form,
      contentful: mark('first-contentful-paint'),
      transfers: [performance.getEntriesByType('navigation')[0],
                  ...performance.getEntriesByType('resource')]
        .map((entry) => [entry.name, entry.transferSize, entry.decodedBodySize]),
    };"""


def one_visit(driver, url):
    GamePage(driver, url).open()
    return driver.execute_script(VISIT_FIGURES)


def visits(url, throttled):
    """Cold and warm visits, each in a fresh browser: their figures."""
    cold, warm = [], []
    for _ in range(VISITS):
        driver = start_chromium(1280, 800)
        try:
            if throttled:
                driver.execute_cdp_cmd("Network.enable", {})
                driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_NETWORK)
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": SLOW_CPU})
            cold.append(one_visit(driver, url))
            driver.execute_async_script(
                "navigator.serviceWorker.ready.then(() => arguments[0]())")
            warm.append(one_visit(driver, url))
        finally:
            stop_chromium(driver)
    return cold, warm


def median_of(figures, key):
    values = [figure[key] for figure in figures if figure[key] is not None]
    return statistics.median(values) if values else float("nan")


def transferred_by_kind(figures):
    """Bytes of a cold visit by kind: over the wire as served here (the precompressed copies, as
    a static host with them sends them), and the files' own sizes."""
    kinds = {}
    for url, wire, body in figures["transfers"]:
        served = kinds.setdefault(kind_of(url), [0, 0])
        served[0] += wire
        served[1] += body
    return kinds


def hostile_answers(url):
    """Seconds from picking each hostile file to the box that answers it."""
    work = Path(tempfile.mkdtemp(prefix="vekselgrad-bench-"))
    game = work / "game"
    game.mkdir()
    node_driver(game, "new\ntype 2\nskip\n", "--seed", "3", "--decimal-separator", ".")
    nine = folder_files(game)
    cases = {"a 100 MB Data3.txt": {**nine, "Data3.txt": 100 * MB},
             "an archive of a 256 MB Data3.txt": {
                 "bomb.zip": zipped([("Data3.txt", 256 * MB)])},
             "a 1 GB file beside the nine": {**nine, "holiday.iso": 1024 * MB}}
    driver = start_chromium()
    answers = {}
    try:
        page = GamePage(driver, url)
        page.open()
        for case, files in cases.items():
            folder = work / case.replace(" ", "-")
            folder.mkdir()
            for name, data in files.items():
                with open(folder / name, "wb") as file:
                    if isinstance(data, int):
                        file.truncate(data)
                    else:
                        file.write(data)
            driver.execute_script("""
                window.answered = null;
                let picked = null;
                document.getElementById('picker').addEventListener('change', () => {
                  picked = performance.now();
                }, { capture: true, once: true });
                new MutationObserver((_, watching) => {
                  if (picked !== null && document.querySelector('dialog.game-dialog[open]')) {
                    window.answered = performance.now() - picked;
                    watching.disconnect();
                  }
                }).observe(document.body, { subtree: true, attributes: true,
                                            attributeFilter: ['open'] });""")
            load_files(page, sorted(folder.iterdir()))
            answers[case] = page.wait_for("return window.answered", timeout=60) / 1000
            page.press_ok()
            page.idle()
    finally:
        stop_chromium(driver)
        shutil.rmtree(work, ignore_errors=True)
    return answers


def lighthouse_scores(url):
    """Lighthouse's four scores (0 to 100) for the desktop and the mobile preset, or None."""
    if not LIGHTHOUSE.exists():
        return None
    scores = {}
    flags = ("--headless=new --no-sandbox --disable-gpu --disable-background-networking "
             "--disable-component-update --disable-sync --no-first-run")
    for preset in ["desktop", "mobile"]:
        with tempfile.TemporaryDirectory() as folder:
            report = Path(folder) / "report.json"
            subprocess.run(["node", str(LIGHTHOUSE), url, "--quiet", "--output=json",
                            f"--output-path={report}", f"--chrome-flags={flags}",
                            *(["--preset=desktop"] if preset == "desktop" else [])],
                           env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"}, check=True)
            categories = json.loads(report.read_text())["categories"]
            scores[preset] = {name: round(category["score"] * 100)
                              for name, category in categories.items()}
            scores[preset]["failed"] = [
                audit["id"] for audit in json.loads(report.read_text())["audits"].values()
                if audit.get("score") is not None and audit["score"] < 0.9
                and audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings")]
    return scores


def code_size(site, suffix):
    return sum((site / (name + suffix)).stat().st_size for name in CODE_FILES)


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
        visited = {throttled: visits(server.url, throttled) for throttled in (False, True)}
        answers = hostile_answers(server.url)
        scores = lighthouse_scores(server.url)
    finally:
        server.stop()
    node = game_seconds(["node", str(site / "vekselgrad-script.js")])
    native_game = game_seconds([native])
    print(f"cold load to the first painted Form4: median {statistics.median(loads):.0f} ms "
          f"(of {LOADS}: {min(loads):.0f} to {max(loads):.0f} ms)")
    print(f"code transferred, without fonts: brotli {code_size(site, '.br') / 1024:.0f} KiB, "
          f"gzip {code_size(site, '.gz') / 1024:.0f} KiB")
    print(f"click, press to files stored: median {statistics.median(clicks):.1f} ms "
          f"(of {len(clicks)}: 90th percentile "
          f"{statistics.quantiles(clicks, n=10)[-1]:.1f} ms)")
    print(f"whole game: node driver {node * 1000:.0f} ms, native {native_game * 1000:.0f} ms")
    print(f"node/native ratio: {node / native_game:.1f}")
    for throttled, (cold, warm) in visited.items():
        how = "throttled (150 ms, 1.6 Mbit/s, CPU x4)" if throttled else "unthrottled"
        for name, figures in [("cold", cold), ("warm", warm)]:
            print(f"{how}, {name} visit: form painted {median_of(figures, 'form'):.0f} ms, "
                  f"first click playable {median_of(figures, 'playable'):.0f} ms, "
                  f"first contentful paint {median_of(figures, 'contentful'):.0f} ms "
                  f"(medians of {len(figures)})")
    kinds = transferred_by_kind(visited[False][0][0])
    print("a cold visit's transfers by kind (as served, compressed / the files' sizes): " +
          ", ".join(f"{kind} {wire / 1024:.0f} / {body / 1024:.0f} KiB"
                    for kind, (wire, body) in sorted(kinds.items())))
    print("total: " + f"{sum(w for w, _ in kinds.values()) / 1024:.0f} / "
          f"{sum(p for _, p in kinds.values()) / 1024:.0f} KiB")
    for case, seconds in answers.items():
        print(f"hostile file answered: {case}: {seconds * 1000:.0f} ms")
    if scores is None:
        print("Lighthouse: not installed (make bench installs it into build/lighthouse)")
    for preset, figures in (scores or {}).items():
        failed = figures.pop("failed")
        print(f"Lighthouse {preset}: " + ", ".join(f"{name} {score}"
                                                    for name, score in figures.items())
              + (f"; audits under 0.9: {', '.join(failed)}" if failed else ""))


if __name__ == "__main__":
    main()
