"""The building guides' pictures close their border above the advice bar that the guide draws over their foot, and the
garden's pointing hand stands whole inside it."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.kit.palette import colour
from art.scenes import guides
from art.scenes.diorama import Diorama

# The guide's advice bar begins 178 rows below its window's top; the first two guides lay their animation 3 rows down,
# the third its pictures 14.
BAR_TOP = 178
PICTURES_TOP = {"animation": (3, guides.SHOWN), "garden": (14, guides.GARDEN_SHOWN)}


class NoPictures:
    def sheet(self, pack, name):
        return None


def garden(*marks):
    return guides.illustration(Diorama(NoPictures()), guides.GARDEN_CENTRE, *marks, shown=guides.GARDEN_SHOWN)


class GuidePicturesTest(unittest.TestCase):
    def test_each_pictures_border_closes_above_the_advice_bar(self):
        outline = colour("navy.outline")
        for what, (top, shown) in PICTURES_TOP.items():
            with self.subTest(what):
                picture = guides.illustration(Diorama(NoPictures()), guides.GARDEN_CENTRE, shown=shown)
                inked = np.flatnonzero((picture == outline).all(-1).any(1))
                self.assertLess(top + inked.max(), BAR_TOP, "the bar covers the border's foot")

    def test_the_gardens_hand_stands_whole_inside_the_border(self):
        plain = garden()
        border = np.flatnonzero((plain == colour("navy.outline")).all(-1).all(1)).max()
        for what, place in (("pressing", guides.GARDEN_HAND_PRESSING), ("raised", guides.GARDEN_HAND_RAISED)):
            with self.subTest(what):
                hand = (garden((guides.pointing_hand(), *place)) != plain).any(-1)
                self.assertEqual(hand.sum(), (guides.pointing_hand()[..., 3] > 0).sum(), "the hand is cut")
                self.assertLess(np.flatnonzero(hand.any(1)).max(), border - 1, "the hand meets the border")


if __name__ == "__main__":
    unittest.main()
