"""Benches, lamps, signs and the other comforts of the paths, the rest garden and the washroom."""
from builder.art import artwork

from ..chips.surfaces import setts
from ..kit import props
from ..kit.paints import bricks, checks, decal, planks, rings, stripes, topped, wedges, where
from ..kit.solids import arc, ball, block, box, bulb, cone, cylinder, gable, group, lathe, light, ring, rod, tube, wire
from .catalogue import Catalogue
from .motifs import HEART, SMALL_STAR, STAR, cutout, marked
from .parts import (
    WATER,
    arch,
    at_corners,
    basin,
    board,
    canopy,
    clock_face,
    door,
    flowering,
    lantern,
    paving,
    pitched,
    potted,
    shrub,
    tiles,
    walls,
    window,
)

pieces = Catalogue()
SEAT_HEIGHT = 5


def seat(length=20, slats="wood", frame="teal-1"):
    """Along y, facing +x."""
    end = group(box(-3, 0, 0, -2, 1, 12, frame), box(2, 0, 0, 3, 1, 8, frame), box(-3, 0, 7.5, 3, 1, 8.5, frame)).move(
        y=length / 2 - 1
    )
    boards = group(
        block(6, length - 1, SEAT_HEIGHT - 1.3, SEAT_HEIGHT, planks(slats, 3, "x")),
        box(-3, 0.5 - length / 2, 7, -2, length / 2 - 0.5, 13, planks(slats, 3, "z")),
    )
    return boards.snowy() + end.both("y")


@pieces.turning("OBJ_1_1_04")
def bench():
    """A park bench for two."""
    return seat(21).move(-2)


def parasol(*colours, height=30, radius=12):
    return (
        cylinder(0, 0, 0, height, 0.6, "white").plain()
        + canopy(radius, height, 6, *colours)
        + ball(0, 0, height + 7, 1, "gold")
    )


def stool(x, y, paint):
    return cylinder(x, y, 0, 4, 0.8, "white") + cylinder(x, y, 4, SEAT_HEIGHT, 2.8, paint)


@pieces.fixed("OBJ_1_1_07")
def parasol_table():
    """A table and two stools under a parasol."""
    return group(
        parasol("orange", "white"),
        cylinder(0, 0, 8, 9.3, 5.5, "white"),
        cone(0, 0, 0, 2, 3, 1, "white"),
        cylinder(3, 1, 9, 12, 1, "lime"),
        stool(0, 8.5, "orange"),
        stool(0, -8.5, "orange"),
    )


@pieces.turning("OBJ_1_1_08")
def drinking_fountain():
    """A drinking fountain: a white bowl on a green iron column, which stands out from the stone paving."""
    jet = wire([(-1.5, 0, 12), (-1, 0, 16), (1, 0, 16.5), (2.5, 0, 12)], 0.6, "water+1").plain()
    return group(
        paving(setts("stone", 6, 6), 16).move(2),
        lathe(0, 0, [(4, 0), (2.5, 3), (2.5, 7), (5, 10)], "teal-1"),
        cylinder(0, 0, 6, 7.2, 3.1, "gold"),
        basin(5.5, 2.5, "white").move(z=9.5),
        jet,
        bulb(-3, 0, 13, "gold"),
    ).move(-4)


@pieces.turning("OBJ_1_1_09")
def photo_spot():
    """A love seat in a ring of roses, with a camera on a tripod."""
    wreath = ring(-7, 0, 16, 10, 1.8, flowering("pink", "red", leaves="green", share=0.6), "x")
    camera = group(
        rod((2, 0, 0), (0, 0, 9), 0.5, "slate").around(3).plain(),
        block(3, 4.5, 9, 12.5, "black+1"),
        rod((-1, 0, 10.7), (-3.3, 0, 10.7), 1.3, "steel"),
        bulb(0, 1.2, 13.4),
    )
    return group(
        cylinder(-1, 0, 0, 0.8, 10.5, "pink").plain().snowy(),
        wreath,
        cutout(HEART, "red*", 1.5).scale(1.4).move(-7, 0, 27),
        seat(13, "white", "gold").move(-3),
        camera.turn(-40).move(9, -9),
    )


@pieces.moving("OBJ_1_1_12", shadow=True)
def fountain(t):
    """A playing fountain of two bowls."""
    drops = group(
        bulb(10 * f, 0, 25 + 22 * f - 43 * f * f, "water.light*", 0.75) for f in ((i + t) / 6 for i in range(6))
    ).around(6, 15)
    return group(
        basin(11.7, 4, "cream", rings(2, "water.base", "water.base", "water.light")),
        lathe(0, 0, [(3, 2), (1.5, 7), (1.5, 11), (5, 14)], "cream"),
        basin(5.8, 2.4, "cream").move(z=13.5),
        cone(0, 0, 15, 24, 1.5, 0.7, "gold"),
        drops,
        light(0, 0, 8, 18),
    )


@pieces.fixed("OBJ_1_1_13")
def finger_post():
    """A finger post."""
    arrow = "########.. #########. #wwwww#### #########. ########.."
    fingers = [
        cutout(arrow, {"#": paint, "w": "white.light"}).move(0, -4).turn(angle).move(z=z)
        for paint, angle, z in (("red", 0, 24), ("blue", -90, 18), ("green", 90, 12), ("gold", 180, 19))
    ]
    return group(shrub(0, 0, 4.5, "gold"), cylinder(0, 0, 0, 31, 0.9, "white"), ball(0, 0, 32, 1.5, "gold"), fingers)


@pieces.fixed("OBJ_1_1_STREET_LIGHT_00")
def street_light():
    """A lantern on a post, with hanging baskets."""
    basket = (
        group(rod((0, 0, 24), (5, 0, 24), 0.5, "navy"), ball(5, 0, 19.5, 2.2, flowering("pink", "red", share=0.5)))
        .both("x")
        .turn(-45)
    )
    return group(
        cylinder(0, 0, 0, 0.4, 9, setts("path", 4, 4)).plain().snowy(),
        cone(0, 0, 0, 7, 2.4, 1, "navy"),
        cylinder(0, 0, 0, 30, 0.8, "navy"),
        basket,
        cone(0, 0, 29, 36, 2, 3.2, "lamp"),
        cone(0, 0, 36, 40, 4.2, 0.4, "navy").snowy(),
        light(0, 0, 6, 22),
    )


PARK_PLAN = """
ggggggppggbbbbg
grrgggppgbbbbbg
grrgppppppgbbgg
ggggpggggpggggg
pppppgyygpppppp
ggggpggggpggggg
gvvgppppppggrgg
gvvgggppggggggg
"""


@pieces.turning("OBJ_1_1_PARK_MAP_00")
def park_map():
    """A map of the park under a little roof."""
    plan = decal(
        "cream",
        PARK_PLAN,
        {
            "g": "lime.base*",
            "p": "cream.light*",
            "b": "blue.base*",
            "r": "red.base*",
            "y": "gold.base*",
            "v": "purple.base*",
        },
        (0, 0, 15),
        "x",
    )
    return group(
        block(2, 2, 0, 23, "wood").move(y=9.5).both("y"),
        block(1.5, 18, 9, 21, plan),
        gable(-3.5, -11.5, 23, 3.5, 11.5, 27, planks("green", 3, "y"), "y").snowy(),
        shrub(1, 5, 3, "pink"),
        shrub(1, -5, 3, "gold"),
    ).move(-5)


@pieces.fixed("OBJ_1_1_CLOCK_00")
def street_clock():
    """A clock on a post."""
    case = group(
        block(10, 10, 27, 39, "green"),
        clock_face(33, 4.2).move(5).around(4),
        cone(0, 0, 39, 45, 7, 0.5, "green").snowy(),
        ball(0, 0, 46, 1.2, "gold"),
    )
    return group(
        cylinder(0, 0, 0, 2.5, 7.5, "cream"),
        shrub(0, 0, 5.5, "red", "gold"),
        cylinder(0, 0, 0, 28, 1.4, "green"),
        cone(0, 0, 23, 27, 1.4, 4, "gold"),
        case,
    )


@pieces.fixed("OBJ_1_1_STAFF_HOUSE_00", shadow=False)
def staff_house():
    """The cast's cabin, with a broom by the door. It stands narrow on its cell, with no shadow on the ground, so that
    the cast list's row, which draws it small beside the cabin's name, keeps the name clear of it."""
    broom = rod((2, 6, 4), (0.5, 6, 15), 0.5, "wood") + cone(2, 6, 0, 5, 1.8, 0.6, "straw")
    cabin = group(
        walls(
            12,
            14,
            18,
            planks("sky"),
            [
                door(1, "navy", width=6, height=13),
                broom,
                lantern(-3, 13),
                board(0, 21, 6, 5, "gold", SMALL_STAR, "navy"),
            ],
            window(0, 7, 6, shutters="navy"),
        ),
        pitched(12, 14, 18, 8, tiles("navy"), "white"),
    )
    return cabin.move(-3, 2) + props.flag(9, "gold").move(-2, 2, 26)


@pieces.fixed("OBJ_1_1_TRAMPOLINE_00")
def trampoline():
    """A round trampoline with a low net behind it."""
    mat = marked(rings(3, "navy+1", "blue-1"), STAR, "gold", (0, 0, 0), "z")
    posts = group(
        cylinder(x, y, 0, 18, 0.6, "white") + bulb(x, y, 19, f"{paint}.base*", 1.3)
        for (x, y, _), paint in zip(arc(11.3, 135, 315, 3), props.FESTIVE)
    )
    return group(
        cylinder(10, 0, 0, 2.5, 0.8, "steel").around(8),
        cylinder(0, 0, 2, 3, 10, mat),
        tube(0, 0, 2, 4, 11.8, 9, wedges(12, "red", "gold")),
        posts,
        [wire(arc(11.3, 135, 315, 8, z), 0.45, "white").plain() for z in (10, 16)],
    )


@pieces.turning("OBJ_1_1_REST_ZONE_0")
def garden_seat():
    """A white seat between pots."""
    return group(seat(16, "white", "white"), potted(0, 10, "pink"), potted(0, -10, "gold")).move(-2)


@pieces.fixed("OBJ_1_1_REST_ZONE_1")
def picnic_table():
    """A picnic table with a cloth and a basket."""
    table = group(
        block(9, 18, 8, 9.3, checks(2, "red", "white")).snowy(),
        block(4, 18, 3.8, SEAT_HEIGHT, "wood").move(8).both("x"),
        group(rod((6, 7, 0), (2, 7, 8), 0.8, "wood-1").both("x"), block(19, 1.2, 2.6, 3.8, "wood-1").move(y=7)).both(
            "y"
        ),
    )
    return group(
        table,
        block(4, 5, 9, 12.5, "straw").move(y=-3),
        ring(0, -3, 12.5, 2.3, 0.45, "wood", "x").plain(),
        ball(0, 4, 10.5, 1.4, "lime"),
    )


@pieces.turning("OBJ_1_1_REST_ZONE_2")
def swing_seat():
    """A swing seat under an awning."""
    frame = rod((6, 10.5, 0), (0, 10.5, 27), 0.8, "white").both("x").both("y")
    return group(
        frame,
        seat(16, "pink", "white").clip(z=(3, None)),
        cylinder(0, 7.5, 8, 27, 0.45, "slate").plain().both("y"),
        gable(-6, -11.5, 26, 6, 11.5, 31, stripes("y", 3, "teal", "white"), "y").snowy(),
    ).move(-3)


@pieces.turning("OBJ_1_1_REST_ZONE_3")
def pergola():
    """A seat under a wisteria pergola."""
    trusses = group(
        cone(x, y, 22 - (x + y) % 3, 29, 0.3, 1.6, "lilac") for x in (-9, 3) for y in (-9, -4, 1, 6, 10)
    ).only("spring", "summer", None)
    return group(
        at_corners(block(1.6, 1.6, 0, 29, "wood"), 6, 10).move(-3),
        box(-11, -10.5, 29, 6, -9.3, 30.5, "wood").row(5, y=5),
        [shrub(x, y, 4, "lilac").move(z=29) for x, y in ((-6, -7), (-1, -1), (-6, 6), (1, 7))],
        trusses,
        seat(17).move(-3),
        bulb(3, 0, 26),
        light(0, 0, 16, 16),
    )


@pieces.fixed("OBJ_1_1_REST_ZONE_4")
def tree_seat():
    """A round seat about a shade tree."""
    return group(
        tube(0, 0, 3.5, SEAT_HEIGHT, 10.5, 5, wedges(20, "wood", "wood-1")).snowy(),
        cylinder(8.5, 0, 0, 4, 0.9, "bark").around(6),
        props.tree(1.15).move(z=5),
        cylinder(0, 0, 0, 6, 3, "bark+1"),
    )


@pieces.turning("OBJ_1_1_REST_ZONE_5")
def foot_bath():
    """A warm foot bath with a bamboo spout and a paper lantern."""
    spout = group(
        cylinder(8, -8, 0, 13, 1.1, "lime"),
        rod((8, -8, 11), (5, -4, 10), 0.8, "lime"),
        cylinder(5, -4, 2, 10, 0.5, "water+1").plain(),
    )
    return group(
        box(-1, -10, 0, 11, 10, 3, "wood").cut(box(0.5, -8.5, 1, 9.5, 8.5, 4)),
        box(0.5, -8.5, 0, 9.5, 8.5, 2.2, WATER).plain(),
        box(-8, -10, 0, -1, 10, SEAT_HEIGHT, topped("red", "wood")),
        spout,
        cylinder(-9, -9, 0, 26, 0.6, "bark"),
        ball(-7.5, -7.5, 21, 2.8, planks("red*", 2, "z")),
        light(-4, -4, 10, 16),
    )


@pieces.turning("OBJ_1_1_TOILET_ZONE_0")
def cubicle():
    """A toilet cubicle, cream as the washroom's own cubicles, with a heart in its door."""
    tiling = where(lambda s: s.z < 7, bricks("sky", 4, 3.5, stagger=0), "cream")
    door_leaf = marked(planks("teal", 3, "y"), HEART, "cream.light*", (0, 0, 13))
    return group(
        walls(
            14,
            15,
            22,
            tiling,
            [
                box(0, -4.5, 1, 0.6, 4.5, 19, door_leaf),
                bulb(0.8, 3, 9, "gold.light", 0.6),
                bulb(1, 0, 20.5, "lime.base*", 0.8),
            ],
            base="sky-1",
        ),
        block(15, 16, 22, 24.5, topped("teal", "teal-1")).snowy(),
    ).move(-4)


@pieces.turning("OBJ_1_1_TOILET_ZONE_1")
def washstand():
    """A basin with a mirror."""
    return group(
        box(-10, -8, 0, -8, 8, 24, checks(3, "white", "sky")),
        arch(0, 12, 8, 10, "sky.light*", "gold").move(-8),
        box(-8, -7, 0, -1, 7, 8, topped("white", "teal")),
        basin(3.4, 1.8, "white").move(-4, 0, 7.5),
        wire([(-7.5, 0, 9), (-7, 0, 12), (-5, 0, 11.5)], 0.5, "gold"),
        cylinder(-5, 5.3, 8, 11, 1, "pink"),
    )


@artwork("building")
def comforts(building):
    pieces.publish(building)
