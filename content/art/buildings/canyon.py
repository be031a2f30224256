"""The rocky zone: a frontier canyon."""
import math

from builder.art import artwork

from ..chips.surfaces import decking, grit
from ..kit import props
from ..kit.paints import planks, speckle, stripes, wedges, where
from ..kit.solids import (
    ball,
    block,
    boulder,
    box,
    bulb,
    capsule,
    cone,
    cylinder,
    gable,
    group,
    light,
    prism,
    rod,
    vault,
    wire,
)
from . import figures
from .catalogue import Catalogue
from .motifs import HORSESHOE, STAR, emblem
from .parts import (
    WATER,
    awning,
    basin,
    board,
    cartwheel,
    door,
    flame,
    greeting_porch,
    lantern,
    paving,
    shrub,
    snow_cap,
    walls,
    window,
)

pieces = Catalogue()
STRATA = stripes("z", 3, "clay", "clay", "brick", "clay", "sand-1", "brick")
FINE_STRATA = stripes("z", 2, "clay", "clay", "brick", "clay", "sand-1", "clay", "brick-1", "brick")
PRICKLY = speckle("green", "lime.light", 0.08, (1, 1))


def crag(x, y, z, radii, seed=0):
    return boulder(x, y, z, radii, STRATA, seed).clip(z=(0, None)).snowy()


def saguaro(size=1.0):
    arms = group(
        wire([(0, 0, 12), (7, 0, 13), (7, 0, 22)], 2, PRICKLY),
        ball(7, 0, 22, 2, PRICKLY),
        wire([(0, 0, 17), (-6.5, 0, 18), (-6.5, 0, 26)], 2, PRICKLY),
        ball(-6.5, 0, 26, 2, PRICKLY),
    )
    return (
        group(
            cylinder(0, 0, 0, 30, 2.8, PRICKLY),
            ball(0, 0, 30, 2.8, PRICKLY),
            arms.turn(-45),
            bulb(0, 0, 34, "pink", 1.4),
        )
        .scale(size)
        .snowy()
    )


def mine_cart(load):
    wheels = rod((0, 3.5, 2.5), (0, 4.7, 2.5), 2.3, "black+1").both("y").at((-3.5, 0), (3.5, 0))
    return group(
        block(13, 8, 3, 10, planks("steel-1", 6, "u")),
        block(14, 9, 9, 10.5, "slate"),
        wheels,
        [boulder(x, y, 11, (3, 3, 3), load, x) for x, y in ((-3, 0), (3, 1), (0, -1))],
        boulder(0, 0, 14, (2.5, 2.5, 2.5), load),
    )


def rails(length):
    return group(
        block(2, 12, 0, 0.6, "wood-1").move(2 - length / 2).row(int(length / 4.5), x=4.5),
        block(length, 0.9, 0, 1.3, "steel").move(y=4).both("y"),
    ).plain()


def mine_mouth():
    """On a rock face."""
    return group(
        box(-6, -6, 0, 1, 6, 18, "black.deep"),
        block(2.5, 2.5, 0, 19, "wood").move(1.5, 7).both("y"),
        box(0, -10, 18, 3, 10, 21, "wood").snowy(),
        lantern(0, 16, 14).move(2),
    )


def ragged(radius, seed, sides=6, wobble=0.28):
    """A convex outline whose corners reach out by different amounts."""
    reach = [radius * (1 + wobble * math.sin(2.7 * i + seed)) for i in range(sides)]
    return [(r * math.cos(math.tau * i / sides), r * math.sin(math.tau * i / sides)) for i, r in enumerate(reach)]


BUTTE_TIERS = ((0.45, 1.2), (0.8, 0.95), (1.0, 0.7))  # each tier's top as a share of the height, and its reach


def butte(x, y, radius, height, seed=0):
    """Tiers of banded sandstone, each narrower than the one below and set off it, as soft rock wears back."""
    tiers, low = [], 0
    for i, (share, reach) in enumerate(BUTTE_TIERS):
        high = height * share
        offset = (0.8 * i * math.cos(seed + i), 0.8 * i * math.sin(seed + i))
        tiers.append(prism(ragged(radius * reach, seed + i), low, high, FINE_STRATA).move(*offset))
        low = high - 1
    return group(tiers).move(x, y).snowy()


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_0")
def rocks():
    """Red rocks: a tall butte, a lower one and a stump of a third, with scree and a shrub at their feet."""
    return group(
        butte(-3, 3, 6, 28),
        butte(5, -5, 4.5, 17, 2),
        butte(-7, -6, 3, 9, 5),
        [crag(x, y, 0, (size,) * 3, seed) for x, y, size, seed in ((6, 6, 3.5, 4), (9, 1, 2, 1), (-9, 8, 2, 3))],
        shrub(1, 10, 2.5),
    )


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_1")
def balanced_rock():
    """A boulder balanced on a pinnacle."""
    return group(cone(0, 0, 0, 30, 8, 2.5, STRATA), crag(0, 0, 2, (11, 11, 8), 3), crag(0, 0, 35, (9, 9, 8), 1))


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_2")
def cactus():
    """A tall cactus."""
    return group(saguaro(1.1), ball(6, 5, 2, 3, PRICKLY), bulb(6, 5, 6, "gold", 1.2), crag(-5, 7, 0, (3, 3, 3)))


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_3")
def barrels():
    """Barrels and a crate."""
    barrel = props.barrel().scale(1.45)
    return group(barrel.at((-5, 5), (-5, -5), (-5, 0, 11.5)), props.crate(9).move(6, -2), cartwheel(3, 9, 5, 5))


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_4")
def camp_fire():
    """A camp fire with a pot over it."""
    return group(
        ball(6.5, 0, 1, 1.8, "stone").around(9),
        rod((-4, 0, 1), (4, 0, 2), 1.1, "bark").around(3),
        flame(0, 0, 2, 3.6),
        rod((9, 0, 0), (-1, 0, 27), 0.6, "wood").around(3, 105),
        ball(0, 0, 16, (3.2, 3.2, 2.8), "black+1"),
        cylinder(0, 0, 18, 24, 0.45, "slate").plain(),
    )


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_5")
def water_tower():
    """A wooden water tower."""
    tank = cylinder(0, 0, 24, 40, 8.5, where(lambda s: s.z % 6 < 1, "slate", wedges(20, "wood", "wood-1")))
    legs = group(
        rod((7, 7, 0), (5, 5, 24), 1, "bark+1"), rod((7, -7, 3), (5.5, 5.5, 20), 0.5, "wood").both("y").plain()
    ).around(4)
    return group(
        legs,
        block(16, 16, 22.5, 24, "wood"),
        tank,
        cone(0, 0, 40, 47, 10, 0.5, "red-1").snowy(snow_cap(40, 47)),
        wire([(8, 0, 28), (12, 0, 26), (12, 0, 22)], 1, "steel"),
    )


@pieces.turning("OBJ_1_1_ROCKY_ZONE_6")
def gold_cart():
    """A mine cart full of gold."""
    return (rails(23) + mine_cart("gold*").move(z=1)).turn(90)


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_7")
def wind_pump():
    """A wind pump and its trough."""
    blades = group(box(0, -1.3, 3, 0.4, 1.3, 9, ("white", "red")[i % 2]).roll(36 * i) for i in range(10))
    mast = group(
        rod((5, 5, 0), (1, 1, 38), 0.6, "steel"),
        rod((3.7, -3.7, 12), (3.7, 3.7, 12), 0.5, "steel"),
        rod((2.4, -2.4, 25), (2.4, 2.4, 25), 0.5, "steel"),
    ).around(4)
    return group(
        mast,
        group(blades.move(3), rod((-8, 0, 0), (4, 0, 0), 0.9, "slate"), box(-12, -0.3, -3, -7, 0.3, 3, "red"))
        .turn(20)
        .move(z=40),
        basin(4.5, 4, "wood").move(7, 3),
    )


@pieces.turning("OBJ_1_1_ROCKY_ZONE_8")
def wanted_board():
    """A board of wanted posters under a steer's horns."""
    poster = "##### ..... .###. ##### .#.#. .###. ..... ##.##"
    horns = wire([(1, 0, 26), (1, 5, 26), (1, 8, 30)], 0.9, "white").both("y") + ball(
        1.5, 0, 24.5, (1.5, 2.2, 3.2), "white"
    )
    return group(
        block(2, 2, 0, 25, "bark+1").move(y=9).both("y"),
        block(1.5, 20, 8, 23, planks("wood")),
        [board(y, 15, 7, 11, "cream+1", poster, "bark") for y in (-4.5, 4.5)],
        horns,
    ).move(-3)


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_9")
def hay_and_pony():
    """A pony at a hay bale."""
    return group(
        figures.horse("umber+1", "black+1").turn(figures.SIDEWAYS).move(-3, -1),
        block(6, 9, 0, 6, planks("straw", 4, "y")).snowy().move(8, -4),
    )


@pieces.fixed("OBJ_1_1_ROCKY_ZONE_10")
def geyser():
    """A geyser."""
    spray = speckle("sky*", "white.light*", 0.4, (1, 3))
    return group(
        cone(0, 0, 0, 6, 11, 6, STRATA),
        cylinder(0, 0, 5, 6.2, 5, WATER),
        cone(0, 0, 6, 30, 1.5, 3.5, spray),
        props.bush(7, "snow").move(z=29),
        [bulb(x, -x, z, "sky.light") for x, z in ((6, 22), (-6, 24), (8, 14), (-7, 15))],
    )


@pieces.large("OBJ_1_2_ROCKY_ZONE_0", (1, 2))
def covered_wagon():
    """A covered wagon."""
    hood = vault(-14, -8, 14, 12, 8, 32, planks("cream+1", 5, "x")).cut(vault(8, -6, 14, 13, 6, 29))
    return (
        group(
            block(30, 14, 7, 15, planks("blue-1")),
            hood.snowy(),
            group(cartwheel(-9, 8, 7, 7, "red"), cartwheel(9, 8, 6, 6, "red")).both("y"),
            rod((14, 3, 8), (26, 3, 1), 0.7, "wood").both("y"),
            props.barrel().move(11, 0, 15),
            lantern(7, 22).move(12),
        )
        .move(-4)
        .turn(90)
    )


@pieces.large("OBJ_2_2_ROCKY_ZONE_0", (2, 2))
def gold_mine():
    """A gold mine in a hill."""
    hill = group(crag(-8, 0, 8, (18, 25, 32)), crag(-10, -8, 28, (12, 13, 22), 2), crag(-4, 15, 3, (12, 9, 14), 5))
    nuggets = [bulb(x, y, z, "gold.light*", 1.3) for x, y, z in ((4, 12, 20), (2, -6, 34), (0, 21, 10))]
    return group(
        paving(grit("soil"), 46),
        hill,
        mine_mouth().move(9),
        rails(16).move(16, 0, 1),
        mine_cart("gold*").scale(0.8).move(17, 0, 2),
        nuggets,
        props.barrel().move(14, 16),
        saguaro(0.6).move(16, -17),
    )


@pieces.large("OBJ_2_2_ROCKY_ZONE_1", (2, 2))
def rock_arch():
    """A natural arch with a waterfall."""
    fall = box(-1, -4, 2, 1, 4, 40, speckle("water+1", "white.light", 0.3, (1, 4))).plain().move(-4, -4)
    span = [
        crag(-6, y, z, radii, seed)
        for seed, (y, z, radii) in enumerate(
            (
                (16, 10, (10, 8, 22)),
                (-16, 12, (11, 9, 26)),
                (12, 34, (9, 10, 13)),
                (-11, 38, (10, 11, 13)),
                (0, 46, (10, 16, 8)),
            )
        )
    ]
    return group(
        paving(grit("soil"), 46),
        basin(15, 3, "clay").move(3),
        fall,
        span,
        props.bush(4, "snow").move(-2, -4, 1),
        saguaro(0.45).move(-6, -6, 51),
        shrub(16, 17, 3),
    )


def false_front(width, depth, height, wall, sign, front):
    facade = group(
        box(0, -depth / 2, height, -2, depth / 2, height + 5, wall),
        box(0, -depth / 4, height + 5, -2, depth / 4, height + 10, wall),
        board(0, height + 3, depth * 0.45, 9, "cream", sign, "red.shade*"),
    )
    return group(
        walls(width, depth, height, wall, [front, facade.snowy()], window(0, 7, 7, 8), base="bark"),
        block(width, depth + 1, height, height + 1.5, planks("bark+1", 3, "y")).snowy().move(-1),
    )


@pieces.large("OBJ_2_2_ROCKY_ZONE_2", (2, 2))
def saloon():
    """A saloon with swing doors and a balcony."""
    porch = group(
        box(0, -20, 20, 10, 20, 21.5, planks("wood", 3, "y")).snowy(),
        block(1.5, 1.5, 0, 20, "white").move(9, -19).row(4, y=12.6),
        props.railing(-19, 19, 5, "white", 4.7).turn(90).move(9.3, 0, 21.5),
    )
    doors = box(
        0, -4.5, 0, 0.3, 4.5, 17, where(lambda s: (abs(s.z - 8) < 4) & (abs(s.y) > 0.5), "wood", "window")
    ).plain()
    front = [
        porch,
        doors,
        [window(y, z, 7, 9) for y in (-12, 12) for z in (6, 25)],
        window(0, 25, 7, 9),
        light(6, 0, 12, 20),
    ]
    return group(
        paving(decking(), 46),
        false_front(28, 40, 37, planks("red-1"), "####.. ###### ####.# ###### ####..", front).move(-7),
        props.barrel().move(19, 17, 1),
    )


@pieces.turning("OBJ_1_1_ROCKY_ZONE_MASCOT_HOUSE_0")
def sheriffs_office():
    """The sheriff's office."""
    return false_front(
        15,
        20,
        21,
        planks("wood"),
        STAR,
        [door(-3, "bark+1"), window(5, 6), awning(21, 19, "bark+1", "wood", reach=4, drop=1.5), lantern(-8.5, 12)],
    ).move(-3)


@pieces.turning("OBJ_1_1_ROCKY_ZONE_MASCOT_HOUSE_1")
def prospectors_tent():
    """A prospector's tent."""
    tent = gable(
        -10,
        -10,
        0,
        8,
        10,
        24,
        where(lambda s: (s.x > 7.9) & (abs(s.y) < (17 - s.z) * 0.33), "window", planks("cream", 6, "x")),
    ).snowy()
    return group(
        tent,
        cylinder(8.5, 0, 17, 28, 0.6, "wood"),
        props.flag(8, "red").move(-9, 0, 23),
        props.crate(5).move(9, -9),
        rod((10, 7, 0), (8, 7, 11), 0.5, "wood"),
        rod((8, 4, 11), (8, 10, 10), 0.7, "steel"),
    )


@pieces.large("OBJ_2_2_ROCKY_ZONE_MASCOT_HOUSE_0", (2, 2))
def ranch_house():
    """The canyon mascot's home: a ranch house under a great hat."""
    hat = group(
        ball(0, 0, 29, (15, 21, 2.5), "umber+1"),
        capsule((-9, 19, 31), (9, 19, 31), 2.2, "umber+1").both("y"),
        ball(0, 0, 33, (10, 12, 17), where(lambda s: s.z < 35, "red", "umber+1"))
        .clip(z=(29, None))
        .cut(ball(0, 0, 52, (14, 3.5, 5))),
    )
    front = [
        door(6, "red", 9, 17),
        window(-8, 7, 9, 9, shutters="red"),
        board(6, 22, 7, 7, "wood", HORSESHOE, "gold.light*"),
    ]
    return group(
        greeting_porch(decking(), "orange"),
        group(
            walls(22, 34, 28, planks("wood", 3, "z", "bark+1"), front, window(0, 8, 9, 9, shutters="red")),
            hat.snowy(),
            emblem(STAR, "gold.base*").move(9, 7, 36),
        ).move(-11),
        saguaro(0.6).move(7, -18),
    )


@artwork("building")
def frontier(building):
    pieces.publish(building)
