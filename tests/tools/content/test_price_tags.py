import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.digits import HANGING_ROWS
from art.interface.park import signs
from builder.art import PICTURE, Pack

# The game writes a price in the everyday digits, ten pixels high, centred on the middle of the tag's picture and two
# pixels lower, towards the tag's body and away from its tail. The widest price that a tag holds has seven cells.
DIGIT_HEIGHT, DIGIT_WIDTH, BELOW_MIDDLE, WIDEST = 10, 8, 2, 7


class PriceTagTest(unittest.TestCase):
    """A price's comma hangs below the digits' foot: the tag under a build's Confirm button has paper there, where the
    comma can be seen, and paper again above the digits' heads, between them and the tail."""

    def test_a_price_and_its_comma_stand_on_the_tags_paper(self):
        pack = Pack("game")
        signs(pack)
        tag = next(work.value.image() for work in pack.works if work.kind == PICTURE and work.name == "BALLOON_01")
        pixels = np.asarray(tag.convert("RGBA"))
        height, width = pixels.shape[:2]
        paper = pixels[height // 2, width // 2]
        top = height // 2 + BELOW_MIDDLE - DIGIT_HEIGHT // 2
        columns = slice((width - WIDEST * DIGIT_WIDTH) // 2, (width + WIDEST * DIGIT_WIDTH) // 2)
        for row, what in ((top - 1, "above the digits"), (top + DIGIT_HEIGHT - 1 + HANGING_ROWS, "under the comma")):
            with self.subTest(what):
                self.assertTrue((pixels[row, columns] == paper).all(), f"the tag's rim or tail lies {what}")


if __name__ == "__main__":
    unittest.main()
