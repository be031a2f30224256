"""What brings visitors. The game turns these by the sheet's layer, but the helicopter by its sheet."""
import numpy as np
from builder.art import Grid, Sprite, artwork, hold

from ..buildings.motifs import SMALL_STAR, marked
from ..kit.paints import planks, stripes, where
from ..kit.palette import colour
from ..kit.solids import DOWN, RIGHT, ball, block, box, bulb, cylinder, group, rod, vault, wire
from .parts import (
    FACINGS,
    GLASS,
    LIT_GLASS,
    banded,
    fin,
    four_ways,
    headlamps,
    profile,
    same_sheets,
    slab,
    tail_lamps,
    view,
    wheels,
    wing,
)

CARS = Grid((40, 38), (20, 26), 4)
BUSES = Grid((64, 58), (32, 40), 4)
TRAINS = Grid((52, 56), (26, 40), 4)
BICYCLES = Grid((36, 32), (18, 22), 4)
HELICOPTERS = Grid((64, 52), (32, 40), 4)
CAR_FRAMES = 3  # The game picks one by the stall's place in its row.
BESIDE_THE_HOOP = 4.5
ROTOR_POSES = 3


def chassis(coat, length=20, waist=7):
    half = length / 2
    return group(
        block(length - 2, 9, 0, 3, "black.deep").plain(),
        slab(length, 11, 2, waist, coat, 1.2),
        box(half - 0.5, -4.5, 2, half + 0.6, 4.5, 3.2, "stone+1").both("x").plain(),
        box(half, -2, 3.6, half + 0.2, 2, 5.4, "slate").plain(),
        wheels((3.8 - half, half - 4.2), 5.9, 2.4),
        headlamps(half - 0.2, 3.6, 5.2),
        tail_lamps(0.2 - half, 3.6, 5.2),
    )


def cabin(coat, back, front, z0=7, z1=12, rake=2.5, pillars=()):
    def is_pillar(s):
        return np.any([np.abs(s.x - x) < 0.6 for x in pillars], axis=0)

    glass = profile(
        [(back, z0), (front, z0), (front - rake, z1), (back + rake / 2, z1)], 9.4, where(is_pillar, coat, GLASS)
    )
    return glass + box(back + rake / 2 - 0.3, -4.9, z1 - 0.6, front - rake + 0.3, 4.9, z1 + 0.6, coat)


def saloon():
    return chassis("red") + cabin("red", -6.5, 5, pillars=(-1.5,))


def estate():
    luggage = box(-6, -3, 12.6, 0, 3, 15, stripes("x", 2, "wood", "wood", "bark"))
    return group(chassis("blue", 21), cabin("white", -10, 5.5, pillars=(-1, -6)), luggage)


def taxi():
    coat = banded("gold", (5, 6.2, stripes("u", 1.5, "black", "white")))
    return group(chassis(coat), cabin("gold", -6.5, 5, pillars=(-1.5,)), box(-2, -2, 12.6, 0, 2, 14.6, "lamp"))


def camper():
    surfboard = ball(-1, 0, 15.2, (8, 2.4, 0.8), stripes("y", 1.6, "orange", "white", offset=-0.8))
    return group(chassis("teal", 20, 8), cabin("cream", -9.8, 9, 8, 13.5, 1.6, (-5, 0, 5)), surfboard)


def glazed(coat, sill, head, bay=6):
    """A band of windows round a coach."""
    return banded(coat, (sill, head, where(lambda s: (np.abs(s.ny) > 0.6) & ((s.x + 0.5) % bay < 1), coat, LIT_GLASS)))


def bus():
    coat = marked(banded("cream", (0, 8, "red"), (8, 9.2, "gold")), SMALL_STAR, "gold.light", (-2, 0, 5.6), "y")
    door = box(11, 7, 3, 16, 7.2, 15, where(lambda s: (np.abs(s.x - 13.5) < 0.5) | (s.z < 6), "slate", LIT_GLASS))
    return group(
        block(34, 12, 0, 4, "black.deep").plain(),
        slab(38, 14, 2.5, 18, glazed(coat, 10, 15.5)),
        slab(36, 12, 18, 19.2, "white"),
        block(9, 7, 19, 21, planks("stone", 2, "x")).move(-6),
        box(8, -2.5, 19, 12, 2.5, 19.8, "sky").plain(),
        box(19, -4, 16, 19.3, 4, 17.6, "orange.base*").plain(),
        box(18.5, -6, 2.5, 19.8, 6, 4, "stone+1").both("x").plain(),
        door.both("y").plain(),
        wheels((-11, 6.5), 7.4, 3.2),
        headlamps(19, 4.4, 6.2, 1.2),
        tail_lamps(-19, 4.4, 6.2),
    )


def railcar(has_cab):
    """27 long, since the game couples them 28 apart."""
    coat = banded("cream", (0, 10.5, "green"), (10.5, 11.7, "gold"))
    door = box(-2.5, 7, 6, 2.5, 7.2, 18, where(lambda s: (s.z > 12) & (np.abs(s.x) < 1.6), LIT_GLASS, "stone+1"))
    pantograph = wire([(-9, 0, 22), (-5, 0, 26), (-8, 0, 29)], 0.5, "slate") + rod(
        (-8, -3, 29), (-8, 3, 29), 0.5, "slate"
    )
    cab = group(
        headlamps(13.5, 4, 8, 1.2),
        bulb(13, 0, 20.5, radius=1.2),
        pantograph.plain(),
        profile([(12, 5), (12, 2), (14.5, 2), (13.6, 5)], 11, "slate"),
    )
    return group(
        wheels((-10, -6, 6, 10), 5.6, 1.9, "slate-1").move(z=1.5),
        box(-14, -3.5, 6, 0 if has_cab else 14, 3.5, 18, "black+1"),
        slab(26.6, 14, 5, 19, glazed(coat, 12.5, 17.5, 5), 1),
        vault(-13.3, -7, 19, 13.3, 7, 22, "stone-1"),
        block(4, 4, 21, 23.2, "stone").at((0, 0), (7, 0)),
        door.both("y").plain(),
        has_cab and cab,
    )


def monorail():
    """Alike at both ends: every car of a train has the same frame."""
    coat = glazed(banded("white", (-9, 1, "navy+1"), (4, 6.4, "orange")), 7.5, 12.5, 5)
    body = profile([(-14.5, -2), (14.5, -2), (14.5, 6), (11, 15), (-11, 15), (-14.5, 6)], 12, coat)
    return group(
        body.keep(*((0, side, 1, -19.5) for side in (1, -1))).cut(block(40, 6.4, -3, 0)),
        block(13, 4, 15, 16.2, "teal"),
        headlamps(14.5, 3.4, 2.8).both("x"),
    )


def bicycle(coat, load):
    hoop = rod((0, -0.5, 0), (0, 0.5, 0), 3.6, "black").cut(rod((0, -1, 0), (0, 1, 0), 2.5))
    frame = wire([(-5, 0, 3.6), (-2.5, 0, 8.5), (3.6, 0, 8.5), (-0.5, 0, 3.6), (-5, 0, 3.6)], 0.65, f"{coat}.base")
    return group(
        hoop.at((-5, 0, 3.6), (5, 0, 3.6)).plain(),
        group(
            frame, rod((5, 0, 3.6), (3.2, 0, 11), 0.65, f"{coat}.base"), rod((3.2, -3, 11), (3.2, 3, 11), 0.55, "white")
        ).plain(),
        ball(-2.8, 0, 9.8, (1.9, 1.1, 0.8), "bark"),
        load,
    ).move(y=BESIDE_THE_HOOP)


def helicopter(spin):
    coat = where(lambda s: (s.x > 3) & (s.z > 9), GLASS, banded("white", (0, 8, "red")))
    rotor = box(1, -0.9, 21, 18, 0.9, 21.8, where(lambda s: s.x > 14, "gold", "slate")).around(3, 120 * spin)
    tail_rotor = block(8, 0.6, -0.6, 0.6, "white").pitch(180 * spin).move(-20, 1.4, 15)
    skid = wire([(-7, 5, 0.8), (7, 5, 0.8), (9, 5, 2.5)], 0.7, "slate") + rod((-3, 5, 1), (-3, 3, 5), 0.6, "slate").row(
        2, x=7
    )
    return group(
        skid.both("y").plain(),
        ball(1, 0, 10, (10, 6, 7), coat),
        rod((-6, 0, 12), (-20, 0, 14), 2.8, "red", 1),
        fin([(-18, 13), (-21, 13), (-23, 20), (-21, 20)], "white"),
        wing([(-14, 0), (-17, 0), (-17, 4), (-15, 4)], 13, "white"),
        cylinder(0, 0, 16, 22.5, 1.3, "stone"),
        (rotor + tail_rotor).plain().shadowless(),
        bulb(10, 0, 7.5),
        bulb(-22, 0, 20.5, "red.base*"),
    )


def stippled(sprite):
    """The shape of a sprite as a see-through shadow."""
    rows, columns = np.indices(sprite.image.shape[:2])
    covered = (sprite.image[..., 3] > 0) & ((rows + columns) % 2 == 0)
    return Sprite((covered[..., None] * np.array(colour("navy.outline"))).astype(np.uint8), sprite.anchor)


@artwork("vehicle")
def road(vehicle):
    for number, design in enumerate((saloon, estate, taxi, camper)):
        vehicle.cells(f"VE_CAR_0{number}", CARS, four_ways(design()))
    vehicle.sheet("CAR_00", CARS.cuts("VE_CAR_00", range(4)), CAR_FRAMES)
    same_sheets(vehicle, "CAR_00", 1, "CAR_00_U", 3)

    vehicle.sheet("BUS_00", vehicle.cells("VE_BUS_00", BUSES, four_ways(bus())))
    same_sheets(vehicle, "BUS_00", 5, "BUS_00_U", 7)

    for name, coat, load in (
        ("VE_BICYCLE_00", "red", box(4.5, -1.8, 7.8, 7.5, 1.8, 10.4, "straw")),
        ("VE_BICYCLE_01", "sky", None),
        ("VE_BICYCLE_03", "gold", box(-8, -2, 6, -4.5, 2, 8.6, "orange")),
    ):
        vehicle.cells(name, BICYCLES, four_ways(bicycle(coat, load)))
    vehicle.sheet("BICYCLE_00", BICYCLES.cuts("VE_BICYCLE_00", range(4)))
    same_sheets(vehicle, "BICYCLE_00", 13, "BICYCLE_00_U", 15)


@artwork("vehicle")
def rail(vehicle):
    """Frame 0 goes to the car nearest the viewer, whichever way the train runs, so its cab always faces the viewer."""
    for name, cars in (("VE_TRAIN_00", (railcar(True), railcar(False))), ("VE_MONORAIL", (monorail(),) * 2)):
        vehicle.cells(name, TRAINS, [view(car.facing(way)) for way in (DOWN, RIGHT) for car in cars])
    along_y, along_x = TRAINS.cuts("VE_TRAIN_00", (0, 1)), TRAINS.cuts("VE_TRAIN_00", (2, 3))
    vehicle.sheet("TRAIN_00", [along_y, along_x] * 2)
    same_sheets(vehicle, "TRAIN_00", 9, "TRAIN_00_U", 11)


@artwork("vehicle")
def air(vehicle):
    poses = [helicopter(pose / ROTOR_POSES) for pose in range(ROTOR_POSES)]
    cuts = vehicle.cells("VE_HELICOPTER_00", HELICOPTERS, [sprite for pose in poses for sprite in four_ways(pose)])
    flattened = [stippled(sprite) for pose in poses for sprite in four_ways(pose.scale(0.8, 0.8, 0.05))]
    vehicle.cells("VE_HELICOPTER_SHADOW", HELICOPTERS, flattened)
    for direction, name in enumerate(FACINGS):
        vehicle.sheet(f"HELICOPTER_00_{name}", [hold(cuts[direction::4], 2)])
