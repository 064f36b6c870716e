#!/usr/bin/env python3
"""Serves the browser edition on this computer only.

    tools/web/serve.py SITE_DIR [PORT]     (PORT 0 picks a free one)"""

import functools
import http.server
import sys
import threading


class SiteFiles(http.server.SimpleHTTPRequestHandler):
    # The browser compiles the game while it downloads only when told what it is.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".data": "application/octet-stream", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def start(folder, port=0):
    """A server on 127.0.0.1 in a thread of its own, and the page's address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(SiteFiles, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


if __name__ == "__main__":
    server, address = start(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8765)
    print(f"Zentravia is served at {address} — open it in a browser; Ctrl+C stops it.", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()
