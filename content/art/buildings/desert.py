"""The desert: an oasis among ancient monuments."""
from builder.art import artwork

from ..chips.surfaces import grit, slabs
from ..kit.paints import bricks, checks, stripes, wedges, where
from ..kit.solids import ball, block, boulder, box, bulb, cone, cylinder, dome, group, hip, lathe, light, rod, wire
from . import figures
from .catalogue import Catalogue
from .motifs import MOON, SUN, emblem, faced, marked
from .parts import (
    arch,
    at_corners,
    awning,
    basin,
    canopy,
    door,
    flame,
    flat_roof,
    greeting_porch,
    lantern,
    masonry,
    onion,
    palm,
    paving,
    plinth,
    shrub,
    walls,
)

pieces = Catalogue()
GLYPHS = ".#. #.# .#. ### .#. ... ##. .## ... #.# ### ... .#. ##. .## ... ### #.."
FRIEZE = stripes("u", 2, "teal", "gold", "red", "gold")
HEADCLOTH = stripes("z", 2, "gold", "blue")


def dune(radius=11):
    return dome(0, 0, 0, (radius, radius, 2.5), grit("sand")).plain()


def pyramid(size, height):
    half = size / 2
    return hip(-half, -half, 0, half, half, height, where(lambda s: s.z > height * 0.78, "gold*", bricks("sand", 6, 3)))


def jar(size, paint="clay"):
    return lathe(0, 0, [(2, 0), (4, 5), (3.8, 8), (1.8, 11), (2.8, 13)]).paint(
        where(lambda s: abs(s.z - 6.5) < 1.2, wedges(14, "teal", "cream"), paint)
    ).scale(size) + cylinder(0, 0, 12 * size, 13.05 * size, 1.9 * size, "black.deep")


def brazier(x, y):
    return lathe(x, y, [(3, 0), (1.2, 3), (1.2, 9), (3.6, 12)], "gold") + flame(x, y, 12, 2.8)


@pieces.fixed("OBJ_1_1_DESERT_0")
def date_palms():
    """Two date palms."""
    return group(dune(), palm(34, 3, 11, snowy=False).move(1, -3), palm(20, -4, 9, snowy=False).move(-1, 3))


@pieces.fixed("OBJ_1_1_DESERT_1")
def small_pyramid():
    """A little pyramid on a sand pad, with a doorway under a painted lintel and jars left at its foot."""
    doorway = group(
        hip(-4, 5, 0, 4, 11, 10, masonry("sand"), 1.2),
        box(-3.5, 5.5, 10, 3.5, 10.5, 11.8, FRIEZE),
        box(-1.8, 10.5, 0, 1.8, 11.1, 6.5, "black.deep").plain(),
    )
    return group(
        paving(grit("sand")),
        group(pyramid(18, 20), doorway).move(-2, -2, 1),
        jar(0.7).move(8, 2, 1),
        jar(0.55, "blue").move(8, -4, 1),
    )


@pieces.fixed("OBJ_1_1_DESERT_2")
def obelisk():
    """An obelisk."""
    carved = marked(marked("sand", GLYPHS, "teal.shade*", (0, 0, 24)), GLYPHS, "teal.shade*", (0, 0, 24), "y")
    return group(
        plinth(13, 5, "sand"), hip(-4.5, -4.5, 5, 4.5, 4.5, 44, carved, 1.5), hip(-3, -3, 44, 3, 3, 51, "gold*")
    )


@pieces.fixed("OBJ_1_1_DESERT_3")
def resting_camel():
    """A camel."""
    return dune() + figures.camel().turn(figures.SIDEWAYS).move(-1, 1, 1)


@pieces.fixed("OBJ_1_1_DESERT_4")
def jars():
    """Painted jars."""
    return group(jar(1.5).move(-4, -4), jar(1, "sand").move(6, -2), jar(0.85, "blue").move(-1, 7))


@pieces.fixed("OBJ_1_1_DESERT_5")
def sarcophagus():
    """A golden sarcophagus."""
    face = faced("gold", (2, 2, 27), "##.## .#.#. ..... .rrr.")
    body = group(
        ball(0, 0, 13, (4, 6, 15), stripes("z", 2.5, "gold", "teal", "gold", "red")).clip(z=(0, None)),
        ball(-1, 0, 26, (4, 6.5, 7.5), HEADCLOTH),
        rod((4, -4, 15), (4, 3, 20), 0.9, "gold+1").both("y"),
    ).turn(45)
    return group(plinth(13, 3, "sand"), body.move(z=2), ball(1.5, 1.5, 27, 3.6, face), light(6, 6, 18, 18))


@pieces.fixed("OBJ_1_1_DESERT_6")
def ruined_columns():
    """A standing column and a broken one."""
    fluted = wedges(14, "sand", "sand-1")
    whole = group(
        cylinder(0, 0, 0, 30, 3.8, fluted),
        cylinder(0, 0, 25, 29, 4.1, wedges(12, "teal", "red")),
        cone(0, 0, 29, 35, 3.8, 6, wedges(12, "green", "sand")),
        block(9, 9, 35, 38, "sand"),
    )
    return group(
        dune(),
        whole.move(-4, 3),
        cylinder(0, 0, 0, 16, 3.8, fluted).keep((0.5, 0.3, 1, -13)).move(4, -6),
        rod((4, 6, 3), (10, 2, 3), 3.2, "sand"),
    )


@pieces.fixed("OBJ_1_1_DESERT_7")
def oasis():
    """A pool under a palm."""
    return group(
        basin(11.5, 2.2, "sand"),
        palm(26, 4, 10, snowy=False).move(-7, -3),
        shrub(-4, 8, 3, "red"),
        boulder(7, -6, 2, (3, 3, 3), "sand"),
    )


@pieces.fixed("OBJ_1_1_DESERT_8")
def snake_basket():
    """A cobra rising from its basket, on a rug."""
    coils = wire([(0, 0, 8), (3, -3, 13), (-2, 2, 18), (0, 0, 23)], 1.5, "green")
    hood = ball(0, 0, 25, (1.8, 4.2, 5), "green").turn(45) + ball(
        1.5, 1.5, 28, 2.6, faced("lime", (3, 3, 29), "#.# ... .r. .r.")
    )
    return group(
        block(
            20, 20, 0, 0.6, where(lambda s: (abs(s.x) > 8) | (abs(s.y) > 8), "gold", checks(4, "wine", "red"))
        ).plain(),
        lathe(0, 0, [(4, 0), (6, 5), (4.5, 10)], checks(2, "straw", "wood")),
        coils,
        hood,
    )


@pieces.fixed("OBJ_1_1_DESERT_9")
def sacred_cat():
    """A statue of a cat."""
    cat = group(
        cone(0, 0, 0, 16, 5, 2.6, "navy"),
        cylinder(0, 0, 13, 15.5, 3.5, "gold"),
        ball(0, 0, 19.5, 3.8, faced("navy", (2.5, 2.5, 20), "gg.gg ..... ..o..")),
        cone(1.8, -1.8, 22, 28, 1.5, 0.2, "navy").both("xy"),
        cylinder(4.5, 2, 0, 10, 1.1, "navy").both("xy"),
        wire([(0, -4, 1), (4, -7, 1), (3, -8, 7)], 0.9, "navy"),
    )
    return group(plinth(13, 8, "sand"), block(13.3, 13.3, 3, 5.5, FRIEZE), cat.move(z=8))


@pieces.turning("OBJ_1_1_DESERT_10")
def bazaar():
    """A spice stall."""
    spices = [
        cylinder(4, y, 6, 8, 2.6, "straw") + cone(4, y, 8, 12.5, 2.3, 0.2, paint)
        for y, paint in ((-6, "red"), (0, "gold"), (6, "lime"))
    ]
    return group(
        block(14, 20, 0, 6, checks(3, "wine", "gold")),
        spices,
        jar(0.8, "blue").move(-3, 4, 6),
        at_corners(cylinder(0, 0, 0, 28, 0.6, "wood"), 6, 10).move(-2),
        awning(21, 31, "purple", "gold", reach=14, drop=4).move(-9),
        bulb(4, 9, 22, radius=1.3),
        light(3, 0, 16, 16),
    )


@pieces.large("OBJ_2_2_DESERT_0", (2, 2))
def great_pyramid():
    """A pyramid with a torch-lit gate."""
    gate = group(
        hip(10, -9, 0, 23, 9, 20, masonry("sand"), 1.5),
        box(10, -8.5, 20, 22.5, 8.5, 23, FRIEZE),
        box(20, -3.5, 0, 23.1, 3.5, 14, "black.deep").plain(),
    )
    return group(
        paving(grit("sand"), 47),
        pyramid(44, 52).move(-1),
        gate,
        brazier(21, 14),
        brazier(21, -14),
        emblem(SUN, "gold.base*").move(19, 0, 24),
    )


@pieces.turning("OBJ_1_1_DESERT_MASCOT_HOUSE_0")
def mud_house():
    """A mud-brick house with a blue dome."""
    beams = rod((0, -6, 18), (2, -6, 18), 0.8, "bark+1").row(4, y=4)
    return group(
        walls(
            16,
            18,
            21,
            "sand",
            [door(0, "teal", trim="cream"), beams, lantern(6, 11)],
            [arch(y, 8, 3, 7, "window", "cream") for y in (-3.5, 3.5)],
            base="clay",
        ),
        flat_roof(16, 18, 21, "sand", "sand-1"),
        dome(0, 0, 22, 6.5, "blue"),
        bulb(0, 0, 31, "gold"),
    ).move(-2)


@pieces.turning("OBJ_1_1_DESERT_MASCOT_HOUSE_1")
def caravan_tent():
    """A striped caravan tent."""
    return group(
        cylinder(0, 0, 0, 18, 9.5, wedges(16, "wine", "cream")),
        arch(0, 0, 7, 14, "window", "gold").move(9.4),
        canopy(11.5, 18, 9, "wine", "gold"),
        cone(0, 0, 24, 34, 3.5, 0.3, "wine"),
        emblem(MOON, "gold.base*").move(z=34),
    )


@pieces.large("OBJ_2_2_DESERT_MASCOT_HOUSE_0", (2, 2))
def desert_palace():
    """The desert mascot's home: a palace with a golden dome."""
    minaret = group(cylinder(0, 0, 0, 46, 3, "cream"), cylinder(0, 0, 35, 38, 4.4, "teal"), onion(3.8, 46, "teal"))
    front = [
        arch(0, 0, 15, 25, "teal", "gold"),
        door(0, "wine", 9, 18, "gold").move(0.2),
        [arch(y, 9, 4, 10, "window", "teal") for y in (-12, 12)],
    ]
    palace = group(
        walls(22, 34, 29, masonry("cream"), front, [arch(y, 9, 4, 10, "window", "teal") for y in (-5, 5)], base="sand"),
        flat_roof(22, 34, 29, FRIEZE, "sand"),
        cylinder(0, 0, 30, 35, 8, "cream"),
        onion(10.5, 35, "gold"),
        minaret.move(9, 19).both("y"),
        light(8, 8, 42, 22),
    )
    return greeting_porch(slabs("sand"), "teal") + palace.move(-11)


@artwork("building")
def monuments(building):
    pieces.publish(building)
