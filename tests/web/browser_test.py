#!/usr/bin/env python3
"""The game in a real browser: headless Chromium with a phone's screen (390x844 at
pixel ratio 3, touch) plays the built site from 127.0.0.1.

  browser_test.py SITE HEADLESS_PROGRAM SCENARIO_FOLDER [--shots FOLDER]

The title appears; a new game starts by touch (the sound starts at the first one);
stage 1's first items are picked up by touch; after a reload Continue brings them back; a browser store that refuses the
saves (as a full one) brings the full-disk notice and loses nothing saved before; then
a whole stage's scenario runs inside the page and must end as it does in the headless
program."""
import argparse
import importlib.machinery
import json
import os
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import BrowserError, Chromium  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "scripts", "web-serve")
STAGE_SCENARIO = "stage3.scn"  # a whole stage, from its checkpoint to the next one

R1 = "Room1Scene:/Room/Canvas/EscGameRoot/EscGame/MainViewer/Views"
TITLE = "TitleScene:/Title/Canvas/Mask"


def serve(folder):
    module = importlib.machinery.SourceFileLoader("web_serve", SERVE).load_module()
    server = module.make_server(folder, 0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


class Game:
    """The game in the page, seen through the program's probe."""

    def __init__(self, browser, shots):
        self.browser = browser
        self.shots = shots

    def probe(self, request):
        try:
            return self.browser.evaluate(
                "typeof Module !== 'undefined' && Module.calledRun ? "
                f"Module.ccall('tworooms_probe', 'string', ['string'], [{json.dumps(request)}]) : 'not started'")
        except BrowserError as error:  # the page is being replaced (a reload)
            return "not started: " + str(error)

    def holds(self, check):
        return self.probe("check " + check) == "ok"

    def wait(self, check, timeout=120):
        deadline = time.monotonic() + timeout
        while not self.holds(check):
            if time.monotonic() > deadline:
                raise BrowserError(f"timed out after {timeout} s waiting for: {check}")
            time.sleep(0.1)

    def touch(self, path, then, timeout=60, retry=2.5):
        """Touches the object until `then` holds: a control that is still coming in
        (the title's buttons slide in) does not take the first touch. Once the object
        is gone (its scene was left), the touch took: only `then` is waited for."""
        deadline = time.monotonic() + timeout
        touched = False
        while True:
            point = self.probe("point " + path)
            try:
                x, y = (float(v) for v in point.split())
            except ValueError:
                if not touched:
                    raise BrowserError(f"{path}: {point}")
                return self.wait(then, max(1, deadline - time.monotonic()))
            page_x, page_y = self.browser.evaluate(
                "(() => { const c = Module.canvas, r = c.getBoundingClientRect();"
                f" return [r.left + {x} * r.width / c.width, r.top + {y} * r.height / c.height]; }})()")
            self.browser.touch(page_x, page_y)
            touched = time.monotonic()
            while time.monotonic() - touched < retry:
                if self.holds(then):
                    return
                time.sleep(0.1)
            if time.monotonic() > deadline:
                raise BrowserError(f"touching {path} did not lead to: {then}")

    def shot(self, name):
        if self.shots:
            self.browser.screenshot(os.path.join(self.shots, name))


def play_by_touch(browser, url, shots):
    game = Game(browser, shots)
    browser.navigate(url)
    game.wait("expect-scene TitleScene")
    game.shot("title.png")
    # The sound device opens at the first touch (in its handler, where browsers let sound start).
    sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    if browser.evaluate(sound) != "none":
        raise BrowserError("the sound device was opened before the first touch")
    game.touch(f"{TITLE}/Buttons/NewGame", "expect-scene TitleMovieScene")
    if browser.evaluate(sound) != "running":
        raise BrowserError(f"after the first touch the page's sound is {browser.evaluate(sound)!r}, not running")
    game.touch("TitleMovieScene:/Movie/Canvas/Mask/Skip", "expect-active TitleMovieScene:/Movie/Canvas/Mask/SkipModal true")
    game.touch("TitleMovieScene:/Movie/Canvas/Mask/SkipModal/Box/Yes", "expect-scene Room1Scene")
    game.wait("expect-active Room1Scene:/Room/Canvas/TipsPanel true")  # the tips of the first entry
    game.touch("Room1Scene:/Room/Canvas/TipsPanel/Box/Close", "expect-active Room1Scene:/Room/Canvas/TipsPanel false")
    game.shot("room1.png")
    game.touch(f"{R1}/MoveButtons/Left", "expect-view 1 Bed")
    game.touch(f"{R1}/Units/V__Bed/VM__Pillow", "expect-view 1 Pillow")
    game.touch(f"{R1}/Units/V__Pillow/SW__Pillow", f"expect-active {R1}/Units/V__Pillow/SW__PillowMoved true")
    game.touch(f"{R1}/Units/V__Pillow/IO__Key1", "expect-item 1 Key1 1")
    # A file of the data folder goes away while the store copies the folder (as one the
    # game replaces meanwhile): the store is not refused, and the game says nothing.
    browser.evaluate(FILE_GOES_AWAY)
    logged = len(browser.console)
    game.touch(f"{R1}/MoveButtons/Back", "expect-view 1 Bed")
    refusal = browser.evaluate("Module.storeSettled()")
    told = [line for line in browser.console[logged:] if "refused" in line or "could not save" in line]
    if refusal or told or game.holds(f"expect-active {SAVE_NOTICE} true"):
        raise BrowserError(f"a file gone while storing was taken for a refusal: {refusal!r} {told}")
    game.touch(f"{R1}/Units/V__Bed/VM__Basket", "expect-view 1 Basket")
    game.touch(f"{R1}/Units/V__Basket/SW__Papers", f"expect-active {R1}/Units/V__Basket/IO__Crank true")
    game.touch(f"{R1}/Units/V__Basket/IO__Crank", "expect-item 1 Crank 1")
    refusal = browser.evaluate("Module.storeSettled()")
    if refusal:
        raise BrowserError("the browser refused to store the saves: " + refusal)

    browser.reload()
    continue_slot1(game, "Basket")


SAVE_NOTICE = "GameScene:/Game/Canvas/SaveNotice/Panel"
# A file in the data folder that is gone by the time the next store copies it: the
# store lists the folder, asks the browser what it holds, and copies after the answer.
FILE_GOES_AWAY = """(() => {
  FS.writeFile('/data/going.tmp', 'x');
  const ask = IDBIndex.prototype.openKeyCursor;
  IDBIndex.prototype.openKeyCursor = function () {
    IDBIndex.prototype.openKeyCursor = ask;
    FS.unlink('/data/going.tmp');
    return ask.apply(this, arguments);
  };
})()"""
ADVERT = "GameScene:/AdOverlay"
# The browser's store refuses every record from now on, as a full one does.
REFUSE_STORE = """(() => {
  window.tworoomsPut = window.tworoomsPut || IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function () {
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  };
})()"""
ACCEPT_STORE = "IDBObjectStore.prototype.put = window.tworoomsPut"


def store_answer(browser, wanted, what, timeout=15):
    """Waits until the store's last answer (an empty refusal: stored) is the wanted one."""
    deadline = time.monotonic() + timeout
    while True:
        refusal = browser.evaluate("Module.storeSettled()")
        if wanted(refusal or ""):
            return
        if time.monotonic() > deadline:
            raise BrowserError(f"the browser's store was to {what}; its last answer: {refusal!r}")
        time.sleep(0.2)


def close_advert(game, seconds=2):
    """A continued game may open with a full-screen ad (once one has loaded): closes it."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if game.holds(f"expect-active {ADVERT} true"):
            game.touch(f"{ADVERT}/Close", f"expect-active {ADVERT} false")
            return
        time.sleep(0.1)


def continue_slot1(game, view):
    game.wait("expect-scene TitleScene")
    game.touch(f"{TITLE}/Buttons/LoadGame", f"expect-active {TITLE}/SlotScreen/Slot1/Load true")
    game.shot("slots.png")
    game.touch(f"{TITLE}/SlotScreen/Slot1/Load", "expect-scene GameScene")
    game.wait("expect-scene Room1Scene")
    close_advert(game)
    for check in ("expect-item 1 Key1 1", "expect-item 1 Crank 1", "expect-flag GetKey1 true", f"expect-view 1 {view}"):
        if not game.holds(check):
            raise BrowserError("after the reload and Continue, this does not hold: " + check)


def store_refused(browser, url, shots):
    """The browser's store is full: the game shows its full-disk notice at the next
    save, what was saved before is still there after a reload, and once the store
    takes records again what the game wrote meanwhile is stored without a further move."""
    game = Game(browser, shots)
    browser.evaluate(REFUSE_STORE)
    game.touch(f"{R1}/MoveButtons/Back", "expect-view 1 Bed")
    store_answer(browser, lambda r: "QuotaExceededError" in r, "refuse the saves")
    # The game learns of it at its next save: a further record of the same move, or the next move.
    time.sleep(1)
    if not game.holds(f"expect-active {SAVE_NOTICE} true"):
        game.touch(f"{R1}/Units/V__Bed/VM__Pillow", "expect-view 1 Pillow")
    game.wait(f"expect-active {SAVE_NOTICE} true", timeout=10)
    game.shot("store_full.png")
    game.touch(f"{SAVE_NOTICE}/Box/Ok", f"expect-active {SAVE_NOTICE} false")
    browser.reload()  # the tab closed while the store is full
    continue_slot1(game, "Basket")

    browser.evaluate(REFUSE_STORE)
    game.touch(f"{R1}/MoveButtons/Back", "expect-view 1 Bed")
    store_answer(browser, lambda r: "QuotaExceededError" in r, "refuse the saves")
    browser.evaluate(ACCEPT_STORE)
    game.wait("expect-saved 1 view Bed", timeout=30)  # a refused save is made again by the game
    store_answer(browser, lambda r: not r, "take the saves again by itself")
    browser.reload()
    continue_slot1(game, "Bed")


def scenario_files(folder):
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            if name.endswith((".scn", ".inc")):
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    files[os.path.relpath(path, folder)] = f.read()
    return files


def run_scenario_in_page(browser, url, folder):
    browser.before_each_page("window.tworoomsScenarioFiles = " + json.dumps(scenario_files(folder)) + ";")
    before = len(browser.console)
    browser.navigate(url + "?scenario=" + STAGE_SCENARIO)
    code = browser.wait_for("typeof Module !== 'undefined' && Module.scenarioExit !== undefined "
                            "? String(Module.scenarioExit) : ''", timeout=900, what="the scenario's end")
    return int(code), browser.console[before:]


def passed_count(output):
    """The number of commands the runner says passed, None when it does not say."""
    found = re.findall(r"(\d+) commands passed", output)
    return int(found[-1]) if found else None


def run_scenario_headless(program, folder, data):
    environment = {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy", **os.environ}
    result = subprocess.run([program, "--headless", "--script", os.path.join(folder, STAGE_SCENARIO),
                             "--data-dir", data], capture_output=True, text=True, timeout=900, env=environment)
    return result.returncode, result.stdout + result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("headless_program")
    parser.add_argument("scenarios")
    parser.add_argument("--shots", help="a folder for the screenshots taken on the way")
    options = parser.parse_args()
    if options.shots:
        os.makedirs(options.shots, exist_ok=True)
    server, url = serve(options.site)
    browser = Chromium()
    started = time.monotonic()
    try:
        browser.open_phone()
        play_by_touch(browser, url, options.shots)
        print(f"browser test: played by touch and continued after a reload ({time.monotonic() - started:.0f} s)")
        store_refused(browser, url, options.shots)
        print(f"browser test: a full browser store was told and lost nothing ({time.monotonic() - started:.0f} s)")
        code, lines = run_scenario_in_page(browser, url, options.scenarios)
        data = os.path.join(browser.profile, "headless-data")
        headless_code, headless_output = run_scenario_headless(options.headless_program, options.scenarios, data)
        page_count, headless_count = passed_count("\n".join(lines)), passed_count(headless_output)
        if code != headless_code or code != 0 or page_count != headless_count:
            print("\n".join(lines[-40:]))
            print(headless_output[-4000:])
            raise BrowserError(f"{STAGE_SCENARIO}: exit {code} after {page_count} commands in the page, "
                               f"{headless_code} after {headless_count} headless")
        print(f"browser test: {STAGE_SCENARIO} passed in the page as headless, {page_count} commands "
              f"({time.monotonic() - started:.0f} s)")
    except BrowserError as error:
        print("browser test FAILED:", error)
        log = [line for line in browser.console if not line.startswith(("probe", "  expected"))]
        print("console:\n  " + "\n  ".join(log[-60:]))
        return 1
    finally:
        browser.close()
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
