"""Parade floats: one for each mascot, in their order, and three for anybody. Each figure stands on the origin."""
from builder.art import Grid, artwork, hold

from ..buildings.figures import swan
from ..buildings.motifs import CLOCK
from ..buildings.parts import crystal, flame
from ..kit.paints import decal, mottle, speckle, stripes, topped, wedges, where
from ..kit.solids import ball, block, bulb, capsule, clump, cone, cylinder, dome, group, ring, rod, wire
from .parts import FACINGS, banded, eyes, fin, four_ways, slab, wheels

FLOATS = Grid((64, 76), (32, 58), 4)
DECK = 9
BEAT = 10  # Frames that each of the two poses lasts.


def wagon(skirt, trim, deck, beat):
    """Its bulbs change places with the beat."""
    points = [(x, y) for x in range(-14, 15, 4) for y in (-10.6, 10.6)] + [
        (x, y) for x in (-17.6, 17.6) for y in range(-6, 7, 4)
    ]
    bulbs = [bulb(x, y, DECK - 1.5, "lamp" if round((x + y) / 4) % 2 == beat else f"{skirt}.light*") for x, y in points]
    return group(
        wheels((-10, 10), 10, 2.6, hub="gold"),
        slab(34, 20, 2, DECK - 2, stripes("u", 3, skirt, "white"), 2),
        slab(35, 21, DECK - 2.5, DECK, topped(deck, trim), 2),
        bulbs,
    )


def at_corners(ornament):
    return ornament.at((13, 7), (13, -7), (-13, 7), (-13, -7))


def face(x, z, apart=2.6, cheek="pink"):
    """Eyes, cheeks and a mouth on a head whose front is at x."""
    return group(
        ball(x - 0.6, apart, z + 1, (0.9, 1, 1.7), "black.deep").both("y"),
        bulb(x - 1.4, apart + 2, z - 1.6, f"{cheek}.base", 1.1).both("y"),
        ball(x - 0.3, 0, z - 2.4, (0.8, 1.5, 0.9), "red.shade"),
    ).plain()


def ram():
    horn = ring(7, 6.6, 23, 3, 1.6, "gold", "y")
    return group(
        cylinder(5, 4, 0, 7, 1.8, "bark").both("x").both("y").move(-2),
        clump(-3, 0, 13, 10, "white"),
        ball(8.5, 0, 20, 5.8, "skin"),
        clump(7, 0, 26, 4.2, "white", lumps=8),
        horn.both("y"),
        face(14, 20),
    )


def blossom():
    petals = group(ball(0, 0, 9, (1.8, 4.6, 5.4), "pink").roll(angle) for angle in range(0, 360, 60))
    head = group(petals, ball(1, 0, 0, (3.6, 6.4, 6.6), "gold+1"), face(4.8, 0)).move(z=24)
    return group(
        cylinder(-1, 0, 0, 20, 1.8, "green"), ball(0, 5, 0, (2.6, 5, 1), "green").roll(35).move(z=4).both("y"), head
    )


def candle():
    drips = [
        capsule((7, 0, 24), (7, 0, 24 - length), 1.4, "cream+1").turn(angle)
        for angle, length in ((70, 6), (130, 3), (190, 8), (240, 4), (295, 6))
    ]
    return group(
        cone(0, 0, 0, 3, 7, 10, "gold"),
        cylinder(0, 0, 3, 25, 7, "cream"),
        drips,
        face(7.4, 16, cheek="lilac"),
        capsule((1, 7, 11), (3, 10.5, 15), 1.6, "cream").both("y"),
        flame(0, 0, 26, 4.6, "blue", "sky"),
    )


def walrus():
    muzzle = group(ball(11, 2, 16, 2.6, "cream"), rod((12, 2.4, 15), (13, 2.8, 7), 1.2, "white", 0.3)).both("y")
    hat = dome(5, 0, 23, (5.8, 5.8, 6), stripes("z", 2, "red", "white")) + ball(5, 0, 30, 2, "white")
    return group(
        ball(-2, 0, 7, (12, 8, 8.5), "steel"),
        ball(5, 0, 18, 6.6, "steel"),
        muzzle,
        eyes(10.6, 3, 21),
        bulb(12.6, 0, 18.6, "black", 1.2),
        hat,
        ball(6, 8, 1.5, (4, 3, 1.4), "steel-1").both("y"),
        ball(-14, 0, 5, (2, 5, 3), "steel-1"),
    )


def cactus():
    skin = speckle(wedges(14, "green", "green-1"), "lime+1", 0.04, (1, 1))
    hat = cylinder(0, 0, 27, 28.2, 9, "wood") + cone(0, 0, 28, 35, 5, 3.8, banded("wood", (28, 30, "red")))
    return group(
        capsule((0, 0, 5), (0, 0, 23), 6, skin),
        wire([(0, 5, 11), (0, 10.5, 12), (0, 10.5, 20)], 2.3, "green").both("y"),
        hat.shadowless(),
        eyes(5.4, 2.4, 20.5, 1),
        ball(6, 2.4, 16.4, (1.2, 3, 1.4), "bark").both("y"),
        bulb(6, 0, 10, "gold.light*", 1.8),
    )


def fennec():
    ear = ball(0, 0, 8, (1.5, 3.8, 8), where(lambda s: (s.nx > 0.8), "pink", "sand")).roll(-28).move(3, 2.4, 21)
    return group(
        ball(-1, 0, 7, (7, 6, 8), "sand"),
        ball(4, 0, 18, (6, 6.6, 6), "sand"),
        ear.both("y"),
        rod((8, 0, 16.5), (13, 0, 16), 2.6, "cream", 0.8),
        bulb(13, 0, 16.4, "black"),
        eyes(8.8, 3.2, 20, 1),
        ball(5, 3, 1.5, (3.4, 2, 2), "cream").both("y"),
        ball(-11, 0, 11, (3.6, 3.6, 8), banded("sand", (14, 30, "cream"))),
        cylinder(2, 0, 11.5, 13.5, 5.4, "teal"),
    )


def planet():
    hoop = cylinder(0, 0, -0.5, 0.5, 14, "gold*").cut(cylinder(0, 0, -1, 1, 11)).pitch(-16).shadowless()
    globe = ball(0, 0, 0, 9, stripes("z", 3.6, "blue", "blue+1"))
    return cone(0, 0, 0, 12, 4, 1.4, "steel") + group(globe, hoop, face(8.9, 2.4), ball(-8, 7, 13, 2, "lamp")).move(
        z=20
    )


def dragon():
    wings = fin([(0, 0), (-11, 2), (-13, 13), (-3, 15)], "orange").roll(-35).move(0, 4, 12).both("y")
    return group(
        ball(-1, 0, 9, (8, 7, 9.5), where(lambda s: s.nx > 0.7, stripes("z", 2, "cream", "gold"), "red")),
        wings,
        rod((-6, 0, 5), (-17, 0, 9), 3.6, "red", 0.6),
        ball(4, 0, 23, 5.8, "red"),
        ball(10, 0, 21, (4, 3.8, 2.8), "red+1"),
        rod((2, 3, 27), (0, 4, 34), 1.4, "cream", 0.2).both("y"),
        eyes(8.2, 3.4, 25.4, 1),
        ball(5, 5, 2, (4, 2.4, 2.2), "red").both("y"),
        rod((14, 0, 21), (19, 0, 23), 0.8, "gold.base*", 2.2),
    )


def alarm_clock():
    dial = decal("cream.light", CLOCK, {"#": "gold.shade", "h": "navy.deep"}, (0, 0, 16), "x", 2)
    bell = dome(0, 0, 11, (4, 4, 4.4), "gold").roll(-35).move(z=16)
    return group(
        rod((-4, 0, 16), (4, 0, 16), 10.5, "teal"),
        rod((-4.3, 0, 16), (4.3, 0, 16), 8.4, dial).plain(),
        bell.both("y"),
        cylinder(0, 0, 26, 32, 0.9, "steel"),
        rod((0, 5, 8), (0, 8, 0), 1.5, "gold").both("y"),
    )


def cake():
    tiers = [
        cylinder(0, 0, z, z + 8, radius, topped("white", banded(sponge, (z + 5.5, z + 8, "white"))))
        + ball(radius - 1.2, 0, z + 9, 1.3, "red").around(round(radius))
        for z, radius, sponge in ((0, 10, "pink"), (8, 7, "wood"), (16, 4.4, "pink"))
    ]
    return group(tiers, cylinder(0, 0, 24, 31, 1, stripes("z", 1.5, "blue", "white")), flame(0, 0, 31, 2))


def crowned_swan():
    return group(swan("white"), cone(7.5, 0, 23.5, 26, 1.2, 1.9, "gold*")).scale(1.45)


def whale():
    spout = cylinder(3, 0, 16, 27, 1.2, "water+1") + ball(3.4, 0, 27, 2.2, "water.light*").around(5).move(3)
    return group(
        ball(2, 0, 9, (12, 8.5, 9), banded("blue", (0, 6, stripes("z", 1.5, "white", "sky")))),
        rod((-6, 0, 9), (-14, 0, 19), 5, "blue", 1.6),
        ball(-15, 3, 21, (2.4, 4, 1.6), "blue").both("y"),
        eyes(10.4, 5.8, 11.5, 1.1),
        ball(2, 9, 5, (3.6, 2.4, 1.2), "blue-1").both("y"),
        spout,
    )


def orb(paint):
    return cylinder(0, 0, 0, 4, 0.7, "gold") + ball(0, 0, 5.5, 2, f"{paint}*")


# The figure, the skirt, the trim, the deck and what stands at its corners.
DESIGNS = (
    (ram, "red", "gold", "lime-1", orb("gold")),
    (blossom, "pink", "green", mottle("green"), ball(0, 0, 2, 2.6, speckle("green", "red+1", 0.4))),
    (candle, "purple", "black+1", "purple-1", ball(0, 0, 2.4, (3, 3, 2.6), wedges(10, "orange*", "orange-1"))),
    (walrus, "blue", "ice", "snow", crystal(9, 2, "ice*")),
    (cactus, "orange", "wood", "clay", cylinder(0, 0, 0, 5, 2.2, stripes("z", 1.7, "wood", "bark"))),
    (fennec, "teal", "gold", "red-1", cone(0, 0, 0, 6, 3, 0.2, "gold")),
    (planet, "navy", "steel", speckle("navy", "gold.light*", 0.06, (1, 1)), orb("teal")),
    (
        dragon,
        "wine",
        "stone",
        speckle("gold-1", "gold.light", 0.2),
        cylinder(0, 0, 0, 5, 2, "stone") + cone(0, 0, 5, 10, 2.8, 0.2, "blue"),
    ),
    (alarm_clock, "gold", "red", "blue-1", block(4, 4, 0, 4.5, topped("gold", "red"))),
    (cake, "lilac", "pink", "cream-1", orb("red")),
    (crowned_swan, "sky", "gold", "water-1", orb("pink")),
    (whale, "teal", "white", speckle("sea", "white", 0.1), ball(0, 0, 1.5, 2.2, "orange")),
)


@artwork("vehicle")
def floats(vehicle):
    for number, (figure, skirt, trim, deck, ornament) in enumerate(DESIGNS):
        poses = [
            group(wagon(skirt, trim, deck, beat), at_corners(ornament).move(z=DECK), figure().move(z=DECK - beat))
            for beat in (0, 1)
        ]
        vehicle.cells(
            f"VE_PARADE_FLOAT_{number:02}", FLOATS, [sprite for pose in poses for sprite in four_ways(pose, flood=True)]
        )
    for direction, facing in enumerate(FACINGS):
        vehicle.sheet(
            f"PARADE_FLOAT_00_{facing}", [hold(FLOATS.cuts("VE_PARADE_FLOAT_00", (direction, direction + 4)) * 2, BEAT)]
        )
