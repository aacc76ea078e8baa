#!/usr/bin/env python3
"""Screenshots of the game in headless Chromium at a phone's size (390x844 at pixel
ratio 3), in English and Japanese: the consent scene, the title, room 1, the hint
window and the slot screen. For looking at, not a test.

  page_screenshots.py SITE OUT_FOLDER"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import R1, TITLE, Game, serve  # noqa: E402
from chromium import Chromium  # noqa: E402

HINTS = "Room1Scene:/Room/Canvas/EscGameRoot/EscGame/Hints/Window"


def settle(seconds):
    time.sleep(seconds)  # let the scene's entrance finish before the picture


def shoot(url, language, out):
    browser = Chromium([f"--lang={language}", f"--accept-lang={language}"])
    try:
        browser.open_phone()
        browser.set_language(language)
        game = Game(browser, out)
        browser.navigate(url)
        game.wait("expect-scene ATTScene")
        game.shot(f"consent_{language}.png")
        game.wait("expect-scene TitleScene")
        settle(4)
        game.shot(f"title_{language}.png")
        game.touch(f"{TITLE}/Buttons/NewGame", "expect-scene TitleMovieScene")
        game.touch("TitleMovieScene:/Movie/Canvas/Mask/Skip", "expect-active TitleMovieScene:/Movie/Canvas/Mask/SkipModal true")
        game.touch("TitleMovieScene:/Movie/Canvas/Mask/SkipModal/Box/Yes", "expect-scene Room1Scene")
        game.wait("expect-active Room1Scene:/Room/Canvas/TipsPanel true")
        game.touch("Room1Scene:/Room/Canvas/TipsPanel/Box/Close", "expect-active Room1Scene:/Room/Canvas/TipsPanel false")
        settle(1)
        game.shot(f"room1_{language}.png")
        game.touch("Room1Scene:/Room/Canvas/EscGameRoot/EscGame/MainViewer/Player", f"expect-active {HINTS} true")
        settle(1)
        game.shot(f"hints_{language}.png")
        browser.evaluate("Module.storeSettled()")
        browser.reload()
        game.wait("expect-scene TitleScene")
        game.touch(f"{TITLE}/Buttons/LoadGame", f"expect-active {TITLE}/SlotScreen/Slot1/Load true")
        settle(1)
        game.shot(f"slots_{language}.png")
    finally:
        browser.close()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    os.makedirs(sys.argv[2], exist_ok=True)
    server, url = serve(sys.argv[1])
    for language in ("en", "ja"):
        shoot(url, language, sys.argv[2])
    server.shutdown()


if __name__ == "__main__":
    main()
