"""The three-by-three floors of the rides that turn about a hub, and of the towers."""
import numpy as np
from builder.art import artwork

from ..kit import props
from ..kit.paints import bricks, cycle, rings, speckle, wedges, where
from ..kit.render import columns, moved, overlaid, project
from ..kit.solids import CELL, LEFT, UP, ball, block, bulb, cone, cylinder, dome, floor, group, light, tube
from .pieces import FLOOR_LAYER, OFFSETS, RIM_GATES, RIM_SIDES, piece, publish
from .surfaces import apron, cogs, doily, emblem, gingham, grit, inset_flags, setts, star, tread_plate, turf

RADIUS = 35  # the cars circle at 27


def swirl(arms, *paints):
    return cycle(lambda s: (np.arctan2(s.y, s.x) / (2 * np.pi) + np.hypot(s.x, s.y) / 160) * arms, *paints)


def circle(radius, width, paint, ground):
    return emblem(ground, paint, lambda r, a: np.abs(r - radius) < width / 2)


def planter(petals):
    return group(cone(0, 0, 0, 3, 2.8, 3.6, "clay"), props.bush(3.6).move(z=2), bulb(2, 0, 6, petals).around(5))


def beacon(colour):
    return group(cylinder(0, 0, 0, 3, 2.6, "steel"), dome(0, 0, 3, 2.2, f"{colour}*"))


def turntables():
    """Sheet: (picture, picture of the middle cell, the disc, its kerb, the ground outside it, a corner ornament)."""
    runway = circle(27, 1.2, wedges(32, "white.base", "asphalt-1"), emblem("asphalt-1", turf(), lambda r, a: r < 18))
    night_sky = speckle("navy-1", "gold.light*", 0.025, (1, 1))
    rug = emblem(
        rings(3, "wine", "gold-1", "wine", "wine", "teal-2"),
        emblem("gold-1", "purple-1", star(8, 10, 22)),
        star(8, 14, 27),
    )
    petals = emblem(
        turf(),
        emblem(wedges(16, "pink", "pink-1"), "gold", lambda r, a: r < 14),
        lambda r, a: r < 24 + 9 * np.abs(np.cos(4 * a)),
    )
    pumpkin = group(
        ball(0, 0, 3, (3.8, 3.8, 3.4), wedges(12, "orange*", "orange-1*")), cylinder(0, 0, 6, 8, 0.7, "green")
    )
    urn = group(ball(0, 0, 3, 3, "gold"), cone(0, 0, 5, 9, 1, 2, "gold"))
    sugar = group(block(5, 5, 0, 4, "white"), block(4, 4, 4, 7, "white").turn(30))
    return {
        "COFFEE_CUP_00": (
            "COFFEE_CUP_00",
            "COFFEE_CUP_GROUND_00",
            swirl(12, "cream", "wood"),
            "pink",
            doily(gingham("white-1", "sky-1"), "cream", RADIUS - 1, RADIUS + 5, 32),
            sugar,
        ),
        "AIRPLANE_00": (
            "AIRPLANE_00",
            "AIRPLANE_GROUND_00",
            runway,
            wedges(24, "red", "white"),
            apron("asphalt", "gold", "white.base", RADIUS + 3, RADIUS + 7),
            beacon("red"),
        ),
        "MERRY_GO_ROUND_00": (
            "MERRY_GO_ROUND_00",
            "MERRY_GO_ROUND_GROUND_00",
            circle(19, 2, "red-1", wedges(24, "wood", "gold")),
            "gold",
            setts("cream"),
            planter("red"),
        ),
        "UFO_00": (
            "UFO_00",
            None,
            circle(27, 1.5, "lime.base*", circle(16, 1.5, "teal.base*", wedges(16, "slate", "slate-1"))),
            "steel",
            tread_plate("steel"),
            beacon("lime"),
        ),
        "BALLOON_00": (
            "BALLOON_00",
            None,
            emblem("sky-1", "white", lambda r, a: r > 27 - 4 * np.abs(np.sin(6 * a))),
            wedges(20, *props.FESTIVE),
            turf(),
            planter("gold"),
        ),
        "CARPET_00": ("CARPET_00", None, rug, "gold", grit("sand"), urn),
        "BROOM_00": (
            "BROOM_LANE_00",
            None,
            circle(27, 1.2, "lilac.base*", emblem(night_sky, "purple-1", star(5, 10, 26))),
            "purple",
            setts("slate"),
            pumpkin,
        ),
        "FLOWER_00": ("FLOWER_LANE_00", None, petals, "lime", setts("path"), planter("pink")),
        "VELMOKUN_00": (
            "VELMOKUN_LANE_00",
            None,
            emblem(wedges(12, "teal", "teal-1"), "gold", star(5, 14, 31)),
            wedges(24, "orange", "cream"),
            cogs("steel-1", ("gold-1", "red-1")),
            ball(0, 0, 4, 3.5, wedges(6, "red", "white", "blue")),
        ),
        "SLED_00": (
            "SLED_LANE_00",
            None,
            circle(24, 1, "ice.shade", circle(30, 1, "ice.shade", grit("snow"))),
            wedges(40, "red", "white"),
            inset_flags("navy-1", "gold.light*", 8, "blue-2", twinkle=2),
            props.fir(0.33),
        ),
    }


def nine_cell_layers(picture, middle_picture, model):
    """Cuts a model into the layers of an area's rim; the layers that mean nothing here repeat their nearest kin."""

    def cell(sides):
        x, y = np.sum([(0, 0), *(OFFSETS[side] for side in sides)], axis=0)
        return [piece(model.move(-CELL * x, -CELL * y))]

    layers = {layer: (picture, cell(sides)) for layer, sides in RIM_SIDES.items()}
    layers |= {layer: (picture, cell([side])) for layer, side in RIM_GATES.items()}
    return layers | {FLOOR_LAYER: (middle_picture or picture, cell(()))}


def nine_cells(chip, sheet, picture, middle_picture, model):
    publish(chip, sheet, nine_cell_layers(picture, middle_picture, model))


@artwork("chip")
def turntable_floors(chip):
    for sheet, (picture, middle_picture, disc, kerb, ground, ornament) in turntables().items():
        model = group(
            floor(emblem(ground, disc, lambda r, a: r < RADIUS - 1), 3, 3),
            tube(0, 0, 0, 2.5, RADIUS, RADIUS - 2, kerb),
            bulb(RADIUS - 1, 0, 3).around(24, 7.5),
            ornament.move(30.5, 30.5).around(4),
            light(0, 0, 0, 44),
        )
        nine_cells(chip, sheet, picture, middle_picture, model)


def tower_yard_model():
    hazard = where(
        lambda s: np.abs(np.maximum(np.abs(s.x), np.abs(s.y)) - 22) < 1.5,
        cycle(lambda s: (s.x + s.y) / 4, "gold", "black+1"),
        bricks(speckle("clay-1", "clay-2", 0.12, (1, 1)), 12, 12, stagger=0),
    )
    fence = props.railing(-33, 33, 7, "red", 6, "white").move(y=-34)
    gateway = block(8, 18, -1, 12).move(34)
    return group(
        floor(hazard, 3, 3), fence.around(4).cut(gateway), bulb(34, 34, 9, radius=1.5).around(4), light(0, 0, 0, 40)
    )


def tower_yard_middle():
    """The paving of the yard's middle cell, which each tower draws under its foot."""
    return piece(tower_yard_model())


# The yard's middle cell lies level with the tower on it, and the game draws it over the tower's foot, so that cell is
# left clear and the tower paves it. For the moments when no tower is drawn there, such as while its height is being
# changed, the two far sides of the rim pave it again beneath the tower, each the half that falls within its own strip
# of the screen, which is what the game tests to see whether it is in view.
FAR_SIDES = {UP: (0, None), LEFT: (None, 0)}  # the columns of the middle cell that each paves, from its centre


@artwork("chip")
def tower_yard(chip):
    layers = nine_cell_layers("TOWER_FENCE_00", None, tower_yard_model())
    middle = tower_yard_middle()
    for side, screen_columns in FAR_SIDES.items():
        layer = next(layer for layer, sides in RIM_SIDES.items() if sides == (side,))
        picture, (rim,) = layers[layer]
        x, y = project((-CELL * OFFSETS[side][0], -CELL * OFFSETS[side][1], 0))
        layers[layer] = picture, [overlaid(moved(columns(middle, *screen_columns), x, y), rim)]
    picture, _ = layers[FLOOR_LAYER]
    layers[FLOOR_LAYER] = picture, [piece(group())]
    publish(chip, "TOWER_FENCE_00", layers)
