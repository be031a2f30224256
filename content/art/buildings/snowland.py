"""The land of snow."""
from builder.art import artwork

from ..chips.surfaces import grit, slabs
from ..kit import props
from ..kit.paints import bricks, planks, spiral, stripes, topped, where
from ..kit.solids import block, box, bulb, cylinder, dome, group, light, rod, vault, wire
from . import figures
from .catalogue import Catalogue
from .greenery import present
from .motifs import FLAKE, emblem
from .parts import (
    arch,
    at_corners,
    battlements,
    chimney,
    crystal,
    crystals,
    door,
    flame,
    greeting_porch,
    lantern,
    paving,
    pitched,
    plinth,
    porthole,
    walls,
    window,
)

pieces = Catalogue()
ICE_BLOCKS = bricks("snow", 6, 4, "ice")
GREAT_FLAKE = """
...#.#.#...
....###....
#.#..#..#.#
.##..#..##.
####.#.####
....###....
####.#.####
.##..#..##.
#.#..#..#.#
....###....
...#.#.#...
"""


def drift(radius=10):
    return dome(0, 0, 0, (radius, radius, 2.5), "snow").plain()


def snowy_fir(size=1.0):
    return props.fir(size, where(lambda s: (s.z - 7) % 9 > 4.5, "snow", "green-1"))


@pieces.fixed("OBJ_1_1_SNOW_ZONE_0")
def snowman():
    """A snowman."""
    return drift() + figures.snowman()


@pieces.fixed("OBJ_1_1_SNOW_ZONE_1")
def fir_in_snow():
    """A fir under snow."""
    return drift() + snowy_fir(1.2)


@pieces.fixed("OBJ_1_1_SNOW_ZONE_2")
def ice_crystals():
    """Glowing spikes of ice."""
    return drift() + crystals("ice*", 1.2)


@pieces.fixed("OBJ_1_1_SNOW_ZONE_3")
def penguins():
    """Penguins on a floe."""
    return group(
        cylinder(0, 0, 0, 3, 11.5, topped("snow", "ice")),
        figures.penguin().move(-4, -4, 3),
        figures.penguin().move(-2, 7, 3),
        figures.penguin().move(7, -2, 3),
    )


@pieces.fixed("OBJ_1_1_SNOW_ZONE_4")
def polar_bear():
    """A polar bear on a block of ice."""
    return block(17, 17, 0, 5, "ice") + figures.bear("white", "cream", "blue").move(z=5)


@pieces.fixed("OBJ_1_1_SNOW_ZONE_5")
def ice_swan():
    """A swan carved in ice."""
    return plinth(13, 8, "snow") + figures.swan("ice*", "ice*").turn(figures.SIDEWAYS).scale(1.15).move(z=8)


@pieces.turning("OBJ_1_1_SNOW_ZONE_6")
def snow_hut():
    """A snow hut with a brazier inside."""
    return group(
        dome(0, 0, 0, (11, 11, 19), "snow").cut(vault(2, -5, -1, 13, 5, 12)),
        arch(0, 0, 10, 12, "orange.light*").move(2),
        cylinder(6, 0, 0, 3, 2.2, "slate"),
        flame(6, 0, 3, 1.6),
    )


@pieces.fixed("OBJ_1_1_SNOW_ZONE_7")
def snowflake_light():
    """A great snowflake on a pole."""
    return group(
        drift(7),
        cylinder(0, 0, 0, 22, 1, spiral(6, "white", "blue")),
        emblem(GREAT_FLAKE, "sky.light*").scale(2).move(z=19),
        light(0, 0, 8, 16),
    )


@pieces.fixed("OBJ_1_1_SNOW_ZONE_8")
def candy_canes():
    """Two candy canes and a present."""
    cane = wire([(0, 0, 0), (0, 0, 24), (1.5, 0, 28), (4.5, 0, 29.5), (7.5, 0, 28), (8.5, 0, 24)], 1.6).paint(
        stripes("z", 2.5, "red", "white")
    )
    return group(
        drift(), cane.turn(-45).move(1, -3), cane.turn(135).scale(0.8).move(-3, 1), present(5, 5, 1, 6, "green", "red")
    )


@pieces.large("OBJ_1_2_SNOW_ZONE_0", (1, 2))
def sleigh():
    """A reindeer and a sleigh full of presents."""
    runner = wire([(-10, 5, 1), (8, 5, 1), (11, 5, 3), (10, 5, 6)], 0.7, "gold").both("y")
    body = group(
        block(17, 10, 3, 10, "red"),
        box(-10, -5, 3, -7, 5, 17, "red"),
        box(-10.5, -5.5, 17, -6.5, 5.5, 18, "gold"),
        runner,
        present(-2, 0, 10, 8, "green"),
        present(5, 1, 10, 5, "blue", "white"),
        bulb(-8, 5, 20, radius=1.5),
    )
    return group(
        body.move(-12),
        figures.reindeer().move(9),
        rod((-4, 3, 10), (13, 3, 16), 0.45, "red").plain(),
        light(0, 6, 14, 24),
    ).turn(90)


@pieces.large("OBJ_2_2_SNOW_ZONE_0", (2, 2), flood=True)
def ice_palace():
    """A palace of ice."""
    blocks = bricks("ice", 6, 4, "ice+1")
    hall = group(
        walls(
            30,
            30,
            26,
            blocks,
            arch(0, 0, 11, 20, "blue.base*", "snow"),
            [arch(y, 8, 4, 11, "sky.light*", "blue") for y in (-6, 6)],
            base="snow",
        ),
        battlements(30, 30, 26, "snow"),
    )
    return group(
        paving(grit("snow"), 46),
        hall,
        crystal(46, 9, "sky").move(z=27),
        crystal(26, 4, "ice", 18).move(7, 0, 27).around(4),
        at_corners(crystal(46, 5.5, "ice"), 16),
        emblem(GREAT_FLAKE, "white.light*").move(z=72),
    )


@pieces.turning("OBJ_1_1_SNOW_ZONE_MASCOT_HOUSE_0")
def igloo():
    """An igloo with a flag."""
    return group(
        dome(-1, 0, 0, (11, 11, 20), ICE_BLOCKS),
        vault(2, -6, 0, 11.5, 6, 15, ICE_BLOCKS),
        arch(0, 0, 8, 12, "window").move(11.5),
        props.flag(11, "blue").move(-1, 0, 19),
    )


def log_cabin(width, depth, height, rise, front, side):
    logs = planks("wood", 3, "z", "bark+1")
    return group(
        walls(width, depth, height, logs, front, side),
        pitched(width, depth, height, rise, where(lambda s: s.nz > 0.3, "snow", "red"), logs, eave=2.5),
        chimney(-width / 4, depth / 5, height + 3, height + rise + 6, "stone"),
    )


@pieces.turning("OBJ_1_1_SNOW_ZONE_MASCOT_HOUSE_1")
def cabin():
    """A log cabin under snow."""
    return log_cabin(
        15,
        16,
        17,
        10,
        [door(0, "red"), lantern(6, 11), porthole(0, 20, 1.3, "green")],
        window(0, 6, 7, shutters="green"),
    ).move(-2)


@pieces.large("OBJ_2_2_SNOW_ZONE_MASCOT_HOUSE_0", (2, 2))
def chalet():
    """The snow mascot's home: a chalet."""
    balcony = box(0, -13, 20, 3, 13, 25, stripes("y", 2, "red", "white"))
    front = [
        door(6, "red", 9, 17),
        window(-8, 6, 9, 9, shutters="green"),
        balcony,
        window(-5, 26),
        window(5, 26),
        bulb(3.3, -12, 25.5).row(7, y=4),
    ]
    return group(
        greeting_porch(slabs("snow"), "blue"),
        log_cabin(22, 34, 29, 17, front, [window(0, 8, 9, 9, shutters="green")]).move(-11),
        emblem(FLAKE, "sky.light*").scale(1.6).move(1, 0, 48),
        snowy_fir(0.6).move(7, -18),
    )


@artwork("building")
def snow_things(building):
    pieces.publish(building)
