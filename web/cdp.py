"""A small client of Chromium's DevTools protocol for the browser tests and the benchmark:
starts Debian's headless Chromium on a port of its choosing, opens pages in browser contexts of
their own (separate storage), and collects each page's console. Every wait is bounded: a crash or
a hang of the browser fails with a message, never blocks."""
import base64
import json
import queue
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket  # python3-websocket


class BrowserError(Exception):
    pass


class Browser:
    def __init__(self, start_timeout=30):
        self.profile = tempfile.mkdtemp(prefix="lumbra-chromium-")
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "--no-first-run", "--no-default-browser-check",
             "--use-gl=angle", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        address = self._wait_for_address(start_timeout)
        self.socket = websocket.create_connection(address, timeout=5, suppress_origin=True)
        self.next_id = 0
        self.replies = {}
        self.events = queue.Queue()
        self.lock = threading.Lock()
        self.closed = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _wait_for_address(self, timeout):
        found = queue.Queue()

        def scan():
            for line in self.process.stderr:
                match = re.search(r"DevTools listening on (ws://\S+)", line)
                if match:
                    found.put(match.group(1))
            found.put(None)

        threading.Thread(target=scan, daemon=True).start()
        try:
            address = found.get(timeout=timeout)
        except queue.Empty:
            address = None
        if not address:
            self.close()
            raise BrowserError(f"Chromium did not start within {timeout} s")
        return address

    def _read(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                if self.process.poll() is not None:
                    break
                continue
            except Exception:  # the connection is gone: the browser ended
                break
            if "id" in message:
                with self.lock:
                    self.replies[message["id"]] = message
            else:
                self.events.put(message)
        self.closed = True

    def call(self, method, params=None, session=None, timeout=30):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self.lock:
                reply = self.replies.pop(ident, None)
            if reply is not None:
                if "error" in reply:
                    raise BrowserError(f"{method}: {reply['error'].get('message')}")
                return reply.get("result", {})
            if self.closed:
                raise BrowserError(f"Chromium ended (or crashed) during {method}")
            time.sleep(0.01)
        raise BrowserError(f"{method} had no answer within {timeout} s")

    def new_page(self, url, width=720, height=1280, scale=1, mobile=False, before=None, beside=None):
        """A page in a new browser context, or a second tab in the context of the page `beside`
        (sharing its storage); `before` is script run in it before the page's own."""
        owns_context = beside is None
        context = self.call("Target.createBrowserContext")["browserContextId"] if owns_context else beside.context
        target = self.call("Target.createTarget", {"url": "about:blank", "browserContextId": context})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, session, context, target, owns_context)
        for domain in ("Runtime.enable", "Page.enable", "Log.enable"):
            self.call(domain, session=session)
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile}, session=session)
        if before:
            self.call("Page.addScriptToEvaluateOnNewDocument", {"source": before}, session=session)
        if mobile:
            self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}, session=session)
        page.navigate(url)
        return page

    def pump(self, pages):
        """Hands waiting events to their pages."""
        while True:
            try:
                event = self.events.get_nowait()
            except queue.Empty:
                return
            for page in pages:
                if event.get("sessionId") == page.session:
                    page.take(event)

    def close(self):
        try:
            self.process.terminate()
            self.process.wait(timeout=10)
        except Exception:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    pages = []

    def __init__(self, browser, session, context, target, owns_context):
        self.browser, self.session, self.context = browser, session, context
        self.target, self.owns_context = target, owns_context
        self.console = []  # (level, text)
        self.exceptions = []
        Page.pages.append(self)

    def take(self, event):
        method, params = event["method"], event.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            text = re.sub(r"</?color[^>]*>|\x1b\[[0-9;]*m", "", text)  # the game log's colours
            self.console.append((params.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.exceptions.append(details.get("exception", {}).get("description") or details.get("text"))
        elif method == "Log.entryAdded":
            entry = params.get("entry", {})
            if entry.get("level") == "error":
                self.console.append(("error", f"{entry.get('source')}: {entry.get('text')} {entry.get('url', '')}"))

    def call(self, method, params=None, timeout=30):
        return self.browser.call(method, params, self.session, timeout)

    def navigate(self, url):
        self.console.clear()
        self.call("Page.navigate", {"url": url})

    def evaluate(self, expression, timeout=30):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result.get("result", {}).get("value")

    def lines(self):
        self.browser.pump(Page.pages)
        return [text for _, text in self.console]

    def errors(self):
        self.browser.pump(Page.pages)
        return [text for level, text in self.console if level == "error"] + list(self.exceptions)

    def wait_for(self, what, condition, timeout):
        """Polls `condition()` until it is true; fails after `timeout` seconds, saying what it waited for."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.browser.pump(Page.pages)
            if self.browser.closed:
                raise BrowserError(f"Chromium ended (or crashed) while waiting for {what}")
            value = condition()
            if value:
                return value
            time.sleep(0.1)
        tail = "\n".join(self.lines()[-15:])
        raise BrowserError(f"no {what} within {timeout} s; the page's last lines:\n{tail}")

    def wait_for_line(self, pattern, timeout):
        regex = re.compile(pattern)
        return self.wait_for(f"line matching {pattern!r}",
                             lambda: next((line for line in self.lines() if regex.search(line)), None), timeout)

    def screenshot(self, path, clip=None):
        """The page, or the part `clip` (left, top, width, height in page pixels) of it."""
        params = {"format": "png"}
        if clip:
            params["clip"] = dict(zip(("x", "y", "width", "height"), clip), scale=1)
        data = self.call("Page.captureScreenshot", params)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def touch(self, x, y, hold=0.08):
        point = [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(hold)
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def close(self):
        """Closes the tab; the page that made the context also ends it (and every tab left in it)."""
        try:
            if self.owns_context:
                self.browser.call("Target.disposeBrowserContext", {"browserContextId": self.context})
            else:
                self.browser.call("Target.closeTarget", {"targetId": self.target})
        except BrowserError:
            pass
        Page.pages.remove(self)

