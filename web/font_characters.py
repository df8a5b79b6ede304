#!/usr/bin/python3
"""Prints every character the game can show in one launch language (en, zh or ja): printable
ASCII, that language's side of the game's three-language texts (the code's ("Chinese", "English",
"Japanese") triples and the templates' MulLanguage texts), and every other character in the game's
sources and asset texts (texts shown in every language, log lines and all). The fonts of the
browser build are cut down to these (fonttools' subsetter), one font a language.
  web/font_characters.py ROOT LANGUAGE"""
import json
import pathlib
import re
import sys

LANGUAGES = ("zh", "en", "ja")  # the order of the texts in a triple
STRING = r'"((?:[^"\\]|\\.)*)"'
TRIPLE = re.compile(r"\{\s*" + r"\s*,\s*".join([STRING] * 3) + r"\s*\}")
TEMPLATE_FIELDS = ("ChText", "EnText", "JapanText")


def shown(text):
    return {c for c in text if ord(c) >= 0xA0}


def code_triples(text, sides):
    """The text without its language triples (an English text between two that are not all
    ASCII), whose sides go to `sides`."""
    def cut(match):
        texts = match.groups()
        if not texts[1].isascii() or (texts[0].isascii() and texts[2].isascii()):
            return match.group(0)
        for side, part in zip(sides, texts):
            side.update(shown(part))
        return ""
    return TRIPLE.sub(cut, text)


def template_triples(node, sides):
    """The template without its MulLanguage texts, which go to `sides`."""
    if isinstance(node, list):
        return [template_triples(item, sides) for item in node]
    if not isinstance(node, dict):
        return node
    if node.get("type") == "MulLanguage":
        for side, field in zip(sides, TEMPLATE_FIELDS):
            side.update(shown(str(node.get(field, ""))))
        node = {key: value for key, value in node.items() if key not in TEMPLATE_FIELDS}
    return {key: template_triples(value, sides) for key, value in node.items()}


def characters(root, language):
    common = {chr(c) for c in range(0x20, 0x7F)}
    # Common punctuation of the three languages, for texts made at run time (numbers, names).
    common.update("、。，！？：；（）「」『』【】《》…—・ー～·")
    sides = [set() for _ in LANGUAGES]
    sources = [p for folder in ("game", "framework", "bridges", "app", "engine")
               for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h", ".txt", ".csv")]
    assets = [p for p in (root / "assets").rglob("*") if p.suffix in (".tpl", ".scene", ".txt", ".csv", ".json")]
    for path in sources + assets:
        text = path.read_text(encoding="utf-8", errors="ignore")
        if path.suffix in (".cpp", ".h"):
            text = code_triples(text, sides)
        elif path.suffix == ".tpl":
            try:
                text = json.dumps(template_triples(json.loads(text), sides), ensure_ascii=False)
            except json.JSONDecodeError:
                pass  # kept whole: every character of it in every font
        common.update(shown(text))
    return common | sides[LANGUAGES.index(language)]


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in LANGUAGES:
        sys.exit(__doc__)
    sys.stdout.write("".join(sorted(characters(pathlib.Path(sys.argv[1]), sys.argv[2]))))
