"""The Japanese of the tables and the talks calls one thing by one word, the word that the screens use: a ride is an
アトラクション as on the Build tab, our park a パーク as in the name dialog, stars are counted in figures as on the
name screen (5つ星), and every stall's name ends in 屋. A player who meets two words wonders whether they are two
things."""

import re
import tomllib
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[3] / "content"

# A word and what it says instead, each with the set phrases in which the other word is right.
OTHER_WORDS = {
    "乗り物": ("アトラクション", ("乗り物酔い",)),
    "遊園地": ("パーク", ()),
    "一つ星": ("1つ星", ()),
    "二つ星": ("2つ星", ()),
    "三つ星": ("3つ星", ()),
    "四つ星": ("4つ星", ()),
    "五つ星": ("5つ星", ()),
}


def japanese_lines():
    """Every line of the tables and the event scripts, with where it stands. The English shares the lines, but holds
    none of these words."""
    for folder in ("tables", "events"):
        for path in sorted((CONTENT / folder).rglob("*.toml")):
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                yield f"{path.relative_to(CONTENT)}:{number}", line


def stall_names():
    stalls = tomllib.loads((CONTENT / "tables" / "facility" / "stalls.toml").read_text(encoding="utf-8"))
    for key, row in stalls.items():
        if isinstance(row, dict) and isinstance(row.get("name"), list):
            yield key, row["name"][1]


class JapaneseWordsTest(unittest.TestCase):
    def test_one_thing_is_called_by_one_word(self):
        for word, (instead, phrases) in OTHER_WORDS.items():
            kept = re.compile("|".join(map(re.escape, phrases))) if phrases else None
            for where, line in japanese_lines():
                with self.subTest(where=where, word=word):
                    self.assertNotIn(word, kept.sub("", line) if kept else line, f"say {instead}")

    def test_every_stall_is_named_as_a_shop(self):
        names = dict(stall_names())
        self.assertIn("ドリンク屋", names.values())
        for key, name in names.items():
            with self.subTest(key):
                self.assertFalse(name.endswith("屋台"), f"{name}: the other stalls end in 屋")


if __name__ == "__main__":
    unittest.main()
