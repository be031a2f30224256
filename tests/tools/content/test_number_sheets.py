import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.digits import HIGH_SCORE_GAP, everyday, other_sizes
from builder.art import PICTURE, SHEET, Pack

COMMA = 14
# Each sheet with the gap that its grouped figures are drawn with.
SHEETS = {"NUM_8X10": 0, "NUM_8X9": 0, "NUM_10X10": 0, "NUM_10X12": 0, "NUM_6X8": 0, "NUM_30X30": HIGH_SCORE_GAP}


def number_pack():
    pack = Pack("num")
    everyday(pack)
    other_sizes(pack)
    pictures = {work.name: work.value.image() for work in pack.works if work.kind == PICTURE}
    sheets = {work.name: work.value for work in pack.works if work.kind == SHEET}
    return pictures, sheets


class CommaTest(unittest.TestCase):
    """A comma takes no cell: the game draws it over the join of two digits, left of the second one's cell by half of
    (its width + the gap + a quarter of its width)."""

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

    def test_a_comma_stands_inside_the_line_over_the_join_of_any_two_digits(self):
        for sheet, gap in SHEETS.items():
            with self.subTest(sheet):
                digit_cut = self.frame(sheet, 0)[0]
                step, height = digit_cut.w + gap, digit_cut.h
                comma, comma_pixels = self.frame(sheet, COMMA)
                self.assertGreaterEqual(comma.y, 0, "the comma rises above the line")
                self.assertLessEqual(comma.y + comma.h, height, "the comma hangs below the line")
                drawn = comma_pixels[..., 3] > 0
                left = step - (comma.w + gap + comma.w // 4) // 2 + comma.x
                covered = np.zeros((height, 3 * step + digit_cut.w), bool)
                covered[comma.y : comma.y + comma.h, left : left + comma.w] = drawn
                for place in (0, step):
                    for digit in range(10):
                        cut, _, ink = self.ink(sheet, digit)
                        area = covered[cut.y : cut.y + cut.h, place + cut.x : place + cut.x + cut.w]
                        self.assertFalse((area & ink).any(), f"the comma covers the ink of {digit}")
                # It is seen: some of its pixels are in the digits' own ink colours, not only outline.
                _, zero_pixels, zero_ink = self.ink(sheet, 0)
                ink_colours = {tuple(colour) for colour in zero_pixels[zero_ink]}
                self.assertGreaterEqual(sum(tuple(p) in ink_colours for p in comma_pixels[drawn]), 2)


if __name__ == "__main__":
    unittest.main()
