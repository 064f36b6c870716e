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
DESKTOP = (1280, 720)
FIRST_FRAME_TIMEOUT = 60  # a loaded machine is slow, not broken; the benchmark times it
EVENT_CARD_WAIT = 4
# A short reign: the seed and a clock eight times the wall's, both asked for in the address.
SHORT_REIGN = "&seed=7&speed=8"
REIGN_TIMEOUT = 150
# The screens a reign lays over the map, and the answer a ruler in a hurry gives each:
# he signs whatever is put before him and reads no notice twice.
ANSWERS = {"##gender": "Ruler (male)", "##tutorial": "###skip", "##offer": "###accept", "##newDay": "###ok",
           "##board": "###close", "##painting": "###close", "##endMessage": "###close", "##television": "###close",
           "##hiddenCard": ""}  # a card put off by a tap that landed on "later": its only button brings it back
# The windows along the map's edges: none may lie over another.
EDGE_WINDOWS = ("##hud", "##pauseButton", "##officeButton", "##notesButton", "##diaryButton", "##newsButton",
                "##businessButton", "##worldInfoButton", "##politicsDesk")
ENDINGS = ("PoorEconomy", "Tarvane", "Genocide", "Democrat", "NuclearBlackmail")
# Every file the game keeps, read from the browser's own store (IndexedDB), not from the page's copy.
STORED_FILES = """new Promise((done, fail) => {
  const opening = indexedDB.open('/zentravia');
  opening.onerror = () => fail(opening.error);
  opening.onsuccess = () => {
    const files = {};
    const cursor = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
    cursor.onerror = () => fail(cursor.error);
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return done(files);
      if (at.value.contents) files[at.key] = new TextDecoder().decode(at.value.contents);
      at.continue();
    };
  };
})"""


class Page:
    """The game's page in one browser, found and touched through its item list."""

    def __init__(self, url, size, touch=True):
        self.url = url
        self.browser = Browser(*size, touch=touch)
        self.answers = 0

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
        """A finger on the item, or the mouse on a desktop."""
        item = self.find(key)
        self.press(item["x"] + item["w"] / 2, item["y"] + item["h"] / 2)
        return item

    def press(self, x, y):
        (self.browser.tap if self.browser.touch else self.browser.click)(x, y)
        self.browser.pump(0.3)

    def to_level(self):
        """From the menu into a level, the ruler's question answered and the lessons declined."""
        self.tap("###play")
        self.find("Ruler (male)", timeout=30)
        self.answer_the_start()

    def answer_the_start(self, timeout=20):
        """The ruler's question and the lessons offered to a new ruler, each answered
        once it is on top (the lessons come up a moment later, over the question or after it)."""
        answered, end = set(), time.monotonic() + timeout
        while answered != {"##gender", "##tutorial"}:
            if time.monotonic() > end:
                raise AssertionError(f"the level's first questions: {answered} answered, the top is {self.top()}")
            window = self.top()
            if window in ("##gender", "##tutorial"):
                self.tap(ANSWERS[window])
                if self.gone(ANSWERS[window], timeout=2):
                    answered.add(window)
            else:
                self.browser.pump(0.1)

    def top(self, frame=None):
        """The screen on top: of those the game lays over the map, the one that takes taps."""
        frame = frame or self.frame()
        return next((w["window"] for w in frame["windows"]
                     if w["touchable"] and w["window"] in ANSWERS.keys() | {"##finish"}), None)

    def answer_once(self):
        """Gives the screen on top its answer if it has one now; whether the finish screen is up."""
        frame = self.frame()
        top = self.top(frame)
        if top == "##finish":
            return True
        button = next((i for i in frame["items"]
                       if top and i["window"] == top and i["label"].endswith(ANSWERS[top])), None)
        if button:
            x, y = button["x"] + button["w"] / 2, button["y"] + button["h"] / 2
            (self.browser.tap if self.browser.touch else self.browser.click)(x, y)
            self.answers += 1
        return False

    def stored_files(self):
        return self.browser.evaluate(STORED_FILES)

    def write_a_note(self, text):
        self.tap("Notepad")
        self.find("###close", timeout=10)
        self.browser.type(text)
        self.tap("###close")
        assert self.gone("###new"), "the notepad stayed after its Close"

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

    def overlapping(self, names, settle=2):
        """The pairs of the named windows whose rectangles cross, once the layout has
        settled (a window sized to its contents takes a frame to follow them)."""
        end = time.monotonic() + settle
        while True:
            shown = [w for w in self.frame()["windows"] if w["window"] in names]
            crossing = [(a["window"], b["window"]) for n, a in enumerate(shown) for b in shown[n + 1:]
                        if a["x"] < b["x"] + b["w"] and b["x"] < a["x"] + a["w"] and
                        a["y"] < b["y"] + b["h"] and b["y"] < a["y"] + a["h"]]
            if not crossing or time.monotonic() > end:
                return crossing
            self.browser.pump(0.1)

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
        page.find("Ruler (male)", timeout=30)
        self.assertEqual(page.off_screen(page.items()), [], "the level's first windows")
        # The strip of figures along the top takes a second line rather than run off a phone,
        # and no button of the map's edges lies over another.
        self.assertTrue(page.inside(page.window("##hud")), f"the HUD runs off the screen: {page.window('##hud')}")
        self.assertEqual(page.overlapping(EDGE_WINDOWS), [], "the map's edge windows")
        page.answer_the_start()
        # The first visitor's card: whole on the screen, answered by a tap.
        page.find("###decline", timeout=40)
        card = [i for i in page.items() if i["label"].endswith(("###decline", "###accept"))]
        self.assertEqual(page.off_screen(card), [], "the offer card's answers")
        page.tap("###decline")
        self.assertTrue(page.gone("###decline", timeout=2), "the card stayed after a tap on its answer")
        # With the map on top again (the next card is seconds away), a finger drawn across it pans it.
        before = page.browser.screenshot()
        # Low on the screen, below where the next card will lie when it comes.
        x, y = PORTRAIT[0] / 2, PORTRAIT[1] * 0.9
        page.browser.drag((x, y), (x - 120, y - 60))
        page.browser.pump(0.3)
        after = page.browser.screenshot()
        self.assertGreater(before.difference(after), 0.2, "the map did not move under the finger")
        # A hex is picked by a quick second tap (a lone tap may be the end of a pan): its panel shows.
        self.assertIsNone(page.window("##hexInfo"))
        for _ in range(2):
            page.browser.tap(x, y)
            page.browser.pump(0.1)
        page.browser.pump(0.3)
        self.assertIsNotNone(page.window("##hexInfo"), "a double tap on the map showed no hex panel")
        self.assertTrue(page.inside(page.window("##hexInfo")), "the hex panel runs off the screen")
        self.assertEqual(page.problems(), [])

    def test_a_reign_played_to_its_end_keeps_its_records_across_a_reload(self):
        # Two rulers at once, one on a desktop with the mouse, one on a phone with a
        # finger: every card signed by its button until the finish screen; the note
        # written on the way, the ending and the hall of fame are there after a
        # reload, and every file kept (the paintings' among them, once a painting
        # is won) is whole in the browser's store and the same after it.
        note = "Day one. Promised nothing; delivered it."
        pages = {"mouse": Page(self.url + SHORT_REIGN, DESKTOP, touch=False),
                 "touch": Page(self.url + SHORT_REIGN, PORTRAIT, touch=True)}
        for page in pages.values():
            self.addCleanup(page.close)
            page.open()
            page.to_menu()
            page.to_level()
            page.write_a_note(note)
        playing, end = dict(pages), time.monotonic() + REIGN_TIMEOUT
        while playing and time.monotonic() < end:
            for name, page in list(playing.items()):
                if page.answer_once():
                    del playing[name]
            next(iter(pages.values())).browser.pump(0.05)
        self.assertEqual(list(playing), [], "no finish screen within %d s" % REIGN_TIMEOUT)
        for name, page in pages.items():
            with self.subTest(input=name):
                self.assertGreater(page.answers, 8, "the reign ended before the cards were answered")
                page.browser.pump(2.5)  # the store is written within a second
                kept = {path: text for path, text in page.stored_files().items() if not path.endswith(".log")}
                # Each file went to the store whole: a write is a temporary file renamed, and
                # the store is copied between frames, never halfway through one.
                self.assertEqual([path for path in kept if path.endswith(".tmp")], [])
                for text in kept.values():
                    json.loads(text)

                page.open(reload=True)
                page.to_menu()
                again = page.stored_files()
                self.assertEqual({path: again.get(path) for path in kept}, kept, "the reload changed or lost a file")
                by_name = {path.rsplit("/", 1)[-1]: path for path in again}
                hall = json.loads(again[by_name["hall_of_fame.json"]])["entries"]
                self.assertEqual(len(hall), 1, hall)
                self.assertIn(hall[0]["end"], ENDINGS, "the reign ended without a named ending")
                preferences = json.loads(again[by_name["preferences.json"]])
                self.assertEqual(preferences.get(hall[0]["end"]), 1, "the ending is not in the endings list")
                # A fresh page holds one blank; the writing goes after it.
                notes = [json.loads(text)["content"] for path, text in again.items() if "/Notes/" in path]
                self.assertEqual(notes, [" " + note])
                # The records open over the menu.
                for button, window, close in (("###endings", "##endings", "###closeEndings"),
                                              ("###hallOfFame", "##hallOfFame", "###close##hallOfFame")):
                    page.tap(button)
                    self.assertIsNotNone(page.window(window), f"{button} opened nothing")
                    page.reach(window, close)
                    page.tap(close)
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
