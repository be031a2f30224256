"""The flower garden."""
import math

from builder.art import artwork

from ..chips.surfaces import crazy_paving, setts
from ..kit import props
from ..kit.palette import BLOOM
from ..kit.paints import mottle, planks, where
from ..kit.solids import arc, ball, block, box, bulb, clump, cone, cylinder, dome, group, lathe, light, rod, vault, wire
from .catalogue import Catalogue
from .motifs import emblem
from .parts import (
    basin,
    blossoms,
    cartwheel,
    chimney,
    door,
    flowering,
    frond,
    greeting_porch,
    paving,
    porthole,
    potted,
    shrub,
    toadstool,
    walls,
    window,
)

pieces = Catalogue()
BUTTERFLY = "##.## ##b## .#b#. ##.##"


def butterfly(x, y, z, paint):
    return emblem(BUTTERFLY, {"#": f"{paint}.light", "b": "black"}).plain().move(x, y, z).only("spring", "summer", None)


def in_bloom(flowered, bare):
    """Flowers while they are out; the same foliage bare in winter."""
    return group(flowered.only(*BLOOM), bare.only("winter"))


def tulip(x, y, height, paint):
    """A tulip on its stalk; the bulbs rest underground in winter."""
    cup = ball(0, 0, height + 1.5, (2.2, 2.2, 2.8), paint) + cone(
        1.3, 0, height + 2, height + 5.5, 1, 0.2, paint
    ).around(3)
    return group(
        cylinder(0, 0, 0, height, 0.5, "green").plain(),
        rod((0, 0, 1), (2, -2, height - 2), 1, "green", 0.2).both("xy").plain(),
        cup,
    ).move(x, y).only(*BLOOM)


@pieces.fixed("OBJ_1_1_FLOWER_GARDEN_0")
def tulips():
    """A bed of tulips; in winter it lies bare under the snow."""
    return group(
        block(22, 22, 0, 1.5, planks("soil", 4, "x")).snowy(),
        [tulip(x, y, 8, paint) for x, paint in ((-7, "red"), (0, "gold"), (7, "pink")) for y in (-7, 0, 7)],
    )


@pieces.fixed("OBJ_1_1_FLOWER_GARDEN_1")
def sunflowers():
    """Three tall sunflowers; their heads are gone in winter."""
    head = emblem(
        "..#.#.#.. .#######. ###bbb### .#bbbbb#. ##bbbbb## .#bbbbb#. ###bbb### .#######. ..#.#.#..",
        {"#": "gold.base", "b": "bark.light"},
    ).scale(1.25)
    return group(
        shrub(0, 0, 6),
        [
            group(
                cylinder(0, 0, 0, height, 0.8, "green"),
                frond(6, 30).move(z=height / 2).around(2, -45),
                head.move(1.5, 1.5, height - 2).only(*BLOOM),
            ).move(x, y)
            for x, y, height in ((-3, -3, 31), (-2, 6, 21), (6, -2, 18))
        ],
    )


ARCH_SPAN, ARCH_RISE, ARCH_SPRING = 8, 30, 20  # half the gap between the posts, the crown's height, where it curves


def on_arch(angle):
    """The point on the arch's curve at an angle from 0 (the far post's top) to 180 (the near one's), at x = 0."""
    radians = math.radians(angle)
    return ARCH_SPAN * math.cos(radians), ARCH_SPRING + (ARCH_RISE - ARCH_SPRING) * math.sin(radians)


def trellis():
    """A white arch of two hoops, with slats between them up the posts and over the crown, on brick feet."""

    def hoop(x):
        posts = rod((x, ARCH_SPAN, 0), (x, ARCH_SPAN, ARCH_SPRING), 0.8, "white").both("y")
        return posts + wire([(x, *on_arch(angle)) for angle in range(0, 181, 20)], 0.8, "white")

    def slat(y, z):
        return rod((-3, y, z), (3, y, z), 0.5, "white").plain()

    return group(
        hoop(-3),
        hoop(3),
        [slat(side * ARCH_SPAN, z) for z in (5, 10, 15) for side in (1, -1)],
        [slat(*on_arch(angle)) for angle in range(10, 180, 32)],
        block(8, 4, 0, 2, "brick").move(y=ARCH_SPAN).both("y"),
    )


def climbing_rose(size, roses=()):
    """Foliage up both posts and over the crown, with large blooms standing out on both faces of the arch."""
    spots = [(ARCH_SPAN + 0.6, 3), (ARCH_SPAN + 0.6, 9), (ARCH_SPAN + 0.3, 15), (ARCH_SPAN, 21)]
    spots += [on_arch(angle) for angle in (30, 60, 90)]
    places = [(i, side) for i, (y, _) in enumerate(spots) for side in (1, -1) if side > 0 or abs(y) > 1]
    leaves = [
        clump(0, side * spots[i][0], spots[i][1], size, mottle("green", 2, i), i + 7 * (side > 0), lumps=7)
        for i, side in places
    ]
    blooms = []
    for i, side in places if roses else ():
        y, z = spots[i]
        turn = (i + (side > 0)) % 2  # alternately on the face towards +x and the one towards -x
        blooms.append(ball((-2.4, 2.8)[turn], side * (y + 1.5 * (i % 2)), z + 1.5 - 2 * (i % 2), 1.8, roses[turn]))
    return group(leaves, blooms).snowy()


@pieces.turning("OBJ_1_1_FLOWER_GARDEN_2")
def rose_arch():
    """An arch of roses; in winter its stems are bare of flowers and thinner."""
    return group(trellis(), in_bloom(climbing_rose(3.2, ("red", "pink")), climbing_rose(2.4)))


@pieces.fixed("OBJ_1_1_FLOWER_GARDEN_3")
def toadstools():
    """Giant toadstools."""
    return group(
        toadstool(18, 10).move(-2, -2), toadstool(7, 5, "orange").move(7, -1), toadstool(4, 4, "pink").move(0, 8)
    )


@pieces.fixed("OBJ_1_1_FLOWER_GARDEN_4")
def bird_bath():
    """A bird bath among hydrangeas."""
    bird = emblem(
        ".##.... g#k#..# .###### ..ww##. ...##..",
        {"#": "blue.base", "g": "gold.base", "k": "black", "w": "white.light"},
    )
    heads = [
        props.bush(3.8, flowering(paint, share=0.75)).move(x, y).snowy()
        for (x, y, _), paint in zip(arc(8, steps=6), ("blue", "lilac", "pink") * 2)
    ]
    return group(
        heads,
        lathe(0, 0, [(3.5, 0), (1.4, 4), (1.4, 12), (5, 15)], "white"),
        basin(6.5, 2.2, "white").move(z=14.5),
        bird.move(4, -3, 17),
    )


@pieces.turning("OBJ_1_1_FLOWER_GARDEN_5")
def flower_barrow():
    """A barrow of flowers and a watering can."""
    posies = props.bush(6.5, flowering("pink", "gold", "white", share=0.6))
    barrow = group(
        block(10, 14, 5, 11, planks("teal")),
        in_bloom(posies, props.bush(6.5, "green").snowy()).move(z=10),
        cartwheel(0, 0, 4, 4).turn(90).move(5.5, 2).both("x"),
        rod((3, -7, 9), (3, -12, 11), 0.6, "wood").both("x"),
        cylinder(3, -6, 0, 5, 0.6, "wood").both("x"),
    )
    can = group(cylinder(0, 0, 0, 5, 2.3, "red"), rod((0, 0, 1), (3.5, -3.5, 6), 0.6, "red"))
    return group(barrow.move(-2), can.move(8, -5), butterfly(0, 6, 26, "gold"))


@pieces.large("OBJ_1_2_FLOWER_GARDEN_0", (1, 2))
def greenhouse():
    """A greenhouse."""
    glass = where(
        lambda s: (s.u % 5 < 1) | (s.z % 10 < 1),
        "white+1",
        where(lambda s: s.z < 10, flowering("red", "gold", leaves="teal"), "sky*"),
    )
    return group(
        walls(17, 40, 20, glass, door(0, "green"), base="brick"),
        vault(-9, -20.5, 20, 9, 20.5, 30, where(lambda s: s.y % 5 < 1, "white", "sky*"), "y").snowy(),
        bulb(0, -20, 31, "gold").row(9, y=5),
        potted(10, 8),
        potted(10, -8, "gold"),
        butterfly(4, -14, 38, "pink"),
    ).move(-2)


@pieces.large("OBJ_2_2_FLOWER_GARDEN_0", (2, 2))
def windmill():
    """A windmill among tulips."""
    sail = box(0, -0.7, 0, 1, 0.7, 29, "wood") + box(
        0, 0.7, 7, 0.6, 8, 29, where(lambda s: (s.z % 4 < 1) | (s.y > 7), "wood", "white+1")
    )
    mill = group(
        cone(0, 0, 0, 46, 14, 9, planks("cream", 4, "z")),
        cylinder(0, 0, 19, 21, 15, "wood").snowy(),
        dome(0, 0, 46, 10.5, "red").snowy(),
        vault(8, -4.5, 0, 14.5, 4.5, 15, "white"),
        door(0, "teal", 7, 14, None).move(14.5),
        porthole(0, 31, 2).move(10.6).turn(90),
        group(sail.roll(25 + 90 * i) for i in range(4)).move(14, 0, 48).shadowless(),
        rod((8, 0, 48), (16, 0, 48), 2, "red"),
        light(16, 8, 24, 26),
    )
    return group(
        paving(crazy_paving("path"), 46),
        mill.move(-6, -4),
        [tulip(x, 19, 5, paint) for x, paint in zip(range(-18, 20, 6), ("red", "gold", "pink") * 3)],
        [tulip(19, y, 5, "red") for y in (-18, -12, 6, 12)],
    )


@pieces.turning("OBJ_1_1_FLOWER_GARDEN_MASCOT_HOUSE_0")
def toadstool_house():
    """A house in a toadstool."""
    return group(
        cone(0, 0, 0, 22, 8.5, 7, "cream"),
        door(0, "wood", 7, 13).move(8.4),
        porthole(0, 11, 2.2, "wood").move(7.8).turn(90).both("y"),
        toadstool(2, 13.5).move(z=21),
        chimney(-4, 4, 30, 38, "cream"),
    )


@pieces.turning("OBJ_1_1_FLOWER_GARDEN_MASCOT_HOUSE_1")
def beehive_house():
    """A house in a straw beehive."""
    coils = [
        ball(0, 0, z, (radius, radius, 3.5), "gold" if i % 2 else "straw")
        for i, (radius, z) in enumerate(((10, 3), (10.5, 8), (10.3, 13), (9.3, 18), (7.5, 23), (4.5, 27)))
    ]
    bee = emblem(".ww.. .ww.. #g#gk #g#gg", {"#": "black", "g": "gold.base", "w": "white.light", "k": "black"})
    return group(
        group(coils).snowy(),
        vault(4, -4.5, 0, 10.7, 4.5, 14, "wood"),
        door(0, "orange", 6.5, 13, None).move(10.7),
        porthole(0, 14, 2, "wood").move(10.2).turn(90).both("y"),
        bee.move(7, -7, 30),
        blossoms([(0, 0, 33)], "pink"),
    )


@pieces.large("OBJ_2_2_FLOWER_GARDEN_MASCOT_HOUSE_0", (2, 2))
def petal_house():
    """The garden mascot's home: a cottage under a great blossom."""
    petals = group(
        ball(11, 0, 0, (11, 6.5, 1.8), paint).pitch(-droop).move(z=z).around(8, start)
        for paint, droop, z, start in (("pink", 28, 38, 0), ("pink+1", 15, 41, 22))
    )
    house = group(
        cylinder(0, 0, 0, 33, 14, planks("cream", 3, "u")),
        door(0, "green", 9, 17).move(13.9),
        [window(0, 9, 7, 9, "green", flowers="red").move(13.8).turn(angle) for angle in (50, 95, -50)],
        petals.snowy(),
        dome(0, 0, 41, 6.5, "gold*"),
    )
    return group(
        greeting_porch(setts("path"), "pink"),
        house.move(-9, -3),
        shrub(-15, 18, 4.5, "red", "gold"),
        shrub(-5, 19, 3.5, "pink"),
        butterfly(12, -16, 36, "sky"),
    )


@artwork("building")
def flower_garden(building):
    pieces.publish(building)
