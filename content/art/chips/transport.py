"""How visitors arrive: roads, the bus loop, the car and bicycle parks, and the railway."""
import numpy as np
from builder.art import artwork

from ..kit import props
from ..kit.paints import bricks, decal, planks, speckle, stripes, topped, where
from ..kit.solids import DOWN, LEFT, RIGHT, UP, block, box, bulb, cylinder, floor, gable, group, light, wire
from .pieces import ALONG_X, ALONG_Y, FLAT, HALF, JOINS, OFFSETS, endless, flat, inside_of, piece
from .surfaces import ASPHALT, grit, setts, turf
from .tracks import Track

LINE = "white.base"
PAVEMENT = bricks("stone-1", 8, 8, stagger=0)


def road(joins, centre_line=True):
    track = Track(joins)
    return track.zones(
        (0.6 * centre_line, track.dashes(6, LINE, ASPHALT)), (10, ASPHALT), (11, "stone"), (12, "stone-2"), turf()
    )


# A road that stops short ends in a rounded turning head, its kerb running round the end. Frames 8 to 11 open to these
# sides, after the eight of the ground's sheet.
DEAD_ENDS = (UP, RIGHT, DOWN, LEFT)
HEAD_CENTRE = 2  # how far the centre of the head's round lies from the middle of the cell, towards the open side
DASH = 6


def dead_end(side):
    """The road comes in from `side` and ends in a round; only the dashes that run on from the next piece stay."""
    dx, dy = OFFSETS[side]

    def paint(s):
        ahead, across = s.x * dx + s.y * dy, np.abs(s.x * dy + s.y * dx)
        aside = np.where(ahead > HEAD_CENTRE, across, np.hypot(ahead - HEAD_CENTRE, across))
        # The dashes keep the phase of the pieces along the road, which is set by where they lie in the cell.
        dashed = ((s.y if dy else s.x) + HALF) // DASH % 2 == 0
        line = (across < 0.6) & dashed & (ahead > HALF - DASH)
        return np.select(
            [line, aside < 10, aside < 11, aside < 12], [s(LINE), s(ASPHALT), s("stone"), s("stone-2")], s(turf())
        )

    return paint


def frames_of_pictures(chip, sheet, names, sprites):
    chip.sheet(sheet, [[chip.frames(name, [sprite])[0] for name, sprite in zip(names, sprites, strict=True)]])


@artwork("chip")
def roads(chip):
    zebra = where(lambda s: (np.abs(s.y) < 7) & (np.abs(s.x) < 10) & ((s.x + 1) % 4 < 2), LINE, road(ALONG_Y, False))
    pieces = (*map(road, JOINS), ASPHALT, zebra, *map(dead_end, DEAD_ENDS))
    chip.sheet("ROAD_00", [chip.cells("HOTEL_AREA_ROAD_00", FLAT, [flat(paint) for paint in pieces])])

    def bay_outline(s):
        return (np.abs(s.x) < 8) & ((np.abs(s.x) > 7) | (np.abs((s.y + 12) % 12 - 6 - s.x * 0.7) < 0.8))

    island = [floor(PAVEMENT), box(-8, -36, 0, 8, 36, 1.5, topped(turf(), "stone")), props.bush(4.5).move(z=1.5)]
    waiting = where(lambda s: (s.x > 7) & (s.x < 10), "gold-1", PAVEMENT)
    loop = [
        flat(road(ALONG_Y, False)),
        flat(where(bay_outline, "gold.base", road(ALONG_Y, False))),
        flat(road((RIGHT, UP), False)),
        flat(road(ALONG_X, False)),
        flat(road((LEFT, UP), False)),
        piece(island),
        flat(waiting),
    ]
    frames_of_pictures(chip, "BUS_STOP_00", [f"BUS_STOP_0{i}" for i in range(7)], loop)


# The outer sides of each frame of a car or bicycle park: stalls above and below a lane along x.
LOT_SIDES = ((LEFT, DOWN), (LEFT,), (LEFT, UP), (UP,), (UP, RIGHT), (), (RIGHT, DOWN), (DOWN,), ())
LANE_ARROW_FRAME = 8
BICYCLE = """
..##...#...
...#####...
.###.#.###.
#..###.#..#
#..#...#..#
.##.....##.
"""


def lot(chip, sheet, stem, ground, lane_mark, stall):
    """`stall` is built with its back to -y."""
    sprites = []
    for frame, sides in enumerate(LOT_SIDES):
        paint = lane_mark(ground) if frame == LANE_ARROW_FRAME else ground
        if UP in sides or DOWN in sides:
            paint = where(lambda s: np.abs(s.x) > 11.4, LINE, paint)
        fittings = stall if UP in sides else DOWN in sides and stall.mirror("y")
        sprites.append(piece(floor(where(lambda s: inside_of(s, sides) < 2, "stone", paint)), fittings))
    frames_of_pictures(chip, sheet, [f"{stem}_0{i}" for i in range(9)], sprites)


@artwork("chip")
def parking(chip):
    def arrow(ground):
        return where(lambda s: (s.x < 7) & (np.abs(s.y) < np.where(s.x < -1, (s.x + 8) * 0.65, 1)), LINE, ground)

    wheel_stop = box(-6, -9, 0, 6, -7.5, 1.5, stripes("x", 3, "gold", "black+1")).plain()
    lot(chip, "PARKING_00", "PARKING", ASPHALT, arrow, wheel_stop)
    hoop = wire([(0, -9, 0), (0, -9, 4), (0, -4, 4), (0, -4, 0)], 0.55, "white").plain()
    lot(
        chip,
        "CY_PARKING_00",
        "CY_PARKING",
        speckle("teal-2", "teal-1", 0.03, (1, 1)),
        lambda ground: decal(ground, BICYCLE, {"#": LINE}, (0, 0, 0), "z", 2),
        hoop.at((-6, 0), (6, 0)),
    )


def rails():
    sleepers = box(-8, -10.5, 0, 8, -7.5, 0.6, "wood-2").plain().row(4, y=6)
    rail = box(4, -HALF, 0, 5.2, HALF, 1.8, topped("steel.light", "slate-1")).plain().both("x")
    return endless(group(sleepers, rail).mirror("xy")).mirror("xy")


def platform(roofed):
    """One that lies left of its track, which is on +x."""
    edge = where(lambda s: (s.x > 7) & (s.x < 9), "gold-1", bricks("stone", 12, 12, stagger=0))
    deck = box(-HALF, -36, 0, HALF, 36, 4, topped(edge, bricks("brick", 8, 2)))
    seat = group(
        box(-7, -10, 7, -3, -3, 8, planks("wood", 2, "x")),
        box(-7, -10, 8, -6, -3, 12, "wood"),
        box(-6, -9, 4, -4, -4, 7, "slate"),
    )
    roof = group(
        gable(-11, -36, 26, 5, 36, 31, stripes("y", 6, "green", "cream"), "y").snowy(),
        cylinder(-3, 3, 4, 26, 0.9, "green-1"),
        bulb(-1, 5, 23, radius=1.4),
        light(0, 0, 10, 16),
        seat,
    )
    return group(floor("stone"), deck, roof if roofed else props.lamp_post(18, "green").move(-3, 0, 4))


@artwork("chip")
def railway(chip):
    ballast = where(lambda s: np.abs(s.x) < 10.5, grit("stone", share=0.15), grit("rock"))
    crossing = block(24, 18, 0, 1.5, planks("wood-1", 3, "x")).plain()
    pieces = (
        [floor(ballast).snowy(), rails()],
        [floor(ballast).snowy(), crossing, rails()],
        platform(True),
        platform(True).mirror("x"),
        platform(False).mirror("x"),
        floor(setts("cream", 8, 8)),
    )
    frames_of_pictures(chip, "RAILWAY_00", [f"RAILWAY_0{i}" for i in range(6)], [piece(model) for model in pieces])
