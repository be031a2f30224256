import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.widgets import pointers
from builder.art import PICTURE, Pack

# How the game draws a frame around the rectangle that it marks: the frame's box stands this far out from it, and its
# pulse or breath takes it further, by at most this much.
STAND_OFF = 4
REACH = {"EFFECT_SELECT": 3, "EFFECT_KEY_SELECT": 2}
# A build card marks the inside of its cell, which leaves this much of the cell above it; the price of the card above
# stands at the foot of that cell.
CARD_TOP_MARGIN = 3


class SelectionFrameTest(unittest.TestCase):
    """The selection frames are cut into 8-pixel corners at 0 and 11 and one-pixel edges at 9, so that a frame's first
    row stands on its box's top and its 19th on the box's bottom. On a build card, neither frame may reach out of the
    card's own cell into the price of the card above."""

    def test_a_frame_on_a_build_card_keeps_to_its_own_cell(self):
        pack = Pack("formEditor")
        pointers(pack)
        pictures = {work.name: work.value.image() for work in pack.works if work.kind == PICTURE}
        for name, reach in REACH.items():
            with self.subTest(name):
                opaque = np.asarray(pictures[name].convert("RGBA"))[..., 3] > 0
                rows = np.flatnonzero(opaque.any(1))
                above_the_card = STAND_OFF + reach - rows[0]
                self.assertLessEqual(above_the_card, CARD_TOP_MARGIN, "the frame covers the price of the card above")


if __name__ == "__main__":
    unittest.main()
