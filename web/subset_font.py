#!/usr/bin/python3
"""Cuts the page's font down to the characters the game can draw, and checks that the
cut font draws every one of them:

  subset_font.py FONT OUT CONTENT_FOLDER SOURCE_FOLDER...

The characters come from the game's texts as they are at build time: every string of
every content file (YAML scalars, keys included, and CSV cells: both languages) and
every string literal of the program's sources (what it draws of its own), with the
printable ASCII range for what the program formats at run time (numbers, dates). A
content text holding a character that the font does not have fails the build, with
its file and line; a literal of the sources that the font cannot draw is left out
(the program's log lines are literals too, and are never drawn).

Everything else of the font is kept as it is (outlines, hinting, metrics, layout
tables), so that a text draws exactly as with the whole font."""
import csv
import os
import re
import sys

import yaml
from fontTools import subset
from fontTools.ttLib import TTFont

CONTENT_TYPES = (".yaml", ".csv")
SOURCE_TYPES = (".cpp", ".h")
# A C++ string literal, with an optional encoding prefix (u8"...").
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
ASCII = {chr(c) for c in range(0x20, 0x7F)}


def drawable(text):
    return {c for c in text if c.isprintable() or c == "\u3000"}


class Texts:
    """The characters found, each with the first place it was found."""

    def __init__(self):
        self.content = {}  # character -> "file:line"
        self.sources = set()

    def add_content(self, text, place):
        for c in drawable(text):
            self.content.setdefault(c, place)


def plain_scalars(node, found):
    """Every scalar of a YAML node tree, keys included, with its line."""
    if isinstance(node, yaml.ScalarNode):
        found.append((node.value, node.start_mark.line + 1))
    elif isinstance(node, yaml.SequenceNode):
        for item in node.value:
            plain_scalars(item, found)
    elif isinstance(node, yaml.MappingNode):
        for key, value in node.value:
            plain_scalars(key, found)
            plain_scalars(value, found)


def read_yaml(path, texts, shown):
    with open(path, encoding="utf-8") as f:
        try:
            documents = list(yaml.compose_all(f, Loader=yaml.SafeLoader))
        except yaml.YAMLError as error:
            # The game reports a broken file itself; its characters still count.
            f.seek(0)
            for number, line in enumerate(f, 1):
                texts.add_content(line.split("#", 1)[0], f"{shown}:{number}")
            print(f"subset_font: {shown}: not YAML ({error.problem}): its lines are taken as text", file=sys.stderr)
            return
    for document in documents:
        found = []
        if document is not None:
            plain_scalars(document, found)
        for value, line in found:
            texts.add_content(value, f"{shown}:{line}")


def read_csv(path, texts, shown):
    with open(path, encoding="utf-8", newline="") as f:
        for number, row in enumerate(csv.reader(f), 1):
            for cell in row:
                texts.add_content(cell, f"{shown}:{number}")


def read_content(folder, texts):
    for root, _, names in sorted(os.walk(folder)):
        for name in sorted(names):
            if not name.endswith(CONTENT_TYPES):
                continue
            path = os.path.join(root, name)
            shown = os.path.relpath(path, os.path.dirname(folder))
            (read_yaml if name.endswith(".yaml") else read_csv)(path, texts, shown)


def read_sources(folder, texts):
    for root, _, names in sorted(os.walk(folder)):
        for name in sorted(names):
            if name.endswith(SOURCE_TYPES):
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    for literal in LITERAL.findall(f.read()):
                        texts.sources |= drawable(literal)


def cut(font_path, out_path, characters):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.legacy_kern = True
    options.glyph_names = True
    options.hinting = True
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    subset.save_font(font, out_path + ".part", options)
    os.replace(out_path + ".part", out_path)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font_path, out_path, content = sys.argv[1:4]
    texts = Texts()
    read_content(content, texts)
    for folder in sys.argv[4:]:
        read_sources(folder, texts)

    whole = TTFont(font_path, lazy=True).getBestCmap()
    missing = sorted(c for c in texts.content if ord(c) not in whole)
    if missing:
        for c in missing:
            print(f"subset_font: {texts.content[c]}: U+{ord(c):04X} '{c}' is not in {font_path}", file=sys.stderr)
        sys.exit(f"subset_font: the font cannot draw {len(missing)} character(s) of the game's texts")
    characters = set(texts.content) | ASCII | {c for c in texts.sources if ord(c) in whole}

    cut(font_path, out_path, characters)
    kept = TTFont(out_path, lazy=True).getBestCmap()
    lost = sorted(c for c in characters if ord(c) not in kept)
    if lost:
        sys.exit("subset_font: the cut font lacks " + " ".join(f"U+{ord(c):04X}" for c in lost))
    print(f"subset_font: {len(characters)} characters ({len(texts.content)} of content texts), "
          f"{os.path.getsize(font_path) / 1e6:.2f} MB -> {os.path.getsize(out_path) / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
