"""The land of toys."""
from builder.art import artwork

from ..chips.surfaces import chequers
from ..kit import props
from ..kit.paints import stripes, wedges
from ..kit.solids import ball, block, box, bulb, cone, cylinder, gable, group, ring, rod, vault, wire
from . import figures
from .catalogue import Catalogue
from .greenery import present
from .motifs import HEART, MOON, SMALL_STAR, STAR, faced, marked
from .parts import FESTIVE, door, greeting_porch, hipped, porthole, walls, window

pieces = Catalogue()
STUD = 6


def toy_brick(along_x, along_y, paint):
    studs = (
        cylinder(STUD * (1 - along_x) / 2, STUD * (1 - along_y) / 2, 5, 6.6, 1.7, paint)
        .row(along_x, x=STUD)
        .row(along_y, y=STUD)
    )
    return (block(STUD * along_x, STUD * along_y, 0, 5, paint) + studs).snowy()


def picture_block(paint, motif, size=11):
    middle = (0, 0, size / 2)
    return block(
        size, size, 0, size, marked(marked(paint, motif, "white.light", middle), motif, "white.light", middle, "y")
    ).snowy()


@pieces.fixed("OBJ_1_1_VELMOKUN_ZONE_0")
def picture_blocks():
    """A stack of picture blocks."""
    return group(
        picture_block("blue", MOON).move(0, -6),
        picture_block("red", STAR).move(0, 6),
        picture_block("gold", HEART).move(0, 0, 11),
        cone(0, 0, 22, 32, 4.5, 0.3, "green"),
    )


@pieces.fixed("OBJ_1_1_VELMOKUN_ZONE_1")
def giant_teddy():
    """A giant teddy bear."""
    return figures.bear("wood").scale(1.25).snowy()


@pieces.fixed("OBJ_1_1_VELMOKUN_ZONE_2")
def jack_in_the_box():
    """A jack-in-the-box."""
    cap = group(rod((0, 0, 33), (0, 7, 39), 3, "purple", 0.5), bulb(0, 7.5, 39, "gold*", 1.4)).turn(45)
    return group(
        picture_block("teal", STAR, 14),
        cylinder(0, 0, 14, 24, 2, stripes("z", 1.5, "steel", "slate")),
        ball(4, 0, 24, (2, 2, 1.2), "red").around(8),
        ball(0, 0, 30, 5, faced("skin", (3, 3, 31), ".#...#. .#.r.#. o..r..o .#...#. ..###..")),
        cap + cap.mirror("xy").paint("orange"),
        box(-8, -7, 14, -7, 7, 27, "teal").pitch(20, (-7, 0, 14)),
    )


@pieces.fixed("OBJ_1_1_VELMOKUN_ZONE_3")
def rocking_horse():
    """A rocking horse."""
    rocker = wire([(x, 2.5, 1 + x * x / 45) for x in range(-14, 15, 4)], 1, "red").both("y")
    return (rocker + figures.horse("white", "orange").move(z=2)).turn(figures.SIDEWAYS).scale(1.1)


@pieces.fixed("OBJ_1_1_VELMOKUN_ZONE_4")
def tin_robot():
    """A tin robot."""
    return toy_brick(3, 3, "gold") + figures.wind_up_robot(0.2).move(z=6)


@pieces.large("OBJ_1_2_VELMOKUN_ZONE_0", (1, 2))
def toy_train():
    """A wooden engine and its wagon."""
    wheel = rod((0, 5, 4), (0, 6.5, 4), 4, "gold") + bulb(0, 6.8, 4, "red", 1.2)
    engine = group(
        block(22, 10, 3, 7, "green"),
        rod((-2, 0, 12), (10, 0, 12), 5, stripes("x", 4, "red", "red", "gold")),
        walls(8, 11, 22, "blue", side=window(0, 13), base=None).clip(z=(7, None)).move(-7),
        vault(-12, -6.5, 22, -2, 6.5, 26, "gold").snowy(),
        cone(6, 0, 16, 25, 1.8, 3.2, "black+1"),
        bulb(10.5, 0, 12, radius=1.8),
        wheel.both("y").at((-6, 0), (6, 0)),
    )
    wagon = group(
        block(17, 11, 3, 11, "orange"),
        wheel.both("y").at((-4.5, 0), (4.5, 0)),
        picture_block("purple", SMALL_STAR, 7).move(3, 0, 11),
        ball(-4, 0, 14, 3.5, wedges(6, "red", "white", centre=(-4, 0))),
    )
    return (engine.move(11) + wagon.move(-12)).turn(90)


@pieces.large("OBJ_2_2_VELMOKUN_ZONE_0", (2, 2), flood=True)
def block_castle():
    """A castle of wooden building blocks."""

    def tower(colour, roof):
        return group(
            picture_block(colour, SMALL_STAR, 12),
            cylinder(0, 0, 12, 28, 5, "cream"),
            block(12, 12, 28, 32, roof),
            cone(0, 0, 32, 47, 6.5, 0.3, colour).snowy(),
        )

    towers = [
        tower(colour, roof).move(x, y)
        for (x, y), colour, roof in zip(
            ((16, 16), (16, -16), (-16, 16), (-16, -16)),
            ("red", "blue", "green", "orange"),
            ("gold", "pink", "gold", "teal"),
        )
    ]
    bridge = (
        box(12, -10, 0, 20, 10, 22, "gold").cut(vault(11, -6, -1, 21, 6, 16))
        + gable(12, -10, 22, 20, 10, 30, "teal").snowy()
    )
    return group(
        toy_brick(3, 3, "white").row(8, z=5).paint(stripes("z", 5, *FESTIVE)),
        hipped(18, 18, 42, 18, "purple", 1),
        props.flag(10).move(z=59),
        bridge.around(4),
        towers,
    )


@pieces.turning("OBJ_1_1_VELMOKUN_ZONE_MASCOT_HOUSE_0")
def brick_house():
    """A house of toy bricks."""
    roof = [toy_brick(3, depth, "red").move(z=20 + 5 * i) for i, depth in enumerate((3, 2, 1))]
    return group(
        walls(16, 17, 20, stripes("z", 5, "gold", "white"), door(0, "blue"), window(0, 8, 9, 8, "green"), base="green"),
        roof,
    ).move(-2)


@pieces.turning("OBJ_1_1_VELMOKUN_ZONE_MASCOT_HOUSE_1")
def gift_house():
    """A house that is a wrapped present."""
    return group(
        present(0, 0, 0, 7, "pink", "white").scale(2.5, 2.5, 3.3),
        door(0, "purple", trim="gold").move(9.3),
        porthole(0, 13, 3, "gold").turn(90).move(y=9.3).both("y"),
    ).move(-2)


@pieces.turning("OBJ_1_1_VELMOKUN_ZONE_MASCOT_HOUSE_2")
def dice_house():
    """A house that is a die, under a party hat."""
    pips = """
    ##.......##
    ##.......##
    ...........
    ...........
    ....###....
    ....###....
    ....###....
    ...........
    ...........
    ##.......##
    ##.......##
    """
    return group(
        walls(17, 17, 19, marked("white", pips, "window", (0, 0, 10), "y"), door(0, "red"), base=None).snowy(),
        cone(0, 0, 19, 38, 6.5, 0.4, stripes("z", 3, "teal", "gold")),
        ball(0, 0, 39, 2, "red"),
    ).move(-2)


@pieces.large("OBJ_2_2_VELMOKUN_ZONE_MASCOT_HOUSE_0", (2, 2))
def toy_workshop():
    """The toy mascot's home: a wind-up workshop."""
    key = group(cylinder(0, 0, 0, 9, 1.4, "gold"), ring(5, 0, 11, 4, 1.3, "gold", "y").both("x")).turn(-45)
    front = [
        door(6, "red", 10, 18, "gold"),
        porthole(-10, 12, 4, "blue"),
        porthole(-10, 25, 2.5, "red"),
        porthole(6, 26, 2.5, "green"),
    ]
    return group(
        greeting_porch(chequers(6, "cream", "gold"), "red"),
        group(
            walls(22, 36, 33, stripes("z", 5.5, "sky", "white"), front, window(0, 10, 11, 12, "gold"), base="blue"),
            toy_brick(4, 6, "red").move(z=33),
            toy_brick(3, 4, "gold").move(z=38),
            key.move(z=43),
        ).move(-11),
        picture_block("green", SMALL_STAR, 8).move(6, -17),
    )


@artwork("building")
def toys(building):
    pieces.publish(building)
