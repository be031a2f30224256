"""The town zone: an old shopping street."""
from builder.art import artwork

from ..chips.surfaces import setts
from ..kit import props
from ..kit.paints import bricks, planks, spiral, stripes, wedges, where
from ..kit.solids import ball, block, box, bulb, capsule, cone, cylinder, dome, group, light, ring, rod, vault, wire
from . import figures
from .catalogue import Catalogue
from .motifs import HEART, STAR, emblem, marked
from .parts import (
    FESTIVE,
    arch,
    at_corners,
    awning,
    board,
    clock_face,
    door,
    flat_roof,
    greeting_porch,
    hipped,
    masonry,
    paving,
    pitched,
    porthole,
    potted,
    tiles,
    timbered,
    walls,
    window,
)

pieces = Catalogue()


def shop(wall, trim, roof, sign, outside=None):
    front = [
        window(-3, 3, 9, 10, trim),
        door(5.5, trim, 5, 13),
        awning(18, 18, trim, "white", reach=3.5, drop=2),
        window(-4, 21, flowers="red"),
        window(4, 21, flowers="red"),
        group(outside).move(3),
    ]
    return group(
        walls(15, 18, 30, wall, front, [window(0, 6, 7, 8), window(0, 20, shutters=trim)]),
        pitched(15, 18, 30, 10, tiles(roof), wall),
        group(sign).move(6, 0, 42),
    ).move(-3)


@pieces.turning("OBJ_1_1_TOWN_0")
def bakery():
    """A bakery under a great loaf."""
    return shop(
        timbered(storey=15), "orange", "clay", capsule((0, -5, 2), (0, 5, 4), 3, stripes("y", 2.5, "orange", "sand"))
    )


@pieces.turning("OBJ_1_1_TOWN_1")
def florist():
    """A florist's."""
    return shop(
        planks("white"),
        "green",
        "pink",
        emblem(".##.##. ####### .#ggg#. ##ggg## ####### .##.##.", {"#": "pink.base*", "g": "gold.base*"}).scale(1.4),
        [potted(0, y, paint) for y, paint in ((-7, "red"), (-2, "gold"))],
    )


@pieces.turning("OBJ_1_1_TOWN_2")
def cafe():
    """A café under a great cup."""
    cup = group(
        cylinder(0, 0, 0, 1, 5, "white"),
        cone(0, 0, 1, 7, 2.6, 4.2, "white"),
        cylinder(0, 0, 6, 7.1, 3.3, "bark"),
        ring(0, -4.8, 4.5, 1.8, 0.6, "white", "x"),
    )
    return shop(bricks("brick", 6, 3), "navy", "slate", cup.move(-3))


@pieces.turning("OBJ_1_1_TOWN_3")
def telephone_box():
    """A telephone box."""
    panes = where(
        lambda s: (abs(s.u) < 3.5) & (abs(s.u) > 0.5) & (s.z > 5) & (s.z < 21) & (s.z % 4 > 1), "window+1", "red"
    )
    return group(
        block(12, 12, 0, 1.5, "stone"),
        block(10, 10, 0, 26, panes),
        board(0, 23.5, 7, 2, "white.light*").move(4.3).around(4),
        vault(-5.5, -5.5, 26, 5.5, 5.5, 30, "red").snowy(),
    )


@pieces.fixed("OBJ_1_1_TOWN_4")
def poster_column():
    """A column of posters, and a post box."""
    posters = where(
        lambda s: s.z % 11 < 1,
        "cream",
        where(lambda s: s.z > 11, wedges(8, *FESTIVE[:4]), wedges(7, "sky", "cream", "orange")),
    )
    column = group(
        cylinder(0, 0, 0, 3, 6, "green-1"),
        cylinder(0, 0, 3, 24, 5.2, posters),
        cone(0, 0, 24, 27, 7, 5, "green-1"),
        dome(0, 0, 27, 4.5, "green").snowy(),
        bulb(0, 0, 33.5, "gold", 1.3),
    )
    return group(
        column.move(-4, 2),
        cylinder(6, -6, 0, 12, 2.8, where(lambda s: abs(s.z - 9) < 0.6, "black", "red")),
        dome(6, -6, 12, (3.3, 3.3, 2.4), "red").snowy(),
    )


@pieces.turning("OBJ_1_1_TOWN_5")
def fruit_stand():
    """A fruit stand."""
    trays = [
        group(block(9, 6, 6, 8, "wood"), ball(-2.5, -1.4, 9, 1.5, paint).row(3, x=2.7).both("y")).move(2, y)
        for y, paint in ((-6.5, "red"), (0, "lime"), (6.5, "orange"))
    ]
    return group(
        block(12, 20, 0, 6, planks("wood-1")).move(1),
        trays,
        at_corners(cylinder(0, 0, 0, 28, 0.6, "white"), 5, 10).move(-3),
        awning(21, 31, "green", "white", reach=12, drop=4).move(-9),
        light(2, 0, 18, 16),
    )


def rearing_horse(coat):
    """Side view, head to +x: up on its hind legs, one foreleg tucked and one pawing the air, mane and tail darker."""
    dark = f"{coat}-1"

    def leg(joints, radius):
        bones = group(rod(a, b, radius, coat) for a, b in zip(joints, joints[1:]))
        return bones + ball(*joints[-1], radius + 0.3, dark)

    legs = group(
        leg([(-5, 2.4, 13), (-3, 2.4, 7), (-5, 2.4, 0.6)], 1.3),
        leg([(-6, -2.4, 13), (-5, -2.4, 7), (-2, -2.4, 0.6)], 1.3),
        leg([(5, 2.2, 19), (10, 2.2, 17), (10, 2.2, 12.5)], 1.1),
        leg([(5, -2.2, 19), (10.5, -2.2, 21), (12, -2.2, 17)], 1.1),
    )
    return group(
        legs,
        capsule((-5, 0, 13), (4, 0, 19), 4.2, coat),
        capsule((4, 0, 20), (7.5, 0, 28), 2.8, coat),
        capsule((7.5, 0, 29), (12.5, 0, 26), 2.1, coat),
        ball(12.6, 0, 25.8, 2, dark),
        cone(7.2, 1.1, 30.5, 33.5, 0.9, 0.2, coat).both("y"),
        wire([(3.5, 0, 22.5), (5.2, 0, 27), (6.8, 0, 30.5)], 1.6, dark),
        wire([(-8.5, 0, 14), (-11.5, 0, 10), (-12.5, 0, 4)], 1.5, dark),
        figures.eye(9.6, 1.6, 28.5),
    )


@pieces.fixed("OBJ_1_1_TOWN_6")
def equestrian_statue():
    """A bronze horse rearing on a stone plinth with a brass plaque."""
    plinth_top = 10.5
    stone = group(
        block(22, 22, 0, 1.5, "stone"), block(17, 13, 1.5, 9, "stone-1"), block(19, 15, 9, plinth_top, "stone")
    ).snowy()
    return group(
        stone,
        box(-3.5, 6.5, 3.5, 3.5, 6.9, 7, "gold"),
        rearing_horse("teal").turn(figures.SIDEWAYS).snowy().move(z=plinth_top),
        light(8, 8, 14, 20),
    )


@pieces.turning("OBJ_1_1_TOWN_7")
def vintage_car():
    """A vintage motor car."""
    wheel = rod((0, 4, 3.2), (0, 6, 3.2), 3.2, "black+1") + rod((0, 5, 3.2), (0, 6.2, 3.2), 1.6, "white")
    cabin = block(
        11, 9.5, 9, 16, where(lambda s: (abs(s.u) < 4) & (s.z > 10) & (s.z < 15) & ~s.flat, "glass+1", "gold")
    ).move(-3)
    return group(
        block(21, 10, 3, 9, "gold"),
        cabin,
        block(12, 10.5, 16, 17.3, "black+1").snowy().move(-3),
        wheel.both("y").at((-6.5, 0), (6.5, 0)),
        box(10.5, -2.5, 4, 11, 2.5, 9, stripes("y", 1, "white", "slate")),
        bulb(10.8, 4, 8, radius=1.4).both("y"),
    )


@pieces.fixed("OBJ_1_1_TOWN_8")
def clock_tower():
    """A slim clock tower."""
    return group(
        walls(11, 11, 36, bricks("brick", 6, 3), door(0, "green", 5, 11), arch(0, 18, 3, 8, "window", "cream")),
        block(13, 13, 36, 49, "cream"),
        clock_face(42.5, 4.4).move(6.5).around(4),
        hipped(13, 13, 49, 15, tiles("teal"), 1),
        bulb(0, 0, 65, "gold", 1.3),
    )


@pieces.large("OBJ_1_2_TOWN_0", (1, 2))
def tram():
    """An old tram."""
    sides = where(
        lambda s: s.z < 12,
        where(lambda s: abs(s.z - 10) < 0.6, "gold", "green"),
        where(lambda s: (s.u % 6 > 1.5) & (s.z > 13) & (s.z < 21), "window+1", "cream"),
    )
    wheels = rod((0, -6, 3), (0, 6, 3), 2.8, "black+1").at((-11, 0), (11, 0))
    return group(
        block(47, 1, 0, 0.8, "steel").move(y=5).both("y").plain(),
        wheels,
        block(40, 14, 3, 23, sides),
        vault(-21, -7.5, 23, 21, 7.5, 27, "wine").snowy(),
        block(22, 6, 26, 29, "cream").snowy(),
        rod((4, 0, 29), (-10, 0, 40), 0.5, "slate"),
        bulb(20.3, 0, 8, radius=1.7),
    ).turn(90)


@pieces.large("OBJ_2_2_TOWN_0", (2, 2))
def picture_house():
    """A cinema with a lit marquee."""
    marquee = group(
        box(
            0,
            -16,
            19,
            9,
            16,
            27,
            where(
                lambda s: (abs(s.z - 23) < 2) & ~s.flat, stripes("u", 2, "white.light*", "white.light*", "slate"), "red"
            ),
        ).snowy(),
        bulb(9.3, -15, 19.5).row(11, y=3),
        bulb(9.3, -15, 27).row(11, y=3),
        light(8, 0, 10, 22),
    )
    blade = box(0, -1, 29, 7, 1, 58, marked("red", ".#. ### .#. ... " * 5, "gold.light*", (3.5, 0, 43), "y"))
    front = [
        marquee,
        blade,
        door(-5, "window+1", 7, 15, "gold"),
        door(5, "window+1", 7, 15, "gold"),
        board(-14, 9, 6, 10, "blue", HEART),
        board(14, 9, 6, 10, "purple", HEART),
        [arch(y, 31, 5, 10, "window+1", "white") for y in (-12, 12)],
    ]
    return group(
        paving(setts("stone"), 47),
        group(
            walls(30, 40, 45, masonry("cream"), front, board(0, 26, 20, 22, "navy", STAR, "gold.base*"), base="wine"),
            flat_roof(30, 40, 45, "wine"),
            vault(12, -11, 45, 15.5, 11, 55, "wine").snowy(),
        ).move(-6),
    )


@pieces.turning("OBJ_1_1_TOWN_MASCOT_HOUSE_0")
def gabled_house():
    """A house with a stepped gable."""
    wall = bricks("orange-1", 6, 3)
    stair = [box(6, -half, 24, 8, half, top, wall).snowy() for half, top in ((9, 28), (6, 33), (3, 38))]
    return group(
        walls(
            16,
            17,
            24,
            wall,
            [door(3, "navy", 6), window(-4, 5), window(-4, 16), window(3, 17, 5, 6)],
            window(0, 9, 7, 9, shutters="navy"),
        ),
        pitched(13, 16, 24, 10, tiles("slate"), wall, eave=1).move(-1),
        stair,
        porthole(0, 30, 1.5).move(8),
    ).move(-2)


@pieces.turning("OBJ_1_1_TOWN_MASCOT_HOUSE_1")
def mansard_house():
    """A house with a mansard roof and a barber's pole."""
    dormer = group(vault(0, -3, 25, 8.5, 3, 33, "white"), arch(0, 26, 4, 6, "window+1").move(8.5)).around(4)
    return group(
        walls(
            16,
            17,
            23,
            planks("lilac"),
            [door(-2, "wine"), cylinder(1.5, 6, 7, 18, 1.2, spiral(5, "red*", "white*", centre=(1.5, 6)))],
            window(0, 8, 9, 9, flowers="pink"),
        ),
        hipped(16, 17, 23, 12, tiles("navy"), 1, 3.5),
        dormer,
    ).move(-2)


@pieces.large("OBJ_2_2_TOWN_MASCOT_HOUSE_0", (2, 2))
def town_hall():
    """The town mascot's home: the town hall."""
    portico = group(
        cylinder(4, 7, 0, 22, 1.3, "white").both("y"), pitched(6, 17, 22, 6, "teal", "white", eave=1).move(2.5)
    )
    front = [door(0, "wine", 9, 17), portico, [window(y, z, 5, 8) for y in (-14, 14) for z in (5, 19)]]
    belfry = group(
        block(11, 11, 38, 54, "white"),
        clock_face(48, 4).move(5.5).around(4),
        dome(0, 0, 54, 6, "teal").snowy(),
        props.flag(10).move(z=60),
    )
    return greeting_porch(setts("stone"), "green") + group(
        walls(20, 38, 31, bricks("brick", 6, 3), front, [window(0, z, 9, 8, flowers="red") for z in (6, 19)]),
        hipped(20, 38, 31, 10, tiles("teal")),
        belfry,
    ).move(-12)


@artwork("building")
def shopping_street(building):
    pieces.publish(building)
