"""A headless Chromium driven over its DevTools protocol through a pipe: no
websocket, no packages beyond Python's own. Enough for the page's tests and its
benchmark: open a page, read its console, touch it, screenshot it, ask it things."""

import base64
import json
import os
import select
import shutil
import struct
import subprocess
import tempfile
import time
import zlib


BLOCKED_TABS = "window.open = function (address) { console.log('tab blocked: ' + address); return null; };"


class PageError(RuntimeError):
    pass


class Browser:
    def __init__(self, width, height, touch=True, binary="/usr/bin/chromium"):
        self.touch = touch
        self.profile = tempfile.mkdtemp(prefix="zentravia-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # Chromium reads the protocol on descriptor 3 and writes it on 4.
        command = [binary, "--headless", "--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                   "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
                   "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={self.profile}",
                   f"--window-size={width},{height}", "about:blank"]
        shell = 'exec "$@" 3<&%d 4>&%d' % (to_browser_read, from_browser_write)
        self.process = subprocess.Popen(["sh", "-c", shell, "chromium"] + command,
                                        pass_fds=(to_browser_read, from_browser_write),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 1
        self.events = []
        self.console = []
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        for domain in ("Runtime", "Page"):
            self.send(f"{domain}.enable")
        # A link the page opens would come up in a tab of its own, in front, and a page
        # behind another gets no frames nor taps: this browser blocks such tabs, as a
        # popup blocker does, and says in the console where they would have gone.
        self.send("Page.addScriptToEvaluateOnNewDocument", source=BLOCKED_TABS)
        self.resize(width, height)

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        shutil.rmtree(self.profile, ignore_errors=True)

    # ---- the protocol
    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            # A page whose main thread never comes free answers nothing: wait no longer than told.
            if left <= 0 or not select.select([self._from_browser], [], [], left)[0]:
                raise PageError("the browser stopped answering")
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise PageError("the browser has gone")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _note(self, message):
        self.events.append(message)
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append((time.monotonic(), " ".join(str(a.get("value", "")) for a in args)))
        if message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            self.console.append((time.monotonic(), "PAGE EXCEPTION " + str(text)))

    def call(self, method, session=None, timeout=30, **params):
        ident = self._next_id
        self._next_id += 1
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read_message(deadline)
            if answer.get("id") == ident:
                if "error" in answer:
                    raise PageError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self._note(answer)

    def send(self, method, **params):
        return self.call(method, session=self.session, **params)

    def pump(self, seconds):
        """Lets the page run for a while, gathering what it says."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            # A question to the browser itself, answered even while the page navigates.
            self.call("Browser.getVersion")
            time.sleep(0.02)

    # ---- the page
    def resize(self, width, height):
        self.width, self.height = width, height
        # A phone has a finger and no mouse; a desktop the other way round.
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=self.touch)
        self.send("Emulation.setTouchEmulationEnabled", enabled=self.touch, maxTouchPoints=5)

    def open(self, url):
        self.console.clear()
        started = time.monotonic()
        self.send("Page.navigate", url=url)
        return started

    def reload(self):
        self.console.clear()
        started = time.monotonic()
        self.send("Page.reload", ignoreCache=False)
        return started

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise PageError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def wait_for_console(self, prefix, timeout):
        """The moment the page first printed a line starting with `prefix`."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for at, line in self.console:
                if line.startswith(prefix):
                    return at
                if line.startswith("PAGE EXCEPTION") or line.startswith("Zentravia has stopped"):
                    raise PageError(line)
            self.pump(0.05)
        raise PageError(f"no console line starting with {prefix!r} within {timeout} s; it said:\n" +
                        "\n".join(line for _, line in self.console[-30:]))

    def tap(self, x, y, hold=0.1):
        point = [{"x": x, "y": y, "id": 1}]
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.pump(hold)
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, x, y, hold=0.1):
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.pump(0.05)  # the game sees the pointer arrive before the button goes down
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", clickCount=1)
        self.pump(hold)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", clickCount=1)

    def type(self, text):
        """Keys pressed one by one, as a keyboard (or a phone's) types them."""
        for character in text:
            self.send("Input.dispatchKeyEvent", type="keyDown", text=character, key=character)
            self.send("Input.dispatchKeyEvent", type="keyUp", key=character)
            self.pump(0.03)

    def drag(self, start, end, steps=12, pause=0.03):
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": start[0], "y": start[1], "id": 1}])
        for i in range(1, steps + 1):
            self.pump(pause)
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.send("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y, "id": 1}])
        self.pump(pause)
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self):
        data = base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])
        return Picture(data)


class Picture:
    """A PNG screenshot, decoded (8-bit RGB or RGBA, as Chromium writes them)."""

    def __init__(self, png):
        self.png = png
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise PageError("the screenshot is not a PNG")
        at, idat = 8, b""
        while at < len(png):
            length, kind = struct.unpack(">I4s", png[at:at + 8])
            body = png[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour = struct.unpack(">IIBB", body[:10])
                if depth != 8 or colour not in (2, 6):
                    raise PageError(f"unexpected PNG form: depth {depth}, colour type {colour}")
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
            at += 12 + length
        raw = zlib.decompress(idat)
        stride = self.width * self.channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            start = y * (stride + 1)
            kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
            for i in range(stride):
                left = line[i - self.channels] if i >= self.channels else 0
                up = previous[i]
                corner = previous[i - self.channels] if i >= self.channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 2:
                    line[i] = (line[i] + up) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
            rows.append(bytes(line))
            previous = line
        self.rows = rows

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[x * self.channels:x * self.channels + 3])

    def colours(self, step=4):
        return {self.pixel(x, y) for y in range(0, self.height, step) for x in range(0, self.width, step)}

    def difference(self, other, step=4):
        """The share of sampled pixels that differ between two pictures of one size."""
        samples = [(x, y) for y in range(0, self.height, step) for x in range(0, self.width, step)]
        return sum(self.pixel(x, y) != other.pixel(x, y) for x, y in samples) / len(samples)
