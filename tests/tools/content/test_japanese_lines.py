"""Japanese letters, articles, talk and help pages, wrapped as their windows wrap them: no line may open with a stop or a comma."""

import re
import tomllib
import unicodedata
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[3] / "content"

# Full-width characters per line: the letter's box is 190 pixels wide at font 10, the article's 179 at font 10, the talk
# window's 204 at font 12 and the help page's 181 at font 12. These boxes break a line before any character that would
# overflow, punctuation included.
LETTER_COLUMNS = 19
ARTICLE_COLUMNS = 17
TALK_COLUMNS = 17
HELP_COLUMNS = 15

# What a Japanese line must not open with: stops, commas, closing brackets, the long-vowel mark and small kana.
NO_LINE_START = set("。、，．！？」』）ー…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ")
DEFAULT_PARK_NAME = "わくわくランド"


def columns(character):
    return 1.0 if unicodedata.east_asian_width(character) in "WF" else 0.5


def wrap(text, width):
    """The lines of a text, with its markup taken out and <br> kept as a break."""
    text = re.sub(r"<pic=[^>]*>", "□", text.replace("<br>", "\n"))
    lines, line, used = [], "", 0.0
    for character in re.sub(r"<[^>]*>", "", text):
        if character == "\n" or used + columns(character) > width:
            lines.append(line)
            line, used = "", 0.0
            if character == "\n":
                continue
        line += character
        used += columns(character)
    return lines + [line]


def table(name):
    return tomllib.loads((CONTENT / "tables" / name).read_text(encoding="utf-8"))


class JapaneseLinesTest(unittest.TestCase):
    def assert_lines_open_well(self, label, text, width):
        lines = wrap(text, width)
        self.assertFalse([line for line in lines[1:] if line[:1] in NO_LINE_START], f"{label}: {' / '.join(lines)}")

    def test_wrap_breaks_as_the_boxes_do(self):
        cases = [
            ("あいうえお", 3, ["あいう", "えお"]),
            ("あい。", 2, ["あい", "。"]),
            ("あ<co=0070c0>い</co>う", 2, ["あい", "う"]),
            ("あ<br>い", 5, ["あ", "い"]),
            ("1時間", 2, ["1時", "間"]),
        ]
        for text, width, lines in cases:
            self.assertEqual(wrap(text, width), lines, text)

    def test_letters(self):
        names = {}
        for path in (CONTENT / "tables").rglob("*.toml"):
            for key, row in tomllib.loads(path.read_text(encoding="utf-8")).items():
                if isinstance(row, dict) and isinstance(row.get("name"), list):
                    names[key] = row["name"][1]
        for name in ("mail/nan.toml", "mail/guests.toml"):
            for key, letter in table(name).items():
                pages = letter.get("content", {}).get("pages", []) if isinstance(letter, dict) else []
                for page in pages:
                    text = page[1].replace("<0>", names.get(letter.get("facility"), "<0>"))
                    self.assert_lines_open_well(key, text, LETTER_COLUMNS)

    def test_articles(self):
        for key, article in table("news.toml").items():
            for page in article.get("pages", []):
                self.assert_lines_open_well(key, page[1].replace("<name>", DEFAULT_PARK_NAME), ARTICLE_COLUMNS)

    def test_help_pages(self):
        for key, page in table("manual.toml").items():
            if isinstance(page.get("text"), dict):
                self.assert_lines_open_well(key, page["text"]["ja"], HELP_COLUMNS)

    def test_talk(self):
        for path in sorted(CONTENT.rglob("*.toml")):
            source = path.read_text(encoding="utf-8")
            for said in re.finditer(r"^say [^:]+:.*\| (.*)$", source, re.M):
                self.assert_lines_open_well(path.name, said.group(1), TALK_COLUMNS)


if __name__ == "__main__":
    unittest.main()
