"""The haunted house's grounds."""
from builder.art import artwork

from ..chips.surfaces import crazy_paving, grit
from ..kit.paints import planks, speckle, stripes, where
from ..kit.solids import ball, block, box, cone, cylinder, dome, gable, group, prism, ring, rod, tube, vault, wire
from . import figures
from .catalogue import Catalogue
from .motifs import BAT, SKULL, emblem, faced, marked
from .parts import (
    arch,
    chimney,
    door,
    flame,
    greeting_porch,
    hipped,
    masonry,
    paving,
    pitched,
    porthole,
    steps,
    tiles,
    walls,
    window,
)

pieces = Catalogue()
MOSSY = speckle("stone", "green-1", 0.1)


def wisp(x, y, z):
    return flame(x, y, z, 2.2, "teal", "sky")


def headstone(height=15):
    return vault(
        -1.5,
        -4.5,
        0,
        1.5,
        4.5,
        height,
        marked(MOSSY, "..#.. ##### ..#.. ..#.. ..#..", "slate.deep", (0, 0, height - 6)),
    ).snowy()


def dead_tree(size=1.0):
    boughs = (
        [(0, 0, 0), (1, 0, 12), (-1, 0, 22), (1, 0, 32)],
        [(1, 0, 13), (7, 0, 20), (12, 0, 21), (14, 0, 27)],
        [(-1, 0, 20), (-7, 0, 25), (-9, 0, 33)],
        [(7, 0, 20), (7, 0, 30)],
        [(-7, 0, 25), (-13, 0, 24)],
        [(1, 0, 31), (5, 0, 37)],
    )
    return (
        group(
            cone(0, 0, 0, 16, 4.2, 2.4, "bark"),
            [wire(points, radius, "bark") for points, radius in zip(boughs, (2, 1.2, 1.2, 0.7, 0.7, 0.8))],
        )
        .turn(-45)
        .scale(size)
        .snowy()
    )


@pieces.turning("OBJ_1_1_HAUNTED_HOUSE_0")
def graves():
    """Two graves and a will-o'-the-wisp."""
    grave = headstone().move(-6) + dome(2, 0, 0, (7, 4, 2.5), grit("soil")).snowy()
    return group(grave.move(y=5.5), grave.roll(8).move(y=-5), wisp(2, -4, 18))


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_1")
def sheet_ghost():
    """A friendly ghost."""
    return figures.ghost().scale(1.15).move(z=6)


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_2")
def jack_o_lanterns():
    """Jack-o'-lanterns."""
    return group(figures.pumpkin(8).move(-2, -2), figures.pumpkin(4).move(8, -2), figures.pumpkin(4).move(-1, 9))


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_3")
def scowling_tree():
    """A dead tree with a face, and a bat."""
    return group(
        dead_tree(1.15).paint(faced("bark+1", (2, 2, 11), "gg.gg .g.g. ..... ggggg g.g.g")),
        emblem(BAT, "purple").move(-6, 6, 42),
    )


@pieces.turning("OBJ_1_1_HAUNTED_HOUSE_4")
def coffin():
    """An upright coffin, ajar, with something looking out."""
    outline = [(-3.5, 0), (3.5, 0), (6.5, 20), (4, 28), (-4, 28), (-6.5, 20)]
    lid = prism(outline, 0, 1.2, marked("wine", "..#.. ##### ..#.. ..#.. ..#.. ..#..", "gold.base", (0, 0, 18)), "x")
    inside = prism(
        [(y * 0.8, 1 + z * 0.92) for y, z in outline],
        0,
        0.2,
        marked("black.deep", "##.## ##.##", "lime.light*", (0, 2, 20)),
        "x",
    )
    return group(
        prism(outline, -6, 0, "wine-1", "x").snowy(),
        inside.plain(),
        lid.move(2, -6.5),
        cylinder(4, 8, 0, 6, 1, "cream"),
        flame(4, 8, 6, 1.3),
    ).move(-2, 1)


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_5")
def cauldron():
    """A witch's cauldron on the boil."""
    bubbles = [
        ball(x, y, z, size, "lime*")
        for x, y, z, size in ((2, -2, 17, 2), (-3, 2, 17, 1.5), (0, 0, 24, 1.4), (3, -2, 30, 1))
    ]
    return group(
        rod((-8, 0, 1), (8, 0, 1), 1.3, "bark").around(3),
        ball(0, 0, 10, (8, 8, 7.5), "black+1").clip(z=(None, 15)),
        tube(0, 0, 14.5, 16.5, 7.6, 6, "slate"),
        cylinder(0, 0, 14, 16, 6, "lime*"),
        bubbles,
        rod((-2, 0, 15), (-7, 3, 29), 0.7, "wood"),
        flame(7, 2, 1, 2.2),
        flame(2, 7, 1, 2.2),
    )


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_6")
def old_well():
    """An old well, with eyes in it."""
    depths = cylinder(0, 0, 0, 8, 6.5, faced("black.deep", (0, 0, 7.5), "gg..gg gg..gg"))
    return group(
        tube(0, 0, 0, 9, 8.5, 6.5, masonry(MOSSY)).snowy(),
        depths,
        group(
            block(1.6, 1.6, 0, 28, "bark+1").move(y=8).both("y"),
            rod((0, -8, 22), (0, 8, 22), 1, "wood"),
            gable(-6, -10, 27, 6, 10, 33, tiles("purple"), "y").snowy(),
        ).turn(20),
        cylinder(0, 0, 15, 22, 0.45, "straw").plain(),
    )


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_7")
def skeleton():
    """A waving skeleton."""
    limbs = group(
        wire([(0, 2, 12), (0, 4, 6), (0, 3, 0)], 0.8, "white").both("y"),
        wire([(0, 3, 21), (0, 7, 17), (0, 4, 13)], 0.7, "white"),
        wire([(0, -3, 21), (0, -8, 22), (0, -9, 29)], 0.7, "white"),
        ball(0, -9, 30, 1.4, "white"),
    ).turn(45)
    skull = ball(0, 0, 28, 4.5, faced("white*", (3, 3, 28), ".##.##. .##.##. ...#... ....... .#.#.#."))
    return group(
        dome(0, 0, 0, (8, 8, 2), grit("soil")),
        limbs,
        cone(0, 0, 13, 23, 2, 3.4, stripes("z", 1.5, "white", "slate-1")),
        ball(0, 0, 12, (2.8, 2.8, 1.8), "white"),
        skull,
        cylinder(0, 0, 32, 33, 4.2, "purple"),
        cylinder(0, 0, 33, 38, 2.6, "purple"),
    )


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_8")
def candelabrum():
    """A candelabrum with ghostly flames."""
    arms = wire([(-8, 0, 25), (-6, 0, 19), (0, 0, 17), (6, 0, 19), (8, 0, 25)], 0.8, "gold-1").turn(-45)
    candles = [
        group(cylinder(x, -x, z, z + 1, 2, "gold-1"), cylinder(x, -x, z, z + 6, 1.1, "cream"), wisp(x, -x, z + 6))
        for x, z in ((-5.7, 25), (0, 29), (5.7, 25))
    ]
    return group(
        cone(0, 0, 0, 5, 6, 1, "gold-1"),
        cylinder(0, 0, 0, 29, 0.9, "gold-1"),
        ball(0, 0, 11, 2, "purple"),
        arms,
        candles,
    )


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_9")
def spider_web():
    """A web between two posts, with its spider."""
    threads = (
        group(
            [rod((0, -12, 0), (0, 12, 0), 0.4).roll(angle) for angle in (0, 45, 90, 135)],
            [ring(0, 0, 0, radius, 0.4, axis="x") for radius in (5, 10)],
        )
        .paint("white.light*")
        .plain()
        .shadowless()
    )
    spider = emblem("#..###..# .#######. ..#r#r#.. .#######. #..###..# .#.....#.", {"#": "black", "r": "red.light*"})
    return group(
        group(threads.move(z=20), cone(0, 12.5, 0, 34, 1.6, 1, "bark").both("y")).turn(45), spider.move(4, 0, 17)
    )


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_10")
def gargoyle():
    """A winged cat of stone."""
    wings = emblem(
        """
        #...................#
        ###...............###
        #####...........#####
        #######.......#######
        #####################
        #.#.###########.#.#.#
        """,
        "slate",
    )
    head = ball(0, 0, 27, 4.2, faced("slate+1", (3, 3, 28), "gg...gg .g...g. ...#... ..w.w.."))
    return group(
        block(13, 13, 0, 2, "stone"),
        block(10, 10, 0, 12, masonry(MOSSY)),
        block(12, 12, 11, 13, "stone").snowy(),
        wings.scale(1.4).move(-3, -3, 18),
        cone(0, 0, 13, 24, 4.5, 2.5, "slate+1"),
        head,
        cone(2, -2, 30, 36, 1.6, 0.2, "slate+1").both("xy"),
    )


@pieces.large("OBJ_1_2_HAUNTED_HOUSE_0", (1, 2))
def pipe_organ():
    """A pipe organ that a ghost plays."""
    pipes = [
        cylinder(
            -7,
            y,
            14,
            46 - abs(y) * 1.1,
            1.7,
            where(lambda s: abs(s.z - 21) < 1, "black", "gold" if y % 12 else "steel+1"),
        )
        for y in range(-18, 19, 6)
    ]
    return group(
        box(-11, -21, 0, -3, 21, 16, planks("wine", 6, "u")),
        pipes,
        box(-3, -13, 0, 3, 13, 9, "wine"),
        box(-3, -12, 9, 3.5, 12, 10.3, where(lambda s: (s.y % 2 < 1) & (s.x < 1), "black", "white")),
        wisp(-3, 19, 17),
        wisp(-3, -19, 17),
        figures.ghost().scale(0.7).move(7, -8, 2),
    )


@pieces.large("OBJ_2_2_HAUNTED_HOUSE_0", (2, 2))
def manor():
    """A crooked manor with a bat over it."""
    lancets = [arch(y, z, 4, 9, "lime.base*", "black+1") for y in (-11, 11) for z in (6, 21)]
    hall = group(
        walls(
            28,
            36,
            34,
            planks("slate+1"),
            lancets,
            [window(y, z, 6, 9, "black+1", "purple") for y in (-7, 7) for z in (6, 21)],
        ),
        hipped(28, 36, 34, 15, tiles("purple"), inset=9),
        chimney(-6, 11, 44, 57, "slate"),
    )
    tower = group(
        walls(
            12,
            12,
            54,
            planks("slate+1"),
            [door(0, "wine", 8, 16, "black+1"), porthole(0, 44, 2.6, "black+1"), arch(0, 24, 4, 9, "window")],
            arch(0, 41, 4, 8, "window"),
        ),
        hipped(12, 12, 54, 22, tiles("purple")).roll(7, (0, 0, 54)),
    )
    return group(
        paving(crazy_paving("slate"), 46),
        hall.move(-6),
        tower.move(8),
        emblem(BAT, "black+1").scale(1.3).move(8, -3, 79),
        dead_tree(0.6).move(17, -17),
        figures.pumpkin(4).move(17, 11),
        headstone(10).move(13, 19),
    )


@pieces.fixed("OBJ_1_1_HAUNTED_HOUSE_GOAL_0")
def way_out():
    """The way out: a glowing doorway under a skull."""
    portal = group(
        vault(-3, -10, 0, 2, 10, 31, masonry("slate+1")).snowy(),
        arch(0, 0, 13, 25, stripes("z", 3, "lilac.light*", "purple.light*")).move(2),
        steps(2, 8, 14, 2, "slate", 2),
    )
    return group(
        portal.move(-5),
        emblem(SKULL, "white.light*").scale(1.6).move(-2, 0, 30),
        wisp(3, 9, 6),
        wisp(3, -9, 6),
        cylinder(3, 9, 0, 6, 1.2, "slate").both("y"),
    )


@pieces.turning("OBJ_1_1_HAUNTED_MASUCOT_HOUSE_0")
def crypt():
    """A little crypt."""
    front = [door(0, "wine", 8, 15, "slate"), cylinder(2, 7, 0, 20, 1.2, "stone").both("y")]
    return group(
        walls(14, 17, 20, masonry(MOSSY), front, arch(0, 8, 4, 8, "lime.base*", "slate")),
        pitched(18, 17, 20, 8, tiles("slate"), marked("stone", SKULL, "slate.deep", (0, 0, 23)), eave=1).move(1),
        wisp(6, 0, 31),
    ).move(-3)


@pieces.large("OBJ_2_2_HAUNTED_MASCOT_HOUSE_0", (2, 2))
def pumpkin_house():
    """The haunted mascot's home: a pumpkin in a witch's hat."""
    ribs = ball(5.5, 0, 17, (10.5, 8, 17), "orange").around(9).snowy()
    fittings = group(
        vault(0, -6, 0, 17, 6, 19, "purple"),
        door(0, "wood", 9, 17, None).move(17),
        [porthole(0, 22, 3, "purple").move(15.3).turn(angle) for angle in (40, 80, -40)],
    )
    hat = group(
        cone(0, 0, 32, 35, 14, 8, "black+1").snowy(),
        cone(0, 0, 34, 52, 8, 2.5, where(lambda s: s.z < 39, "purple", "black+1")),
        rod((0, 0, 51), (5, -5, 58), 2.6, "black+1", 0.3),
    )
    return group(
        greeting_porch(crazy_paving("slate"), "purple"),
        group(ribs, fittings, hat).move(-9, -3),
        emblem(BAT, "purple").move(4, -18, 44),
    )


@artwork("building")
def haunted_grounds(building):
    pieces.publish(building)
