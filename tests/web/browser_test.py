#!/usr/bin/env python3
"""The web page in a real browser: headless Chromium against the tree served on 127.0.0.1, driven
over its DevTools protocol (on a pipe, from the standard library alone).

The page opens the first puzzle and comes to its first settled frame; a finger taps a cell, and
the state and the pixels of a screenshot show its region painted; the page is reloaded and finds
the progress kept; a sync that IndexedDB refuses shows the toast of a failed save and is tried
again, and a page that went before its sync finished is reported by the next; the WebGL context
is lost and given back and the board shows again; then every region
the solution paints is tapped and the congratulations show.

    browser_test.py TREE WORK     TREE: a web tree (scripts/build --web); WORK: a scratch folder

Chromium is found on PATH or named by TESSERA_CHROMIUM. Exit status 0 when every check holds.
"""
import base64
import json
import os
import queue
import shutil
import struct
import subprocess
import sys
import threading
import time
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PUZZLE = ROOT / "puzzles" / "01-heart" / "caf.xml"
WINDOW = (540, 960)
READY_SECONDS = 60
STEP_SECONDS = 20
POLL_SECONDS = 0.05
TAP_SECONDS = 0.05
# A tap's delayed updates come 0.75 s after it.
SETTLE_SECONDS = 1.0
UNDECIDED = -1
PAINTED = 1
# A screenshot pixel within this of the palette colour is that colour.
COLOUR_TOLERANCE = 12


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


class DevTools:
    """Chromium with its DevTools protocol on fds 3 and 4: JSON messages ended by a NUL byte."""

    def __init__(self, chromium, profile):
        commands_read, self._commands = os.pipe()
        self._replies, replies_write = os.pipe()

        def wire_pipes():
            os.dup2(commands_read, 3)
            os.dup2(replies_write, 4)

        flags = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--remote-debugging-pipe",
                 f"--user-data-dir={profile}", f"--window-size={WINDOW[0]},{WINDOW[1]}"]
        # Chromium's sandbox refuses to run as root.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([chromium, *flags, "about:blank"], pass_fds=(3, 4),
                                        preexec_fn=wire_pipes, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(commands_read)
        os.close(replies_write)
        self._next_id = 0
        self._results = {}
        self._arrived = threading.Condition()
        self.console = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.session = None

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self._replies, 65536)
            if not chunk:
                return
            pending += chunk
            while b"\0" in pending:
                text, pending = pending.split(b"\0", 1)
                self._dispatch(json.loads(text))

    def _dispatch(self, message):
        if "id" in message:
            with self._arrived:
                self._results[message["id"]] = message
                self._arrived.notify_all()
        elif message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.put(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.put("exception: " + json.dumps(message["params"]["exceptionDetails"]))

    def send(self, method, params=None, session=True, timeout=STEP_SECONDS):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._arrived:
            while self._next_id not in self._results:
                left = deadline - time.monotonic()
                check(left > 0, f"no reply to {method} in {timeout} s")
                self._arrived.wait(left)
            reply = self._results.pop(self._next_id)
        check("error" not in reply, f"{method}: {reply.get('error')}")
        return reply["result"]

    def attach(self):
        targets = self.send("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.send("Target.attachToTarget",
                                 {"targetId": page["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 2})

    def evaluate(self, expression, timeout=STEP_SECONDS):
        result = self.send("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True}, timeout=timeout)
        check("exceptionDetails" not in result, f"{expression}: {result.get('exceptionDetails')}")
        return result["result"].get("value")

    def close(self):
        self.process.kill()
        self.process.wait()


def decode_png(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA or RGB PNG, as Chromium writes it."""
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "the screenshot is a PNG")
    position, compressed, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    width, height, depth, colour_type = header[:4]
    check(depth == 8 and colour_type in (2, 6), f"PNG of depth {depth}, colour type {colour_type}")
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                estimate = left + up - corner
                nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                              (abs(estimate - corner), 2, corner))[2]
                line[x] = (line[x] + nearest) & 255
        rows.append(bytes(line) if channels == 4 else
                    b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        previous = line
    return width, height, rows


def pixel(screenshot, x, y):
    width, height, rows = screenshot
    x, y = min(max(int(x), 0), width - 1), min(max(int(y), 0), height - 1)
    return tuple(rows[y][4 * x:4 * x + 3])


def near(colour, expected):
    return all(abs(a - b) <= COLOUR_TOLERANCE for a, b in zip(colour, expected))


class Puzzle:
    """The regions of the puzzle file, each with its solution colour and its cells (row, col)."""

    def __init__(self, path):
        data = ElementTree.parse(path).getroot().find("data")
        self.palette = {int(c.get("id")): bytes.fromhex(c.get("rgb"))
                        for c in data.find("palette")}
        self.regions = []
        for block in data.find("blocks"):
            numbers = [int(n) for n in block.text.split()]
            cells = [(numbers[i + 1], numbers[i]) for i in range(0, len(numbers), 2)]
            self.regions.append((int(block.get("color")), cells))

    def painted_regions(self):
        return [cells for colour, cells in self.regions if colour != 0]


class Page:
    def __init__(self, browser, address):
        self.browser = browser
        self.address = address

    def open(self):
        self.browser.send("Page.navigate", {"url": self.address + "?puzzle=0"})
        self.wait_ready()
        # A tap paints the cell under the finger, not under the precision cursor.
        self.browser.evaluate("window.tessera.setting('Settings-PrecisionCursor', false)")

    def reload(self):
        self.browser.send("Page.reload", {"ignoreCache": True})
        self.wait_ready()

    def wait_ready(self):
        deadline = time.monotonic() + READY_SECONDS
        while not self.browser.evaluate("typeof window.tessera === 'object'"):
            check(time.monotonic() < deadline, "the page offers no window.tessera")
            time.sleep(POLL_SECONDS)
        self.browser.evaluate("window.tessera.ready.then(() => true)", timeout=READY_SECONDS)

    def state(self):
        return self.browser.evaluate("window.tessera.state()")

    def cell_centre(self, row, col):
        return self.browser.evaluate(f"window.tessera.cellCentre({row}, {col})")

    def tap(self, row, col):
        x, y = self.cell_centre(row, col)
        point = [{"x": x, "y": y, "id": 1}]
        self.browser.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(TAP_SECONDS)
        self.browser.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def wait_for(self, what, predicate):
        deadline = time.monotonic() + STEP_SECONDS
        while True:
            state = self.state()
            if predicate(state):
                return state
            check(time.monotonic() < deadline, f"{what}; the state is {json.dumps(state)}")
            time.sleep(POLL_SECONDS)

    def screenshot(self):
        data = self.browser.send("Page.captureScreenshot", {"format": "png"})["data"]
        return decode_png(base64.b64decode(data))


def first_tap_paints_its_region(page, puzzle):
    state = page.state()
    region = puzzle.painted_regions()[0]
    check(all(state["cells"][r][c] == UNDECIDED for r, c in region),
          "a fresh puzzle's region starts undecided")
    check(not any(value == PAINTED for line in state["cells"] for value in line),
          "a fresh puzzle has nothing painted")
    row, col = region[0]
    x, y = page.cell_centre(row, col)
    before = pixel(page.screenshot(), x, y)
    page.tap(row, col)
    state = page.wait_for("the tapped region is painted",
                          lambda s: all(s["cells"][r][c] == PAINTED for r, c in region))
    check(state["hasUndo"], "the tap can be undone")
    painted = sum(value == PAINTED for line in state["cells"] for value in line)
    check(painted == len(region), f"only the region is painted ({painted} cells)")
    wait_for_colour(page, (x, y), puzzle.palette[PAINTED], f"the tapped cell (it showed {before})")
    return state["cells"]


def wait_for_colour(page, point, colour, what):
    deadline = time.monotonic() + STEP_SECONDS
    while True:
        shown = pixel(page.screenshot(), *point)
        if near(shown, colour):
            return
        check(time.monotonic() < deadline, f"{what} shows {shown}, not {tuple(colour)}")
        time.sleep(POLL_SECONDS)


def the_board_comes_back_after_a_lost_context(page, puzzle):
    """The browser takes the WebGL context away and gives it back: the board is drawn again."""
    row, col = puzzle.painted_regions()[0][0]
    point = page.cell_centre(row, col)
    page.browser.evaluate("""(() => {
        const lose = GLctx.getExtension('WEBGL_lose_context');
        lose.loseContext();
        setTimeout(() => lose.restoreContext(), 200);
        return true; })()""")
    time.sleep(0.5)
    wait_for_colour(page, point, puzzle.palette[PAINTED], "after a lost context, a painted cell")


def progress_survives_a_reload(page, cells):
    # The tap's delayed updates first: what they change is saved too.
    time.sleep(SETTLE_SECONDS)
    page.browser.evaluate("window.tessera.saved().then(() => true)")
    page.reload()
    state = page.state()
    check(state["cells"] == cells, f"the reloaded page shows {state['cells']}, not {cells}")


FAILED_SAVE_TOAST = "Your progress could not be saved"
SAVED_AGAIN_TOAST = "Your progress is saved again"


def toasts(page):
    return page.browser.evaluate(
        "Array.from(document.querySelectorAll('.toast')).map(t => t.textContent)")


def a_failed_sync_is_a_failed_save_tried_again(page, puzzle):
    """IndexedDB refuses the next sync: the toast of a failed save shows, and the sync is tried
    again until the progress is in, which a second toast says."""
    page.browser.evaluate("""(() => {
        const sync = FS.syncfs;
        FS.syncfs = (populate, done) => { FS.syncfs = sync; done(new Error('quota exceeded')); };
        return true; })()""")
    row, col = puzzle.painted_regions()[1][0]
    page.tap(row, col)
    deadline = time.monotonic() + STEP_SECONDS
    while FAILED_SAVE_TOAST not in toasts(page):
        check(time.monotonic() < deadline, f"no toast of the failed save: {toasts(page)}")
        time.sleep(POLL_SECONDS)
    # Tried again by itself, without a save asked for, and said so.
    deadline = time.monotonic() + STEP_SECONDS
    while SAVED_AGAIN_TOAST not in toasts(page):
        check(time.monotonic() < deadline, f"the failed sync is not tried again: {toasts(page)}")
        time.sleep(POLL_SECONDS)
    check(page.browser.evaluate("Module._tessera_web_is_saved() === 1"),
          "the sync tried again leaves progress unsaved")
    time.sleep(SETTLE_SECONDS)
    page.browser.evaluate("window.tessera.saved().then(() => true)", timeout=STEP_SECONDS)
    painted = page.state()["cells"]
    page.reload()
    check(page.state()["cells"] == painted, "the progress of the sync tried again is kept")


def a_page_gone_before_its_sync_says_so(page):
    """A sync still running when the page went leaves its mark: the next page shows the toast."""
    page.browser.evaluate("localStorage.setItem('tessera-sync-running', '1') || true")
    page.reload()
    check(FAILED_SAVE_TOAST in toasts(page), f"no toast after an unfinished sync: {toasts(page)}")


def the_hint_button_names_a_region(page):
    """The toolbar's hint: its toast, its region and line in the state, and no move."""
    before = page.state()
    page.browser.evaluate("document.querySelector('button[data-command=hint]').click() || true")
    state = page.wait_for("the hint shows", lambda s: s["hintRegion"] is not None)
    check(state["hintLine"] is not None, f"a line step has its line: {state['hintLine']}")
    check(any("this region must be" in text for text in toasts(page)),
          f"the hint's toast: {toasts(page)}")
    check(state["cells"] == before["cells"] and state["hasUndo"] == before["hasUndo"]
          and state["hasRedo"] == before["hasRedo"], "a hint is not a move")


def playing_the_rest_brings_the_congratulations(page, puzzle):
    cells = page.state()["cells"]
    for region in puzzle.painted_regions():
        row, col = region[0]
        if cells[row][col] == PAINTED:
            continue
        page.tap(row, col)
        page.wait_for(f"the region of {row} {col} is painted",
                      lambda s: s["cells"][row][col] == PAINTED)
    page.wait_for("the congratulations show", lambda s: s["solved"] and s["congratulations"])


def serve(tree):
    server = subprocess.Popen([str(ROOT / "scripts" / "serve-web"), "0"],
                              env={**os.environ, "TESSERA_WEB_TREE": str(tree)},
                              stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def main():
    tree, work = Path(sys.argv[1]), Path(sys.argv[2])
    chromium = os.environ.get("TESSERA_CHROMIUM") or shutil.which("chromium")
    check(chromium, "no chromium on PATH (TESSERA_CHROMIUM names one)")
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    server, address = serve(tree)
    browser = DevTools(chromium, work / "profile")
    puzzle = Puzzle(PUZZLE)
    try:
        browser.attach()
        page = Page(browser, address)
        page.open()
        cells = first_tap_paints_its_region(page, puzzle)
        progress_survives_a_reload(page, cells)
        a_failed_sync_is_a_failed_save_tried_again(page, puzzle)
        a_page_gone_before_its_sync_says_so(page)
        the_board_comes_back_after_a_lost_context(page, puzzle)
        the_hint_button_names_a_region(page)
        playing_the_rest_brings_the_congratulations(page, puzzle)
    except Failure as failure:
        while not browser.console.empty():
            print("console:", browser.console.get(), file=sys.stderr)
        print(f"browser test FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        browser.close()
        server.terminate()
        server.wait()
    print("browser test: the page played 01-heart to the congratulations and kept its progress")
    return 0


if __name__ == "__main__":
    sys.exit(main())
