"""A facility's thumbnail leaves the corner where the build list lays its level plate, and a locked ride its key, to
the lawn: the view draws back until no pixel of the facility lies there."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.kit.stamp import Stamp
from art.scenes.diorama import Diorama
from art.scenes.thumbnails import CLEAR_OF_THE_LEVEL, LEVEL_CORNER, REDUCTIONS, STORED


class NoPictures:
    """A stock without the map's pictures, so that the lawn stays clear and only the subject shows."""

    def sheet(self, pack, name):
        return None


def diorama_of_block(width, height):
    diorama = Diorama(NoPictures())
    diorama.put(Stamp(np.full((height, width, 4), 255, np.uint8), -width // 2, -height))
    return diorama


def corner_of(picture):
    width, height = LEVEL_CORNER
    return picture[:height, picture.shape[1] - width :, 3]


class ThumbnailCornerTest(unittest.TestCase):
    def test_a_facility_that_fills_the_view_is_drawn_back_from_the_corner(self):
        # (what, the block's size in the map's pixels)
        for what, size in (("as wide as the view", STORED), ("a little past the view", (130, 80)), ("small", (40, 30))):
            with self.subTest(what):
                diorama = diorama_of_block(*size)
                picture = diorama.framed(STORED, REDUCTIONS, towards=CLEAR_OF_THE_LEVEL, corner=LEVEL_CORNER)
                self.assertFalse(corner_of(picture).any(), "the facility shows under the level plate")
                self.assertTrue(picture[..., 3].any(), "the facility is gone")

    def test_without_a_corner_the_closest_view_is_kept(self):
        picture = diorama_of_block(*STORED).framed(STORED, REDUCTIONS, towards=CLEAR_OF_THE_LEVEL)
        self.assertTrue(corner_of(picture).all())


if __name__ == "__main__":
    unittest.main()
