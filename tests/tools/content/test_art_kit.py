import sys
import unittest
from pathlib import Path

import numpy as np

import support  # Puts the builder on the path.

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.kit.palette import colour
from art.kit.render import footprint_grid, project, render
from art.kit.scene import on_cell
from art.kit.solids import ball, block, box, floor
from art.kit.stamp import stack


def pixel(stamp, x, y):
    return tuple(stamp.image[y - stamp.y, x - stamp.x])


class ArtKitTest(unittest.TestCase):
    def test_tiles_meet_without_gap_or_overlap(self):
        tile = render(floor("grass")).day()
        four = stack(*(on_cell(tile, x, y) for x in (-1, 0) for y in (-1, 0)))
        whole = render(floor("grass", 2, 2), (2, 2)).day()
        self.assertEqual(four.bounds, whole.bounds)
        np.testing.assert_array_equal(four.image, whole.image)
        self.assertEqual(4 * np.count_nonzero(tile.image[..., 3]), np.count_nonzero(whole.image[..., 3]))

    def test_pieces_of_a_wall_show_no_join(self):
        piece = render(block(72, 6, 0, 12), tile=True).day()
        pieces = stack(*(on_cell(piece, x, 0) for x in (-1, 0, 1)))
        middle = (-14, -30, 14, 20)
        np.testing.assert_array_equal(
            pieces.window(*middle).image, render(block(72, 6, 0, 12)).day().window(*middle).image
        )

    def test_a_large_thing_fits_its_strips_and_points_project_onto_it(self):
        view = render([block(72, 48, 0, 4), ball(-20, 10, 30, 3, "red.base")], (3, 2), crop=True)
        self.assertEqual(footprint_grid((3, 2), 40).arrange([view.sprite()]).size, (120, 100))
        self.assertEqual(pixel(view.day(), *project((-20, 10, 30), (3, 2))), colour("red"))

    def test_a_hollow_shows_its_floor(self):
        basin = block(24, 24, 0, 6, "red.base").cut(block(20, 20, -1, 7))
        self.assertEqual(pixel(render([floor("blue.base"), basin]).day(), 0, 0), colour("blue"))

    def test_only_the_variants_that_differ_are_made(self):
        for model, variants in (
            (block(8, 8, 0, 8), set()),
            (block(8, 8, 0, 8, "red").snowy(), {"winter"}),
            (box(0, 0, 0, 4, 4, 4, "window"), {"night"}),
        ):
            self.assertEqual(set(render(model).sprite().variants), variants)
