import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.digits import HANGING_ROWS, HIGH_SCORE_GAP, everyday, other_sizes
from art.interface.letters import BOLD
from builder.art import PICTURE, SHEET, Pack

COMMA = 14
MONEY = 16
# Each sheet that the game draws grouped figures with, and the gap between their characters. NUM_6X8, which no screen
# draws, has strokes a pixel wide that a comma's outline cannot trim without breaking them.
SHEETS = {"NUM_8X10": 0, "NUM_8X9": 0, "NUM_10X10": 0, "NUM_10X12": 0, "NUM_30X30": HIGH_SCORE_GAP}
# The sheets that prices are drawn with, whose digits meet with no room between them: the comma hangs from the foot of
# the line, its dot no higher than the digits' last row of ink, and trims at most a corner pixel of a digit beside it.
HANGING = {"NUM_8X10", "NUM_8X9"}


def number_pack():
    pack = Pack("num")
    everyday(pack)
    other_sizes(pack)
    pictures = {work.name: work.value.image() for work in pack.works if work.kind == PICTURE}
    sheets = {work.name: work.value for work in pack.works if work.kind == SHEET}
    return pictures, sheets


def english_pictures():
    pack = Pack("num")
    everyday(pack)
    return {work.name: work.variants["english"].image() for work in pack.works
            if work.kind == PICTURE and "english" in work.variants}


class CommaTest(unittest.TestCase):
    """A comma takes no cell: the game draws it over the join of two digits, after the second one, left of its cell by
    half of (its width + the gap + a quarter of its width). It must read as a mark of its own there."""

    @classmethod
    def setUpClass(cls):
        cls.pictures, cls.sheets = number_pack()

    def frame(self, sheet, frame):
        cut = self.sheets[sheet].cut_at(0, frame)
        pixels = np.asarray(self.pictures[cut.picture].convert("RGBA"))[cut.v : cut.v + cut.h, cut.u : cut.u + cut.w]
        return cut, pixels

    def ink(self, sheet, digit):
        """The digit's pixels that its outline goes round: the colour of its middle row's first pixel is the outline's."""
        cut, pixels = self.frame(sheet, digit)
        opaque = pixels[..., 3] > 0
        row = pixels[len(pixels) // 2]
        outline = row[np.argmax(row[..., 3] > 0)]
        return cut, pixels, opaque & (pixels != outline).any(-1)

    def test_a_comma_stands_inside_the_line_apart_from_the_ink_of_any_two_digits(self):
        for sheet, gap in SHEETS.items():
            with self.subTest(sheet):
                digit_cut = self.frame(sheet, 0)[0]
                step, height = digit_cut.w + gap, digit_cut.h
                comma, comma_pixels = self.frame(sheet, COMMA)
                hanging = HANGING_ROWS if sheet in HANGING else 0
                self.assertGreaterEqual(comma.y, 0, "the comma rises above the line")
                self.assertLessEqual(comma.y + comma.h, height + hanging, "the comma hangs below the line")
                outline = self.ink(sheet, 0)[1][height // 2, np.argmax(self.ink(sheet, 0)[1][height // 2][..., 3] > 0)]
                comma_ink = (comma_pixels[..., 3] > 0) & (comma_pixels != outline).any(-1)
                self.assertGreaterEqual(comma_ink.sum(), 2, "the comma shows no ink of its own")
                left = step - (comma.w + gap + comma.w // 4) // 2 + comma.x
                for first in range(10):
                    for second in range(10):
                        # The two digits as the game draws them, then the comma over their join.
                        ink = np.zeros((height + HANGING_ROWS, 2 * step + digit_cut.w), bool)
                        kept = []
                        for place, digit in ((0, first), (step, second)):
                            cut, _, digit_ink = self.ink(sheet, digit)
                            area = ink[cut.y : cut.y + cut.h, place + cut.x : place + cut.x + cut.w]
                            area[digit_ink] = True
                            kept.append(digit_ink.sum())
                        drawn = np.zeros_like(ink)
                        drawn[comma.y : comma.y + comma.h, left : left + comma.w] = comma_pixels[..., 3] > 0
                        ink &= ~drawn
                        shown = np.zeros_like(ink)
                        shown[comma.y : comma.y + comma.h, left : left + comma.w] = comma_ink
                        near = shown.copy()
                        near[1:] |= shown[:-1]
                        near[:-1] |= shown[1:]
                        near[:, 1:] |= shown[:, :-1]
                        near[:, :-1] |= shown[:, 1:]
                        self.assertFalse((near & ink).any(), f"the comma runs into {first} or {second}")
                        self.assertGreaterEqual(ink.sum(), 0.9 * sum(kept), f"the comma eats {first}{second}")
                        if sheet in HANGING:
                            self.assertGreaterEqual(np.flatnonzero(shown.any(1))[-1], height,
                                                    f"the comma's tail stays inside the line of {first}{second}")
                            foot = max(np.flatnonzero(self.ink(sheet, digit)[2].any(1))[-1] for digit in (first, second))
                            self.assertGreaterEqual(np.flatnonzero(shown.any(1))[0], foot,
                                                    f"the comma's dot stands up inside the line of {first}{second}")
                            self.assertLessEqual(sum(kept) - ink.sum(), 2, f"the comma presses into {first}{second}")


class MoneyMarkTest(unittest.TestCase):
    """Amounts of money in the lists are drawn from the everyday sheets, with the money mark of frame 16. It must read as
    the language's own money text does on the top bar: "500,000円" in Japanese, "¥500,000" in English."""

    def test_the_money_frame_shows_the_mark_of_the_language(self):
        pictures, sheets = number_pack()
        english = english_pictures()
        for sheet in ("NUM_8X10", "NUM_8X9"):
            cut = sheets[sheet].cut_at(0, MONEY)
            images = [name for name in pictures if sheet == "NUM_8X9" and name.startswith("NUM_8X9_")
                      or sheet == "NUM_8X10" and name.startswith("NUM_8X10_") and name != "NUM_8X10_YEAR"]
            self.assertTrue(images, sheet)
            for name in images:
                for language, picture, mark in (("Japanese", pictures[name], "円"), ("English", english.get(name), "¥")):
                    with self.subTest(f"{name} in {language}"):
                        self.assertIsNotNone(picture, "the picture has no English of its own")
                        pixels = np.asarray(picture.convert("RGBA"))[cut.v : cut.v + cut.h, cut.u : cut.u + cut.w]
                        # The mark's ink, as its outline leaves it: the cell's pixels of the middle rows' first ink colour.
                        opaque = pixels[..., 3] > 0
                        row = pixels[len(pixels) // 2]
                        outline = row[np.argmax(row[..., 3] > 0)]
                        ink = opaque & (pixels != outline).any(-1)
                        rows, columns = np.flatnonzero(ink.any(1)), np.flatnonzero(ink.any(0))
                        shape = ink[rows[0] : rows[-1] + 1, columns[0] : columns[-1] + 1]
                        np.testing.assert_array_equal(shape, BOLD[mark], f"frame {MONEY} does not show {mark}")


if __name__ == "__main__":
    unittest.main()
