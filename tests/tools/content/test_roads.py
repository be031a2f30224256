import sys
import unittest
from pathlib import Path

import numpy as np


sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.chips.pieces import OFFSETS
from art.chips.transport import DEAD_ENDS, dead_end
from art.kit.paints import RAMP_SHIFT, Surface
from art.kit.palette import INDEX
from art.kit.solids import DOWN, LEFT, RIGHT, UP
from builder.site import tiling

SIDE_NAMES = {UP: "up", RIGHT: "right", DOWN: "down", LEFT: "left"}
FIRST_DEAD_END = 8


def ramps_at(paint, points):
    """The ramp of the ink that `paint` gives at each (x, y) of a floor."""
    surface = Surface(np.array([(x, y, 0) for x, y in points], float), np.tile([0.0, 0.0, 1.0], (len(points), 1)))
    return [ramp >> RAMP_SHIFT for ramp in surface(paint)]


class RoadTest(unittest.TestCase):
    def test_each_road_cell_takes_the_piece_of_the_sides_that_it_joins(self):
        cases = (
            ({"up"}, 8), ({"right"}, 9), ({"down"}, 10), ({"left"}, 11),
            ({"left", "right"}, tiling.ALONG_X), ({"up", "down"}, tiling.ALONG_Y), (set(), tiling.ALONG_X),
            ({"left", "up"}, 2), ({"right", "down"}, 5), ({"up", "right", "down"}, tiling.JUNCTION),
            ({"up", "right", "down", "left"}, tiling.JUNCTION),
        )
        for joined, frame in cases:
            with self.subTest(joined=sorted(joined)):
                self.assertEqual(tiling.TILINGS["road"](joined), frame)

    def test_a_turning_head_is_open_only_towards_the_side_that_its_frame_is_chosen_for(self):
        asphalt = INDEX["asphalt"]
        for frame, side in enumerate(DEAD_ENDS, FIRST_DEAD_END):
            with self.subTest(side=SIDE_NAMES[side]):
                self.assertEqual(tiling.TILINGS["road"]({SIDE_NAMES[side]}), frame)
                edges = {other: (11.5 * OFFSETS[other][0] + 4 * OFFSETS[other][1],
                                 11.5 * OFFSETS[other][1] + 4 * OFFSETS[other][0]) for other in OFFSETS}
                ramps = dict(zip(edges, ramps_at(dead_end(side), list(edges.values()))))
                self.assertEqual([other for other, ramp in ramps.items() if ramp == asphalt], [side])


if __name__ == "__main__":
    unittest.main()
