import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.digits import HANGING_ROWS
from art.interface.widgets import pointers
from art.interface.windows import CHOOSER_CARD, CHOOSER_INSET, CHOOSER_PRICE_TOP, CHOOSER_SCALE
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


def drawn_frame(picture, width, height):
    """Where the game draws a corner frame's pixels in a box of this size: 8-pixel corners at 0 and 11, and the pixel
    at 9 stretched along each edge between them."""
    def spans(length):
        return [(0, 0, 8), (8, 9, length - 16), (length - 8, 11, 8)]
    drawn = np.zeros((height, width), bool)
    for top, v, rows in spans(height):
        for left, u, columns in spans(width):
            if rows <= 0 or columns <= 0:
                continue
            part = picture[v : v + (8 if rows == 8 else 1), u : u + (8 if columns == 8 else 1)]
            drawn[top : top + rows, left : left + columns] = np.broadcast_to(part, (rows, columns)) if part.shape != (
                rows, columns) else part
    return drawn


class CardFrameTest(unittest.TestCase):
    """The chooser's chosen card is framed in the pixel round it: its box, four out from the cell less four all round,
    is the whole cell, and the frame covers neither the card, nor its price with the comma hanging under it, nor its
    stock count at the top right."""

    CELL = (52, 47)
    PRICE_SCALE = 0.85
    WIDEST_PRICE = 6  # cells of eight, as in "¥21,600"
    STOCK = (35, 2, 50, 10)  # "x10" in the small digits, right and middle at (50, 6): left, top, right, bottom

    def test_the_chosen_cards_frame_keeps_off_the_card_and_its_figures(self):
        pack = Pack("formEditor")
        pointers(pack)
        pictures = {work.name: work.value.image() for work in pack.works if work.kind == PICTURE}
        opaque = np.asarray(pictures["EFFECT_SELECT_CARD"].convert("RGBA"))[..., 3] > 0
        width, height = self.CELL
        frame = drawn_frame(opaque, width, height)
        card_right = CHOOSER_INSET + int(np.ceil(CHOOSER_CARD[0] * CHOOSER_SCALE))
        card_bottom = CHOOSER_INSET + int(np.ceil(CHOOSER_CARD[1] * CHOOSER_SCALE))
        cell = 8 * self.PRICE_SCALE
        left, right = width / 2 + 2 - self.WIDEST_PRICE * cell / 2, width / 2 + 2 + self.WIDEST_PRICE * cell / 2
        foot = CHOOSER_PRICE_TOP + 10 * self.PRICE_SCALE
        areas = {
            "the card's face": (CHOOSER_INSET + 2, CHOOSER_INSET + 2, card_right - 2, card_bottom - 2),
            "the price": (left, CHOOSER_PRICE_TOP, right, foot),
            # A comma hangs under a join of two digits.
            "the price's comma": (left + cell, foot, right - cell, foot + HANGING_ROWS * self.PRICE_SCALE),
            "the stock count": self.STOCK,
        }
        for what, (left, top, right, bottom) in areas.items():
            with self.subTest(what):
                covered = frame[int(top) : int(np.ceil(bottom)), int(left) : int(np.ceil(right))]
                self.assertFalse(covered.any(), f"the frame covers {what}")
        self.assertTrue(frame.any())


if __name__ == "__main__":
    unittest.main()
