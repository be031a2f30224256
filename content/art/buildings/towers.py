"""The rides that are built up storey by storey, and the big wheel."""
import numpy as np
from builder.art import Cut, Grid, Sprite, artwork, marker

from ..chips.surfaces import emblem as inlay
from ..chips.turntables import tower_yard_middle
from ..chips.surfaces import setts, star
from ..kit import pixels, props
from ..kit.paints import planks, spiral, stripes, wedges
from ..kit.palette import colour
from ..kit.render import overlaid, project, render
from ..kit.solids import CELL, ball, block, box, bulb, cone, cylinder, floor, group, rod, tube, wire
from ..vehicles.heights import DROP_SEAT_INKS, drop_seat
from .motifs import STAR, emblem
from .parts import at_corners, awning, flowering, hipped, snow_cap, walls, window
from .tracks import braced, storeys

STOREYS = Grid(cell=(56, 84), anchor=(28, 72))


def drop_tower():
    storey = group(
        block(6, 6, 0, CELL, stripes("z", 12, "red", "white")),
        braced(4.5, 0.8, "gold*", "white"),
        bulb(5, 5, 6).around(4).row(2, z=12),
        bulb(5.2, 0, 6).around(4).row(2, z=12),
    )
    cap = group(
        cone(0, 0, 20, 26, 6, 10, "navy"),
        cylinder(0, 0, 26, 31, 10, wedges(16, "red", "white")),
        bulb(10.2, 0, 28.5).around(12),
        cone(0, 0, 31, 38, 9, 1, "gold").snowy(snow_cap(31, 38)),
        emblem(STAR, "gold.base*").scale(1.5).move(z=38),
    )
    return storey, seat_ring(), cap


# Riders board on the two faces that the camera sees, where the game seats them: 8 out along +x and along +y.
DROP_SEAT_REACH = 8
PARKED_REACH = 10  # the far seats, out beside the tower's braces so that they show


def seat_ring():
    """The carriage waiting at the foot, on its striped plinth. Its two far seats stay parked; the two near places stand
    empty for the seats that the game draws under the riders as they rise, so that no seat shows twice."""
    parked = drop_seat(*DROP_SEAT_INKS, False)
    return group(
        cone(0, 0, 0, 2, 11.5, 11, wedges(16, "gold", "black+1")),
        tube(0, 0, 2, 8, PARKED_REACH - 2, 5, "navy"),
        bulb(PARKED_REACH - 2, 0, 6).around(8, 22.5),
        parked.turn(180).move(-PARKED_REACH),
        parked.turn(-90).move(y=-PARKED_REACH),
    )


def lookout_tower():
    storey = group(
        cylinder(0, 0, 0, CELL, 4.5, spiral(24, "white", "white", "sky*", "blue")),
        bulb(4.6, 0, 4, "sky.light*").around(4, 45).row(3, z=8),
    )
    cap = group(
        cone(0, 0, 19, 25, 4.5, 11, "white"),
        cylinder(0, 0, 25, 31, 10, wedges(24, "window+1", "window+1", "white")),
        cone(0, 0, 31, 37, 12, 2, "blue").snowy(snow_cap(31, 37)),
        cone(0, 0, 37, 54, 1.5, 0.3, stripes("z", 3, "red", "white")),
        bulb(0, 0, 55, "red.base*", 1.3),
    )
    return storey, cone(0, 0, 0, 6, 10, 5, "blue"), cap


def bungee_tower():
    """The jumper leaves the end of the plank, which points DOWN."""
    rails = group(props.railing(-8, 8, 7, "gold", 4).move(y=-8), props.railing(-8, 8, 7, "gold", 4).turn(90).move(-8))
    jib = group(
        wire([(0, -6, 24), (0, -6, 50), (0, 18, 54)], 1, "orange"),
        rod((0, -6, 40), (0, 6, 52), 0.6, "white"),
        ball(0, 17, 52, 1.5, "slate"),
        bulb(0, -6, 52, "red.base*", 1.3),
    )
    cap = group(
        block(18, 18, 22, 24, planks("wood", 3, "x")).snowy(),
        box(-3.5, 8, 22.5, 3.5, 19, 24, stripes("y", 2, "gold", "black+1")),
        rails.move(z=24),
        jib,
        props.flag(18, "lime").move(7, -7, 24),
    )
    return (
        braced(6, 1, "orange*", "white") + bulb(6.6, 6.6, 12).around(4) + bulb(6.6, 0, 6).around(4).row(2, z=12),
        at_corners(block(5, 5, 0, 3, "stone"), 6),
        cap,
    )


@artwork("building")
def towers(building):
    paving = tower_yard_middle()
    for name, design in (
        ("OBJ_1_1_TOWER_00", drop_tower),
        ("OBJ_1_1_TOWER_01", lookout_tower),
        ("OBJ_1_1_BUNGEE_JUMP_00", bungee_tower),
    ):
        storey, foot, cap = design()
        top = render([storey.move(z=-CELL), storey, cap], flood=True).sprite(only=lambda x, y, z: z > -0.02)
        lowest, middle = storeys(storey, foot, flood=True)
        # The yard's own middle cell leaves the tower's foot clear, and the tower lays that paving under it.
        building.cells(name, STOREYS, [overlaid(paving, lowest), middle, top])
    building.sheet("TOWER_00", [STOREYS.cuts("OBJ_1_1_TOWER_00", range(3))])


WHEEL_CELLS = (6, 6)
HUB = (9, -9, 100)  # where the game turns the gondolas, each 8 below its point of the rim
WHEEL_RADIUS, WHEEL_SIZE, SPOKES = 76, 180, 12
RIM_GAP = 10  # from the gondolas' plane to each of the two rims
# Both A-frames stand behind the wheel, with the axle reaching out of them: the game draws the riders over every layer
# of the sheet, so a frame in front of the wheel would stand behind its riders and in front of their gondolas.
NEAR_TRESTLE = HUB[0] - RIM_GAP - 5
TRESTLE_GAP = 16
# The game turns and shears the rim with no smoothing, so a spoke must stay at least a pixel wide in each of its tones
# at every angle, or it breaks into steps.
SPOKE_WIDTH = 4.4
BULB_RADIUS = 2.2


def wheel_face():
    """One rim, face on; the game turns it and shears it into place."""
    y, x = np.indices((WHEEL_SIZE, WHEEL_SIZE)) - (WHEEL_SIZE - 1) / 2
    radius, angle = np.hypot(x, y), np.arctan2(y, x)

    def off_line(count, phase=0.0):
        """How far each pixel is from the nearest of `count` rays."""
        return np.abs((angle * count / (2 * np.pi) + phase + 0.5) % 1 - 0.5) * 2 * np.pi / count * radius

    def dots(count, at, size, phase=0.0):
        return np.hypot(off_line(count, phase), radius - at) < size

    petal = 44 + 26 * np.abs(np.sin(angle * SPOKES / 2)) ** 0.8
    frame = [
        ("pink.base", np.abs(radius - petal) < 1.7),
        ("white.shade", (off_line(SPOKES) < SPOKE_WIDTH / 2) & (radius < WHEEL_RADIUS)),
        ("white.light", (off_line(SPOKES) < SPOKE_WIDTH / 2 - 1) & (radius < WHEEL_RADIUS)),
        # The ring that ties the spokes shares their tone: in a colour of its own the near and the far ring, sheared
        # apart and cut by the spokes, scatter into shards.
        ("white.shade", np.abs(radius - 28) < 2),
        ("red.outline", np.abs(radius - WHEEL_RADIUS) < 3),
        ("red.base", np.abs(radius - WHEEL_RADIUS) < 2),
    ]
    # The game shears the rim without smoothing, so a bulb smaller than this breaks into a dash at some angles. Only
    # the rim and the hub carry bulbs: a row along each spoke, once sheared and doubled by the far rim, scatters.
    bulbs = [
        ("gold.light", dots(2 * SPOKES, WHEEL_RADIUS, BULB_RADIUS) | dots(SPOKES, WHEEL_RADIUS, 2.8)),
        ("sky.light", dots(SPOKES, 28, BULB_RADIUS)),
    ]
    # By day the rim shows its spokes and its bulbs; the neon petals come out only at night, so that the near and the
    # far rim do not blur into each other. At night the spokes and the rims stay as the dark day picture has them.
    neon, structure = frame[:1], frame[1:]
    day, night = pixels.blank(WHEEL_SIZE, WHEEL_SIZE), pixels.blank(WHEEL_SIZE, WHEEL_SIZE)
    for ink, mask in structure + bulbs:
        day[mask] = colour(ink)
    for ink, mask in neon + bulbs:
        night[mask] = colour(ink)
    return Sprite(day, night=night)


def trestle(x):
    """One of the two A-frames, in a plane across x."""
    height = HUB[2]
    leg = group(
        rod((x, 34, 0), (x, 0, height), 2.8, "blue", 2),
        block(9, 9, 0, 4, "stone").snowy().move(x, 34),
        [bulb(x + 2.6, 34 * (1 - z / height), z) for z in range(12, height, 11)],
    )
    return group(
        leg.both("y"), rod((x, -19, 44), (x, 19, 44), 1.3, "white"), rod((x, -10, 70), (x, 10, 70), 1.1, "white")
    ).move(y=HUB[1])


def wheel_yard():
    x, y, height = HUB
    bed = group(block(20, 20, 0, 2.5, "cream"), block(17, 17, 2.5, 4, flowering("red", "gold", "pink")))
    booth = group(
        walls(
            13,
            13,
            18,
            planks("white"),
            [window(0, 7, 9, 8), awning(15, 18, "blue", "white", reach=3)],
            window(0, 7, 7, 8),
        ),
        hipped(13, 13, 18, 8, "blue"),
    )
    platform = box(-11, -24, 0, 14, 24, 2, planks("wood", 4, "y")).plain().snowy()
    return group(
        floor(
            inlay(setts("cream"), inlay(setts("pink"), setts("sky"), star(12, 40, 62)), lambda r, a: r < 66),
            *WHEEL_CELLS,
        ).snowy(),
        platform.move(x, y),
        trestle(NEAR_TRESTLE),
        trestle(NEAR_TRESTLE - TRESTLE_GAP),
        rod((NEAR_TRESTLE - TRESTLE_GAP - 2, y, height), (x + RIM_GAP, y, height), 3, "steel"),
        bed.at((-58, -58), (-58, 58), (58, -58)),
        props.tree(0.8, "cherry").at((-58, 58, 3), (-58, -58, 3)),
        booth.move(-38, 24),
        props.lamp_post().at((-20, 62), (-62, 0), (62, -36)),
    )


@artwork("building")
def big_wheel(building):
    x, y, height = HUB
    front = x + RIM_GAP + 5
    boss = group(
        rod((x + RIM_GAP, y, height), (front + 3, y, height), 8, "gold"),
        rod((front, y, height), (front + 4, y, height), 6, "red"),
        emblem(STAR, "gold.light*").move(front + 8, y + 3, height - 1),
    )
    yard = render(wheel_yard(), WHEEL_CELLS).sprite(shaded=False)
    yard, hub_cap = building.frames("OBJ_6_6_00", [yard, render(boss, WHEEL_CELLS).sprite()])
    building.picture("WHEEL_00", wheel_face())

    def rim(offset):
        left, top = project((x + offset, y, height), WHEEL_CELLS)
        return Cut("WHEEL_00", 0, 0, WHEEL_SIZE, WHEEL_SIZE, left - WHEEL_SIZE // 2, top - WHEEL_SIZE // 2)

    building.sheet("OBJ_6_6", [yard, rim(-RIM_GAP), rim(RIM_GAP), hub_cap, marker(*project(HUB, WHEEL_CELLS))])
