#!/usr/bin/env python3
"""The browser edition in a real browser: headless Chromium opens the page as a
phone would (touch, 390x844 and 844x390), sees the first frame, plays by taps,
reloads and finds what it set kept. And the page's program, run by node, plays
the same headless reigns as the desktop's, byte for byte.

    tools/web/browser_test.py [SITE_DIR]      (default build-web/site)

The desktop program is build/app/zentravia, or ZENTRAVIA_NATIVE names another.

The page is opened with "?probe": it then lists the interface's items of each
frame, with their labels and places, and the taps aim at those."""

import json
import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402
from devtools import Browser, PageError  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.path.join(ROOT, "build-web", "site")
NATIVE = os.environ.get("ZENTRAVIA_NATIVE", os.path.join(ROOT, "build", "app", "zentravia"))
PORTRAIT, LANDSCAPE = (390, 844), (844, 390)
FIRST_FRAME_TIMEOUT = 60  # a loaded machine is slow, not broken; the benchmark times it
EVENT_CARD_WAIT = 4


class Page:
    """The game's page in one browser, found and touched through its item list."""

    def __init__(self, url, size):
        self.url = url
        self.browser = Browser(*size)

    def close(self):
        self.browser.close()

    def open(self, reload=False):
        started = self.browser.reload() if reload else self.browser.open(self.url)
        return self.browser.wait_for_console("zentravia: first frame", FIRST_FRAME_TIMEOUT) - started

    def frame(self):
        return json.loads(self.browser.evaluate("Module.UTF8ToString(Module._ZentraviaProbe())"))

    def items(self):
        return self.frame()["items"]

    def window(self, name):
        return next((w for w in self.frame()["windows"] if w["window"] == name), None)

    def find(self, key, timeout=20):
        """The item whose label ends with `key` ("###settings"), once it is drawn."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for item in self.items():
                if item["label"].endswith(key):
                    return item
            self.browser.pump(0.1)
        raise PageError(f"no {key} on the screen; it shows " + ", ".join(i["label"] for i in self.items()))

    def window_items(self, window):
        return [i for i in self.items() if i["window"] == window]

    def tap(self, key):
        item = self.find(key)
        self.browser.tap(item["x"] + item["w"] / 2, item["y"] + item["h"] / 2)
        self.browser.pump(0.3)
        return item

    def gone(self, key, timeout=10):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if not any(i["label"].endswith(key) for i in self.items()):
                return True
            self.browser.pump(0.1)
        return False

    def to_menu(self):
        """The main menu, with the card it shows once a day (1.6 s after it opens) put away."""
        self.find("###settings", timeout=30)
        end = time.monotonic() + EVENT_CARD_WAIT
        while time.monotonic() < end:
            if any(i["window"] == "##eventcard" for i in self.items()):
                self.tap("###close##eventcard")
                assert self.gone("##eventcard"), "the event card stayed after its Close was tapped"
                return
            self.browser.pump(0.1)

    def problems(self):
        return [line for _, line in self.browser.console
                if line.startswith("PAGE EXCEPTION") or "Aborted" in line or "has stopped" in line]

    def inside(self, box, frame=None):
        """Whether a rectangle lies on the screen (and within `frame`, when given)."""
        left, top = (frame["x"], frame["y"]) if frame else (0, 0)
        right = frame["x"] + frame["w"] if frame else self.browser.width
        bottom = frame["y"] + frame["h"] if frame else self.browser.height
        right, bottom = min(right, self.browser.width), min(bottom, self.browser.height)
        return (box["x"] >= max(left, 0) - 0.5 and box["y"] >= max(top, 0) - 0.5 and
                box["x"] + box["w"] <= right + 0.5 and box["y"] + box["h"] <= bottom + 0.5)

    def off_screen(self, items):
        return [i["label"] for i in items if not self.inside(i)]

    def cut_at_the_sides(self, items):
        return [i["label"] for i in items if i["x"] < -0.5 or i["x"] + i["w"] > self.browser.width + 0.5]

    def reach(self, window_name, key, down=True, tries=8):
        """Scrolls a window by finger (towards its end, or back up) until its item
        `key` shows whole, and returns the item."""
        for _ in range(tries):
            window = self.window(window_name)
            assert window, f"no window {window_name}"
            assert self.inside(window), f"{window_name} runs off the screen: {window}"
            item = next((i for i in self.items() if i["label"].endswith(key)), None)
            if item and self.inside(item, window):
                return item
            assert window["scrollable"], f"{key} is cut off in {window_name}, and the window does not scroll"
            x, middle = window["x"] + window["w"] / 2, window["y"] + window["h"] / 2
            stroke = window["h"] * (0.3 if down else -0.3)
            self.browser.drag((x, middle + stroke), (x, middle - stroke))
            self.browser.pump(0.3)
        raise AssertionError(f"{key} never came into view in {window_name}")


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(SITE, "index.html")):
            raise unittest.SkipTest(f"no page in {SITE}: tools/web/build.sh makes it")
        cls.server, address = serve.start(SITE)
        cls.url = address + "index.html?probe"

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()

    def page(self, size=PORTRAIT):
        page = Page(self.url, size)
        self.addCleanup(page.close)
        return page

    def test_first_frame_is_a_picture(self):
        page = self.page()
        page.open()
        page.to_menu()
        picture = page.browser.screenshot()
        self.assertEqual((picture.width, picture.height), PORTRAIT)
        # The menu over its town: sky, roofs, paper and ink, not one flat colour.
        self.assertGreater(len(picture.colours()), 40)
        self.assertEqual(page.problems(), [])

    def test_a_setting_set_by_taps_survives_a_reload(self):
        page = self.page()
        page.open()
        page.to_menu()
        page.tap("###settings")
        box = page.find("###letterByLetter")
        page.tap("###letterByLetter")
        self.assertEqual(page.find("###letterByLetter")["checked"], not box["checked"], "the tap did not tick the box")
        page.tap("###closeSettings")
        self.assertTrue(page.gone("###closeSettings"), "the settings stayed open after Close was tapped")
        # The page writes the player's files to the browser's store within a second.
        page.browser.pump(2.5)

        page.open(reload=True)
        page.to_menu()
        page.tap("###settings")
        self.assertEqual(page.find("###letterByLetter")["checked"], not box["checked"], "the reload forgot the setting")
        stored = json.loads(page.browser.evaluate(
            "Module.FS.readFile('/zentravia/config/preferences.json', {encoding: 'utf8'})"))
        self.assertIn("letterByLetter", json.dumps(stored))
        self.assertEqual(page.problems(), [])

    def test_menu_and_settings_fit_a_phone_either_way(self):
        # Every button of a window lies across the screen, and what a low screen
        # has no room for is a finger's scroll away, still tappable.
        for size in (PORTRAIT, LANDSCAPE):
            with self.subTest(size=size):
                page = self.page(size)
                page.open()
                page.to_menu()
                self.assertEqual(page.cut_at_the_sides(page.window_items("##mainmenu")), [], "menu")
                page.reach("##mainmenu", "###exit")
                page.reach("##mainmenu", "###settings", down=False)
                page.tap("###settings")
                page.find("###closeSettings")
                self.assertEqual(page.cut_at_the_sides(page.window_items("##settings")), [], "settings")
                page.reach("##settings", "###closeSettings")
                page.tap("###closeSettings")
                self.assertTrue(page.gone("###closeSettings"), "Close, scrolled to, did not close the settings")

    def test_the_level_is_played_by_taps_and_the_map_follows_a_finger(self):
        page = self.page()
        page.open()
        page.to_menu()
        page.tap("###play")
        male = page.find("Ruler (male)", timeout=30)
        self.assertEqual(page.off_screen(page.items()), [], "the level's first windows")
        # The strip of figures along the top takes a second line rather than run off a phone.
        self.assertTrue(page.inside(page.window("##hud")), f"the HUD runs off the screen: {page.window('##hud')}")
        page.tap("Ruler (male)")
        self.assertTrue(page.gone("Ruler (male)"), "the ruler's question stayed after a tap on its answer")
        # A new ruler is offered the tutorial; a tap declines it.
        page.tap("###skip")
        self.assertTrue(page.gone("###skip"), "the tutorial stayed after a tap on its skip button")
        page.browser.pump(1)
        before = page.browser.screenshot()
        # A finger drawn across the open map below the windows pans it.
        x, y = PORTRAIT[0] / 2, male["y"] + 250
        page.browser.drag((x, y), (x - 120, y - 160))
        page.browser.pump(1)
        after = page.browser.screenshot()
        self.assertGreater(before.difference(after), 0.2, "the map did not move under the finger")
        # The first visitor's card: whole on the screen, answered by a tap.
        page.find("###decline", timeout=40)
        card = [i for i in page.items() if i["label"].endswith(("###decline", "###accept"))]
        self.assertEqual(page.off_screen(card), [], "the offer card's answers")
        page.tap("###decline")
        self.assertTrue(page.gone("###decline", timeout=2), "the card stayed after a tap on its answer")
        self.assertEqual(page.problems(), [])


class SameReignTest(unittest.TestCase):
    """One seed, one reign, whichever machine runs it: the coroutines, the number
    formatting and the random draws of the WebAssembly build are the desktop's."""

    def test_headless_reigns_print_the_same_bytes(self):
        script = os.path.join(SITE, "index.js")
        self.assertTrue(os.path.exists(script), f"no page in {SITE}: tools/web/build.sh makes it")
        self.assertTrue(os.path.exists(NATIVE), f"no desktop program at {NATIVE}: ./test builds it first")
        runs = [["--seed", "7", "--seconds", "600"],
                ["--seed", "31", "--seconds", "1500", "--move-soldiers"],
                ["--seed", "12", "--seconds", "900", "--answer-after", "20"]]
        for options in runs:
            with self.subTest(options=options):
                command = ["--headless"] + options
                desktop = subprocess.run([NATIVE] + command, capture_output=True, timeout=300)
                # node 18+ would fetch the .wasm as a browser does, and fail on a file path.
                page = subprocess.run(["node", "--no-experimental-fetch", script] + command, cwd=SITE,
                                      capture_output=True, timeout=300)
                self.assertEqual(desktop.returncode, 0, desktop.stderr.decode(errors="replace")[-2000:])
                self.assertEqual(page.returncode, 0, page.stderr.decode(errors="replace")[-2000:])
                self.assertIn(b'"summary":true', desktop.stdout)
                self.assertEqual(page.stdout.decode(), desktop.stdout.decode())


if __name__ == "__main__":
    if len(sys.argv) > 1 and os.path.isdir(sys.argv[1]):
        SITE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
