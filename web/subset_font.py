#!/usr/bin/python3
"""Cuts one face of the CJK font collection down to the characters the game can write.

The browser build packs the font with the page; the whole collection is about 20 MB, while the
game's texts use a few hundred characters. Every character found in the game's sources and data
is kept, with printable ASCII, Latin-1, common punctuation, CJK punctuation, full-width forms and
the box drawn for a character the face lacks.

    subset_font.py --font COLLECTION --face N --out FILE --sources REPO
"""
import argparse
import os
import sys
import tempfile

from fontTools import subset
from fontTools.ttLib import TTCollection

SCANNED = ("game", "scenes", "platform", "frontend", "data")
SUFFIXES = (".cpp", ".hpp", ".json")
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x2030, 0x205E), (0x3000, 0x303F),
          (0xFF01, 0xFF5E), (0x25A1, 0x25A1), (0x2190, 0x2193), (0x00D7, 0x00D7)]


def characters(repo):
    chars = set()
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(repo, top)):
            for name in files:
                if not name.endswith(SUFFIXES):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(f.read())
    for low, high in RANGES:
        chars.update(chr(c) for c in range(low, high + 1))
    return sorted(c for c in chars if ord(c) >= 0x20)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--face", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--sources", required=True)
    args = parser.parse_args()
    if not os.path.isfile(args.font):
        sys.exit(f"subset_font: no font at {args.font} (Debian's fonts-noto-cjk)")
    font = TTCollection(args.font).fonts[args.face]
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(characters(args.sources)))
    subsetter.subset(font)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    # Written beside the target and renamed over it, so a stopped build leaves no half font.
    fd, temp = tempfile.mkstemp(dir=os.path.dirname(os.path.abspath(args.out)), suffix=".otf")
    os.close(fd)
    try:
        font.save(temp)
        os.replace(temp, args.out)
    finally:
        if os.path.exists(temp):
            os.remove(temp)


if __name__ == "__main__":
    main()
