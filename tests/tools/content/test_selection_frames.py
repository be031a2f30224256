import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.digits import HANGING_COMMA
from art.interface.widgets import pointers
from builder.art import PICTURE, Pack

# How the game draws a frame around the rectangle that it marks: the frame's box stands this far out from it, and its
# pulse or breath takes it further, by at most this much.
STAND_OFF = 4
REACH = {"EFFECT_SELECT": 3, "EFFECT_KEY_SELECT": 2}
# A build card marks the inside of its cell, which leaves this much of the cell above it; the price of the card above
# stands at the foot of that cell.
CARD_TOP_MARGIN = 3
# The build card: its cell, the inner margins that its selection marks (left, top, right, bottom), and its price, whose
# top stands 9 above the cell's foot, centred 2 right of the cell's middle, in the everyday digits at 85 %. The widest
# price has six characters and a comma, which stands in a room of its own a clear column each side of its cut.
CARD_CELL = 52, 47
CARD_MARGINS = 4, 3, 3, 2
PRICE_SCALE, PRICE_ABOVE_FOOT, PRICE_RIGHT_OF_MIDDLE = 0.85, 9, 2
DIGIT = 8, 10
WIDEST_PRICE = 6 * DIGIT[0] + 1 + HANGING_COMMA.shape[1] + 2 + 1
CORNER, EDGE, FAR_CORNER = 8, 9, 11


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

    def test_the_selection_on_a_build_card_passes_round_its_price(self):
        pack = Pack("formEditor")
        pointers(pack)
        picture = next(work.value.image() for work in pack.works if work.kind == PICTURE and work.name == "EFFECT_SELECT")
        opaque = np.asarray(picture.convert("RGBA"))[..., 3] > 0
        # The frame at rest, in the card's cell: it grows outwards from there, away from the price.
        left, top, right, bottom = CARD_MARGINS
        width, height = CARD_CELL[0] - left - right + 2 * STAND_OFF, CARD_CELL[1] - top - bottom + 2 * STAND_OFF

        def source(place, length):
            return place if place < CORNER else FAR_CORNER + place - (length - CORNER) if place >= length - CORNER else EDGE

        frame = opaque[np.ix_([source(y, height) for y in range(height)], [source(x, width) for x in range(width)])]
        price_width = WIDEST_PRICE * PRICE_SCALE
        middle = CARD_CELL[0] / 2 + PRICE_RIGHT_OF_MIDDLE
        price_top = CARD_CELL[1] - PRICE_ABOVE_FOOT
        rows = slice(price_top - (top - STAND_OFF), int(np.ceil(price_top + DIGIT[1] * PRICE_SCALE)) - (top - STAND_OFF))
        columns = slice(int(middle - price_width / 2) - (left - STAND_OFF),
                        int(np.ceil(middle + price_width / 2)) - (left - STAND_OFF))
        self.assertFalse(frame[rows, columns].any(), "the selection runs over the card's price")


if __name__ == "__main__":
    unittest.main()
