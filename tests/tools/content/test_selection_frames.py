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
# top stands 9 above the cell's foot, centred 2 right of the cell's middle, in the everyday digits at 85 %, or smaller
# where that would run into the chosen card's frame. The widest price has six characters and a comma, which stands in a
# room of its own, COMMA_CLEARANCE clear columns each side of its cut.
CARD_CELL = 52, 47
CARD_MARGINS = 4, 3, 3, 2
PRICE_SCALE, PRICE_ABOVE_FOOT, PRICE_RIGHT_OF_MIDDLE = 0.85, 9, 2
DIGIT = 8, 10
COMMA_CLEARANCE = 2
WIDEST_PRICE = 6 * DIGIT[0] + 1 + HANGING_COMMA.shape[1] + 2 * COMMA_CLEARANCE + 1
CORNER, EDGE, FAR_CORNER = 8, 9, 11
# A card of the build list: its cell and inner margins, its frame's place and size in the cell, and where the back that
# draws a chosen card's frame lies from that frame.
LIST_CELL = 106, 55
LIST_MARGINS = 2, 1, 1, 1
LIST_FRAME_AT, LIST_FRAME = (2, 1), (103, 53)
# The chooser's card, drawn at 84 % from a pixel in: the pixels that it covers more than half. The chosen card's frame
# is four rings of its art at that scale, and a price keeps a pixel clear inside it.
CHOOSER_CARD = 1, 1, 51, 46
CHOSEN_FRAME = 4 * 0.84


def _pictures(artwork, name):
    pack = Pack(name)
    artwork(pack)
    return {work.name: work.value.image() for work in pack.works if work.kind == PICTURE}


def _opaque(picture):
    return np.asarray(picture.convert("RGBA"))[..., 3] > 0


def _price_scale(width):
    """The largest scale, up to 85 %, at which a price so wide stands inside the chosen card's frame; centred, it starts
    half its width in whole pixels left of its middle."""
    left = CHOOSER_CARD[0] + CHOSEN_FRAME + 1
    right = CHOOSER_CARD[0] + CHOOSER_CARD[2] - CHOSEN_FRAME - 1
    middle = CARD_CELL[0] // 2 + PRICE_RIGHT_OF_MIDDLE
    for percent in range(round(PRICE_SCALE * 100), 1, -1):
        shown = width * percent / 100
        start = middle - round(shown) // 2
        if start >= left and start + shown <= right:
            return percent / 100
    return 0.01


def _selection_at_rest(cell, margins):
    """Where the selection frame stands before it pulses, in its cell's pixels, with the cell's room about it: the
    frame's pixels, and the cell's top left corner in them."""
    left, top, right, bottom = margins
    width, height = cell[0] - left - right + 2 * STAND_OFF, cell[1] - top - bottom + 2 * STAND_OFF

    def source(place, length):
        return place if place < CORNER else FAR_CORNER + place - (length - CORNER) if place >= length - CORNER else EDGE

    opaque = _opaque(_pictures(pointers, "formEditor")["EFFECT_SELECT"])
    frame = opaque[np.ix_([source(y, height) for y in range(height)], [source(x, width) for x in range(width)])]
    return frame, (STAND_OFF - left, STAND_OFF - top)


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
        frame, (left, top) = _selection_at_rest(CARD_CELL, CARD_MARGINS)
        scale = _price_scale(WIDEST_PRICE)
        price_width = WIDEST_PRICE * scale
        middle = CARD_CELL[0] / 2 + PRICE_RIGHT_OF_MIDDLE
        price_top = CARD_CELL[1] - PRICE_ABOVE_FOOT
        # The pixels that the scaled price covers more than half.
        rows = slice(price_top + top, round(price_top + DIGIT[1] * scale) + top)
        columns = slice(round(middle - price_width / 2) + left, round(middle + price_width / 2) + left)
        self.assertFalse(frame[rows, columns].any(), "the selection runs over the card's price")

    def test_the_selection_at_rest_keeps_off_the_cards_around_its_own(self):
        """Before it pulses out, the frame marks only its own card: it never stands on the card beside or below, where
        it would read as a second outline spilling out of the chosen one."""
        cases = {
            "build list": (LIST_CELL, LIST_MARGINS, (*LIST_FRAME_AT, *LIST_FRAME)),
            "build chooser": (CARD_CELL, CARD_MARGINS, CHOOSER_CARD),
        }
        for name, (cell, margins, (x, y, width, height)) in cases.items():
            with self.subTest(name):
                frame, (left, top) = _selection_at_rest(cell, margins)
                rows, columns = np.nonzero(frame)
                rows, columns = rows - top, columns - left
                for step_x, step_y in ((1, 0), (0, 1), (-1, 0), (0, -1), (1, 1)):
                    card_x, card_y = x + step_x * cell[0], y + step_y * cell[1]
                    on_it = (columns >= card_x) & (columns < card_x + width) & (rows >= card_y) & (rows < card_y + height)
                    self.assertFalse(on_it.any(), f"the selection stands on the card at {step_x}, {step_y} from its own")


if __name__ == "__main__":
    unittest.main()
