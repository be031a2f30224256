"""Coupled cars: coasters, mine carts and the park train. They run about 18 apart."""
import math

from builder.art import Grid, artwork, marker

from ..buildings.motifs import SMALL_STAR, marked
from ..kit.paints import planks, speckle, stripes, where
from ..kit.render import project
from ..kit.solids import ball, block, box, bulb, cone, cylinder, group, hip, rod, vault
from .parts import (
    FACINGS,
    LIT_GLASS,
    backrest,
    banded,
    fin,
    four_ways,
    headlamps,
    profile,
    slab,
    wheels,
    wing,
    with_seats,
)

CARS = Grid((46, 42), (23, 29), 4)
ENGINES = Grid((40, 44), (20, 32), 4)
SLOPES = (0, -32, 32)  # The frames: level, downhill, uphill.
RIM = 9
COASTER_SEATS = ((0.5, 0, RIM - 2), (-5.5, 0, RIM - 2))
CARRIAGE_SEATS = ((3.5, 0, RIM - 2), (-4.5, 0, RIM - 2))
CAB_SEATS = ((-3.5, 0, RIM - 2), (-6.5, 0, RIM - 2))  # the engine's two riders stand in its cab, at the back
CHIMNEY = (5, 0, 22)


def open_body(body, lining="wine"):
    well = box(-7, -4, 4, 6, 4, 30)
    return body.cut(well) + box(-7, -4, 4, 6, 4, 5.5, lining).plain()


def bogie(radius=1.7, paint="slate"):
    return wheels((-5, 5), 5.4, radius, paint) + block(19, 2, 2, 3.2, "slate").plain()


def coaster(paint, lining, trimmings):
    body = profile([(-8.5, 2), (9.5, 2), (10, 4.5), (6.5, RIM), (-8.5, RIM)], 11, paint)
    return group(bogie(), open_body(body, lining), backrest(-7, 5, RIM + 3, lining), trimmings)


def racer():
    paint = marked(banded("blue", (2, 4, "white")), SMALL_STAR, "gold.light", (0, 0, 6.5), "y")
    return coaster(paint, "navy", headlamps(9.4, 3, 5))


def rocket():
    trimmings = group(
        rod((6.5, 0, 5.5), (13, 0, 5), 4, "red", 0.4),
        wing([(0, 5), (-8, 5), (-9, 9), (-6, 9)], 3.5, "red"),
        fin([(-7, RIM), (-9, RIM), (-11, RIM + 7), (-9.5, RIM + 7)], "red"),
        bulb(1, 5.5, 6.5, "sky.light*", 1.1).row(2, x=-4).both("y"),
    )
    return coaster("white", "navy", trimmings)


def dragon():
    head = group(
        ball(9, 0, 8, (3.8, 3.8, 3.6), "green"),
        ball(12, 0, 6.5, (2.6, 2.8, 2), "lime"),
        rod((8, 2, 10), (6.5, 3, 15), 1, "cream", 0.2).both("y"),
        bulb(10.6, 2.6, 9.8, "gold.light*").both("y"),
    )
    wings = fin([(1, 6), (-7, 5), (-8, 12)], "orange").roll(-25, (0, 0, 5)).move(y=5.4).both("y")
    return coaster(banded(speckle("green", "lime", 0.15), (2, 4, "gold")), "wine", head + wings)


def mine_cart(paint, band, load=None):
    tub = hip(-8.5, -6, -RIM, 8.5, 6, -3, paint, 1.4).scale(1, 1, -1)
    hoop = block(17.6, 12.6, RIM - 1.2, RIM + 0.2, band)
    return group(bogie(2.3, "black+1"), open_body(tub + hoop, "bark"), bulb(9.2, 0, 7, radius=1.5), load)


def nuggets(*inks):
    return group(ball(-8, 3.2 * (i - 1), RIM + 1.2 + i % 2, 1.9, f"{ink}*") for i, ink in enumerate(inks))


def engine(coat, trim):
    return group(
        wheels((-5,), 5.6, 3.4, "red", "gold"),
        wheels((1.5, 6), 5.4, 2.1, "red", "gold"),
        block(18, 9, 3, 5, "black+1"),
        rod((-2, 0, 9), (8, 0, 9), 4, stripes("x", 1.2, coat, coat, coat, trim)),
        rod((8, 0, 9), (8.6, 0, 9), 3.2, "black+1"),
        cone(CHIMNEY[0], 0, 12, 19, 1.3, 2.6, banded("black+1", (17.5, 19, trim))),
        ball(0.8, 0, 13, 1.8, trim),
        box(
            -9,
            -5,
            5,
            -2,
            5,
            18,
            banded(coat, (11.5, 16, where(lambda s: abs(s.u + 5.5 * abs(s.ny)) < 2.4, LIT_GLASS, coat))),
        ),
        vault(-10, -6, 18, -1, 6, 20.5, "cream"),
        profile([(8, 1), (12, 1), (9, 5), (8, 5)], 9, stripes("y", 1.2, "red", "red-1")),
        bulb(9, 0, 10, radius=1.5),
    )


def tram_engine():
    """A streamlined railcar."""
    body = profile(
        [(-9, 2), (11, 2), (11, 7), (4, 16), (-9, 16)],
        11,
        banded("white", (2, 6, "pink"), (6, 7.4, "gold"), (10, 14.5, LIT_GLASS)),
    )
    return group(
        wheels((-5, 5), 5.8, 2.2, "slate"),
        body,
        block(9, 8, 16, 17.4, "pink").move(-3.5),
        cylinder(CHIMNEY[0] - 2, 0, 16, 19, 1.4, "gold"),
        headlamps(11, 3, 5, 1.2),
    )


def carriage(coat, trim):
    body = slab(17, 11, 3, RIM, banded(planks(coat, 4, "u"), (RIM - 1.4, RIM, trim)), 1)
    return group(
        bogie(2.1, "red"), open_body(body), backrest(-7, 5, RIM + 2, trim), bulb(7.6, 4.6, RIM + 1).both("y").both("x")
    )


def spot(point, direction, slope=0):
    """The marker of a point of a car that is pitched and then turned."""
    x, y, z = point
    pitch, turn = math.radians(slope), math.radians(90 * direction - 90)
    x, z = x * math.cos(pitch) - z * math.sin(pitch), x * math.sin(pitch) + z * math.cos(pitch)
    return marker(*project((x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn), z)))


@artwork("vehicle")
def coasters(vehicle):
    for name, model in {
        "VE_JET_COASTER_00": racer(),
        "VE_JET_COASTER_01": rocket(),
        "VE_JET_COASTER_02": dragon(),
        "VE_MINECART_COASTER_00": mine_cart(planks("wood", 2.5), "slate"),
        "VE_MINECART_COASTER_01": mine_cart(speckle("steel", "clay", 0.08), "red", nuggets("gold", "gold", "gold")),
        "VE_MINECART_COASTER_02": mine_cart("gold", "purple", nuggets("red", "sky", "green")),
    }.items():
        vehicle.cells(name, CARS, [sprite for slope in SLOPES for sprite in four_ways(model.pitch(slope), flood=True)])
    for direction, facing in enumerate(FACINGS):
        seats = [[spot(seat, direction, slope) for slope in SLOPES] for seat in COASTER_SEATS]
        vehicle.sheet(
            f"JET_COASTER_00_{facing}", with_seats(CARS.cuts("VE_JET_COASTER_00", range(direction, 12, 4)), *seats)
        )


@artwork("vehicle")
def park_trains(vehicle):
    """Frame 0 is the engine and frame 1 a carriage, each with its own seats. The layer after the seats marks the
    chimney."""
    for name, cars in {
        "VE_PARK_TRAIN_00": (engine("green", "gold"), carriage("red", "gold")),
        "VE_PARK_TRAIN_01": (tram_engine(), carriage("white", "pink")),
    }.items():
        vehicle.cells(name, ENGINES, [sprite for car in cars for sprite in four_ways(car, flood=True)])
    for direction, facing in enumerate(FACINGS):
        seats = [[spot(cab, direction), spot(carriage, direction)] for cab, carriage in zip(CAB_SEATS, CARRIAGE_SEATS)]
        spots = [*seats, spot(CHIMNEY, direction)]
        vehicle.sheet(
            f"PARK_TRAIN_00_{facing}", with_seats(ENGINES.cuts("VE_PARK_TRAIN_00", (direction, direction + 4)), *spots)
        )
