"""Stalls and shops. Each shows what it sells on its roof."""
from builder.art import artwork

from ..kit.paints import checks, cycle, planks, speckle, stripes, topped, wedges, where
from ..kit.solids import (
    ball,
    block,
    box,
    bulb,
    capsule,
    clump,
    cone,
    cylinder,
    dome,
    group,
    light,
    prism,
    ring,
    rod,
    wire,
)
from . import figures
from .catalogue import Catalogue
from .greenery import present
from .motifs import CUP, STAR, emblem, marked
from .parts import FESTIVE, at_corners, awning, board, cartwheel, door, hipped, walls

pieces = Catalogue()
ROOF = 28


KEEPER_HEIGHT = 20.5


def keeper(apron, lift=0):
    """A stallholder at the scale of the visitors, looking out along +x: only what stands above `lift` is made."""
    body = group(
        cone(0, 0, 3.5, 11, 3.4, 2.6, apron),
        ball(0, 0, 14.5, 4, "skin"),
        figures.eye(3.4, 1.4, 15),
        dome(-0.6, 0, 16.2, (4.1, 4.1, 3), "bark"),
        cylinder(-0.6, 0, 17.5, KEEPER_HEIGHT, 3.3, "white"),
    )
    if lift:
        return body.move(z=lift)
    legs = group(cylinder(0, 1.5, 0, 4, 1.2, "navy"), capsule((0.4, 3.4, 9), (2.6, 3.8, 6.5), 1, apron)).both("y")
    return group(body, legs)


def served(booth, width, hatch, apron, low=9, high=21, reach=6.5):
    """`booth`, a room `width` deep, with its hatch on +x cut open and its keeper standing behind the counter."""
    opening = box(width / 2 - 4.5, -reach, low, width / 2 + 1, reach, high)
    lift = min(low - 8.5, high - KEEPER_HEIGHT - 1)
    return group(booth.cut(opening), group(hatch).move(width / 2), keeper(apron, lift).move(width / 2 - 2.5))


def kiosk(colour, sign, wares=None, wall="cream"):
    """A booth whose hatch is on +x, with its keeper behind the counter; `sign` stands on its roof and `wares` on its
    counter."""
    hatch = [
        box(0, -8.5, 7.5, 3.5, 8.5, 9, "white"),
        box(0, -9, 0, 1, 9, 7.5, stripes("y", 3, colour, "white")),
        group(wares).move(2, 0, 9),
        awning(21, 26, colour, "white", reach=4, drop=2),
        light(4, 0, 12, 15),
    ]
    menu = board(0, 14, 8, 10, colour, "#.#### ...... #.###. ...... #.####")
    width = 14
    booth = walls(width, 18, 26, planks(wall, 3, "u"), None, menu, door(0, colour), base=colour)
    return group(
        served(booth, width, hatch, colour, reach=7),
        block(16, 20, 26, ROOF, colour).snowy(),
        group(sign).move(z=ROOF),
        light(0, 0, ROOF + 9, 17),
    ).move(-3)


def cornet(*scoops):
    return group(
        cone(0, 0, 0, 12, 0.8, 4.4, checks(2, "straw", "wood")),
        [ball(0, 0, 14 + 6 * i, 4.8 - 0.7 * i, scoop) for i, scoop in enumerate(scoops)],
        ball(0, 0, 13.5 + 6 * len(scoops), 1.3, "red"),
    )


def burger():
    layers = (
        (0, 3, 7, "tan"),
        (3, 5.5, 7.6, "bark"),
        (5.5, 6.5, 8, "gold"),
        (6.5, 8, 7.3, "red"),
        (8, 9.2, 8.2, "lime"),
    )
    return group(
        [cylinder(0, 0, low, high, radius, paint) for low, high, radius, paint in layers],
        dome(0, 0, 9, (7.4, 7.4, 6.5), speckle("orange", "cream.light", 0.08, (1, 1))),
    )


def hot_dog():
    mustard = wire([(0.8 * (-1) ** i, y, 9.3) for i, y in enumerate(range(-7, 8, 2))], 0.6, "gold+1").plain()
    return (
        group(
            capsule((2.4, -6, 3.5), (2.4, 6, 3.5), 3, "sand").both("x"),
            capsule((0, -9, 6.5), (0, 9, 6.5), 2.4, "red-1"),
            mustard,
        )
        .roll(-15)
        .move(z=3)
    )


def juice(paint="orange"):
    return group(
        cone(0, 0, 0, 15, 4, 5.6, stripes("z", 5, paint, "white", paint)),
        cylinder(0, 0, 15, 16.3, 6.1, "white"),
        wire([(0, 0, 16), (0.5, -0.5, 23), (4, -4, 25)], 0.8).paint(stripes("z", 2, "red", "white")),
        rod((3, 5, 16), (3.7, 5.7, 16), 3, "gold"),
    )


def doughnut():
    icing = where(lambda s: abs(s.x) > 0.9, speckle(speckle("pink", "white.light", 0.08), "teal", 0.06, seed=2), "tan")
    return ring(0, 0, 9, 5.8, 3, icing, "x").turn(20)


def crepe():
    fan = prism([(0, 0), (-7, 15), (7, 15)], -2, 2, where(lambda s: s.z < 8, checks(2, "red", "white"), "sand"), "x")
    return group(
        fan,
        ball(0, -4, 16, 2.6, "white").row(3, y=4),
        ball(0, -3, 19.5, 2, "red"),
        ball(0, 2.5, 19.5, 2, "red"),
        rod((0, 4, 17), (0, 7, 24), 0.7, "bark"),
    ).turn(20)


def pizza():
    topping = cycle(
        lambda s: 1.0 * (((s.y + 2 * (s.z // 5)) % 5 - 2.5) ** 2 + (s.z % 5 - 2.5) ** 2 < 3), "gold+1", "red"
    )
    return group(
        prism([(0, 0), (-8, 18), (8, 18)], -1, 1, topping, "x"), capsule((0, -8, 19), (0, 8, 19), 2, "tan")
    ).turn(20)


def top_hat(paint="purple"):
    return group(
        cylinder(0, 0, 0, 1.5, 8.5, paint),
        cone(0, 0, 1, 15, 5, 6, where(lambda s: s.z < 5, "gold", paint)),
        ball(4, -4, 10, (1, 1.5, 7), "pink"),
    )


def samples(model, size=0.25):
    return model.scale(size).at((0, -5), (0, 5))


@pieces.turning("OBJ_1_1_05")
def ice_cream_stall():
    """An ice-cream stall."""
    return kiosk("sky", cornet("pink", "teal+1"), samples(cornet("pink")))


@pieces.turning("OBJ_1_1_14")
def hot_dog_stall():
    """A hot-dog stall."""
    return kiosk("gold", hot_dog(), cone(0, 5, 0, 5, 1.2, 0.6, "red") + cone(0, -5, 0, 5, 1.2, 0.6, "gold"))


@pieces.turning("OBJ_1_1_15")
def crepe_stall():
    """A crepe stall."""
    return kiosk("pink", crepe(), samples(crepe()), "white")


@pieces.turning("OBJ_1_1_16")
def burger_stall():
    """A burger stall."""
    return kiosk("red", burger(), samples(burger()))


@pieces.turning("OBJ_1_1_17")
def juice_bar():
    """A juice bar."""
    return kiosk("lime", juice(), samples(juice()), "white")


@pieces.turning("OBJ_1_1_18")
def doughnut_stall():
    """A doughnut stall."""
    return kiosk("teal", doughnut(), samples(doughnut(), 0.3))


@pieces.turning("OBJ_1_1_20")
def hat_stall():
    """A stall of hats and costumes."""
    return kiosk("navy", top_hat(), samples(top_hat("red"), 0.3), "lilac")


@pieces.turning("OBJ_1_1_21")
def pizza_stall():
    """A pizza stall."""
    return kiosk("green", pizza(), cylinder(0, 4, 0, 1, 2.4, "gold"))


def cart(colour, load, sign):
    roof = group(
        hipped(11, 15, 25, 5, stripes("u", 3, colour, "white"), 2, 5), bulb(7.5, -8, 24.5).row(5, y=4).both("x")
    )
    wheels = cartwheel(0, 0, 4.5, 4.5, "gold").turn(90).at((6.3, 3), (-6.3, 3))
    return group(
        block(11, 15, 3, 12, marked(colour, STAR, "gold.light", (0, 0, 8), "y")),
        wheels,
        cylinder(4, -6, 0, 3, 0.8, "slate").both("x"),
        at_corners(cylinder(0, 0, 12, 25, 0.5, "gold").plain(), 5, 7),
        load.move(z=12),
        roof,
        sign.move(z=29),
        keeper(colour).move(-9),
        light(0, 0, 24, 18),
    ).move(-3)


@pieces.turning("OBJ_1_1_10")
def popcorn_cart():
    """A popcorn cart."""
    corn = speckle("cream+1", "gold", 0.25, (1, 1))
    return cart(
        "red",
        block(9, 13, 0, 6, corn),
        cone(0, 0, 0, 10, 3.6, 5, wedges(14, "red", "white")) + clump(0, 0, 12, 5.5, corn),
    )


@pieces.turning("OBJ_1_1_19")
def candyfloss_cart():
    """A candyfloss cart."""
    return cart(
        "purple",
        cylinder(0, 0, 0, 3, 4.5, "steel") + dome(0, 0, 3, 3.4, "pink"),
        cylinder(0, 0, 0, 8, 0.7, "white") + clump(0, 0, 13, 7, "pink"),
    )


def vending_machine(colour, goods=FESTIVE):
    cans = where(
        lambda s: (s.y % 2 < 1) & (s.z % 4 > 1),
        cycle(lambda s: s.y / 2 + s.z // 4, *(f"{can}.base*" for can in goods)),
        "white.light*",
    )
    return walls(
        9,
        13,
        23,
        colour,
        [
            box(0, -5, 12, 0.3, 5, 21, cans).plain(),
            board(0, 4.5, 8, 2.5, "black"),
            bulb(0.3, -4, 9, "gold.base*"),
            light(4, 0, 8, 10),
        ],
        board(0, 13, 3, 16, "white"),
        base="slate",
    ).snowy()


@pieces.turning("OBJ_1_1_06")
def drinks_machine():
    """A drinks machine with a bin for the cans."""
    return group(
        vending_machine("blue").move(-4, -3), cylinder(-3, 8, 0, 9, 2.8, "white"), dome(-3, 8, 9, 2.9, "green").snowy()
    )


def balloon(x, y, z, paint, hand):
    return (
        ball(x, y, z, 3.2, paint)
        + bulb(x + 0.8, y + 2.4, z + 2.5, "white.light", 0.6)
        + rod(hand, (x, y, z - 3), 0.45, "cream.shade").plain().shadowless()
    )


@pieces.fixed("OBJ_1_1_BALLOON_OJISAN")
def balloon_seller():
    """The balloon seller, drawn with his bunch."""
    boater = cylinder(0, 0, 0, 1, 5, "straw") + cylinder(0, 0, 1, 4, 3.2, stripes("z", 2, "red", "straw"))
    spots = ((-4, 0, 38), (4, -9, 36), (-2, -6, 45), (1, -2, 33), (-7, -7, 36), (3, -5, 41), (-6, 1, 46))
    return group(
        figures.little_person(wedges(12, "red", "white"), boater).move(-3, 3),
        [balloon(*spot, (*FESTIVE, "lime", "purple")[i], (1, -3, 7)) for i, spot in enumerate(spots)],
        cylinder(1, -6, 0, 9, 2, "steel"),
        dome(1, -6, 9, 2, "red"),
    )


def shelves(paint, *rows):
    """An open case that faces +x, with a row of things on each shelf."""
    case = block(8, 21, 0, 25, paint).cut([box(-3, -9.5, z, 5, 9.5, z + 9.5) for z in (3, 14)]).shadowless()
    return group(case, [row.move(2, 0, z) for row, z in zip(rows, (3, 14, 25))], light(4, 0, 14, 20)).move(-6)


def across(make, *colours):
    return group(
        make(colour).move(y=(i - (len(colours) - 1) / 2) * 19 / len(colours)) for i, colour in enumerate(colours)
    )


@pieces.turning("OBJ_1_1_SOUVENIR_SHOP_ZONE_0")
def till():
    """The gift shop's counter and till."""
    register = group(block(5, 6, 10, 13.5, "steel"), box(-2.5, -2.5, 13, -1, 2.5, 17, "lime.base*"))
    return group(
        block(8, 21, 0, 9, stripes("u", 3, "pink", "white")),
        block(9.5, 22.5, 9, 10.3, "wood"),
        register.move(y=-5),
        present(0, 5, 10, 5, "teal", "red"),
        light(0, 0, 14, 16),
    )


@pieces.turning("OBJ_1_1_SOUVENIR_SHOP_ZONE_1")
def teddy_shelves():
    """Shelves of teddy bears."""
    return shelves(
        "white",
        *(
            across(lambda coat: figures.bear(coat).scale(0.33), *coats)
            for coats in (("wood", "pink", "gold"), ("sky", "wood", "lilac"))
        ),
        figures.bear("wood").scale(0.55).move(-2),
    )


@pieces.turning("OBJ_1_1_SOUVENIR_SHOP_ZONE_2")
def sweet_table():
    """A tiered table of boxed sweets, with a lollipop."""
    tiers = [
        group(
            cylinder(0, 0, z - 6, z, radius, topped("white", wedges(16, "pink", "white"))),
            [block(3, 3.5, z, z + 3, FESTIVE[i % 5]).move(radius - 2.3).turn(360 * i / count) for i in range(count)],
        )
        for radius, z, count in ((10.5, 6, 10), (6, 12, 5))
    ]
    return group(
        tiers,
        cylinder(0, 0, 12, 24, 0.6, "white"),
        cylinder(0, 0, -0.8, 0.8, 5, wedges(8, "red", "white")).pitch(90).turn(20).move(z=26),
    )


@pieces.fixed("OBJ_1_1_SOUVENIR_SHOP_ZONE_3")
def shirt_rail():
    """A rail of T-shirts."""
    shirt = ".##.##. ####### ####### .##w##. .#www#. .##w##. .#####. .#####."
    shirts = [
        emblem(shirt, {"#": f"{paint}.base", "w": "white.light"}).scale(1.2).move(0, y, 9)
        for paint, y in zip(FESTIVE, (-7, -2, 3, 8))
    ]
    return group(
        wire([(-1, -11, 0), (-1, -11, 21), (-1, 11, 21), (-1, 11, 0)], 0.6, "steel"),
        block(7, 22, 0, 1.5, "wood"),
        shirts,
    ).move(-3)


@pieces.turning("OBJ_1_1_SOUVENIR_SHOP_ZONE_4")
def mug_shelves():
    """Shelves of mugs and snow globes."""
    mugs = across(lambda paint: cylinder(0, 0, 0, 4.5, 1.7, topped("bark", paint)), "red", "white", "blue", "gold")
    globes = across(
        lambda paint: cylinder(0, 0, 0, 2, 2, paint) + ball(0, 0, 4.5, 2.4, speckle("sky*", "white.light*", 0.2)),
        "red",
        "gold",
        "navy",
    )
    return shelves("wood", mugs, globes, board(0, 3.5, 11, 7, "teal", CUP).move(-2))


@pieces.turning("OBJ_1_1_SOUVENIR_SHOP_ZONE_5")
def gift_stack():
    """A stack of wrapped gifts."""
    return group(
        cylinder(0, 0, 0, 2, 11, "red"),
        present(-3, -3, 2, 11, "blue"),
        present(5, -3, 2, 6, "gold", "red"),
        present(0, 6, 2, 7, "pink", "white"),
        present(-3, -3, 13, 7, "green", "red"),
        emblem(STAR, "gold.base*").move(-3, -3, 23),
    )


def game_booth(colour, back, sign):
    """Two cells along y: the player stands on +x, and the prizes, which are entities, stand against the back."""
    return group(
        box(-12, -22, 0, -10, 22, 38, back),
        box(-10, -22, 0, 3, -20.5, 38, stripes("x", 3, colour, "white")),
        box(1, -22, 0, 5, 22, 7, stripes("y", 4, colour, "white")),
        box(0.5, -22.5, 7, 5.5, 22.5, 8.2, "wood"),
        cylinder(-3, 21, 0, 36, 0.8, "gold"),
        awning(44, 42, colour, "white", reach=9, drop=4, stripe=4).move(-12).shadowless(),
        bulb(-2.5, -20, 34).row(11, y=4),
        sign.move(-10, 0, 42),
        light(0, -11, 16, 22).both("y"),
    )


@pieces.large("OBJ_1_2_SHOOTING_00", (1, 2))
def shooting_gallery():
    """A shooting gallery with two shelves for prizes."""
    target = (
        cylinder(0, 0, -0.6, 0.6, 7.5, cycle(lambda s: (s.x**2 + s.y**2) ** 0.5 / 1.9, "red*", "white*"))
        .pitch(90)
        .move(z=7)
    )
    rifle = rod((5, 0, 9), (-2, 0, 10), 0.6, "black+1") + rod((6, 0, 8.8), (3, 0, 9.2), 1, "wood")
    return group(
        game_booth("red", planks("navy", 4, "y"), target),
        box(-10, -20, 0, -4, 20, 12, topped("gold", "wine")),
        box(-10, -20, 20.5, -7, 20, 22, "gold"),
        rifle.at((0, -14), (0, 14)),
    )


@pieces.large("OBJ_1_2_QUOITS_00", (1, 2))
def ring_toss():
    """A ring-toss booth with a stepped table for prizes."""
    hoops = group(ring(0, y, 6, 4.5, 1, f"{paint}*", "x") for y, paint in ((-8, "red"), (0, "gold"), (8, "teal")))
    stack = group(ring(3, 0, 9 + i, 2, 0.6, paint) for i, paint in enumerate(("red", "gold", "teal")))
    return group(
        game_booth("blue", checks(4, "cream", "gold"), hoops),
        box(-10, -20, 0, -1, 20, 6, topped("green", "wood")),
        box(-10, -20, 0, -6, 20, 12, topped("green", "wood")),
        stack.at((0, -16), (0, 16)),
    )


@artwork("building")
def shops(building):
    pieces.publish(building)
