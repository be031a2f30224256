"""The space zone."""
from builder.art import artwork

from ..chips.surfaces import slabs
from ..kit import props
from ..kit.paints import bricks, mottle, speckle, stripes, wedges, where
from ..kit.solids import (
    ball,
    block,
    boulder,
    box,
    bulb,
    capsule,
    cone,
    cylinder,
    dome,
    group,
    lathe,
    light,
    prism,
    rod,
    tube,
    vault,
    wire,
)
from .catalogue import Catalogue
from .motifs import faced, seen
from .parts import crystals, door, greeting_porch, porthole
from .tracks import braced

pieces = Catalogue()
PANELS = bricks("white", 8, 8, stagger=0)
SOLAR = bricks("blue-1", 3, 3, "sky", stagger=0)


def pad(radius=9):
    return cone(0, 0, 0, 3, radius + 1, radius, "steel").snowy() + bulb(radius + 0.6, 0, 1.6, "teal.light*").around(10)


def rocket(colour="red"):
    """About 48 tall."""
    fin = prism([(4, 4), (10, 0), (10, 7), (5, 16)], -0.7, 0.7, colour, "y")
    hull = lathe(0, 0, [(3.5, 4), (5.6, 12), (6, 24), (5, 34), (2.8, 42), (0.3, 48)]).paint(
        where(lambda s: (s.z > 35) | (abs(s.z - 15) < 1.5), colour, "white")
    )
    return group(
        fin.around(4), cone(0, 0, 1, 5, 3.6, 2.5, "slate"), hull, porthole(0, 27, 2, "steel").move(5.7).turn(45)
    )


def dish(radius):
    bowl = (
        ball(0, 0, radius * 0.5, (radius, radius, radius * 0.5), "white")
        .clip(z=(None, radius * 0.45))
        .cut(ball(0, 0, radius * 0.62, (radius * 0.95, radius * 0.95, radius * 0.5)))
    )
    return (
        group(bowl, cylinder(0, 0, 0, radius, 0.5, "slate"), bulb(0, 0, radius, "red.base*", 1.3)).pitch(-40).turn(75)
    )


@pieces.fixed("OBJ_1_1_SPACE_ZONE_0", flood=True)
def small_rocket():
    """A rocket on its pad."""
    return pad(10) + rocket().move(z=3)


@pieces.fixed("OBJ_1_1_SPACE_ZONE_1", flood=True)
def ringed_planet():
    """A ringed planet with a moon."""
    rings = tube(0, 0, -0.4, 0.4, 15, 11.5, "teal").pitch(18).turn(-45)
    return group(
        pad(6),
        cylinder(0, 0, 3, 20, 0.9, "steel"),
        (ball(0, 0, 0, 8.5, stripes("z", 3, "orange", "cream", "gold")) + rings).move(z=27),
        ball(-6, 6, 43, 2.2, "lilac"),
    )


@pieces.fixed("OBJ_1_1_SPACE_ZONE_2")
def radio_dish():
    """A radio dish."""
    return group(pad(8), cone(0, 0, 3, 17, 4.5, 2, "steel"), dish(12).move(z=17))


@pieces.fixed("OBJ_1_1_SPACE_ZONE_3")
def astronaut():
    """An astronaut planting a flag."""
    helmet = seen(
        "white", ".#####. ##w#### #w##### ####### .#####.", {"#": "orange.base*", "w": "white.light*"}, (3, 3, 24)
    )
    suit = group(
        capsule((0, 2.4, 4), (0, 2, 10), 2.1, "white").both("y"),
        ball(0, 0, 14, (4, 4.6, 5.5), "white"),
        box(-7, -4, 10, -3, 4, 20, "steel"),
        box(3.4, -2, 13, 4.4, 2, 16, stripes("y", 1.3, "red", "gold", "blue")),
        capsule((0, 5, 17), (0, 7, 12), 1.6, "white"),
        capsule((0, -5, 17), (0, -9, 18), 1.6, "white"),
    )
    return group(
        dome(0, 0, 0, (11, 11, 3), mottle("stone")),
        suit.turn(45),
        ball(0, 0, 23.5, 5, helmet),
        props.flag(32, "blue").move(7, -7),
        light(5, 5, 18, 16),
    )


@pieces.fixed("OBJ_1_1_SPACE_ZONE_4")
def alien():
    """A three-eyed visitor in a crater."""
    face = faced("lime*", (4, 4, 16), "ww.ww.ww w#.#w.#w ........ ..#..#.. ...##...")
    feelers = (wire([(0, 2, 20), (0, 5, 27)], 0.5, "lime") + bulb(0, 5, 28, "pink.base*", 1.5)).both("y").turn(45)
    return group(
        cone(0, 0, 0, 4, 11.5, 9, mottle("stone")).cut(cylinder(0, 0, 1.5, 5, 7.5)),
        capsule((2, 0, 10), (5, 0, 3), 1.3, "lime").around(6),
        ball(0, 0, 15, (7, 7, 7), face),
        feelers,
    )


@pieces.fixed("OBJ_1_1_SPACE_ZONE_5")
def meteorite():
    """A meteorite that has grown crystals."""
    return group(
        boulder(0, 0, 3, (11, 11, 8), speckle("slate", "purple.light*", 0.06)).clip(z=(0, None)).snowy(),
        crystals("purple*", 0.9).move(z=6),
    )


@pieces.large("OBJ_1_2_SPACE_ZONE_0", (1, 2))
def rover():
    """A six-wheeled rover."""
    wheel = rod((0, 6, 4.5), (0, 10, 4.5), 4.5, "black+1") + rod((0, 9, 4.5), (0, 10.3, 4.5), 2, "gold")
    body = group(
        block(38, 13, 6, 13, PANELS),
        block(38.4, 13.4, 8, 9.5, "orange"),
        dome(9, 0, 13, (8, 6, 9), "sky*"),
        block(14, 18, 17, 18, SOLAR).move(-10),
        cylinder(-10, 0, 13, 17, 1.5, "steel"),
        cylinder(-16, 0, 18, 26, 0.6, "steel"),
        dish(5).turn(-90).move(-16, 0, 26),
        bulb(19, 4, 11, radius=1.5).both("y"),
    )
    return group(wheel.both("y").at((-13, 0), (0, 0), (13, 0)), body).turn(90)


@pieces.large("OBJ_2_2_SPACE_ZONE_0", (2, 2), flood=True)
def launch_pad():
    """A great rocket at its gantry."""
    deck = block(44, 44, 0, 4, where(lambda s: s.nz > 0.5, slabs("steel"), stripes("u", 3, "gold", "black+1"))).snowy()
    booster = group(cylinder(0, 0, 6, 34, 3.4, "orange"), cone(0, 0, 34, 42, 3.4, 0.3, "white")).at(
        (10, -10), (-10, 10)
    )
    gantry = group(
        braced(4, 0.8, "red", "white").row(3, z=24),
        block(11, 11, 72, 74, "steel"),
        bulb(0, 0, 77, "red.base*", 1.5),
        box(0, 0, 52, 3, 16, 54, "red"),
    )
    return group(deck, gantry.move(-2, -17, 4).turn(-20), (rocket("blue").scale(1.6, 1.6, 1.8) + booster).move(1, 4, 4))


@pieces.turning("OBJ_1_1_SPACE_ZONE_MASCOT_HOUSE_0")
def moon_dome():
    """A domed moon base."""
    return group(
        cylinder(-1, 0, 0, 10, 10, PANELS),
        cylinder(-1, 0, 9, 11, 10.5, "orange"),
        dome(
            -1,
            0,
            11,
            (9.5, 9.5, 12),
            where(lambda s: s.z % 5 < 1, "white", wedges(24, "sky*", "sky*", "white", centre=(-1, 0))),
        ).snowy(),
        vault(4, -5.5, 0, 11, 5.5, 16, "steel"),
        door(0, "orange", 7, 13).move(11),
        cylinder(-1, 0, 22, 30, 0.5, "steel"),
        bulb(-1, 0, 31, "red.base*", 1.3),
    )


@pieces.turning("OBJ_1_1_SPACE_ZONE_MASCOT_HOUSE_1")
def capsule_house():
    """A house in a landing capsule."""
    legs = group(rod((7, 0, 8), (12, 0, 1), 0.7, "gold"), cylinder(12, 0, 0, 1, 2, "gold")).around(4, 45)
    return group(
        legs,
        cylinder(0, 0, 2, 7, 9.5, mottle("gold")),
        cone(0, 0, 7, 28, 9.5, 4, where(lambda s: s.z > 23, "red", "white")).snowy(),
        vault(3, -4.5, 2, 9.7, 4.5, 18, "steel"),
        door(0, "navy", 6.5, 14, None).move(9.7, 0, 2),
        porthole(0, 16, 2, "steel").move(7.2).turn(90).both("y"),
        dish(5).move(z=29),
    )


@pieces.large("OBJ_2_2_SPACE_ZONE_MASCOT_HOUSE_0", (2, 2))
def observatory():
    """The space mascot's home: an observatory."""
    cupola = dome(
        0,
        0,
        26,
        (15, 15, 18),
        where(lambda s: (abs(s.y) < 3.5) & (s.x > -2), "navy.deep", speckle("purple", "gold.light*", 0.04, (1, 1))),
    ).snowy()
    telescope = rod((0, 0, 30), (17, 0, 50), 2.6, stripes("z", 6, "white", "gold"), 3.8) + ball(17, 0, 50, 2.8, "sky*")
    house = group(
        cylinder(0, 0, 0, 25, 14.5, PANELS),
        cylinder(0, 0, 23, 26, 15.5, "steel"),
        bulb(15.6, 0, 24.5, "teal.light*").around(16),
        (cupola + telescope).turn(-20),
        door(0, "teal*", 9, 17, "steel").move(14.4),
        [porthole(0, 12, 3, "orange").move(14.3).turn(angle) for angle in (50, 95, -50)],
    )
    return greeting_porch(slabs("steel"), "purple") + house.move(-9, -3)


@artwork("building")
def space_things(building):
    pieces.publish(building)
