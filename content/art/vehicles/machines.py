"""The builders' digger and bulldozer: the machine in four cells, then its arm or blade in each pose."""
from builder.art import artwork

from ..buildings.figures import little_person
from ..kit.paints import stripes, topped
from ..kit.solids import block, box, bulb, cylinder, dome, group, rod, wire
from ..people.mounts import MOUNT, SEAT_HEIGHTS
from .parts import backrest, cockpit, profile, slab, view

DIGGER_POSES = (((10, 25), (17, 21)), ((12, 21), (18, 11)), ((13, 16), (17, 4)))  # The elbow and the wrist, as (x, z).
BLADE_LIFTS = (5, 2.5, 0)
HAZARD = stripes("u", 2, "gold", "black+1")


def caterpillars():
    belt = profile(
        [(-8, 0), (8, 0), (10, 2.5), (8, 5), (-8, 5), (-10, 2.5)], 3.6, stripes("x", 1.5, "black+1", "slate")
    )
    return (belt.move(y=5.6) + bulb(-6, 7.2, 2.5, "stone", 1.2).row(3, x=6)).both("y")


def digger():
    rim = SEAT_HEIGHTS["RIDING_SHOVEL_CAR"] + 2
    return group(
        caterpillars(),
        cockpit(slab(16, 12, 5, rim, "orange").move(-1), rim - 3, 4.2, "black+1"),
        box(-10.5, -5, 5.5, -8.5, 5, rim - 2, HAZARD),
        backrest(-4.5, rim, rim + 4, "black+1"),
        bulb(-8, 4, rim + 1, "red.base*", 1.2),
    )


def arm(elbow, wrist):
    bucket = profile([(-3, 0), (2.5, 1), (3, -3), (-1, -4), (-4, -3.5)], 6, "slate+1").move(wrist[0], 0, wrist[1])
    return wire([(6, 0, 9), (elbow[0], 0, elbow[1]), (wrist[0], 0, wrist[1])], 1.5, "orange") + bucket


def bulldozer(direction):
    """Its sheets have no layer for the driver, who is part of the model."""
    body = group(
        caterpillars(),
        block(16, 10, 4, 10, "gold"),
        box(3, -4, 10, 9, 4, 13, topped("gold", stripes("u", 1, "gold", "black+1"))),
        cylinder(6.5, 2.5, 13, 19, 0.9, "slate"),
        backrest(-6.5, 10, 15, "black+1"),
        bulb(9, 3, 12).both("y"),
    )
    driver = little_person("orange", dome(0, 0, -1.5, 4.2, "gold"))
    offset = ((0, 2), (-2, 0), (0, -2), (2, 0))[direction]
    return body.facing(direction) + driver.clip(z=(4, None)).move(*offset, 5.5)


def blade(lift):
    plate = profile([(11, 0), (14, 0), (12.5, 3), (11, 3)], 19, "stone+1") + profile(
        [(11, 3), (12.5, 3), (13.2, 8), (11.6, 8)], 19, "gold"
    )
    return plate.move(z=lift) + rod((3, 7.8, 4), (11.5, 7.8, 3 + lift), 0.9, "gold-1").both("y")


def machine_cells(bodies, tools):
    """The tool is drawn over the machine, so it leaves out what the machine hides."""
    return [view(body) for body in bodies] + [
        view(body + tool.facing(direction).tag("tool"), "tool")
        for tool in tools
        for direction, body in enumerate(bodies)
    ]


@artwork("vehicle")
def machines(vehicle):
    diggers = [digger().facing(direction) for direction in range(4)]
    vehicle.cells("VE_SHOVEL_CAR_00", MOUNT, machine_cells(diggers, [arm(*pose) for pose in DIGGER_POSES]))
    bulldozers = [bulldozer(direction) for direction in range(4)]
    vehicle.cells("VE_BULLDOZER_00", MOUNT, machine_cells(bulldozers, [blade(lift) for lift in BLADE_LIFTS]))
