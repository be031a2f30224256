"""The common marks that carry words are drawn in Japanese for a Japanese game, with an English picture of the same
size for an English one, so that a Japanese player never meets the English marks."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.effects import moods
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


class JapaneseBadgeLettersTest(unittest.TestCase):
    """The letters drawn pixel by pixel read at their size."""

    def test_the_new_balloon_letters_are_as_tall_as_its_face_allows(self):
        # The face of the balloon is 16 rows with its tail: an outline row above, ten of face and the outline below.
        # Its letters stand two rows down, and keep a row of face clear under them.
        face_rows, letters_top = 10, 2
        lettering = marks.new_balloon_lettering()
        self.assertEqual(lettering.shape[0], face_rows - letters_top)
        # 新 keeps its two halves a clear column apart, with 木's stem reaching the foot.
        new = marks.bitmap(marks.NEW_BALLOON_GLYPH)
        self.assertFalse(new[:, 5].any(), "the halves of 新 run together")
        self.assertTrue(new[-1, 2], "木 has no stem below its branches")

    def test_the_voicing_mark_of_do_stands_at_the_head_of_its_stem(self):
        do = marks.bitmap(marks.RECORD_KATAKANA[3])
        stem = 0
        self.assertTrue(do[:, stem].all())
        # The mark is what the head's two rows hold beside the stem.
        mark = [column for column in range(stem + 1, do.shape[1]) if do[:2, column].any()]
        self.assertTrue(mark, "ド has no voicing mark")
        self.assertLessEqual(mark[0] - stem - 1, 1, "the voicing mark of ド stands loose of its stem")


class JapaneseRemarkLettersTest(unittest.TestCase):
    """The words that float up from guests read at their size, kanji among them."""

    def test_go_home_keeps_the_strokes_of_its_kanji_apart(self):
        drawn = marks.bitmap(moods.GO_HOME)
        # As tall as the font draws the word, as the other remarks are drawn.
        self.assertEqual(drawn.shape, moods.typeset("帰ろう", 11, "Medium").shape[:1] + drawn.shape[1:])
        kanji = drawn[:, :11]
        self.assertFalse(kanji[:, 3].any(), "リ runs into the rest of 帰")
        # ヨ keeps a clear row between its bars but for its right stroke: the font ran the three into a block.
        for row in (1, 3):
            self.assertFalse(kanji[row, 5:10].any(), f"the bars of ヨ meet in row {row}")
        for row in (0, 2):
            self.assertTrue(kanji[row, 5:11].all(), f"ヨ has no bar in row {row}")
        # 巾's stem runs through its box to the foot.
        self.assertTrue(kanji[5:, 7].all(), "巾 has no stem")

    def test_the_float_is_drawn_with_those_letters(self):
        image = moods.remark("帰ろう", "BYE BYE", "purple").image
        covered = image[..., 3] > 0
        # The letters stand inside a line of one colour, which the first covered pixel of the top row holds.
        top = np.flatnonzero(covered.any(axis=1))[0]
        line = image[top, np.flatnonzero(covered[top])[0], :3]
        letters = covered & (image[..., :3] != line).any(axis=2)
        rows, columns = np.flatnonzero(letters.any(axis=1)), np.flatnonzero(letters.any(axis=0))
        drawn = letters[rows[0] : rows[-1] + 1, columns[0] : columns[-1] + 1]
        np.testing.assert_array_equal(drawn, marks.bitmap(moods.GO_HOME))

if __name__ == "__main__":
    unittest.main()
