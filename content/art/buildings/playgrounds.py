"""The maze, the pool and the pond. The game moves visitors over slides, nets and stones, so their sizes are fixed."""
from builder.art import artwork

from ..kit import props
from ..kit.paints import checks, mottle, planks, spiral, stripes, topped, wedges, where
from ..kit.solids import (
    arc,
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
    light,
    prism,
    ring,
    rod,
    tube,
    wire,
)
from . import figures
from .amenities import parasol
from .catalogue import Catalogue
from .motifs import STAR, emblem, faced, marked
from .parts import POND_WATER, arch, door, hipped, ladder, palm, shrub, tiles, walls, window

pieces = Catalogue()
HEDGE = mottle("leaf", 2)
QUESTION = ".###. #...# ...#. ..#.. ..... ..#.."


def hedge_on_left():
    return box(-12, -12, 0, -8, 12, 13, HEDGE)


@pieces.fixed("OBJ_1_1_MAZE_0")
def dead_end():
    """A block of hedge with a question mark."""
    return block(20, 20, 0, 13, HEDGE) + emblem(QUESTION, "gold.base*").scale(2).move(z=15)


@pieces.fixed("OBJ_1_1_MAZE_1")
def hedge_corner():
    """Hedges on the Up and Left sides."""
    return hedge_on_left().both("xy")


@pieces.fixed("OBJ_1_1_MAZE_2")
def left_hedge():
    """A hedge on the Left side."""
    return hedge_on_left()


@pieces.fixed("OBJ_1_1_MAZE_3")
def upper_hedge():
    """A hedge on the Up side."""
    return hedge_on_left().mirror("xy")


@pieces.fixed("OBJ_1_1_MAZE_4")
def lookout():
    """A lookout tower, whose deck is 40 high."""
    rail = props.railing(-9, 9, 7, "red", 4.5, "white").move(y=-9, z=40).both("xy")
    return group(
        walls(14, 14, 38, planks("wood"), [door(0, "red", 8, 17), window(0, 24)], window(0, 18, shutters="red")),
        block(19, 19, 38, 40, planks("cream", 3, "x")).snowy(),
        rail,
        props.flag(24, "gold").move(-9, -9, 40),
    )


def slide(top, foot, paint):
    """From (x, z) `top` down to `foot`, with a ladder behind."""
    (x0, z0), (x1, z1) = top, foot
    rise = (z1 - z0) / (x1 - x0)
    chute = (
        group(box(0, -4, -1.5, x1 - x0, 4, 0, paint), box(0, 4, -1.5, x1 - x0, 5, 2, "white").both("y"))
        .shear(x=rise)
        .move(x0, 0, z0)
        .clip(z=(0, None))
    )
    hoop = wire([(-4, 4.5, 0), (-4, 4.5, z0 + 7), (0, 4.5, z0 + 7), (0, 4.5, 0)], 0.7, "blue").move(x0).both("y")
    return group(
        hoop,
        box(x0 - 4.5, -4.5, z0 - 1.5, x0, 4.5, z0, "white"),
        ladder((x0 - 4.5, 0), (x0 - 4.5, z0), 8, "white"),
        chute,
    )


@pieces.fixed("OBJ_1_1_MAZE_5")
def maze_slide():
    """A slide."""
    return slide((-7, 18), (11, 0.5), "red")


@pieces.fixed("OBJ_1_1_MAZE_6")
def climbing_net():
    """A climbing net."""
    ropes = (
        group(
            rod((11, -8, 0), (-11, -8, 35), 0.45).row(5, y=4), rod((11, -9, 0), (11, 9, 0), 0.45).row(8, x=-22 / 7, z=5)
        )
        .paint("straw")
        .plain()
        .shadowless()
    )
    frame = group(
        cylinder(-11, 9.5, 0, 39, 1.1, "wood"),
        rod((11, 9.5, 0), (-11, 9.5, 35), 1, "wood"),
        ball(-11, 9.5, 40, 1.6, "red"),
    ).both("y")
    return group(ropes, frame, rod((-11, -9, 35), (-11, 9, 35), 1, "wood"))


@pieces.fixed("OBJ_1_1_MAZE_7")
def bell_post():
    """A checkpoint bell."""
    bell = group(
        cone(0, 0, 17, 23, 4.2, 2.4, "gold"), dome(0, 0, 23, 2.4, "gold"), cylinder(0, 0, 8, 17, 0.5, "red").plain()
    )
    return group(
        shrub(-3, 9, 3.5, "red"),
        shrub(-3, -9, 3.5, "gold"),
        group(block(1.8, 1.8, 0, 29, "white").move(y=8).both("y"), bell, hipped(5, 17, 28, 6, tiles("red")))
        .turn(25)
        .move(-2),
    )


STEPPING_STONES = ((11, -6), (5, 6), (-3, 6), (-11, -6), (-19, -6))


@pieces.large("OBJ_2_2_MAZE_0", (2, 2))
def stepping_stones():
    """Stepping stones over a pond."""
    stones = [cylinder(x, y, 0, 2.2, 3.8, topped("rock", "rock-1")).snowy() for x, y in STEPPING_STONES]
    pond = group(
        block(46, 46, 0, 0.8, "stone").plain(),
        block(42, 42, 0, 0.9, POND_WATER).plain(),
        box(18, -11, 0, 24, -1, 1.5, planks("wood", 2, "x")),
    )
    return group(
        pond,
        stones,
        lily(-12, 14),
        lily(14, 15),
        lily(0, -16),
        reeds().at((-18, -18), (16, -18)),
        figures.duck().scale(0.45).turn(-45).move(0, 16, 0.5),
    )


@pieces.fixed("OBJ_1_1_MAZE_GOAL_0")
def maze_goal():
    """The goal: a chequered arch over a glowing ring."""
    gate = (
        group(
            cylinder(0, 10.5, 0, 34, 1.1, spiral(8, "red", "white", centre=(0, 10.5))).both("y"),
            block(1.5, 21, 26, 34, checks(2.67, "white.light", "black")),
        )
        .turn(45)
        .move(-4, -4)
    )
    return group(
        cylinder(0, 0, 0, 0.6, 10, marked("teal*", STAR, "white.light*", (0, 0, 0), "z", 2)).plain(),
        gate,
        emblem(STAR, "gold.base*").scale(1.4).move(-4, -4, 35),
    )


def splash(radius=10):
    """The ripple about what stands in water."""
    return (
        tube(0, 0, 0, 0.2, radius, radius - 1, wedges(14, "water.light", "water.light", "water.base"))
        .plain()
        .shadowless()
    )


def afloat(name):
    return pieces.fixed(name, shadow=False)


@afloat("OBJ_1_1_POOL_0")
def rubber_duck():
    """A giant rubber duck."""
    return splash() + figures.duck().scale(1.2).turn(figures.SIDEWAYS).move(z=-2).clip(z=(0, None))


@afloat("OBJ_1_1_POOL_1")
def pool_slide():
    """A slide into the water."""
    return splash(5).move(7) + slide((-8, 18), (12, -1), "gold")


@afloat("OBJ_1_1_POOL_2")
def palm_islet():
    """An islet with a palm."""
    return group(
        splash(11.5),
        dome(0, 0, 0, (9.5, 9.5, 4), "sand"),
        palm(28).move(-2, 1, 2),
        ball(5, 3, 5, 2.4, wedges(6, "red", "white", "blue", centre=(5, 3))),
    )


@afloat("OBJ_1_1_POOL_3")
def mushroom_shower():
    """A mushroom that rains."""
    rain = (
        group(
            cylinder(x, y, 0, 24, 0.45, stripes("z", 3, "water.light", "white.light", offset=x))
            for x, y, _ in arc(9.5, steps=11)
        )
        .plain()
        .shadowless()
    )
    return group(
        splash(11),
        cylinder(0, 0, 0, 25, 1.8, spiral(8, "white", "gold")),
        rain,
        dome(0, 0, 24, (10.5, 10.5, 7), wedges(10, "pink", "white")),
    )


@afloat("OBJ_1_1_POOL_4")
def lifeguard_chair():
    """A lifeguard's chair."""
    chair = group(
        rod((5, 5, 0), (3, 3, 17), 0.7, "white").around(4),
        block(8, 8, 16, 17.5, "red"),
        box(-4, -4, 17, -3, 4, 25, "red"),
        ladder((6, 0), (4, 16), 6, "white"),
        ring(0, 5.5, 9, 3.4, 1.2, checks(3, "red", "white"), "y"),
    )
    return group(cylinder(0, 0, 0, 1.5, 9.5, "white"), chair, parasol("red", "white", height=36, radius=9).move(-3, -3))


@afloat("OBJ_1_1_POOL_5")
def spouting_whale():
    """A spouting whale."""
    whale = group(
        ball(2, 0, 3, (9.5, 7, 9), where(lambda s: s.z < 3, "white", "blue")),
        rod((-5, 0, 3), (-12, 0, 11), 3.8, "blue", 1.2),
        ball(-13, 0, 13, (4, 2.5, 1.5), "blue"),
        figures.eye(7, 5.6, 7),
    ).clip(z=(0, None))
    spout = cone(2, 0, 11, 22, 0.6, 1.6, "water+1") + ball(2, 0, 23, 2, "water+1").at((0, 0), (3, 0, -1), (-3, 0, -1))
    return splash(11.5) + (whale + spout).turn(figures.SIDEWAYS)


# Where the game moves a rider, carried along the line of sight until the flume fits its four cells.
FLUME = (
    (-14, -24, 55),
    (10, -24, 30),
    (10, 6, 30),
    (-20, 6, 30),
    (-22, 14, 29),
    (-9, 17, 28),
    (0, 22, 26),
    (14, 14, 1),
)


@pieces.large("OBJ_2_2_POOL_0", (2, 2), shadow=False)
def water_flume():
    """A winding water slide."""
    bed = [(x, y, z - 2) for x, y, z in FLUME]
    trough = group(wire(bed, 3.6, "orange"), wire([(x + 1.6, y + 1.6, z + 3) for x, y, z in bed], 2, "water+1").plain())
    posts = [cylinder(x, y, 0, z, 1.1, "white") + splash(3).move(x, y) for x, y, z in bed[1:-1]]
    x, y, z = FLUME[0]
    tower = group(
        cylinder(0, 0, 0, z - 2, 4, spiral(12, "white", "blue")),
        cylinder(0, 0, z - 3, z, 7, "white"),
        parasol("blue", "white", height=20, radius=8).move(-4, -4, z),
    ).move(x - 2, y + 2)
    return group(tower, posts, trough, splash(7).move(15, 15), light(0, 6, 34, 34))


def lily(x, y, flower="pink"):
    pad = cylinder(0, 0, 0, 1.1, 4, "green").cut(prism([(0, 0), (5, 1), (5, 4)], -1, 2)).plain()
    return group(pad, rod((0, 0, 1), (2, 0, 4), 1.1, flower, 0.3).around(5), bulb(0, 0, 3.5, "gold")).move(x, y)


def reeds():
    stalks = ((0, 0, 19), (3, -2, 15), (-2, 2, 14), (1, 3, 10))
    return group(
        [
            cylinder(x, y, 0, z + 3, 0.5, "green").plain() + capsule((x, y, z - 3), (x, y, z), 0.9, "bark+1")
            for x, y, z in stalks
        ],
        rod((0, 0, 0), (5, 0, 11), 0.9, "lime-1", 0.2).plain().around(5),
    )


@afloat("OBJ_1_1_POND_0")
def water_lilies():
    """Water lilies and a frog."""
    frog = ball(0, 0, 4, (4, 4, 3.4), faced("lime", (2, 2, 4), "#...# .###.")) + ball(
        2, -1, 7.5, 1.4, faced("lime", (2, -1, 7.5), "w# ww")
    ).both("xy")
    return group(
        lily(-5, 6),
        lily(6, -5, "white"),
        cylinder(-4, -4, 0, 1, 6, "green").plain(),
        frog.move(-4, -4),
        lily(6, 6).scale(1, 1, 0.8),
    )


@afloat("OBJ_1_1_POND_1")
def bulrushes():
    """Bulrushes by a rock."""
    return group(
        splash(9),
        boulder(4, 3, 1, (5, 5, 5), "stone").clip(z=(0, None)).snowy(),
        reeds().scale(1.2).at((-4, 2), (1, -5)),
    )


@afloat("OBJ_1_1_POND_2")
def duck_house():
    """A floating duck house."""
    house = group(
        walls(9, 9, 10, planks("white"), arch(0, 1, 4, 7, "bark.deep"), base=None), hipped(9, 9, 10, 7, tiles("red"))
    )
    return group(
        block(14, 14, 0, 1.5, planks("wood", 3, "x")).move(-4, -4),
        house.move(-5, -5, 1),
        figures.duck("white").scale(0.5).turn(-45).move(7, 1),
        figures.duck().scale(0.3).turn(-45).at((2, 7), (-3, 10)),
    )


@afloat("OBJ_1_1_POND_3")
def lighthouse():
    """A little lighthouse on a rock."""
    return group(
        splash(11.5),
        boulder(0, 0, 0, (10, 10, 6), "stone").clip(z=(0, None)).snowy(),
        cone(0, 0, 3, 31, 5.5, 3.6, stripes("z", 6, "white", "red")),
        cylinder(0, 0, 31, 32.5, 5.4, "slate"),
        cylinder(0, 0, 32, 38, 3, "lamp"),
        cone(0, 0, 38, 44, 4.6, 0.3, "red").snowy(),
        light(0, 0, 32, 14),
    )


@afloat("OBJ_1_1_POND_4")
def lake_monster():
    """A shy lake monster."""
    neck = group(
        wire([(6, 0, 0), (8, 0, 10), (7, 0, 19)], 2.4, "teal"),
        ball(9.5, 0, 21, (4.8, 3, 3.2), "teal"),
        figures.eye(9.5, 2.8, 22.5),
        cone(7, 0, 23, 27, 1.2, 0.2, "gold"),
    )
    coils = group(
        ring(-3, 0, 0, 4.5, 2, "teal", "y"),
        cone(-3, 0, 6, 9.5, 1.3, 0.2, "gold"),
        rod((-11, 0, -1), (-14, 0, 8), 1.8, "teal", 0.3),
    ).clip(z=(0, None))
    return group(neck, coils, splash(4.5).at((6, 0), (-10, 0))).turn(figures.SIDEWAYS)


@artwork("building")
def play_things(building):
    pieces.publish(building)
