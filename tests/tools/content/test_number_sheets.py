import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.digits import everyday, other_sizes
from builder.art import PICTURE, SHEET, Pack

COMMA = 14
# A comma takes no cell: the game draws it over the join of two digits, two pixels left of the second one's cell.
COMMA_LEAD = 2
SHEETS = ("NUM_8X10", "NUM_8X9", "NUM_10X10", "NUM_10X12", "NUM_6X8", "NUM_30X30")


def number_pack():
    pack = Pack("num")
    everyday(pack)
    other_sizes(pack)
    pictures = {work.name: work.value.image() for work in pack.works if work.kind == PICTURE}
    sheets = {work.name: work.value for work in pack.works if work.kind == SHEET}
    return pictures, sheets


class CommaTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures, cls.sheets = number_pack()

    def frame(self, sheet, frame):
        cut = self.sheets[sheet].cut_at(0, frame)
        pixels = np.asarray(self.pictures[cut.picture].convert("RGBA"))[cut.v : cut.v + cut.h, cut.u : cut.u + cut.w]
        return cut, pixels

    def test_a_comma_between_any_two_digits_leaves_their_ink_clear(self):
        for sheet in SHEETS:
            with self.subTest(sheet):
                step = self.frame(sheet, 0)[0].w
                comma, comma_pixels = self.frame(sheet, COMMA)
                covered = np.zeros((64, 3 * step), bool)
                top, left = 8, step - COMMA_LEAD + comma.x
                covered[top + comma.y : top + comma.y + comma.h, left : left + comma.w] = comma_pixels[..., 3] > 0
                for place in (0, step):
                    for digit in range(10):
                        cut, pixels = self.frame(sheet, digit)
                        # The ink is what the digit's outline goes round: the colour of its middle row's first pixel
                        # is the outline's.
                        opaque = pixels[..., 3] > 0
                        row = pixels[len(pixels) // 2]
                        outline = row[np.argmax(row[..., 3] > 0)]
                        ink = opaque & (pixels != outline).any(-1)
                        area = covered[top + cut.y : top + cut.y + cut.h, place + cut.x : place + cut.x + cut.w]
                        self.assertFalse((area & ink).any(), f"the comma covers the ink of {digit}")


if __name__ == "__main__":
    unittest.main()
