#!/usr/bin/env python3
"""Figures of the browser edition: what the page downloads (as sent compressed),
how soon headless Chromium shows its first frame, and its frames per second on
the menu and in a level. Prints them; judges nothing.

    tools/web/bench.py [SITE_DIR] [LOADS]      (default build-web/site, 3 loads)"""

import gzip
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402
from browser_test import PORTRAIT, SITE, Page  # noqa: E402

FILES = ("index.html", "index.js", "index.wasm", "index.data")


def frame_rate(page, seconds=3):
    return page.browser.evaluate(
        "new Promise(done => { let n = 0; const end = performance.now() + %d;"
        " const count = () => { n++; if (performance.now() < end) requestAnimationFrame(count);"
        " else done(n / %d); }; requestAnimationFrame(count); })" % (seconds * 1000, seconds))


def main():
    site = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else SITE
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    total_raw = total_packed = 0
    for name in FILES:
        raw = open(os.path.join(site, name), "rb").read()
        packed = len(gzip.compress(raw, 9))
        total_raw += len(raw)
        total_packed += packed
        print(f"{name:12} {len(raw) / 1e6:7.2f} MB, gzip -9 {packed / 1e6:6.2f} MB")
    print(f"{'the page':12} {total_raw / 1e6:7.2f} MB, gzip -9 {total_packed / 1e6:6.2f} MB")

    server, address = serve.start(site)
    firsts = []
    try:
        for _ in range(loads):
            page = Page(address + "index.html?probe", PORTRAIT)  # a fresh browser: nothing cached
            try:
                firsts.append(page.open())
                if len(firsts) == loads:
                    page.to_menu()
                    print(f"menu:  {frame_rate(page):5.1f} frames a second")
                    page.tap("###play")
                    page.find("Ruler (male)", timeout=30)
                    page.tap("Ruler (male)")
                    time.sleep(1)
                    print(f"level: {frame_rate(page):5.1f} frames a second")
            finally:
                page.close()
    finally:
        server.shutdown()
    print(f"first frame after {statistics.median(firsts):.2f} s (median of {loads} fresh loads; "
          f"{', '.join(f'{t:.2f}' for t in firsts)})")


if __name__ == "__main__":
    main()
