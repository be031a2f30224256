"""The cave, and the jungle on the banks of the river ride."""
from builder.art import artwork

from ..chips.surfaces import grit
from ..kit import props
from ..kit.paints import mottle, speckle, stripes, topped
from ..kit.solids import ball, block, boulder, bulb, cone, cylinder, dome, group, light, rod, vault, wire
from . import figures
from .catalogue import Catalogue
from .fittings import chest
from .motifs import BAT, emblem, faced, marked
from .parts import arch, basin, crystal, crystals, flame, frond, masonry, palm, steps, toadstool

pieces = Catalogue()
DRIPSTONE = stripes("z", 4, "rock", "rock", "rock-1")


def rubble(x, y, z, radii, seed=0):
    return boulder(x, y, z, radii, mottle("slate+1", 4), seed).clip(z=(0, None)).snowy()


def stalagmites(*spikes):
    return group(cone(x, y, 0, height, 1.5 + height / 8, 0.6, DRIPSTONE) for x, y, height in spikes)


@pieces.fixed("OBJ_1_1_CAVE_ZONE_0")
def dripstones():
    """Stalagmites."""
    return stalagmites((-3, -3, 36), (5, -4, 22), (-4, 6, 18), (5, 5, 10))


@pieces.fixed("OBJ_1_1_CAVE_ZONE_1")
def rose_quartz():
    """Glowing crystals."""
    return group(
        rubble(0, 0, 0, (11, 11, 5)),
        crystals("pink*", 1.15),
        crystal(9, 2, "teal*", 20, 60).move(3, 7),
        light(0, 0, 6, 16),
    )


@pieces.fixed("OBJ_1_1_CAVE_ZONE_2")
def glowing_caps():
    """Glowing mushrooms."""
    return group(
        rubble(0, 0, 0, (11, 11, 4), 2),
        toadstool(20, 7, "teal*").move(-3, -2),
        toadstool(11, 5, "blue*").move(6, -3),
        toadstool(7, 4.5, "lime*").move(0, 7),
        light(0, 0, 8, 16),
    )


@pieces.fixed("OBJ_1_1_CAVE_ZONE_3")
def bat_roost():
    """A rock where bats roost."""
    return group(
        boulder(
            0,
            0,
            8,
            (10, 10, 17),
            faced(mottle("slate+1", 4), (6, 6, 12), "..#####.. .#######. ##g###g## ######### #########"),
        )
        .clip(z=(0, None))
        .snowy(),
        stalagmites((8, -5, 16), (-4, 9, 13)),
        emblem(BAT, "purple").at((-6, 6, 28), (5, -5, 33), (0, 0, 42)),
    )


@pieces.fixed("OBJ_1_1_CAVE_ZONE_4")
def hoard():
    """An open chest on a heap of coins."""
    return group(
        dome(0, 0, 0, (11.5, 11.5, 4), mottle("gold*", 1.5)), chest(100, 1).scale(0.9).move(z=3), light(4, 4, 12, 16)
    )


@pieces.turning("OBJ_1_1_CAVE_ZONE_5")
def wall_painting():
    """A cave painting by torchlight."""
    herd = "#.#.......... .#........#.. .######..###. ..#####...#.. ..#...#..#.#. ..#...#..#.#."
    slab = vault(-3, -10, 0, 2, 10, 26, marked(mottle("rock+1"), herd, "red.shade", (0, 0, 14))).snowy()
    return group(
        slab.move(-4),
        rubble(-6, 8, 2, (5, 4, 8)),
        rubble(-6, -8, 2, (5, 4, 10), 3),
        cylinder(5, -8, 0, 13, 0.8, "wood"),
        flame(5, -8, 13, 2.6),
    )


@pieces.large("OBJ_1_2_CAVE_ZONE_0", (1, 2))
def fossil():
    """A dinosaur's skeleton."""
    ribs = group(
        wire([(x, 0, 21), (x, 4.5, 18), (x, 4, 12 + abs(x) / 3)], 0.7, "cream").both("y") for x in (-6, -2, 2, 6)
    )
    legs = group(wire([(x, 2, 20), (x + 2, 4, 11), (x, 4, 3), (x + 3, 4, 3)], 1, "cream").both("y") for x in (-9, 8))
    skull = group(
        ball(19, 0, 32, (5.5, 3, 3.4), "cream"),
        rod((15, 0, 29), (23, 0, 26), 1.4, "cream"),
        bulb(18, 2.7, 33, "black.deep", 1.1).both("y"),
    )
    spine = wire([(-23, 0, 9), (-16, 0, 16), (-8, 0, 21), (6, 0, 22), (12, 0, 26), (15, 0, 31)], 1.2).paint(
        stripes("x", 2, "cream", "cream-1")
    )
    return group(block(46, 18, 0, 2.5, grit("rock")), ribs, legs, spine, skull, light(0, -8, 14, 28)).turn(90)


@pieces.large("OBJ_2_2_CAVE_ZONE_0", (2, 2))
def crystal_lake():
    """An underground lake about a great crystal."""
    shore = [
        rubble(x, y, 4, radii, seed)
        for seed, (x, y, radii) in enumerate(
            (
                (-15, -15, (10, 10, 34)),
                (-17, 0, (7, 10, 24)),
                (0, -17, (10, 7, 22)),
                (-16, 14, (7, 8, 12)),
                (15, -16, (8, 7, 11)),
            )
        )
    ]
    return group(
        basin(22, 3, mottle("slate+1"), speckle("sea.base*", "teal.light*", 0.1, (3, 1))),
        shore,
        rubble(2, 2, 1, (9, 9, 5)),
        crystals("teal*", 1.9).move(2, 2, 2),
        stalagmites((18, 14, 12), (10, 19, 8)),
        crystals("purple*", 0.5).move(-14, 14, 12),
        light(2, 2, 14, 30),
    )


@pieces.fixed("OBJ_1_1_CAVE_ZONE_GOAL_0")
def daylight():
    """The way out: steps up to daylight."""
    mouth = group(
        rubble(-6, 0, 8, (7, 13, 26)),
        vault(-4, -7.5, 0, 1, 7.5, 26, "slate+1"),
        arch(0, 3, 11, 20, stripes("z", 7, "gold.light*", "cream.light*", "sky.light*")).move(1),
        steps(1, 9, 12, 3, "rock"),
    )
    return group(mouth, props.flag(12, "red").move(-5, 0, 29), light(4, 0, 8, 16))


def fern(size):
    return group(
        frond(size, 35, size / 4).pitch(25).around(6), frond(size * 0.7, 10, size / 5, "lime-1").pitch(55).around(3)
    ).snowy()


@pieces.fixed("OBJ_1_1_ADVENTURE_SHIP_ZONE_0")
def jungle_tree():
    """A jungle tree with a parrot."""
    parrot = emblem(
        ".rr.. wkrr. grrr. .rbb. .rbgg ..rbb ...rb",
        {"r": "red.base", "w": "white.light", "k": "black", "g": "gold.base", "b": "blue.base"},
    )
    return group(
        palm(38, -3).move(0, -2),
        fern(9).move(3, 3, 2),
        rod((0, -2, 18), (7, -8, 21), 0.7, "bark+1"),
        parrot.scale(1.3).move(7, -6, 19),
    )


@pieces.fixed("OBJ_1_1_ADVENTURE_SHIP_ZONE_1")
def stone_idol():
    """An overgrown stone idol."""
    face = marked(
        topped("stone", "stone+1"),
        "####..#### .##....##. .##....##. ....##.... ....##.... .......... .########. .#.#..#.#. .########.",
        "slate.deep",
        (0, 0, 16),
    )
    return group(
        block(17, 18, 0, 4, masonry("stone")),
        block(12, 14, 4, 26, face).turn(25),
        group(block(11, 16, 26, 29, "stone").snowy(), block(3, 18, 12, 21, "stone")).turn(25),
        fern(8).move(z=29),
        fern(6).move(6, 8, 1),
        cylinder(9, -8, 0, 12, 0.7, "wood"),
        flame(9, -8, 12, 2.2),
    )


@pieces.fixed("OBJ_1_1_ADVENTURE_SHIP_ZONE_2")
def bathing_elephant():
    """An elephant spraying water."""
    spray = group(bulb(14 - 3 * i, 0, 27 + 4 * i - 0.7 * i * i, "water.light", 1.1) for i in range(6))
    return group(basin(11.5, 2, "soil"), (figures.elephant("steel") + spray).turn(figures.SIDEWAYS).move(-1, 1))


@artwork("building")
def cave_and_jungle(building):
    pieces.publish(building)
