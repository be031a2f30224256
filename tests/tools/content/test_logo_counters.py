"""The logo is one solid shape on the sky: no letter's counter and no gap between strokes lets the sky, or a balloon
rising behind the logo, show through it, in either language."""

import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.scenes import logo

# A pixel this transparent lets what lies behind the logo show plainly.
SEE_THROUGH = 128


def enclosed_gaps(image):
    """The see-through pixels that the sky around the logo does not reach."""
    clear = np.asarray(image.convert("RGBA"))[..., 3] < SEE_THROUGH
    # A clear frame round the picture joins every gap open to the outside into one region.
    marks = Image.fromarray(np.pad(clear, 1, constant_values=True).astype(np.uint8) * 255).copy()
    ImageDraw.floodfill(marks, (0, 0), 128)
    return int((np.asarray(marks) == 255).sum())


class LogoCounterTest(unittest.TestCase):
    def test_nothing_shows_through_the_logo(self):
        for headline, size, ribbon, ribbon_size in (logo.JAPANESE_WORDS, logo.ENGLISH_WORDS):
            with self.subTest(headline):
                self.assertEqual(enclosed_gaps(logo.logo(headline, size, ribbon, ribbon_size)), 0)


if __name__ == "__main__":
    unittest.main()
