"""The common marks that carry words are drawn in Japanese for a Japanese game, with an English picture of the same
size for an English one, so that a Japanese player never meets the English marks."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.scenes import marks
from builder.art import PICTURE, Pack


class MarksInJapaneseTest(unittest.TestCase):
    def test_each_worded_mark_has_its_own_english_picture(self):
        pack = Pack("com")
        marks.badges(pack)
        works = {work.name: work for work in pack.works if work.kind == PICTURE}
        for name in ("NEW", "NEW_BALLOON", "NEW_RECORD", "NEW_RECORD_SLIP"):
            with self.subTest(name):
                work = works[name]
                self.assertIn("english", work.variants)
                japanese = np.asarray(work.value.image().convert("RGBA"))
                english = np.asarray(work.variants["english"].image().convert("RGBA"))
                self.assertEqual(japanese.shape, english.shape)
                self.assertFalse(np.array_equal(japanese, english), "the Japanese picture is the English one")


if __name__ == "__main__":
    unittest.main()
