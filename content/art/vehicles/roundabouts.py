"""The cars of rides that turn about a hub. Riders are drawn over them, so each seat lies just inside the near rim."""
import math

from builder.art import Grid, artwork, hold, marker

from ..buildings.figures import breadth_turned, broadened, horse
from ..kit.paints import checks, stripes, wedges, where
from ..kit.render import project
from ..kit.solids import arc, ball, block, box, bulb, capsule, cone, cylinder, group, rod, tube, wire
from .parts import GLASS, banded, cockpit, eight_ways, fin, heading, profile, same_sheets, view, wing, with_seats

ROUND_CARS = Grid((44, 40), (22, 27))
BALLOONS = Grid((36, 68), (18, 58))
FLYERS = Grid((48, 56), (24, 44))
SPIN_POSES, SPIN_TICKS = 8, 6
CUP_RIM, SAUCER_RIM, BASKET_RIM = 11, 14, 12
SIDE_BY_SIDE, IN_THE_MIDDLE = ((-5, 4), (5, 4)), ((0, 4), (6, 2))
SADDLE = 14  # Every picture of the aeroplane's sheet has its seat at this height.
PILLION = 7  # How far behind the first seat the second is.
SLEIGH_BROADENING = 0.5  # the power of a mount's end-on breadth by which a sleigh broadens: it is boxy, not slim


def bowl(paint, lining, rim):
    outside = ball(0, 0, CUP_RIM, (9.2, 9.2, 10.5), paint).clip(z=(1, CUP_RIM))
    return group(
        outside.cut(cylinder(0, 0, 5, 20, 7.6)),
        cylinder(0, 0, 5, 7, 7.6, lining).plain(),
        tube(0, 0, CUP_RIM - 0.6, CUP_RIM + 0.4, 9.3, 7.8, rim).plain(),
    )


SAUCER_LAMPS = 8  # bulbs about the saucer's edge, which turn with the cup and light it by night


def teacup(coat, pattern, rim, lamps):
    saucer = cone(0, 0, 0, 1.8, 8, 11, where(lambda s: s.x**2 + s.y**2 > 92, coat, "white"))
    handle = rod((11, -0.9, 7), (11, 0.9, 7), 3.4, rim).cut(rod((11, -2, 7), (11, 2, 7), 1.7))
    bulbs = [
        bulb(x, y, 2.4, f"{lamps[i % len(lamps)]}.light*", 1.5)
        for i, (x, y, _) in enumerate(arc(9.9, 360 / SAUCER_LAMPS / 2, steps=SAUCER_LAMPS)[:-1])
    ]
    return group(saucer, handle, bowl(banded(coat, (6, 8.4, pattern)), "cream-1", rim), bulbs)


def flower_cup(petal, heart):
    petals = ball(8, 0, 7.5, (2.2, 4, 5.2), petal).pitch(-18, (8, 0, 7.5)).around(8)
    leaves = ball(8, 0, 1.2, (4.6, 2.8, 1), "green").around(5, 10)
    return group(leaves, bowl(f"{petal}-1", heart, heart), petals.cut(cylinder(0, 0, 5, 20, 7.6)))


def saucer(coat, trim, lamp):
    disc = (
        cone(0, 0, 2, 6, 2, 5, f"{lamp}.light*")
        + cone(0, 0, 6, 9, 6, 12.5, f"{coat}-1")
        + cone(0, 0, 9, SAUCER_RIM - 1, 12.5, 8, wedges(8, coat, f"{coat}+1"))
    )
    return group(
        cockpit(disc + cylinder(0, 0, SAUCER_RIM - 1, SAUCER_RIM, 8, trim), 10, 6.8, "navy"),
        bulb(11.6, 0, 10.4, f"{lamp}.light*", 1.2).around(6),
    )


def balloon(cloth):
    basket = cone(0, 0, 5, BASKET_RIM, 6.5, 8, checks(2, "wood", "straw"))
    return group(
        cockpit(basket + cylinder(0, 0, BASKET_RIM - 1, BASKET_RIM, 8.4, "bark+1"), 8, 6.8, "bark"),
        rod((7.5, 0, BASKET_RIM), (5, 0, 34), 0.5, "cream").around(4).plain(),
        cone(0, 0, 30, 38, 3.5, 9.3, cloth).shadowless(),
        ball(0, 0, 43, (10.4, 10.4, 10), cloth).shadowless(),
        bulb(0, 0, 28.5, "orange.light*", 1.5),
        ball(8.4, 0, 7, (1.4, 1.4, 2), "cream").around(4, 10),
    )


def aeroplane(coat, trim, is_jet):
    fuselage = ball(0, 0, SADDLE - 1.5, (11, 5, 5), coat) + rod((-5, 0, SADDLE - 1), (-13, 0, SADDLE + 1), 3.4, coat, 1)
    if is_jet:
        wings = wing([(5, 0), (-6, 0), (-8, 11), (-5, 11)], SADDLE - 4, trim)
        nose = rod((8, 0, SADDLE - 1.5), (15, 0, SADDLE - 2), 3.3, trim, 0.3)
    else:
        wings = wing(
            [(4.5, 0), (-3, 0), (-2, 12), (3, 12)], SADDLE - 4, where(lambda s: abs(s.y - 9) < 1.2, "white", trim)
        )
        nose = group(
            ball(11, 0, SADDLE - 1.5, 1.7, trim),
            box(11.4, -5.5, -0.7, 12, 5.5, 0.7, "white").roll(50).move(z=SADDLE - 1.5),
        )
    return group(
        cockpit(fuselage, SADDLE - 1, 3.8),
        wings,
        nose,
        wing([(-10, 0), (-13, 0), (-13.5, 5), (-11.5, 5)], SADDLE, trim),
        fin([(-9, SADDLE + 1), (-13, SADDLE + 1), (-14, SADDLE + 7), (-12, SADDLE + 7)], trim),
        ball(4.8, 0, SADDLE + 3, (1.2, 3, 2.4), GLASS),
        bulb(-13, 0, SADDLE + 7.5, "red.base*"),
    )


def galloper(coat, mane, is_unicorn, turned=0):
    """A horse on its pole, broadened as `turned` brings it end-on to the camera."""
    pole = cylinder(3, 0, -3, 36, 0.7, stripes("z", 2, "gold", "cream")).plain() + ball(3, 0, 37, 1.6, "lamp")
    horn = is_unicorn and rod((9.5, 0, 23), (13, 0, 30), 1, "gold", 0.2)
    wings = is_unicorn and ball(-5, 4.4, 17, (5, 0.9, 2.4), "white").pitch(-35, (-5, 4.4, 17)).both("y")
    breadth = breadth_turned(turned)
    mount = group(horse(coat, mane, breadth, tack="red", crest=horn), wings and broadened(wings, breadth))
    return pole + mount.move(1, 0, SADDLE - 16)


def carpet(field, border, medallion):
    diamonds = where(lambda s: (abs(s.x) * 0.6 + abs(s.y)) % 5 < 1.4, medallion, field)
    weave = where(lambda s: (abs(s.y) > 5.5) | (abs(s.x) > 9.5), border, diamonds)

    def lift(x):
        return SADDLE - 2 + 1.3 * math.sin(x / 3.2) + max(x - 7, 0) * 0.6

    cloth = group(
        profile([(x, lift(x)), (x + 2, lift(x + 2)), (x + 2, lift(x + 2) - 1.2), (x, lift(x) - 1.2)], 15, field)
        for x in range(-12, 12, 2)
    )
    tassels = [ball(x, 7.5, lift(x) - 2, (1, 1, 1.8), "gold*").both("y") for x in (-12, 12)]
    return group(cloth.paint(weave), tassels)


def broom(stick, bristles, ribbon, passenger, turned=0):
    """A broom whose bristles fan out as `turned` brings it end-on to the camera, so that it is no mere stick."""
    z = SADDLE - 1.5
    head = group(
        rod((-6, 0, z), (-15, 0, z), 2, stripes("y", 1, bristles, f"{bristles}-1"), 4.4),
        rod((-6, 0, z), (-7.8, 0, z), 2.7, ribbon),
    )
    return group(
        wire([(-7, 0, z), (8, 0, z), (14, 0, z + 3)], 1.2, stick),
        broadened(head, breadth_turned(turned)),
        passenger.move(z=z),
    )


def pumpkin_lamp():
    return cylinder(12, 0, -2, 2, 0.5, "black").plain() + ball(
        12, 0, -4, (2.8, 2.8, 2.6), wedges(8, "orange*", "gold*", centre=(12, 0))
    )


def black_cat():
    return group(
        ball(10, 0, 4, 2.2, "black+1"),
        ball(10.5, 0, 8, 2.2, "black+1"),
        cone(10.5, 1.3, 9.5, 12.5, 1, 0.1, "black+1").both("y"),
        bulb(12.2, 1.1, 8.4, "gold.light*", 0.6).both("y"),
    )


def sleigh(coat, trim, load, turned=0):
    """A tub between a curled prow and a low back, on runners that sweep up in front. It broadens somewhat as `turned`
    brings it end-on to the camera, so that its runners stand apart under the rider."""
    z = SADDLE - 6
    tub = profile([(-9, z), (6, z), (8, z + 6), (-9, z + 6)], 11, banded(coat, (z + 4.8, z + 6, trim)))
    prow = profile([(5, z + 2), (8, z + 2), (11, z + 8), (8.5, z + 10.5)], 10, banded(coat, (z + 8.8, z + 11, trim)))
    scroll = rod((9.2, -5, z + 10.6), (9.2, 5, z + 10.6), 1.7, trim)
    back = profile([(-10, z), (-7, z), (-7, z + 8.5), (-10.5, z + 8.5)], 11, banded(coat, (z + 7.3, z + 8.5, trim)))
    runner = wire([(-11, 5, z - 2.5), (9, 5, z - 2.5), (12.5, 5, z - 0.5), (13.5, 5, z + 3), (12, 5, z + 5)], 0.8, trim)
    struts = rod((0, 5, z - 2.5), (0, 5, z), 0.6, trim).at((-5, 0), (4, 0))
    body = group(
        runner.both("y").plain(),
        struts.both("y").plain(),
        cockpit(tub, z + 3, 4.4),
        prow,
        scroll,
        back,
    )
    return group(
        broadened(body, breadth_turned(turned) ** SLEIGH_BROADENING),
        load.move(-8.5, 0, z + 8.5),
        bulb(10.5, 0, z + 12.8, radius=1.3),
    )


def fir_tree():
    return cone(0, 0, 0, 10, 3.6, 0.3, stripes("z", 2.5, "green", "snow"))


def present():
    return block(5, 6, 0, 6, where(lambda s: (abs(s.x) < 0.8) | (abs(s.y) < 0.8), "gold", "green")) + ball(
        0, 0, 6.8, 1.3, "gold"
    )


def flying_robot(coat, trim):
    """A tin robot that flies face down, with the rider on its back."""
    z = SADDLE - 3
    limbs = group(
        capsule((3, 5.5, z), (7, 10, z + 1), 1.4, "steel"),
        ball(8, 11, z + 1, 2, trim),
        rod((-5, 2.5, z), (-11, 2.5, z), 1.6, "steel"),
        box(-13, 0.7, z - 2, -10.5, 4.6, z + 3, trim),
        rod((-13, 2.6, z), (-16.5, 2.6, z), 1.5, "orange.base*", 0.2).plain(),
        bulb(13, 2.2, z + 4, "lamp", 1.4),
        rod((9.5, 4, z + 3), (9.5, 5.6, z + 3), 1.5, trim),
    )
    return group(
        block(12, 9, z - 3, z + 2.5, coat),
        box(6, -4.5, z - 1.5, 13, 4.5, z + 7, "steel+1"),
        box(13, -2.4, z, 13.2, 2.4, z + 1.2, "navy").plain(),
        limbs.both("y"),
        cylinder(10, 0, z + 7, z + 10, 0.5, "steel").plain(),
        bulb(10, 0, z + 11, f"{trim}.base*", 1.3),
    )


def spinning_sheet(vehicle, sheet, grid, rim, seats, designs, symmetry=360):
    """Round cars turn on the spot if their row has the flag `animation`. Seats count from the middle of the rim."""
    for name, model in designs.items():
        poses = [view(model.turn(symmetry * pose / SPIN_POSES - 45), flood=True) for pose in range(SPIN_POSES)]
        vehicle.cells(name, grid, poses)
    markers = [marker(x, y - rim) for x, y in seats]
    vehicle.sheet(sheet, with_seats(hold(grid.cuts(next(iter(designs)), range(SPIN_POSES)), SPIN_TICKS), *markers))


@artwork("vehicle")
def round_cars(vehicle):
    spinning_sheet(
        vehicle,
        "COFFEE_CUP_00_UP",
        ROUND_CARS,
        CUP_RIM,
        SIDE_BY_SIDE,
        {
            "VE_COFFEE_CUP_00": teacup("pink", wedges(16, "white", "pink"), "white", ("gold", "pink")),
            "VE_COFFEE_CUP_01": teacup("blue", wedges(16, "gold", "navy+1"), "gold", ("gold", "sky")),
            "VE_FLOWER_00": flower_cup("red", "gold"),
            "VE_FLOWER_01": flower_cup("white", "orange"),
        },
    )
    same_sheets(vehicle, "COFFEE_CUP_00_UP", 37, "COFFEE_CUP_00_LEFT", 39)
    spinning_sheet(
        vehicle,
        "UFO_00_UP",
        ROUND_CARS,
        SAUCER_RIM,
        IN_THE_MIDDLE,
        {
            "VE_UFO_00": saucer("steel", "lime", "red"),
            "VE_UFO_01": saucer("purple", "gold", "teal"),
        },
        symmetry=180,
    )
    same_sheets(vehicle, "UFO_00_UP", 41, "UFO_00_LEFT", 43)
    spinning_sheet(
        vehicle,
        "BALLOON_00_UP",
        BALLOONS,
        BASKET_RIM,
        IN_THE_MIDDLE,
        {
            "VE_BALLOON_00": balloon(wedges(12, "red", "cream")),
            "VE_BALLOON_01": balloon(wedges(16, "blue", "teal", "gold", "pink")),
        },
        symmetry=180,
    )
    same_sheets(vehicle, "BALLOON_00_UP", 49, "BALLOON_00_LEFT", 51)


@artwork("vehicle")
def flyers(vehicle):
    """Cars that head the way they go: the game picks the frame by their angle."""
    for name, model in {
        "VE_AIRPLANE_00": aeroplane("red", "gold", is_jet=False),
        "VE_AIRPLANE_01": aeroplane("white", "blue", is_jet=True),
        "VE_MERRY_GO_ROUND_00": lambda turned: galloper("white", "gold", is_unicorn=False, turned=turned),
        "VE_MERRY_GO_ROUND_01": lambda turned: galloper("pink", "purple", is_unicorn=True, turned=turned),
        "VE_CARPET_00": carpet("red", "gold", "cream"),
        "VE_CARPET_01": carpet("purple", "teal", "gold"),
        "VE_BROOM_00": lambda turned: broom("wood", "straw", "red", pumpkin_lamp(), turned),
        "VE_BROOM_01": lambda turned: broom("white", "lilac", "pink", black_cat(), turned),
        "VE_SLED_00": lambda turned: sleigh("red", "gold", present(), turned),
        "VE_SLED_01": lambda turned: sleigh("blue", "ice+1", fir_tree(), turned),
        "VE_VELMOKUN_00": flying_robot("teal", "red"),
        "VE_VELMOKUN_01": flying_robot("pink", "purple"),
        "VE_VELMOKUN_02": flying_robot("gold", "blue"),
    }.items():
        vehicle.cells(name, FLYERS, eight_ways(model, flood=True))
    behind = [arc(PILLION, heading(eighth) + 180, steps=1, z=SADDLE)[0] for eighth in range(8)]
    layers = with_seats(
        FLYERS.cuts("VE_AIRPLANE_00", range(8)), marker(0, -SADDLE), [marker(*project(seat)) for seat in behind]
    )
    vehicle.sheet("AIRPLANE_00_UP", layers)
    same_sheets(vehicle, "AIRPLANE_00_UP", 45, "AIRPLANE_00_LEFT", 47)
