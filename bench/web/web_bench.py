#!/usr/bin/env python3
"""The web benchmarks, in the same headless Chromium as the browser test (390x844 at
pixel ratio 3, touch), against build-web (scripts/web --build-only):

  size:   what the page transfers (program script, WebAssembly, packaged files and
          the page), each file gzip-compressed (level 9) as a static host serves it;
          target at most 15 MB.
  start:  from navigation to the title scene, against a bare SDL page that clears
          and presents once (bench-site/bare.html), medians of fresh browsers taking
          turns; target at most 3x. The start waits on the way for the simulated
          consent service's answer (a fixed time of its own, the stand-in for a real
          server's round trip): it is printed, and the start without it beside.
  frames: the median frame (a step of 1/60 s, drawn, GL finished) of the busiest room
          views, against a full-canvas texture copy on the same page; target at most 3x.

  web_bench.py BUILD_WEB [--runs N]"""
import argparse
import gzip
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from browser_test import R1, TITLE, Game, serve  # noqa: E402
from chromium import Chromium  # noqa: E402

MB = 1000 * 1000
# Polls the game from inside the page from its first moment: when the title is there.
TITLE_WATCH = """
(function watch() {
  if (typeof Module !== 'undefined' && Module.calledRun && !window.runAt) window.runAt = performance.now();
  if (typeof Module !== 'undefined' && Module.calledRun &&
      Module.ccall('tworooms_probe', 'string', ['string'], ['check expect-scene TitleScene']) === 'ok') {
    window.titleAt = performance.now();
    window.consentAnswer = 1000 * parseFloat(Module.ccall('tworooms_probe', 'string', ['string'], ['consent-answer-seconds']));
    return;
  }
  setTimeout(watch, 5);
})();
"""


def size(site):
    total = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as f:
            raw = f.read()
        packed = len(gzip.compress(raw, 9))
        total += packed
        print(f"  {name:24} {len(raw) / MB:7.2f} MB raw {packed / MB:7.2f} MB gzip")
    print(f"size: {total / MB:.2f} MB transferred")
    print(f"TARGET size <= 15 MB: {'PASS' if total <= 15 * MB else 'MISS'}")


def first_moment(url, expression, script=None):
    browser = Chromium()
    try:
        browser.open_phone()
        if script:
            browser.before_each_page(script)
        browser.navigate(url)
        return browser.wait_for(expression, timeout=180)
    finally:
        browser.close()


def start(url, runs):
    bare, game, ready = [], [], []
    for _ in range(runs):
        bare.append(first_moment(url + "bench-site/bare.html", "window.Module && Module.firstPresent"))
        at = first_moment(url + "site/?bench", "window.titleAt && [window.runAt, window.titleAt, window.consentAnswer]",
                          TITLE_WATCH)
        ready.append(at[0])
        game.append(at[1])
        answer = at[2]
    b, g = statistics.median(bare), statistics.median(game)
    print(f"start: bare SDL page first present {b:.0f} ms; game program running {statistics.median(ready):.0f} ms, "
          f"title {g:.0f} ms (medians of {runs}), ratio {g / b:.2f}")
    print(f"  of which the simulated consent answer {answer:.0f} ms; without it {g - answer:.0f} ms, "
          f"ratio {(g - answer) / b:.2f}")
    print(f"TARGET start <= 3x bare: {'PASS' if g <= 3 * b else 'MISS'}")


def frames(url):
    browser = Chromium()
    try:
        browser.open_phone()
        game = Game(browser, None)
        browser.navigate(url + "site/")
        game.wait("expect-scene TitleScene")
        game.touch(f"{TITLE}/Buttons/NewGame", "expect-scene TitleMovieScene")
        game.touch("TitleMovieScene:/Movie/Canvas/Mask/Skip", "expect-active TitleMovieScene:/Movie/Canvas/Mask/SkipModal true")
        game.touch("TitleMovieScene:/Movie/Canvas/Mask/SkipModal/Box/Yes", "expect-scene Room1Scene")
        game.wait("expect-active Room1Scene:/Room/Canvas/TipsPanel true")
        game.touch("Room1Scene:/Room/Canvas/TipsPanel/Box/Close", "expect-active Room1Scene:/Room/Canvas/TipsPanel false")
        copy = float(game.probe("copies 120"))
        worst = 0.0
        views = [("room 1 desk", None, None),
                 ("room 1 bed", f"{R1}/MoveButtons/Left", "expect-view 1 Bed"),
                 ("room 2 kitchen", "Room1Scene:/Room/Canvas/Menu/RoomSwitch", "expect-view 2 Kitchen")]
        for name, control, then in views:
            if control:
                game.touch(control, then)
            frame = float(game.probe("frames 120"))
            worst = max(worst, frame)
            print(f"  {name:16} frame {frame:6.2f} ms")
        print(f"frames: full-canvas copy {copy:.2f} ms, busiest view {worst:.2f} ms, ratio {worst / copy:.2f}")
        print(f"TARGET frames <= 3x copy: {'PASS' if worst <= 3 * copy else 'MISS'}")
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_web")
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    size(os.path.join(options.build_web, "site"))
    server, url = serve(options.build_web)
    try:
        start(url, options.runs)
        frames(url)
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
