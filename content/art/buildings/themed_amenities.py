"""Toilets, bins and snack huts in the styles of the themed zones."""
from builder.art import artwork

from ..kit import props
from ..kit.paints import bricks, planks, stripes, wedges, where
from ..kit.solids import ball, block, box, bulb, cone, cylinder, dome, group, lathe, light
from . import figures
from .catalogue import Catalogue
from .motifs import BAT, HORSESHOE, MAN, WOMAN, emblem, faced, marked
from .parts import (
    awning,
    battlements,
    board,
    door,
    flat_roof,
    hipped,
    lantern,
    masonry,
    onion,
    pitched,
    spire,
    tiles,
    toadstool,
    walls,
)
from .stalls import burger, cornet, crepe, doughnut, hot_dog, juice, pizza, served
from .toyland import toy_brick

pieces = Catalogue()
STYLES = "ABCDEFGHI"  # plain, garden, snow, canyon, desert, space, castle, toy, haunted
WIDTH, DEPTH, HEIGHT = 14, 17, 24


def huts():
    """Each style's walls and roof, by the letter in its pictures' names."""
    icicles = group(cone(9, y, 19 - y % 3, 24, 0.2, 1, "ice") for y in range(-9, 10, 3)).plain()
    false_front = box(5.5, -9.5, HEIGHT, 7.5, 9.5, 30, planks("red-1")) + box(
        5.5, -5, 30, 7.5, 5, 35, marked("red-1", HORSESHOE, "gold.light", (0, 0, 31))
    )
    return {
        "A": (bricks("cream", 6, 3), pitched(WIDTH, DEPTH, HEIGHT, 8, tiles("green"), "white")),
        "B": (planks("white", 3, "u"), toadstool(0, 12.5, "pink").move(z=HEIGHT)),
        "C": (masonry("ice"), dome(0, 0, HEIGHT, (11, 12, 9), "snow") + icicles.clip(y=(-9, 9))),
        "D": (planks("wood"), block(15, 18, HEIGHT, 25.5, planks("bark+1", 3, "y")).snowy() + false_front.snowy()),
        "E": (
            masonry("sand"),
            flat_roof(WIDTH, DEPTH, HEIGHT, stripes("u", 2, "teal", "gold"), "sand") + onion(6, 25, "gold"),
        ),
        "F": (
            bricks("steel", 8, 8, stagger=0),
            group(
                cylinder(0, 0, HEIGHT, 26, 11.5, "white"),
                dome(0, 0, 26, 7.5, "teal*"),
                cylinder(0, 0, 34, 41, 0.5, "steel"),
                bulb(0, 0, 42, "red.base*", 1.3),
            ),
        ),
        "G": (masonry("stone"), battlements(WIDTH, DEPTH, HEIGHT, "white") + spire(5.5, 26, 16, "blue", "red")),
        "H": (
            stripes("z", 6, "red", "gold", "green", "blue"),
            toy_brick(3, 3, "red").move(z=HEIGHT) + toy_brick(1, 2, "white").move(-3, 0, 30),
        ),
        "I": (
            planks("slate", 3, "u"),
            hipped(WIDTH, DEPTH, HEIGHT, 16, tiles("purple")) + emblem(BAT, "black+1").move(z=41),
        ),
    }


def toilet(letter, colour, figure):
    """A toilet for one."""
    wall, roof = huts()[letter]
    sign = board(0, 13, 8, 11, colour, figure, "white.light*")
    entrance = [door(0, marked(colour, figure, "white.light*", (0, 0, 11)), 9, 18), lantern(6.8, 15)]
    return group(walls(WIDTH, DEPTH, HEIGHT, wall, entrance, sign, sign), roof).move(-2)


for letter in STYLES:
    pieces.turning(f"OBJ_1_1_TOILET_{letter}_00", letter, "blue", MAN)(toilet)
    pieces.turning(f"OBJ_1_1_TOILET_{letter}_01", letter, "red", WOMAN)(toilet)


def snack_hut(letter, colour, snack):
    """A hut that sells food and drink; a model of its speciality stands at the corner."""
    wall, roof = huts()[letter]
    hatch = [
        box(0, -7.5, 7.5, 3, 7.5, 9, colour),
        awning(18, 23, colour, "white", reach=4, drop=2),
        light(4, 0, 12, 15),
    ]
    room = walls(WIDTH, DEPTH, HEIGHT, wall, back=door(0, colour))
    hut = group(served(room, WIDTH, hatch, colour, high=19), roof)
    return group(hut.move(-3, -2), cylinder(1, 9.5, 0, 5, 2.5, colour), snack.scale(0.7).move(1, 9.5, 5))


for letter, colour, snack in (
    ("A", "green", juice("lime")),
    ("B", "pink", crepe()),
    ("C", "blue", cornet("sky", "white")),
    ("D", "red", burger()),
    ("E", "teal", juice("orange")),
    ("F", "purple", hot_dog()),
    ("G", "wine", pizza()),
    ("H", "orange", doughnut()),
):
    pieces.turning(f"OBJ_1_1_FOOD_DRINK_{letter}_00", letter, colour, snack)(snack_hut)


def open_top(model, z, radius):
    """With a dark mouth and some litter in it."""
    return group(
        model,
        cylinder(0, 0, z - 1, z + 0.1, radius, "black.deep").plain(),
        ball(-0.7, 0.7, z + 0.5, 1.3, "white").plain(),
        bulb(1.2, -1.2, z + 0.5, "red"),
    )


def bins():
    tulip = group(
        cylinder(0, 0, 0, 5, 1.2, "green"),
        ball(3.5, 0, 2, (4, 1.8, 1), "green").around(4),
        ball(2.6, 0, 10, (2.8, 3.4, 6.5), "pink").around(5),
    )
    fins = box(4, -0.6, 0, 7, 0.6, 5, "red").around(4)
    cauldron = group(
        ball(0, 0, 7, (6.5, 6.5, 6.5), faced("black+1", (4, 4, 8), "g...g ..... ggggg")).clip(z=(None, 11.5)),
        cylinder(0, 0, 11, 12.5, 6, "slate"),
        cylinder(4, 0, 0, 3, 1, "black").around(3, 45),
    )
    return {
        "A": open_top(
            cone(0, 0, 0, 12, 4, 5, wedges(16, "green", "green-1")) + cylinder(0, 0, 11, 13, 5.4, "white"), 13, 4
        ),
        "B": open_top(tulip, 15, 3),
        "C": open_top(figures.penguin().clip(z=(None, 14.5)) + cylinder(0, 0, 14, 18, 3.8, "red"), 18, 2.8),
        "D": open_top(props.barrel().scale(1.6), 12.8, 3.2),
        "E": open_top(
            lathe(0, 0, [(3, 0), (5.8, 6), (5.5, 9), (3.4, 12), (4.8, 14)]).paint(
                where(lambda s: abs(s.z - 7) < 1.5, wedges(16, "teal", "gold"), "clay")
            ),
            14,
            3.6,
        ),
        "F": open_top(
            cylinder(0, 0, 2, 15, 4.4, faced(stripes("z", 12, "white", "red"), (3, 3, 9), ".ggg. ggggg ggggg .ggg."))
            + fins,
            15,
            3.3,
        ),
        "G": open_top(
            cylinder(0, 0, 0, 13, 5, masonry("stone")) + block(1.6, 2.4, 13, 15.5, "white").move(4.6).around(6), 13, 3.6
        ),
        "H": open_top(block(9, 9, 0, 12, stripes("z", 4, "blue", "gold", "red")), 12, 3.4),
        "I": open_top(cauldron, 12.5, 4.6),
    }


def litter_bin(letter):
    """A litter bin."""
    return bins()[letter].move(-2, -2)


for letter in STYLES:
    pieces.fixed(f"OBJ_1_1_DUST_{letter}_00", letter)(litter_bin)


@artwork("building")
def themed_amenities(building):
    pieces.publish(building)
