"""Paths and paved floors, the lanes of a ride's entrance, and the fenced walk around a ride."""
import numpy as np
from builder.art import SEASONS, artwork

from ..kit import props
from ..kit.paints import bricks, rings, speckle, stripes, where
from ..kit.render import footprint_grid, render
from ..kit.solids import DOWN, LEFT, RIGHT, UP, ball, block, cylinder, floor, group, sag, wire
from .pieces import FLAT, HALF, OFFSETS, flat, inside_of, on_side
from .surfaces import (
    PAVING, chequers, crazy_paving, decking, emblem, grit, herringbone, setts, slabs, star, sweets, turf,
)

PATHS = {
    "PASSAGE_00": PAVING,
    "PASSAGE_01": slabs("stone"),
    "PASSAGE_03": setts("brick", 8, 4),
    "PASSAGE_04": decking(),
    "PASSAGE_05": crazy_paving("stone"),
    "PASSAGE_06": chequers(6, "cream", "teal-1"),
    "PASSAGE_07": sweets(
        8, "cream", (("pink-1", "lilac-1", "pink-1"), ("sky-1", "pink-1", "lime"), ("pink-1", "sky-1", "lilac-1"))
    ),
    "PASSAGE_08": herringbone("clay", "path"),
    "PASSAGE_09": crazy_paving("path", "grass-2", 4, 3),
    "PASSAGE_10": emblem(bricks("navy", 24, 24, stagger=0), "gold.light*", star(5, 2.5, 8)),
    "PASSAGE_11": stripes("x", 4, "red", "orange", "gold", "lime", "sky-1", "lilac-1"),
    "PASSAGE_12": emblem(slabs("ice", 24), "white", star(6, 1, 9)),
    "PASSAGE_13": where(
        lambda s: np.abs(np.abs(s.x) + np.abs(s.y) - 7) < 0.8, "gold-1", speckle("red-2", "red-1", 0.05)
    ),
    "PASSAGE_14": emblem(
        slabs("lilac", 24), rings(2.5, "gold", "white", "pink-1"), lambda r, a: r < 6.5 + 2.5 * np.cos(6 * a)
    ),
    "PASSAGE_15": setts("gold", 8, 6),
    "PASSAGE_99": setts("cream", 6, 6),
    "AREA_00": bricks("stone-1", 8, 8, stagger=0),
    "ENTRANCE_00": where(lambda s: np.abs(s.x) + np.abs(s.y) < 4, "clay", bricks("cream", 12, 12, "path-1", 0)),
    "HOTEL_AREA_PASSAGE_00": herringbone("stone", "cream"),
    "PILLAR_GROUND_00": where(lambda s: np.maximum(np.abs(s.x), np.abs(s.y)) < 7, grit("stone", share=0.15), turf()),
}


@artwork("chip")
def paths(chip):
    for name, paint in PATHS.items():
        chip.cells(name, FLAT, [flat(paint)])


# The sides that a zone's passage joins, by layer.
PASSAGE_JOINS = (
    (LEFT, RIGHT),
    (UP, DOWN),
    (UP, LEFT),
    (DOWN, LEFT),
    (UP, RIGHT),
    (RIGHT, DOWN),
    (UP, DOWN, LEFT),
    (UP, RIGHT, LEFT),
    (UP, RIGHT, DOWN),
    (RIGHT, DOWN, LEFT),
    (UP, RIGHT, DOWN, LEFT),
)


def passage(joins, paint, edge, ground, snowy_ground=False):
    """A way from the centre of the cell to the joined sides, over a zone's ground, which may hold snow in winter
    while the way is kept clear."""

    def within(width):
        return lambda s: np.any(
            [np.hypot(s.x, s.y) < width]
            + [(s.x * dx + s.y * dy > 0) & (np.abs(s.x * dy + s.y * dx) < width) for dx, dy in map(OFFSETS.get, joins)],
            axis=0,
        )

    beside_the_way = (lambda s: ~within(8.5)(s)) if snowy_ground else None
    return flat(where(within(7), paint, where(within(8.5), edge, ground)), beside_the_way)


# A lane's open sides and the way its arrow points, by layer.
ENTRANCE_LANES = (
    ((LEFT, RIGHT), LEFT),
    ((RIGHT, UP), UP),
    ((LEFT, RIGHT), RIGHT),
    ((UP, RIGHT), RIGHT),
    ((DOWN, LEFT), LEFT),
    ((UP, LEFT), LEFT),
    ((UP, DOWN), DOWN),
    ((UP, DOWN), UP),
    ((UP, DOWN), UP),
    ((UP, DOWN), UP),
    ((UP, DOWN), DOWN),
)
EXIT_LANES = (((UP, DOWN), DOWN), ((LEFT, DOWN), DOWN), ((LEFT, UP), UP), ((UP, DOWN), UP), ((UP, DOWN), UP))
WAY_OUT_LAYERS = (2, 3)  # entrance pieces that serve as the way out of a ride that faces right
LOW = footprint_grid((1, 1), 12)
FESTIVAL_COLOURS = {"spring": "pink", "summer": "sky", "autumn": "orange", "winter": "red"}
WAY_OUT = "teal"


def with_festivals(model_in, everyday):
    """The sprite of model_in(colour), which takes each season's colour while a festival is held."""
    dressed = [model_in(everyday).only(None)] + [model_in(FESTIVAL_COLOURS[season]).only(season) for season in SEASONS]
    return render(dressed, crop=True).sprite()


def lane(open_sides, heading, carpet):
    """A carpet with an arrow, roped off on its closed sides. People are drawn over it, so the ropes are low."""
    closed = [side for side in OFFSETS if side not in open_sides]
    dx, dy = OFFSETS[heading]

    def arrow(s):
        ahead, aside = s.x * dx + s.y * dy, np.abs(s.x * dy + s.y * dx)
        return (aside < 5) & (np.abs(ahead + aside - 2.5) < 1.5)

    paint = where(lambda s: inside_of(s, closed) < 3, "stone", where(arrow, "cream.light*", f"{carpet}-1"))
    post = cylinder(0, 0, 0, 5, 0.7, "gold-1") + ball(0, 0, 5.5, 1, "gold*")
    rope = group(
        wire(sag((-10.5, 0, 5), (0, 0, 5), 1.5, 3), 0.55, f"{carpet}.deep").both("x"),
        post.at((-10.5, 0), (0, 0), (10.5, 0)),
    )
    return group(floor(paint), [on_side(rope.plain(), side, 10.5) for side in closed])


@artwork("chip")
def lanes(chip):
    def sprites(layout, colour_of):
        """The way out keeps its colour through festivals, so that it never looks like the way in."""
        return [
            render(lane(*layer, WAY_OUT), crop=True).sprite()
            if colour_of(index) == WAY_OUT
            else with_festivals(lambda colour: lane(*layer, colour), colour_of(index))
            for index, layer in enumerate(layout)
        ]

    for number, carpet in enumerate(("red", "blue", "purple", "wood")):
        chip.cells(
            f"ATTRACTION_ENTRANCE_SIDEWALK_0{number}",
            LOW,
            sprites(ENTRANCE_LANES, lambda layer: WAY_OUT if layer in WAY_OUT_LAYERS else carpet),
        )
    chip.sheet(
        "ATTRACTION_ENTRANCE_SIDEWALK_00", LOW.cuts("ATTRACTION_ENTRANCE_SIDEWALK_00", range(len(ENTRANCE_LANES)))
    )
    chip.sheet(
        "ATTRACTION_EXIT_SIDEWALK_00",
        chip.cells("ATTRACTION_EXIT_SIDEWALK_00", LOW, sprites(EXIT_LANES, lambda layer: WAY_OUT)),
    )


@artwork("chip")
def ride_fence(chip):
    """The game lays the path under these, so they have no floor."""

    def post(colour):
        return block(2, 2, 0, 9, "white") + ball(0, 0, 10, 1.5, f"{colour}*")

    def fence(side):
        return lambda colour: on_side(
            [props.railing(-HALF + 1, HALF - 1, 7, colour, 5.5, "white"), post(colour)], side, 11
        )

    def corner(x, y):
        return lambda colour: post(colour).move(11 * x, 11 * y)

    layers = (
        fence(DOWN),
        fence(RIGHT),
        fence(UP),
        corner(1, 1),
        fence(DOWN),
        corner(1, -1),
        fence(UP),
        fence(DOWN),
        fence(LEFT),
    )
    chip.sheet(
        "ATTRACTION_FENCE_00", chip.frames("ATTRACTION_FENCE_00", [with_festivals(layer, "blue") for layer in layers])
    )
