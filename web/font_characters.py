#!/usr/bin/python3
"""Prints every character the game can show: printable ASCII and every other character in the
game's sources and asset texts (the screens' text triples, the translation table, templates).
The fonts of the browser build are cut down to these (fonttools' subsetter)."""
import pathlib
import sys

root = pathlib.Path(sys.argv[1])
chars = {chr(c) for c in range(0x20, 0x7F)}
sources = [p for folder in ("game", "framework", "bridges", "app", "engine")
           for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h", ".txt", ".csv")]
assets = [p for p in (root / "assets").rglob("*") if p.suffix in (".tpl", ".scene", ".txt", ".csv", ".json")]
for path in sources + assets:
    text = path.read_text(encoding="utf-8", errors="ignore")
    chars.update(c for c in text if ord(c) >= 0xA0)
# Common punctuation of the three languages, for texts made at run time (numbers, names).
chars.update("、。，！？：；（）「」『』【】《》…—・ー～·")
sys.stdout.write("".join(sorted(chars)))
