import sys
import unittest
from pathlib import Path

import numpy as np


sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.chips.pieces import FLOOR_LAYER, HALF, JOINS
from art.chips.turntables import tower_yard, tower_yard_middle
from art.chips.tracks import Track
from art.kit import props
from art.kit.palette import NIGHT_TINT, colour
from art.kit.render import facings, footprint_grid, overlaid, project, render
from art.kit.scene import at_night, on_cell
from art.kit.solids import CELL, DOWN, LEFT, RIGHT, UP, ball, block, box, cone, floor, group
from art.kit.stamp import Stamp, stack


def pixel(stamp, x, y):
    return tuple(stamp.image[y - stamp.y, x - stamp.x])


def tones_of(ramp):
    return [colour(f"{ramp}.{tone}") for tone in ("outline", "deep", "shade", "base", "light")]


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

    def test_a_pennant_flies_to_the_right_of_the_screen_over_every_facing_while_its_house_turns(self):
        house = group(block(12, 8, 0, 10, "stone").move(2), props.flag(9, "red").move(-4, 3, 10))
        views = [view.day() for view in facings(house)]

        def of_ramp(view, ramp):
            return np.argwhere((view.image[:, :, None] == np.array(tones_of(ramp))).all(-1).any(-1))

        def pennant(view):
            """The pennant's pixels as (down, right) from the top of its white pole."""
            pole = of_ramp(view, "white")
            return {tuple(point) for point in of_ramp(view, "red") - pole[pole[:, 0].argmin()]}

        flown = [pennant(view) for view in views]
        self.assertGreater(len(flown[0]), 8)
        self.assertTrue(all(x > 0 for _, x in flown[0]))
        for facing, cloth in enumerate(flown):
            with self.subTest(facing=facing):
                self.assertEqual(cloth, flown[0])
        self.assertEqual(len({view.image.tobytes() for view in views}), 4)

    def test_snow_keeps_a_roof_in_light_and_shade_and_lies_only_where_asked(self):
        def snow_tones(model):
            winter = render(model).day("winter").image
            return {tone for tone in tones_of("snow") if (winter == tone).all(-1).any()}

        roof = cone(0, 0, 0, 10, 12, 1, "red")
        self.assertEqual(snow_tones(roof.snowy()), set(tones_of("snow")[2:]))
        capped = roof.snowy(lambda s: s.z > 5)
        winter = render(capped).day("winter")
        self.assertIn(pixel(winter, *project((0, 0, 9))), tones_of("snow"))
        self.assertIn(pixel(winter, *project((0, 10, 1))), tones_of("red"))


    def test_a_lit_thing_comes_out_in_the_nights_colours_where_its_lamps_leave_it_dark(self):
        stall = render([block(16, 16, 0, 10, "red.base").snowy(), box(7, -2, 3, 8.5, 2, 7, "window")])
        wall, pane, roof = project((0, 8, 5)), project((8.5, 0, 5)), project((0, 0, 10))
        plain, winter = (at_night(stall.day(season), stall.night(shaded=True)) for season in (None, "winter"))
        expected = np.floor(np.multiply(colour("red")[:3], NIGHT_TINT) / 255)
        np.testing.assert_allclose(pixel(plain, *wall)[:3], expected, atol=2)
        self.assertEqual(pixel(plain, *pane), pixel(at_night(stall.day(), stall.night()), *pane))
        self.assertGreater(sum(pixel(winter, *roof)[:3]), sum(pixel(plain, *roof)[:3]) + 100)  # snow shows through
        # The game tints a vehicle by night itself, and draws nothing lit over what has no lights.
        lamps_only = stall.night().image[..., 3]
        self.assertLess(np.count_nonzero(lamps_only), np.count_nonzero(stall.day().image[..., 3]) // 4)
        self.assertEqual(set(render(block(8, 8, 0, 8)).sprite(shaded=True).variants), set())

    def test_a_lamp_lays_a_warm_pool_on_the_ground_that_fades_pixel_by_pixel_into_the_night(self):
        lamp = render([floor("path"), props.lamp_post(22)])
        night = at_night(lamp.day(), lamp.night(shaded=True))
        near, middle, edge, beyond = (pixel(night, *project((-d, d, 0)))[:3] for d in (2, 4, 6, 9))
        self.assertGreater(int(near[0]) - int(near[2]), 100)  # gold, not grey or pink
        self.assertGreater(sum(near), sum(middle))
        self.assertGreater(sum(middle), sum(edge))
        unlit = np.floor(np.multiply(colour("path.light")[:3], NIGHT_TINT) / 255)  # a floor faces the sky
        np.testing.assert_allclose(beyond, unlit, atol=2)
        # Where the pool ends, lit and unlit pixels alternate instead of meeting at a ring.
        glow = lamp.night().image[..., 3] > 0
        lone = glow[:, 1:-1] != glow[:, :-2]
        self.assertTrue((lone & (glow[:, 2:] == glow[:, :-2])).any())

    def test_snow_clings_to_the_top_of_a_roof_too_steep_to_hold_it(self):
        def snowy_at(roof, point):
            return pixel(render(roof).day("winter"), *project(point)) in tones_of("snow")

        steep, shallow = props.hip_roof(-6, -6, 0, 6, 6, 14, "red"), props.hip_roof(-12, -12, 0, 12, 12, 8, "red")
        self.assertTrue(snowy_at(steep, (0, 2, 12)))
        self.assertFalse(snowy_at(steep, (0, 5.5, 1)))
        self.assertTrue(snowy_at(shallow, (0, 6, 4)))
        self.assertFalse(snowy_at(props.hip_roof(-6, -6, 0, 6, 6, 14, "red", clinging=0), (0, 2, 12)))



class TowerYardTest(unittest.TestCase):
    """The game draws the yard's middle cell over the tower's foot, so the middle is left clear and paved from beneath."""

    class Pack:
        def __init__(self):
            self.sprites, self.sheets = [], {}

        def frames(self, name, sprites):
            self.sprites.extend(sprites)
            return list(range(len(self.sprites) - len(sprites), len(self.sprites)))

        def sheet(self, name, layers):
            self.sheets[name] = layers

    def test_the_far_sides_pave_the_middle_each_within_its_own_strip_of_the_screen(self):
        pack = self.Pack()
        tower_yard(pack)
        layers = pack.sheets["TOWER_FENCE_00"]

        def drawn(layer):
            return pack.sprites[layers[layer][0]]

        paving = tower_yard_middle()
        self.assertFalse(drawn(FLOOR_LAYER).image[..., 3].any())
        for variant in (None, "night"):
            with self.subTest(variant=variant):

                def on(layer, x, y):
                    sprite = drawn(layer)
                    image = sprite.image if variant is None else sprite.variant(variant)
                    return on_cell(Stamp(image, -sprite.anchor[0], -sprite.anchor[1]), x, y)

                sides = {(0, -1): on(0, 0, -1), (-1, 0): on(1, -1, 0)}
                middle = paving.image if variant is None else paving.variant(variant)
                bounds = (-CELL, -CELL // 2, CELL, CELL // 2)
                paved = stack(Stamp(np.zeros((CELL, 2 * CELL, 4), np.uint8), -CELL, -CELL // 2), *sides.values())
                expected = Stamp(middle, -paving.anchor[0], -paving.anchor[1]).window(*bounds).image
                cell = expected[..., 3] > 0
                self.assertGreater(np.count_nonzero(cell), CELL * CELL * 0.9)
                np.testing.assert_array_equal(paved.window(*bounds).image[cell], expected[cell])
                # The game leaves out a chip whose own column of the screen is out of view.
                for (x, y), stamp in sides.items():
                    shown = stamp.x + np.flatnonzero(stamp.image[..., 3].any(axis=0))
                    column = CELL * (x - y)
                    self.assertGreaterEqual(shown.min(), column - CELL)
                    self.assertLess(shown.max(), column + CELL)

    def test_a_tower_over_its_paving_keeps_its_own_night_picture(self):
        below = render(floor("path"), tile=True).sprite()
        above = render(block(6, 6, 0, 30, "red"), flood=True).sprite()
        both = overlaid(below, above)
        mast, ground = (np.add(project(point), both.anchor) for point in ((0, 3, 10), (-9, 9, 0)))
        self.assertEqual(tuple(both.image[mast[1], mast[0]]), colour("red"))
        for (x, y), source in ((mast, above), (ground, below)):
            sx, sy = np.subtract((x, y), both.anchor) + source.anchor
            np.testing.assert_array_equal(both.variant("night")[y, x], source.variant("night")[sy, sx])


class TrackTest(unittest.TestCase):
    SIDES = {LEFT: (-HALF, 0), RIGHT: (HALF, 0), UP: (0, -HALF), DOWN: (0, HALF)}

    def test_a_bend_joins_the_middles_of_its_sides_and_passes_as_near_the_middle_as_its_radius_allows(self):
        for joins in JOINS[2:]:
            for radius in (HALF, 6, 3):
                with self.subTest(joins=joins, radius=radius):
                    track = Track(joins, radius)
                    line = np.array(track.spots(0, 0.25))
                    ends = {
                        min(self.SIDES, key=lambda side: np.hypot(*np.subtract(self.SIDES[side], end)))
                        for end in line[[0, -1]]
                    }
                    self.assertEqual(ends, set(joins))
                    self.assertAlmostEqual(np.hypot(*line.T).min(), radius * (np.sqrt(2) - 1), delta=0.1)
                    self.assertAlmostEqual(np.hypot(*track.elbow), radius * (np.sqrt(2) - 1))

    def test_points_set_out_beside_a_bend_are_found_that_far_aside_and_in_order_along_it(self):
        class At:
            def __init__(self, points):
                self.x, self.y = np.array(points).T

        for joins in JOINS:
            for aside in (-3, 0, 4):
                with self.subTest(joins=joins, aside=aside):
                    track = Track(joins, 6)
                    spots = At(track.spots(aside, 1))
                    np.testing.assert_allclose(track._locate(spots)[1], aside, atol=1e-6)
                    along = track.along(spots)
                    self.assertTrue((np.diff(along) > 0).all() or (np.diff(along) < 0).all())

    def test_kerbs_that_reach_past_a_tight_bends_centre_fill_the_corner_inside_it(self):
        for joins in JOINS[2:]:
            with self.subTest(joins=joins):
                track = Track(joins, 8)
                kerbs = render(group(track.kerbs(0, 8, 2, "blue")), tile=True).day()
                corner = np.multiply(track.towards_corner, HALF - 1)
                self.assertIn(pixel(kerbs, *project((*corner, 2))), tones_of("blue"))

    def test_a_bend_too_tight_for_the_track_is_refused(self):
        with self.assertRaises(ValueError):
            Track((LEFT, UP), 3).spots(-4, 1)
