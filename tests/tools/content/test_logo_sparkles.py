"""The title's logo glints with sparkles: none of them lies over the words on its ribbon, in either language."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.scenes import logo



def rgba(image):
    return np.asarray(image.convert("RGBA")).astype(int)


class LogoSparkleTest(unittest.TestCase):
    def test_no_sparkle_covers_the_ribbons_words(self):
        star = logo.sparkle()[..., 3] > 0
        half = logo.SPARKLE_SIZE // 2
        for headline, size, ribbon, ribbon_size in (logo.JAPANESE_WORDS, logo.ENGLISH_WORDS):
            # The words, their outline included, are where the logo differs from one with a bare ribbon.
            drawn, bare = (rgba(logo.logo(headline, size, words, ribbon_size)) for words in (ribbon, ""))
            words = (drawn != bare).any(-1)
            for dx, dy in logo.SPARKLES:
                left, top = logo.WIDTH // 2 + dx - half, logo.HEIGHT // 2 + dy - half
                with self.subTest(ribbon, sparkle=(dx, dy)):
                    under = words[max(0, top) : top + logo.SPARKLE_SIZE, max(0, left) : left + logo.SPARKLE_SIZE]
                    rows, columns = max(0, -top), max(0, -left)
                    shown = star[rows : rows + under.shape[0], columns : columns + under.shape[1]]
                    self.assertFalse((under & shown).any(), "the sparkle lies over the ribbon's words")


if __name__ == "__main__":
    unittest.main()
