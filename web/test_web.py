#!/usr/bin/python3
"""The browser build's tests, in Debian's headless Chromium driven over the DevTools protocol.
Needs build/web (scripts/web --no-serve) and the native game (for the pictures and lines the
browser must match). Each test has its own time bound; a hung or crashed browser fails the test
with a message. Exit code 0 when every test passed.
  web/test_web.py --native build/test/app/lumbra [--only NAME] [--keep DIR]"""
import argparse
import http.server
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import png_compare  # noqa: E402
from cdp import Browser, BrowserError  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
PROFILE = "/libsdl/Lumbra/Lumbra/LocalDataMgr.json"
FIXED = "fixed-dt=0.0166667"
MENU_FRAMES = 120
# The menu drawn by the browser against the desktop's picture of the same frame: the same
# layout, with small differences of text rasterising and filtering allowed.
MENU_MEAN_LIMIT = 3.0     # mean difference per channel, of 255
MENU_CLEAR_LIMIT = 0.02   # share of pixels with a channel off by more than 48
# Where the text is what is checked (a language's font), a stricter share: the browser's Japanese
# menu and settings screen differ in 0.05% and 0.00% of their pixels, the settings screen with
# the English font in place of the Japanese one in 0.51%.
TEXT_CLEAR_LIMIT = 0.002
SETTINGS_FRAMES = 480     # a tap on the menu's settings button has settled well before this frame


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def serve(isolation, root=ROOT / "build/web", allow_origin=None):
    command = ["/usr/bin/python3", str(ROOT / "web/serve.py"), "--root", str(root), "--port", "0"]
    if not isolation:
        command.append("--no-isolation")
    if allow_origin:
        command += ["--allow-origin", allow_origin]
    process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline()
    match = re.search(r"(http://127\.0\.0\.1:\d+/)", line)
    if not match:
        process.kill()
        raise Failure(f"the page server did not start: {line!r}")
    return process, match.group(1)


def native(args, timeout=300):
    """Runs the desktop game headless on a new player's profile; its standard output."""
    data_dir = tempfile.mkdtemp(prefix="lumbra-native-")
    run = subprocess.run([OPTIONS.native, "--headless", "--data-dir", data_dir, *args],
                         capture_output=True, text=True, timeout=timeout,
                         env={"SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "dummy", "ASAN_OPTIONS": "detect_leaks=0",
                              "PATH": "/usr/bin:/bin"})
    shutil.rmtree(data_dir, ignore_errors=True)
    if run.returncode != 0:
        raise Failure(f"the native game failed ({run.returncode}): {run.stderr[-2000:]}")
    return run.stdout


def summary_line(text):
    return next((line for line in text.splitlines() if line.startswith("autoplay: ") and " games " in line), None)


def game_end(page, timeout):
    page.wait_for("the game's end", lambda: page.evaluate("window.Module && Module.gameEnded !== undefined"), timeout)
    page.wait_for("the profile's copy in IndexedDB", lambda: page.evaluate("Module.profileStored()"), 30)


def read_profile(page):
    text = page.evaluate(f"FS.analyzePath('{PROFILE}').exists ? FS.readFile('{PROFILE}', {{encoding: 'utf8'}}) : ''")
    return json.loads(text) if text else None


def no_errors(page):
    errors = page.errors()
    check(not errors, "the page logged errors:\n" + "\n".join(errors[:10]))


def same_picture(native_png, web_png, what, clear_limit=MENU_CLEAR_LIMIT):
    mean, clear = png_compare.compare(str(native_png), str(web_png))
    print(f"    {what}: mean difference {mean:.2f}/255, {100 * clear:.2f}% of pixels clearly different")
    check(mean <= MENU_MEAN_LIMIT and clear <= clear_limit,
          f"{what} differs from the desktop's: mean {mean:.2f} (at most {MENU_MEAN_LIMIT}), "
          f"{100 * clear:.2f}% of pixels (at most {100 * clear_limit}%)")


def menu_matches_native(browser, urls, work, language):
    """The menu of a launch in `language`, drawn by the browser against the desktop's picture of
    the same frame; the page, for more checks."""
    native_png = work / f"menu-native-{language}.png"
    native(["--frames", str(MENU_FRAMES), "--fixed-dt", "0.0166667", "--lang", language,
            "--screenshot", str(native_png)])
    page = browser.new_page(f"{urls['isolated']}?lang={language}&{FIXED}&frames={MENU_FRAMES}")
    game_end(page, 120)
    time.sleep(0.3)  # the last frame reaches the screen
    web_png = work / f"menu-web-{language}.png"
    page.screenshot(str(web_png))
    no_errors(page)
    check(page.evaluate("Module.variant") == "mt", "an isolated page should run the threaded build")
    # The Japanese menu's check is on its text, drawn with the Japanese font.
    limit = TEXT_CLEAR_LIMIT if language == "ja" else MENU_CLEAR_LIMIT
    same_picture(native_png, web_png, f"the menu ({language})", limit)
    return page


def test_menu_matches_native(browser, urls, work):
    menu_matches_native(browser, urls, work, "en").close()


def fonts_fetched(page):
    """The font files the page asked the network for."""
    return sorted({name for name in page.evaluate("performance.getEntriesByType('resource').map(e => e.name)")
                   if re.search(r"/font-[a-z]+\.ttf$", name)})


def test_fonts_come_with_their_language(browser, urls, work):
    """A visit fetches only the font of the language it launches in; the Japanese one draws the
    Japanese menu as the desktop does (no missing glyphs)."""
    for language, flags in (("en", "?lang=en"), ("zh", "?lang=zh-Hant"), ("en", "?lang=ko")):
        page = browser.new_page(f"{urls['isolated']}{flags}&{FIXED}&frames=10&headless")
        game_end(page, 60)
        fetched = [name.rsplit("/", 1)[1] for name in fonts_fetched(page)]
        check(fetched == [f"font-{language}.ttf"], f"a launch with {flags} fetched the fonts {fetched}")
        no_errors(page)
        page.close()
    page = menu_matches_native(browser, urls, work, "ja")
    fetched = [name.rsplit("/", 1)[1] for name in fonts_fetched(page)]
    check(fetched == ["font-ja.ttf"], f"a Japanese launch fetched the fonts {fetched}")
    page.close()


def japanese_settings(browser, urls, work, name, before=None):
    """The settings screen of a Japanese launch, opened by a tap on the menu: its picture."""
    page = browser.new_page(f"{urls['isolated']}?lang=ja&{FIXED}&frames={SETTINGS_FRAMES}", before=before)
    page.wait_for_line(r"\[Info\] LocalDataMgr: ", 60)
    time.sleep(2.5)  # the menu's opening animation
    page.touch(*design_point(page, 628, 1122))  # the settings button, at the bottom right
    page.wait_for_line(r"\[Debug\] Btn_Setting", 15)
    game_end(page, 60)
    time.sleep(0.3)  # the last frame reaches the screen
    png = work / f"settings-{name}.png"
    page.screenshot(str(png))
    no_errors(page)
    page.close()
    return png


def test_japanese_settings_match_native(browser, urls, work):
    """The settings screen of a Japanese launch is drawn with the Japanese font as the desktop draws
    it; with the English font in its place (no Japanese glyphs), the same comparison fails."""
    script = work / "settings-ja.script"
    script.write_text("3 tap Btn_Setting\n")
    native_png = work / "settings-native-ja.png"
    native(["--frames", str(SETTINGS_FRAMES), "--fixed-dt", "0.0166667", "--lang", "ja", "--script", str(script),
            "--screenshot", str(native_png)])
    same_picture(native_png, japanese_settings(browser, urls, work, "web-ja"), "the Japanese settings screen",
                 TEXT_CLEAR_LIMIT)
    swap = "const f = window.fetch; window.fetch = (u, o) => f(String(u).replace('font-ja.ttf', 'font-en.ttf'), o);"
    try:
        same_picture(native_png, japanese_settings(browser, urls, work, "web-ja-english-font", swap),
                     "the Japanese settings screen with the English font", TEXT_CLEAR_LIMIT)
    except Failure:
        return
    raise Failure("the picture check does not see Japanese glyphs missing")


def design_point(page, x, y):
    """Page coordinates of a point of the 720 x 1280 design screen."""
    rect = page.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                         " return [r.left, r.top, r.width, r.height]; })()")
    return rect[0] + x * rect[2] / 720, rect[1] + y * rect[3] / 1280


def test_touch_starts_a_level_and_lands_a_block(browser, urls, work):
    # A phone-shaped page: 390 x 844 at device scale 3, touch only.
    # The browser's vibration call, recorded (a headless browser has no vibrator).
    record = "window.vibrations = []; navigator.vibrate = (ms) => { window.vibrations.push(ms); return true; };"
    page = browser.new_page(f"{urls['isolated']}?lang=en", width=390, height=844, scale=3, mobile=True, before=record)
    page.wait_for_line(r"\[Info\] LocalDataMgr: ", 60)
    time.sleep(2.5)  # the menu's opening animation
    page.screenshot(str(work / "phone-menu.png"))
    audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    check(page.evaluate(audio) == "suspended", f"sound before the first touch: {page.evaluate(audio)}")
    page.touch(*design_point(page, 360, 1018))  # the level button (262 above the bottom edge)
    page.wait_for_line(r"\[Debug\] Btn_Guanka", 15)
    time.sleep(1.0)
    landed = None
    deadline = time.monotonic() + 40
    while time.monotonic() < deadline and not landed:
        page.touch(*design_point(page, 360, 1000), hold=0.05)
        time.sleep(0.1)
        landed = next((line for line in page.lines() if "DropTrigger" in line), None)
    page.screenshot(str(work / "phone-play.png"))
    check(any("JumpHandler" in line for line in page.lines()), "no tap reached the girl")
    check(landed, "no block landed within 40 s of taps")
    check(page.evaluate(audio) == "running", f"sound after the first touch: {page.evaluate(audio)}")
    check(10 in page.wait_for("a vibration", lambda: page.evaluate("window.vibrations"), 5),
          f"the landing vibrated {page.evaluate('window.vibrations')}, not 10 ms")
    time.sleep(1.0)
    page.screenshot(str(work / "phone-landed.png"))
    no_errors(page)
    page.close()


def test_autoplay_summary_matches_native(browser, urls, work):
    expected = summary_line(native(["--autoplay=2", "--seed", "7", "--fixed-dt", "0.0166667"]))
    check(expected, "the native game printed no summary line")
    page = browser.new_page(f"{urls['isolated']}?autoplay=2&seed=7&{FIXED}")
    line = page.wait_for_line(r"^autoplay: \d+ games", 600)
    print(f"    {line}")
    check(line == expected, f"the browser's summary differs:\n  web:    {line}\n  native: {expected}")
    no_errors(page)
    page.close()


def test_coins_survive_a_reload(browser, urls, work):
    page = browser.new_page(f"{urls['isolated']}?autoplay=1&seed=7&{FIXED}&headless")
    game_end(page, 300)
    before = read_profile(page)
    check(before and before.get("Coin", 0) > 0, f"the bot's game paid no coins: {before}")
    # A link that names a file (here the profile itself) is not obeyed.
    page.navigate(f"{urls['isolated']}?{FIXED}&frames=10&headless&frame-log={PROFILE}")
    game_end(page, 60)
    check(read_profile(page).get("Coin") == before["Coin"], "a link's frame-log wrote over the profile")
    # The game's own reading of it at start (its log shows the profile's head).
    started = page.wait_for_line(r"\[Info\] LocalDataMgr: \{", 5)
    coins = re.search(r'"Coin":(\d+)', started)
    check(coins and int(coins.group(1)) == before["Coin"], f"the game started with {started!r}, not {before['Coin']} coins")
    no_errors(page)
    page.close()


def test_page_without_isolation_plays(browser, urls, work):
    expected = summary_line(native(["--autoplay=1", "--seed", "7", "--fixed-dt", "0.0166667"]))
    page = browser.new_page(f"{urls['plain']}?autoplay=1&seed=7&{FIXED}&headless")
    line = page.wait_for_line(r"^autoplay: \d+ games", 300)
    check(page.evaluate("self.crossOriginIsolated") is False, "the plain server's page is isolated")
    check(page.evaluate("Module.variant") == "st", "a page without isolation should run the build without threads")
    check(line == expected, f"the summary without threads differs:\n  web:    {line}\n  native: {expected}")
    no_errors(page)
    page.close()


def test_damaged_profile_is_kept_aside(browser, urls, work):
    start = f"{urls['isolated']}?{FIXED}&frames=10&headless"
    page = browser.new_page(start)
    game_end(page, 60)
    page.evaluate(f"new Promise(done => {{ FS.writeFile('{PROFILE}', '{{\"Coin\": 12, broken'); "
                  "FS.syncfs(false, done); })")
    page.navigate(start)
    game_end(page, 60)
    page.wait_for_line(r"kept as .*LocalDataMgr\.unreadable-", 5)
    page.navigate(start)
    game_end(page, 60)
    names = page.evaluate("FS.readdir('/libsdl/Lumbra/Lumbra')")
    aside = [n for n in names if n.startswith("LocalDataMgr.unreadable-")]
    check(aside, f"no profile kept aside after a reload: {names}")
    kept = page.evaluate(f"FS.readFile('/libsdl/Lumbra/Lumbra/{aside[0]}', {{encoding: 'utf8'}})")
    check(kept == '{"Coin": 12, broken', f"the kept file changed: {kept!r}")
    check(read_profile(page) is not None, "no new profile was stored")
    page.close()


def test_a_second_tab_plays_without_saving(browser, urls, work):
    first = browser.new_page(f"{urls['isolated']}?{FIXED}&headless")
    first.wait_for_line(r"\[Info\] LocalDataMgr: ", 60)
    first.wait_for("the first tab's profile in IndexedDB", lambda: first.evaluate("Module.profileStored()"), 30)
    second = browser.new_page(f"{urls['isolated']}?autoplay=1&seed=7&{FIXED}&headless", beside=first)
    game_end(second, 300)
    paid = re.search(r"coins (\d+)", summary_line("\n".join(second.lines())) or "")
    check(paid and int(paid.group(1)) > 0, "the second tab's game paid no coins")
    second.wait_for_line(r"another copy of the game is using .*does not save it", 5)
    check(not any("another copy" in line for line in first.lines()), "the first tab thinks it is the second")
    second.close()
    # Once the first tab is gone, a new tab owns the profile: what it finds is the first tab's.
    first.navigate("about:blank")
    third = browser.new_page(f"{urls['isolated']}?{FIXED}&frames=10&headless", beside=first)
    game_end(third, 60)
    check(not any("another copy" in line for line in third.lines()), "the lock outlived the tab that held it")
    check(read_profile(third).get("Coin", 0) == 0, f"the second tab's coins were stored: {read_profile(third)}")
    no_errors(third)
    third.close()
    first.close()


def test_second_visit_plays_offline(browser, urls, work):
    server, url = serve(True)  # its own server, to be stopped
    try:
        start = f"{url}?lang=en&{FIXED}&frames=10&headless"
        page = browser.new_page(start)
        game_end(page, 60)
        stored = ("caches.keys().then(keys => keys.length ? caches.open(keys[0]).then(c => c.keys())"
                  ".then(r => r.map(q => new URL(q.url).pathname)) : [])")
        page.wait_for("the offline copy of the game",
                      lambda: {"/lumbra-mt.wasm", "/assets.data", "/font-en.ttf"} <= set(page.evaluate(stored)), 60)
    finally:
        server.terminate()
        server.wait(timeout=10)
    page.navigate(start)
    game_end(page, 60)
    check(page.evaluate("Module.variant") == "mt", "the offline copy lost the isolation headers")
    no_errors(page)
    page.close()


def test_house_ads_come_through_fetch(browser, urls, work):
    """The house-ad files, fetched from a host that allows the page's origin; a host that does not
    is refused by the browser, and the game plays on."""
    page_origin = urls["isolated"].rstrip("/")
    allowing, allowing_url = serve(False, ROOT / "tools/promo-host", allow_origin=page_origin)
    refusing, refusing_url = serve(False, ROOT / "tools/promo-host")
    try:
        flags = f"window.lumbraArguments = ['--promo-url={allowing_url}', '--promo-game-id=6203517'];"
        page = browser.new_page(f"{urls['isolated']}?lang=en", before=flags)
        config = page.wait_for_line(r"DownLoad Config: \{", 60)
        check('"' in config, f"the configuration came through empty: {config}")
        page.wait_for_line("视频下载结束", 60)
        stored = page.evaluate("FS.readdir('/libsdl/Lumbra/Lumbra').filter(n => n.endsWith('_video.mp4'))"
                               ".map(n => [n, FS.stat('/libsdl/Lumbra/Lumbra/' + n).size])")
        expected = {f"{slot.name}_video.mp4": (slot / "video.mp4").stat().st_size
                    for slot in (ROOT / "tools/promo-host/TestRes").iterdir() if slot.is_dir()}
        check(dict(stored) == expected, f"stored videos {stored}, the host's {expected}")
        page.close()

        flags = f"window.lumbraArguments = ['--promo-url={refusing_url}', '--promo-game-id=6203517'];"
        page = browser.new_page(f"{urls['isolated']}?lang=en", before=flags)
        page.wait_for_line(r"AdSlots\.txt", 30)
        time.sleep(1)
        check(not any("DownLoad Config" in line for line in page.lines()), "a host that allows no origin was read")
        frames = page.evaluate("Module.framesShown")
        time.sleep(0.5)
        check(page.evaluate("Module.framesShown") > frames, "the game stopped when the house-ad host refused")
        page.close()
    finally:
        allowing.terminate()
        refusing.terminate()


class HostileHost(http.server.BaseHTTPRequestHandler):
    """A house-ad host on 127.0.0.1 that allows the page's origin and then misbehaves, by the
    first part of the path: /bytes/ sends slot lines without end, /length/ states a length beyond
    any cap, /stall/ never answers, /trickle/ sends a byte a second, /loop/ redirects to itself."""
    origin = None
    requests = {}  # kind -> how many came

    def do_GET(self):
        kind = self.path.strip("/").split("/")[0]
        HostileHost.requests[kind] = HostileHost.requests.get(kind, 0) + 1
        if kind == "stall":
            time.sleep(40)
            return
        if kind == "loop":
            self.send_response(302)
            self.send_header("Location", self.path)
        else:
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            if kind == "length":
                self.send_header("Content-Length", str(1 << 30))
        self.send_header("Access-Control-Allow-Origin", self.origin)
        self.end_headers()
        try:
            if kind == "bytes":
                while True:
                    self.wfile.write(b"1000001\n" * 1024)
            elif kind in ("trickle", "length"):
                for _ in range(40):
                    self.wfile.write(b"1")
                    self.wfile.flush()
                    time.sleep(1)
        except OSError:
            pass  # the browser gave up on it

    def log_message(self, *args):
        pass


def test_fetch_holds_the_limits_against_a_hostile_host(browser, urls, work):
    """The house-ad list from a host that sends too much, states too much, stalls, trickles or
    redirects in a loop: each fails with its limit named in the log, and the frames go on."""
    HostileHost.origin = urls["isolated"].rstrip("/")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), HostileHost)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    host = f"http://127.0.0.1:{server.server_address[1]}"
    cases = [("bytes", r"The reply is longer than 65536 bytes", 20),
             ("length", r"The reply is longer than 65536 bytes", 20),
             ("stall", r"Connection timed out after 10000 milliseconds", 30),
             ("trickle", r"Operation too slow\. Less than 64 bytes/sec transferred the last 15 seconds", 40),
             ("loop", r"The browser could not fetch .*/loop/TestRes/AdSlots\.txt \(no answer, too many redirects", 20)]
    try:
        for kind, reason, timeout in cases:
            started = time.monotonic()
            page = house_ad_page(browser, urls["isolated"], f"{host}/{kind}/")
            page.wait_for_line(r"\[Info\] LocalDataMgr: ", 60)
            frames = page.evaluate("Module.framesShown")
            line = page.wait_for_line(r"TrellAdManager: no slot list \(" + reason, timeout)
            print(f"    {kind}: {line} ({time.monotonic() - started:.1f} s)")
            shown = page.evaluate("Module.framesShown")
            time.sleep(0.5)
            # Seconds of stalling or trickling are hundreds of frames.
            check(shown - frames > (100 if kind in ("stall", "trickle") else 0),
                  f"{kind}: {shown - frames} frames were shown while the request ran")
            check(page.evaluate("Module.framesShown") > shown, f"{kind}: the frames stopped after the request failed")
            # The browser reports the redirect loop in the console itself.
            errors = [e for e in page.errors() if not (kind == "loop" and "ERR_TOO_MANY_REDIRECTS" in e)]
            check(not errors, f"{kind}: the page logged errors:\n" + "\n".join(errors[:10]))
            page.close()
        print(f"    requests the host saw: {HostileHost.requests}")
    finally:
        server.shutdown()


# The grounds of the sample host's two videos (tools/make-test-videos), the first slot's first.
PEACH, MINT = (0xff, 0x9a, 0x8b), (0x8f, 0xd6, 0xb4)


# The house-ad card's place on the 720 x 1280 design screen (left, top, right, bottom).
VIDEO_CARD = (540, 340, 700, 600)


def video_picture(path, ground, area):
    """Where a house-ad video shows in a screenshot's `area` (the box of the rows' longest runs of
    its ground colour, so that a button of the same colour is left out) and the row of the tofu's
    outline top in the box's middle column; None when the ground is not there."""
    _, _, rows = png_compare.read_png(path)
    runs = []  # (row, first, last)
    for y in range(area[1], area[3]):
        row, best, start = rows[y], (0, 0), None
        for x in range(area[0], area[2] + 1):
            near = x < area[2] and all(abs(row[3 * x + c] - ground[c]) <= 24 for c in range(3))
            if near and start is None:
                start = x
            elif not near and start is not None:
                best = max(best, (x - start, start))
                start = None
        if best[0] >= 40:
            runs.append((y, best[1], best[1] + best[0] - 1))
    if len(runs) < 40:
        return None
    box = (min(r[1] for r in runs), runs[0][0], max(r[2] for r in runs), runs[-1][0])
    middle = (box[0] + box[2]) // 2
    outline = next((y for y in range(box[1], box[3]) if sum(rows[y][3 * middle:3 * middle + 3]) < 300), None)
    return box, outline


def house_ad_page(browser, page_url, host_url, before=None):
    flags = f"window.lumbraArguments = ['--promo-url={host_url}', '--promo-game-id=6203517'];"
    return browser.new_page(f"{page_url}?lang=en", before=flags + (before or ""))


def test_house_ad_video_plays_through_the_browser(browser, urls, work):
    """The house-ad video screen shows the first slot's video, decoded by the browser, on an
    isolated page (threads) and on a plain one; the tofu moves between screenshots, and again once
    the clip started over."""
    for name in ("isolated", "plain"):
        host, host_url = serve(False, ROOT / "tools/promo-host", allow_origin=urls[name].rstrip("/"))
        try:
            page = house_ad_page(browser, urls[name], host_url)
            page.wait_for_line("视频下载结束", 60)
            left, top, right, bottom = [round(v) for v in design_point(page, *VIDEO_CARD[:2]) +
                                        design_point(page, *VIDEO_CARD[2:])]
            clip, area = (left, top, right - left, bottom - top), (0, 0, right - left, bottom - top)
            # Four pictures as soon as the video shows, four more once the 2 s clip started over
            # (of the card only: a whole page is slow to read here).
            shots = []
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline and len(shots) < 8:
                shot = work / f"video-{name}-{len(shots)}.png"
                page.screenshot(str(shot), clip)
                found = video_picture(shot, PEACH, area)
                if found and found[1] is not None:
                    shots.append(found)
                    time.sleep(2.5 if len(shots) == 4 else 0.15)
            check(len(shots) == 8, f"{name}: the video's picture did not show for 3 s within 20 s (pictures in {work})")
            box = shots[0][0]
            print(f"    {name}: the video shows at {box}, the tofu's top at rows {[top for _, top in shots]}")
            check(box[2] - box[0] >= 60 and box[3] - box[1] >= 100, f"{name}: the video's picture is {box} in the card")
            for first in (0, 4):
                check(len({top for _, top in shots[first:first + 4]}) > 1, f"{name}: the tofu does not move: {shots}")
            check(not any("cannot play" in line for line in page.lines()), f"{name}: a video failed to play")
            no_errors(page)
            page.close()
        finally:
            host.terminate()


def dark_pixels(path, area):
    _, _, rows = png_compare.read_png(path)
    return sum(sum(rows[y][3 * x:3 * x + 3]) < 300 for y in range(area[1], area[3]) for x in range(area[0], area[2]))


def test_a_damaged_house_ad_video_keeps_the_screen_closed(browser, urls, work):
    """A video the browser cannot open, and one it never makes playable (its play() held back
    here), keep the video screen closed with the reason in the log; the game plays on."""
    slot = work / "damaged-host/TestRes/2000001"
    slot.mkdir(parents=True, exist_ok=True)
    (slot.parent / "AdSlots.txt").write_text("2000001\n")
    shutil.copy(ROOT / "tools/promo-host/TestRes/1000001/config.json", slot / "config.json")
    host, host_url = serve(False, slot.parent.parent, allow_origin=urls["isolated"].rstrip("/"))
    never = "HTMLMediaElement.prototype.play = function () { return new Promise(() => {}); };"
    cases = [("damaged", b"this is no video at all, only its name\n" * 100, None, "the browser cannot play this file"),
             ("never playable", (ROOT / "tools/promo-host/TestRes/1000001/video.mp4").read_bytes(), never,
              r"the browser did not make it playable within 5 s")]
    try:
        for name, video, before, reason in cases:
            (slot / "video.mp4").write_bytes(video)
            page = house_ad_page(browser, urls["isolated"], host_url, before)
            line = page.wait_for_line(r"VideoPlayer cannot play '.*2000001_video\.mp4': " + reason, 60)
            print(f"    {name}: {line}")
            page.wait_for_line(r"no house-ad video can be played \(1 tried\), the video screen closes", 5)
            frames = page.evaluate("Module.framesShown")
            time.sleep(1.0)
            shot = work / f"video-{name.replace(' ', '-')}.png"
            page.screenshot(str(shot))
            area = [round(v) for v in design_point(page, *VIDEO_CARD[:2]) + design_point(page, *VIDEO_CARD[2:])]
            check(dark_pixels(shot, area) < 50, f"{name}: the video screen is still there ({shot})")
            check(page.evaluate("Module.framesShown") > frames, f"{name}: the game stopped after the video failed")
            page.close()
    finally:
        host.terminate()


TESTS = [test_menu_matches_native, test_fonts_come_with_their_language, test_japanese_settings_match_native,
         test_touch_starts_a_level_and_lands_a_block, test_autoplay_summary_matches_native, test_coins_survive_a_reload,
         test_page_without_isolation_plays, test_damaged_profile_is_kept_aside, test_a_second_tab_plays_without_saving,
         test_second_visit_plays_offline, test_house_ads_come_through_fetch,
         test_fetch_holds_the_limits_against_a_hostile_host, test_house_ad_video_plays_through_the_browser,
         test_a_damaged_house_ad_video_keeps_the_screen_closed]


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--native", required=True, help="the desktop game, for the pictures and lines to match")
    parser.add_argument("--only", action="append", help="run only tests whose name contains this")
    parser.add_argument("--keep", help="folder for the screenshots (else a temporary one)")
    OPTIONS = parser.parse_args()
    if not (ROOT / "build/web/index.html").exists():
        print("web tests: build/web is missing (scripts/web --no-serve builds it)", file=sys.stderr)
        return 1
    work = pathlib.Path(OPTIONS.keep or tempfile.mkdtemp(prefix="lumbra-web-tests-"))
    work.mkdir(parents=True, exist_ok=True)
    servers = {name: serve(isolation) for name, isolation in (("isolated", True), ("plain", False))}
    urls = {name: url for name, (_, url) in servers.items()}
    failed = []
    try:
        for test in TESTS:
            if OPTIONS.only and not any(o in test.__name__ for o in OPTIONS.only):
                continue
            started = time.monotonic()
            browser = None
            try:
                browser = Browser()
                test(browser, urls, work)
                print(f"web test {test.__name__}: passed ({time.monotonic() - started:.1f} s)")
            except (Failure, BrowserError, subprocess.TimeoutExpired) as error:
                failed.append(test.__name__)
                print(f"web test {test.__name__}: FAILED ({time.monotonic() - started:.1f} s): {error}")
            except Exception:
                failed.append(test.__name__)
                print(f"web test {test.__name__}: FAILED\n{traceback.format_exc()}")
            finally:
                if browser:
                    browser.close()
    finally:
        for process, _ in servers.values():
            process.terminate()
    if failed or OPTIONS.keep:
        print(f"web tests: {len(failed)} failed" if failed else "web tests: all passed", f"(pictures in {work})")
    else:
        shutil.rmtree(work, ignore_errors=True)
        print("web tests: all passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
