"""The castle's courtyard."""
from builder.art import artwork

from ..chips.surfaces import chequers, setts
from ..kit import props
from ..kit.paints import checks, mottle, stripes, wedges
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
    vault,
)
from . import figures
from .catalogue import Catalogue
from .motifs import CROWN, HEART, STAR, cutout, emblem, faced, marked
from .parts import (
    arch,
    at_corners,
    battlements,
    canopy,
    cartwheel,
    clock_face,
    door,
    flame,
    greeting_porch,
    hipped,
    lantern,
    masonry,
    paving,
    plinth,
    shrub,
    tiles,
    turret,
    walls,
)

pieces = Catalogue()


def banner(y, z, paint="red", motif=CROWN):
    """It hangs from `z` on a wall."""
    return prism(
        [(-3.5, 0), (3.5, 0), (3.5, -11), (0, -14), (-3.5, -11)],
        0,
        0.6,
        marked(paint, motif, "gold.light", (0, 0, -6)),
        "x",
    ).move(0, y, z)


def crown(radius):
    points = cone(radius - 0.6, 0, radius * 0.5, radius * 1.3, radius * 0.3, 0.2, "gold") + bulb(
        radius - 0.6, 0, radius * 1.35, "white.light*", radius * 0.13 + 0.3
    )
    return group(
        cylinder(0, 0, 0, radius * 0.55, radius, "gold"),
        dome(0, 0, radius * 0.5, radius * 0.75, "red"),
        points.around(6, 15),
        bulb(radius, 0, radius * 0.3, "teal.base*").around(6, 45),
    )


@pieces.fixed("OBJ_1_1_CASTLE_0")
def suit_of_armour():
    """A suit of armour."""
    helmet = ball(0, 0, 26, 3.8, faced("steel+1", (2.5, 2.5, 26.5), "##### ..... .#.#.")) + capsule(
        (0, 0, 31), (-3, -1, 33), 1.6, "red"
    )
    body = group(
        cylinder(0, 2, 4, 13, 1.6, "steel").both("y"),
        cone(0, 0, 12, 22, 3, 4, "steel+1"),
        ball(0, 4.5, 21, 2, "steel").both("y"),
        capsule((0, -5, 20), (2, -7, 16), 1.2, "steel"),
        cylinder(2, -7.5, 4, 36, 0.5, "wood"),
        cone(2, -7.5, 36, 42, 1.4, 0.1, "white"),
        banner(5, 20, "blue", STAR).scale(1, 0.9, 0.9).move(4),
    )
    return group(plinth(12, 4), body.turn(45), helmet)


@pieces.turning("OBJ_1_1_CASTLE_1")
def throne():
    """A throne on a dais."""
    chair = group(
        block(9, 12, 2, 7, "gold"),
        block(8, 9, 7, 8.5, "red"),
        vault(-5.5, -6, 2, -3.5, 6, 28, "gold"),
        arch(0, 9, 8, 16, checks(2, "red", "red-1")).move(-3.5),
        arch(0, 10, 6, 13, "red-1", "gold-1").mirror("x").move(-5.5),  # so that its back is not bare
        box(-4, 4.5, 7, 4, 6.5, 13, "gold").both("y"),
        cutout(CROWN, "gold*", 1.5).scale(1.5).move(-4.5, 0, 28),
    )
    return group(
        block(20, 20, 0, 2, "white"), box(-4, -4, 0, 11, 4, 2.2, "red").plain(), chair.move(-3), light(2, 0, 16, 16)
    )


@pieces.fixed("OBJ_1_1_CASTLE_2")
def sword_in_stone():
    """A sword in a stone."""
    sword = emblem(
        "...r... ...g... ...g... ...g... ggggggg g.wsw.g" + " ..wsw.." * 13,
        {"r": "red.base*", "g": "gold.base*", "w": "white.light*", "s": "steel.base*"},
    )
    return group(
        boulder(0, 0, 3, (10, 10, 9), mottle("stone")).clip(z=(0, None)).snowy(),
        sword.scale(1.2).move(z=9),
        shrub(7, 5, 2.6, "white"),
        shrub(-4, 9, 2.4),
    )


@pieces.fixed("OBJ_1_1_CASTLE_3")
def watch_tower():
    """A slender turret."""
    return turret(6.5, 36, "white", "blue", "red") + shrub(6, 5, 3, "red")


@pieces.turning("OBJ_1_1_CASTLE_4")
def cannon():
    """A cannon and its shot."""
    barrel = group(
        rod((-6, 0, 8), (10, 0, 15), 3.6, "slate", 2.6),
        ball(-6, 0, 8, (3.6,) * 3, "slate"),
        rod((9, 0, 14.6), (10.6, 0, 15.3), 3.3, "gold"),
        rod((10, 0, 15), (10.8, 0, 15.4), 2, "black.deep"),
    )
    return group(
        barrel.snowy(),
        block(13, 6, 2, 7, "wood").move(-2),
        cartwheel(0, 4.5, 5.5, 5.5, "red").both("y"),
        ball(0, 0, 2, 1.8, "black+1").at((7, -8), (10, -6), (10, -9.5), (9, -8, 3)),
    )


@pieces.fixed("OBJ_1_1_CASTLE_5")
def dragon():
    """A small red dragon on its hoard."""
    wing = (
        prism([(0, 15), (-3, 31), (-13, 25), (-8, 15)], 0, 0.8, stripes("x", 3, "orange", "gold"), "y")
        .roll(-22, (0, 0, 15))
        .move(y=3)
        .both("y")
    )
    beast = group(figures.dinosaur("red", "gold"), wing, cone(8, 1.5, 30, 35, 0.9, 0.1, "cream").both("y"))
    return dome(0, 0, 0, (11, 11, 4), mottle("gold*", 1.5)) + beast.turn(figures.SIDEWAYS).move(z=2)


@pieces.turning("OBJ_1_1_CASTLE_6")
def standards():
    """Two royal standards and a torch."""
    standard = [
        group(
            cylinder(0, y, 0, 38, 0.6, "gold"),
            ball(0, y, 39, 1.3, "gold"),
            rod((0.6, y - 4.5, 34), (0.6, y + 4.5, 34), 0.6, "gold"),
            banner(0, 0, paint, motif).scale(1, 1.1, 1.5).move(0.8, y, 34),
            cone(0, y, 0, 4, 3, 1, "stone"),
        )
        for y, paint, motif in ((-7, "red", CROWN), (7, "blue", HEART))
    ]
    return group(
        group(standard).move(-3), lathe(5, 0, [(2.5, 0), (1, 2), (1, 7), (3, 10)], "slate"), flame(5, 0, 10, 2.4)
    )


@pieces.fixed("OBJ_1_1_CASTLE_7")
def crown_jewels():
    """The crown on a cushion."""
    return group(
        plinth(11, 13, "white"), ball(0, 0, 14.5, (7.5, 7.5, 2.4), "purple"), crown(6).move(z=16), light(4, 4, 22, 16)
    )


@pieces.large("OBJ_1_2_CASTLE_0", (1, 2))
def royal_coach():
    """A royal coach and its white horse."""
    cabin = group(
        ball(0, 0, 17, (10, 7.5, 10), wedges(12, "white", "sky")).snowy(),
        arch(0, 13, 6, 9, "window+1", "gold").turn(90).move(y=7.2).both("y"),
        crown(3).move(z=26),
        block(22, 8, 6, 8, "gold"),
        group(cartwheel(-7, 7, 6, 6, "gold"), cartwheel(7, 7, 4.5, 4.5, "gold")).both("y"),
    )
    return group(
        cabin.move(-11),
        figures.horse("white", "pink").scale(0.9).move(12),
        rod((-2, 3, 8), (14, 3, 12), 0.5, "gold").both("y"),
    ).turn(90)


@pieces.large("OBJ_2_2_CASTLE_0", (2, 2), flood=True)
def keep():
    """The keep, with five spires."""
    front = [
        arch(0, 0, 11, 18, checks(2, "bark", "black"), "stone"),
        banner(-8, 25).scale(1, 0.8, 1),
        banner(8, 25).scale(1, 0.8, 1),
    ]
    upper = group(
        walls(20, 20, 52, masonry("white"), clock_face(43, 4), [arch(y, 38, 3, 9, "window", "stone") for y in (-4, 4)]),
        hipped(20, 20, 52, 12, tiles("blue"), inset=7),
        turret(5, 72, "white", "blue", "gold"),
    )
    return group(
        paving(setts("stone"), 47),
        walls(32, 32, 27, masonry("white"), front, [arch(y, 10, 4, 10, "window", "stone") for y in (-5, 5)]),
        battlements(32, 32, 27, "white"),
        upper,
        at_corners(turret(5.5, 36, "white", "blue", "red"), 16.5),
    )


@pieces.turning("OBJ_1_1_CASTLE_MASCOT_HOUSE_0")
def guard_house():
    """A square guard tower."""
    return group(
        walls(
            16,
            16,
            30,
            masonry("stone"),
            [door(0, "wood", trim="slate"), arch(0, 19, 3, 7, "window"), lantern(6, 12)],
            banner(0, 26, "blue"),
        ),
        battlements(16, 16, 30),
        props.flag(16, "blue").move(z=32),
    ).move(-2)


@pieces.turning("OBJ_1_1_CASTLE_MASCOT_HOUSE_1")
def pavilion():
    """A knight's pavilion."""
    return group(
        cone(0, 0, 0, 19, 10.3, 9, wedges(16, "blue", "white")),
        arch(0, 0, 7, 15, "window", "gold").move(10),
        canopy(11, 19, 14, "blue", "gold", slices=16),
        props.flag(10, "red").move(z=32),
    )


@pieces.large("OBJ_2_2_CASTLE_MASCOT_HOUSE_0", (2, 2))
def crown_palace():
    """The castle mascot's home: a pink palace that wears a crown."""
    front = [
        door(0, "red", 10, 19, "gold"),
        banner(-10, 24, "purple", HEART),
        banner(10, 24, "purple", HEART),
        box(0, -6, 22, 3, 6, 26, stripes("y", 1.5, "white", "gold")),
    ]
    palace = group(
        walls(22, 32, 31, masonry("pink"), front, arch(0, 10, 6, 13, "window", "white")),
        battlements(22, 32, 31, "white"),
        cylinder(0, 0, 33, 40, 9, "white"),
        crown(10).move(z=40),
        turret(4.5, 40, "white", "purple", "gold").at((9, 18), (9, -18)),
        light(8, 8, 44, 20),
    )
    return greeting_porch(chequers(6, "white", "stone"), "red") + palace.move(-11)


@artwork("building")
def courtyard(building):
    pieces.publish(building)
