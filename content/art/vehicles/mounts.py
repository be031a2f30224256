"""Vehicles that the people's sheets draw behind their rider. `art.people.mounts` fixes the cells and the seats' heights."""
from builder.art import artwork

from ..buildings.motifs import SKULL, SMALL_STAR, marked
from ..kit.paints import noise, planks, stripes, topped, wedges, where
from ..kit.solids import ball, block, box, bulb, capsule, cone, cylinder, group, prism, ring, rod, wire
from ..people.mounts import MOUNT, ROPE_LIFT, SEAT_HEIGHTS
from .parts import (
    backrest,
    banded,
    cockpit,
    eight_ways,
    eyes,
    fin,
    four_ways,
    headlamps,
    hull,
    profile,
    ripple,
    same_sheets,
    slab,
    view,
    wheels,
    wing,
)

RIM_RISE = 2  # A rim stands this much above the seat's height, so that its near side meets the rider's waist.
FLUME_SLOPES = (0, -28, 28)
CABLE, GRIP = 33, 16 + ROPE_LIFT


def rim_of(kind):
    return SEAT_HEIGHTS[kind] + RIM_RISE


# Animal cars


def animal(coat, legs, tail, *head):
    """The head is enlarged and lifted, so that it stands clear of the body when the animal comes towards the viewer;
    a neck joins them, so that it does not float when the animal goes away."""
    back = SEAT_HEIGHTS["DRIVING"]
    return group(
        cylinder(4.5, 3.4, 0, 5, 2.2, legs).both("x").both("y"),
        ball(0, 0, back - 3, (9, 5.2, 4), coat),
        ball(-0.5, 0, back - 1.6, (3.8, 5, 2.8), "red"),
        tail,
        rod((5, 0, back - 2), (10.5, 0, back + 4), 2.6, legs),
        group(head).move(-10, 0, -11).scale(1.15).move(11, 0, 14),
    )


def panda():
    face = group(ball(9, 3.4, 15.5, 1.8, "black+1"), ball(13, 2.3, 11.6, (1.2, 1.3, 1.7), "black").plain()).both("y")
    return animal(
        where(lambda s: s.x > 3.5, "black+1", "white"),
        "black+1",
        ball(-9, 0, 7, 1.7, "black+1"),
        ball(10, 0, 11, 4.6, "white"),
        face,
        bulb(14.6, 0, 9.8, "black", 0.9),
    )


def rabbit():
    ear = ball(9, 2.2, 19, (1.2, 1.6, 5), where(lambda s: (s.nx > 0.6), "red+1", "pink+1"))
    return animal(
        "pink",
        "pink",
        ball(-9.5, 0, 7.5, 2.4, "white"),
        ball(10, 0, 11, 4.3, "pink+1"),
        ear.both("y"),
        eyes(13.2, 2.3, 12),
        bulb(14.3, 0, 10.4, "red"),
    )


def giraffe():
    coat = where(lambda s: noise(s.x / 2.2, s.y / 2.2, s.z / 2.2) < 0.3, "wood", "gold")
    return animal(
        coat,
        coat,
        rod((-8, 0, 7), (-11, 0, 4), 0.8, "wood"),
        rod((6, 0, 4), (10, 0, 21), 2.6, coat, 1.8),
        capsule((10, 0, 22), (14, 0, 21), 2.4, "gold"),
        cylinder(9.5, 1.2, 23, 27.5, 0.7, "wood").both("y"),
        eyes(12, 2.1, 23),
    )


def elephant():
    return animal(
        "sky-1",
        "sky-1",
        rod((-8, 0, 7), (-11, 0, 4), 0.8, "sky-1"),
        ball(10, 0, 10.5, 4.6, "sky"),
        # The flaps are darker behind, so that they stand out from the head when the elephant goes away.
        ball(8, 6.5, 11, (1.2, 4.2, 5), where(lambda s: s.nx > 0.8, "pink+1", "sky-1")).both("y"),
        wire([(13, 0, 9), (16, 0, 7), (16.5, 0, 3), (18.5, 0, 2)], 1.4, "sky"),
        eyes(13, 2.8, 12.4),
        ball(10, 0, 14.6, (3.4, 3, 1.4), "red"),
        bulb(10, 0, 16.4, "gold", 1),
    )


def robot_dog():
    aerial = rod((-8, 0, 8), (-11, 0, 14), 0.6, "steel") + bulb(-11, 0, 15, "red.base*", 1.4)
    return animal(
        stripes("x", 3, "teal", "teal-1"),
        "steel",
        aerial,
        box(6.5, -4, 7, 14, 4, 15, "steel+1"),
        box(14, -2, 7, 16.5, 2, 10.5, "steel"),
        bulb(14, 2.2, 12.6, radius=1.2).both("y"),
        box(8, 4, 10, 11, 5.2, 16, "red").both("y"),
    )


# On tracks


def kart(coat, trim, has_wings):
    rim = rim_of("DRIVING_GO_KART")
    paint = where(lambda s: (abs(s.y) < 1.2) & (s.nz > 0.3), trim, coat)
    body = profile([(-8, 1), (11, 1), (11, 3), (4, rim), (-8, rim)], 9, paint)
    spoilers = box(-11, -6, rim + 2, -8, 6, rim + 3, trim) + box(9.5, -6.5, 1, 12, 6.5, 2, trim)
    engine = box(-9.5, -3, 3, -6, 3, rim + 2, "stone")
    return group(
        wheels((-5.5, 6), 7, 2.5, hub=trim, width=2.4),
        cockpit(body, 3, 3.8, "black+1"),
        engine,
        has_wings and spoilers,
        headlamps(11, 2.6, 2.8, 0.8),
    )


def log_boat():
    rim = rim_of("RIDING_WATER_SLIDER")
    ends = where(
        lambda s: abs(s.nx) > 0.9,
        where(lambda s: (s.y**2 + (s.z - 3) ** 2) ** 0.5 % 2 < 0.7, "wood", "straw"),
        stripes("y", 1.4, "bark+1", "wood-1"),
    )
    log = rod((-10, 0, 3), (10, 0, 3), 5.2, ends).clip(z=(0, rim + 1))
    return group(
        cockpit(log, 4, 4, "bark"), rod((7, 1, 7), (8, 3, 10.5), 1, "wood"), ball(8.5, 4, 11, (2, 1.4, 1), "green")
    )


def dolphin_boat():
    rim = rim_of("RIDING_WATER_SLIDER")
    body = ball(0, 0, 3.5, (11, 5.4, 5), banded("blue", (0, 2.4, "white"))).clip(z=(0, rim + 1))
    return group(
        cockpit(body, 4, 4, "navy"),
        rod((9, 0, 3.4), (14.5, 0, 3), 1.9, "blue+1", 1),
        eyes(8, 3.2, 5.6),
        rod((-8, 0, 4), (-12, 0, 10), 2.6, "blue", 1),
        ball(-12.5, 0, 10.5, (1.6, 4.4, 1.2), "blue"),
    )


def sky_cycle(coat, *trimmings):
    seat = SEAT_HEIGHTS["RIDING_SKY_CYCLE"]
    return group(
        wheels((-6, 6), 2.4, 2.4, hub="white"),
        slab(17, 8, 2.5, 4.5, coat, 2),
        block(5, 6, 4, seat, "cream"),
        backrest(-3, seat - 1, seat + 6, coat, 7),
        group(rod((7, 0, 4), (6, 0, 13), 0.7, "white"), rod((6, -3.5, 13), (6, 3.5, 13), 0.7, "slate")).plain(),
        bulb(8.4, 0, 7, radius=1.3),
        trimmings,
    )


def sunshade():
    return (
        cylinder(-6, 0, 4, 29, 0.6, "white").plain()
        + cone(0, 0, 0, 5, 8, 0.5, wedges(8, "orange", "white")).move(-3, 0, 28).shadowless()
    )


def butterfly_wings():
    spots = where(lambda s: noise(s.x / 2, s.y / 2) < 0.25, "gold", "pink")
    return (
        group(ball(-4, 9, 0, (4.5, 5.5, 0.6), spots), ball(-10, 6.5, 0, (3, 4, 0.6), "lilac"))
        .roll(35)
        .move(z=5)
        .both("y")
    )


def airship(cloth, trim):
    rim = rim_of("RIDING_AIRSHIP")
    z = 29
    tail = fin([(-8, z), (-14, z - 4.5), (-14, z + 4.5)], trim) + wing([(-8, 0), (-14, 0), (-14, 5)], z, trim)
    return group(
        cockpit(hull(18, 10, rim, banded("wood", (rim - 2, rim, trim))), 4, 3.8),
        rod((6, 0, rim), (7, 0, z), 0.5, "cream").both("x").plain(),
        group(ball(0, 0, z, (13, 5.6, 5.6), cloth), tail).shadowless(),
        box(-10.6, -4, -0.6, -10, 4, 0.6, "white").roll(40).move(z=4),
        bulb(9, 0, rim + 1),
    )


def zip_line(pulley, cord, *trimmings):
    """The bar is the same from every side, since it has to meet the rider's hands."""
    bar = (
        rod((0, -6.5, GRIP), (0, 6.5, GRIP), 0.8, "wood")
        + rod((0, 6, GRIP), (0, 0, CABLE - 5.6), 0.5, cord).both("y").plain()
    )
    axle, wheel = CABLE + 1.5, 2.6
    cheek = prism([(-5.8, axle - 0.6), (5.8, axle - 0.6), (1.4, CABLE - 4.5), (-1.4, CABLE - 4.5)], 0.8, 1.3, pulley, axis="y")
    trolley = group(
        rod((0, -0.6, axle), (0, 0.6, axle), wheel, "steel").at((-3.4, 0), (3.4, 0)),  # two wheels that run on the cable
        cheek.both("y"),
        ring(0, 0, CABLE - 5, 1.1, 0.45, "steel", "x"),  # the eye that the cords hang from
        trimmings,
    )
    return [bar.turn(45) + trolley.facing(direction) for direction in range(4)]


# On water and ice


def launch():
    rim = rim_of("RIDING_SHIP")
    return group(
        ripple(24, 12),
        cockpit(hull(25, 12, rim, banded("white", (0, 3, "red"), (rim - 1.4, rim, "green"))), 5),
        cylinder(-8.5, 0, rim, rim + 9, 1.8, banded("gold", (rim + 7, rim + 9, "black+1"))),
        ring(-3, 6.2, rim - 3, 2, 0.8, "orange", "y").both("y").plain(),
        bulb(9.5, 0, rim + 1.5, radius=1.3),
    )


def galleon():
    rim = rim_of("RIDING_SHIP")
    sail = box(-6.6, -6, rim + 8, -5.8, 6, rim + 20, marked("black+1", SKULL, "white.light", (0, 0, rim + 14)))
    return group(
        ripple(24, 12),
        cockpit(hull(25, 12, rim, banded(planks("wood-1", 2), (rim - 1.4, rim, "gold"))), 5),
        box(-12.5, -4.4, rim, -8, 4.4, rim + 3, topped("wood", "red")),
        cylinder(-7.4, 0, rim, rim + 24, 0.7, "bark").plain(),
        sail.shadowless(),
        rod((10, 0, rim), (16, 0, rim + 3), 0.7, "wood"),
        bulb(-12, 0, rim + 5, radius=1.3),
    )


def submarine(coat, *trimmings):
    rim = rim_of("RIDING_SUBMARINE")
    return group(
        ripple(24, 12),
        ball(0, 0, 2, (12, 6.2, 5.6), coat).clip(z=(0, None)),
        cockpit(cylinder(0, 0, 4, rim, 5, coat), rim - 2, 3.9, "navy"),
        bulb(-5, 5.4, 3.4, "window.light", 1.3).row(3, x=5).both("y"),
        trimmings,
    )


def periscope():
    return group(
        wire([(-7, 0, 5), (-7, 0, 19), (-4.5, 0, 19)], 0.9, "steel"),
        fin([(-10, 1), (-14, 1), (-14, 8)], "white"),
        bulb(11.6, 0, 3, radius=1.4),
    )


def shark_features():
    return group(
        fin([(-5, 5), (-10, 4), (-10, 14)], "steel", 1.4),
        fin([(-11, 2), (-15, 0), (-16, 9)], "steel"),
        eyes(8.5, 3.4, 4.8),
        cone(10.6, 1, 0.5, 3, 0.2, 0.9, "white.light").row(2, x=-1.2, y=2).both("y").plain(),
    )


def swim_ring(paint, *trimmings):
    return group(ripple(15, 15), ring(0, 0, 2, 5.6, 2.1, paint), trimmings)


def flamingo_head():
    return group(
        wire([(7, 0, 3), (11.5, 0, 8), (11.5, 0, 13)], 1.3, "pink"),
        ball(12.5, 0, 14, 2, "pink"),
        rod((14, 0, 14), (16.5, 0, 12), 1, "black+1", 0.3),
        eyes(13, 1.8, 14.8, 0.6),
        rod((-7, 0, 3), (-10, 0, 6), 1.8, "pink", 0.3),
    )


def bird_boat(coat, neck, head_size):
    rim = rim_of("RIDING_SWAN_BOAT")
    head = rim + neck
    return group(
        ripple(21, 13),
        cockpit(ball(0, 0, 3, (10.5, 6.5, 6.5), coat).clip(z=(0, rim)), 5, 4.2, "blue"),
        ball(-3, 6, 6, (6.5, 1.4, 3.2), coat).pitch(-20, (-3, 6, 6)).both("y"),
        rod((-8, 0, 5), (-13, 0, 11), 3, coat, 0.4),
        wire([(8, 0, 5), (13, 0, 5 + neck / 2), (12.5, 0, head)], 1.8, coat),
        ball(13.5, 0, head, head_size, coat),
        ball(14.5 + head_size, 0, head - 0.8, (2.4, 1.5, 1), "orange"),
        eyes(14.3, head_size - 0.4, head + 0.9, 0.7),
    )


def skates(boot, trail, *glints):
    blade = box(-3, 1.6, 0, 3.5, 2.6, 1, "steel.light") + box(-2.4, 1, 1, 2.8, 3.4, 2.6, boot)
    track = box(-13, 1.6, 0, -4, 2.6, 0.1, trail).plain()
    return group(
        (blade + track).both("y"),
        [bulb(-7 - 3 * i, 4 - 8 * (i % 2), 2 + 2 * i, f"{ink}.light*") for i, ink in enumerate(glints)],
    )


def traffic_cone():
    return block(10, 10, 0, 1.5, "orange") + cone(0, 0, 1, 15, 4, 0.8, stripes("z", 4, "orange", "white"))


@artwork("vehicle")
def animal_cars(vehicle):
    for name, design in (
        ("PANDA", panda),
        ("RABBIT", rabbit),
        ("KIRINSAN", giraffe),
        ("ZOUSAN", elephant),
        ("VELMOKUN", robot_dog),
    ):
        vehicle.cells(f"VE_{name}_CAR", MOUNT, four_ways(design()))
    vehicle.sheet("PANDA_CAR", MOUNT.cuts("VE_PANDA_CAR", range(4)))
    same_sheets(vehicle, "PANDA_CAR", 17, "PANDA_CAR_U", 19)


@artwork("vehicle")
def four_way_mounts(vehicle):
    for name, model in {
        "VE_SKY_CYCLE_00": sky_cycle("orange", sunshade()),
        "VE_SKY_CYCLE_01": sky_cycle("purple", butterfly_wings()),
        "VE_AIRSHIP_00": airship(stripes("x", 4, "cream", "red", offset=2), "gold"),
        "VE_AIRSHIP_01": airship(marked("navy+1", SMALL_STAR, "gold.light*", (0, 0, 31), "y"), "teal"),
        "VE_SHIP_00": launch(),
        "VE_SHIP_01": galleon(),
        "VE_SWIM_RING_00": swim_ring(wedges(8, "red", "white")),
        "VE_SWIM_RING_01": swim_ring("pink", flamingo_head()),
        "VE_SWAN_BOAT_00": bird_boat("white", 12, 2.4),
        "VE_SWAN_BOAT_01": bird_boat("gold", 6, 4),
        "VE_Z_TMP_M_00": traffic_cone(),
    }.items():
        vehicle.cells(name, MOUNT, four_ways(model, flood=True))
    for name, boat in (("VE_WATER_SLIDER_00", log_boat()), ("VE_WATER_SLIDER_01", dolphin_boat())):
        about = (0, 0, SEAT_HEIGHTS["RIDING_WATER_SLIDER"])
        vehicle.cells(
            name,
            MOUNT,
            [sprite for slope in FLUME_SLOPES for sprite in four_ways(boat.pitch(slope, about), flood=True)],
        )
    leaves = ball(3, 0, CABLE - 1, (3.4, 1.8, 1), "green").around(4, 30) + ball(0, 0, CABLE + 2.5, 1.5, "pink")
    for name, models in (
        ("VE_TARZAN_ROPE_00", zip_line("red", "cream")),
        ("VE_TARZAN_ROPE_01", zip_line("wood", "green", leaves)),
    ):
        vehicle.cells(name, MOUNT, [view(model) for model in models])


@artwork("vehicle")
def eight_way_mounts(vehicle):
    for name, model in {
        "VE_GO_KART_00": kart("red", "white", has_wings=False),
        "VE_GO_KART_01": kart("blue", "gold", has_wings=True),
        "VE_SUBMARINE_00": submarine("orange", periscope()),
        "VE_SUBMARINE_01": submarine(banded("steel", (0, 2, "white")), shark_features()),
        "VE_SKATING_00": skates("white", "white.light"),
        "VE_SKATING_01": skates("gold", "pink.light", "gold", "sky", "pink"),
    }.items():
        vehicle.cells(name, MOUNT, eight_ways(model, flood=True))
