"""Architecture and planting that many buildings share. What hangs on a wall is built on the plane x = 0, facing +x."""
import math

import numpy as np

from ..chips.surfaces import turf
from ..kit import props
from ..kit.palette import BLOOM
from ..kit.paints import bricks, cycle, decal, mottle, noise, planks, stripes, topped, wedges, where
from ..kit.solids import ball, block, box, bulb, cone, cylinder, dome, gable, group, light, prism, rod, vault, wire
from .motifs import CLOCK, marked

FESTIVE = props.FESTIVE
CORNERS = ((1, 1), (1, -1), (-1, 1), (-1, -1))
WATER = where(lambda s: noise(s.px / 3, s.py) < 0.14, "water.light", "water.base")
POND_WATER = where(lambda s: noise(s.px / 3, s.py) < 0.14, "pond.light", "pond.base")  # goes cold in winter


def wave(t, phase=0.0):
    """Swings from -1 to 1 and back as t runs from 0 to 1."""
    return math.sin(2 * math.pi * (t + phase))


def at_corners(model, x, y=None):
    return model.at(*((i * x, j * (x if y is None else y)) for i, j in CORNERS))


def tiles(colour):
    return bricks(colour, 5, 3)


def masonry(colour):
    return bricks(colour, 6, 4)


def timbered(plaster="cream", beam="bark+1", bay=6, storey=12):
    return where(lambda s: ((s.u + 0.5) % bay < 1) | (s.z % storey < 1.2), beam, plaster)


def glazing(wall, bay=8, storey=12, width=4, height=6, base=0):
    """Rows of windows, most of which are lit at night."""

    def is_window(s):
        up = (s.z - base) % storey
        return ~s.flat & (np.abs(s.u % bay - bay / 2) < width / 2) & (up > 3) & (up < 3 + height)

    def is_sill(s):
        up = (s.z - base) % storey
        return ~s.flat & (np.abs(s.u % bay - bay / 2) < width / 2 + 1) & (up > 2) & (up <= 3)

    pane = where(lambda s: noise(s.u / bay, (s.z - base) / storey, s.nx + 0.5) < 0.72, "window+1", "glass+1")
    return where(is_window, pane, where(is_sill, "white", wall))


# On a wall


def window(y, z, width=5, height=7, frame="white", shutters=None, flowers=None):
    """`z` is its sill."""

    def is_bar(s):
        return (np.abs(s.y) > width / 2 - 1) | (s.z < 1) | (s.z > height - 1) | (width > 6) & (np.abs(s.y) < 0.5)

    pane = where(lambda s: np.abs(s.z - s.y - height * 0.6) < 0.8, "window+2", "window+1")
    return (
        group(
            box(0, -width / 2, 0, 0.3, width / 2, height, where(is_bar, frame, pane)),
            shutters and box(0, width / 2, 0, 0.5, width / 2 + 2, height, shutters).both("y"),
            flowers and box(0, -width / 2, -2, 1.6, width / 2, 0, "wood"),
            flowers and bulb(1, 1 - width / 2, 0.4, flowers).row(round(width / 2), y=2),
        )
        .move(0, y, z)
        .plain()
        .shadowless()
    )


def arch(y, z, width, height, paint, trim=None):
    """A round-headed panel: a door, a niche or, painted "window", a lancet."""
    surround = trim and vault(0, y - width / 2 - 1, z, 0.3, y + width / 2 + 1, z + height + 1, trim)
    return group(surround, vault(0, y - width / 2, z, 0.4, y + width / 2, z + height, paint)).plain().shadowless()


def door(y=0, paint="wood", width=7, height=14, trim="white"):
    leaf = planks(paint, 2.5, "y") if isinstance(paint, str) else paint
    return arch(y, 0, width, height, leaf, trim) + bulb(0.5, y - width / 2 + 1.5, height * 0.42, "gold.light", 0.6)


def porthole(y, z, radius=2.5, frame="white", pane="window+1"):
    return group(rod((0, y, z), (0.4, y, z), radius + 1, frame), rod((0, y, z), (0.5, y, z), radius, pane)).plain()


def clock_face(z, radius=4.5, rim="gold"):
    dial = decal("lamp.light", CLOCK, {"#": "gold.deep", "h": "navy.deep"}, (0, 0, 0), "x")
    return porthole(0, 0, radius, rim).paint(rim).move(z=z) + rod((0, 0, 0), (0.6, 0, 0), radius).paint(dial).move(z=z)


def lantern(y, z, reach=11):
    return group(
        bulb(1.3, y, z, radius=1.2), box(0, y - 1, z + 1, 2.2, y + 1, z + 2, "slate").plain(), light(3, y, z - 3, reach)
    )


def board(y, z, width, height, paint, art=None, ink="cream.light*"):
    """A sign whose middle is at `z`."""
    face = marked(paint, art, ink, (0, 0, 0)) if art else paint
    return box(0, -width / 2, -height / 2, 1, width / 2, height / 2, face).move(0, y, z)


def awning(width, z, *colours, reach=5, drop=3, stripe=3):
    """Striped, with a scalloped edge; `z` is where it meets the wall."""
    cloth = stripes("y", stripe, *colours, offset=-width / 2)
    slope = prism([(0, z), (reach, z - drop), (reach, z - drop - 1), (0, z - 1.5)], -width / 2, width / 2, cloth, "y")
    scallops = ball(reach - 0.3, stripe / 2 - width / 2, z - drop - 0.8, (0.5, stripe / 2, 2)).row(
        round(width / stripe), y=stripe
    )
    return slope.snowy() + scallops.paint(cloth)


def walls(width, depth, height, paint, front=None, side=None, back=None, base="stone"):
    """A room on the origin with fittings on its +x wall, on both y walls and on its -x wall."""
    return group(
        block(width, depth, 0, height, paint),
        base and block(width + 0.4, depth + 0.4, 0, 2, base),
        group(front).move(width / 2),
        group(side).turn(90).move(y=depth / 2).both("y"),
        group(back).turn(180).move(-width / 2),
    )


# Roofs


def pitched(width, depth, z, rise, paint, wall="cream", ridge="x", eave=2):
    """A roof of two slopes with its gable walls."""
    if ridge == "y":
        return pitched(depth, width, z, rise, paint, wall, "x", eave).mirror("xy")
    x, y, overhang = width / 2, depth / 2, rise * eave / (depth / 2)
    slope = prism(
        [(0, z + rise + 2), (y + eave, z - overhang + 2), (y + eave, z - overhang), (0, z + rise)],
        -x - eave * 0.75,
        x + eave * 0.75,
        paint,
        "x",
    )
    return gable(-x, -y, z, x, y, z + rise, wall) + slope.both("y").snowy()


def hipped(width, depth, z, rise, paint, eave=2, inset=None, clinging=None):
    """A hipped roof over walls of this width and depth, with eaves; `props.hip_roof` says how snow lies on it."""
    x, y = width / 2 + eave, depth / 2 + eave
    return props.hip_roof(-x, -y, z, x, y, z + rise, paint, inset, clinging)


def flat_roof(width, depth, z, trim="white", deck="stone-1"):
    parapet = block(width + 1.5, depth + 1.5, z, z + 2.5, trim).cut(block(width - 2, depth - 2, z + 1, z + 4))
    return group(parapet, block(width - 2, depth - 2, z, z + 1.1, deck)).snowy()


def chimney(x, y, z0, z1, paint="brick"):
    return group(
        block(3.5, 3.5, z0, z1, paint), block(4.5, 4.5, z1, z1 + 1.5, topped("slate-1", "stone")).snowy()
    ).move(x, y)


def spire(radius, z, rise, paint, pennant=None):
    tip = props.flag(9, pennant).move(z=z + rise - 1) if pennant else ball(0, 0, z + rise, 1, "gold")
    return (
        cone(0, 0, z, z + rise, radius, 0.3, planks(paint, 3, "z") if isinstance(paint, str) else paint).snowy() + tip
    )


def turret(radius, height, wall="white", roof="blue", pennant=None, rise=None):
    """A round tower with a pointed cap and a ring of slit windows."""
    slits = arch(0, height - 9, 2, 5, "window").move(radius - 0.3).around(4, 10)
    return group(
        cylinder(0, 0, 0, height, radius, masonry(wall)),
        cylinder(0, 0, height - 2, height, radius + 0.8, wall),
        slits,
        spire(radius + 1.8, height, rise or radius * 2.8, roof, pennant),
    )


def battlements(width, depth, z, paint="stone"):
    def merlons(length, offset):
        count = round((length - 3) / 5)
        return (
            block(2, 3, z + 2, z + 5, paint)
            .move(offset, 1.5 - length / 2)
            .row(count + 1, y=(length - 3) / count)
            .both("x")
        )

    width, depth = width + 2, depth + 2
    return group(
        block(width, depth, z, z + 2, paint), merlons(depth, width / 2 - 1), merlons(width, depth / 2 - 1).mirror("xy")
    ).snowy()


SNOW_REACH, SNOW_SCALLOP = 0.55, 0.12  # how far down a tent the snow lies, and how far its edge dips in and out
SNOW_LOBES = 12


def snow_cap(eaves, peak):
    """Snow from the peak of a round roof to partway down it, with a scalloped edge, so that the eaves show."""

    def holds(s):
        lobe = np.abs(np.cos(np.arctan2(s.y, s.x) * SNOW_LOBES / 2))  # round at the tips, pinched between
        line = peak - (peak - eaves) * (SNOW_REACH + SNOW_SCALLOP * (2 * lobe - 1))
        return s.z > line

    return holds


def canopy(radius, z, rise, *colours, slices=12):
    """A round tent roof with a scalloped valance."""
    cloth = wedges(slices, *colours)
    scallops = ball(radius - 0.6, 0, z - 0.5, (0.8, radius * math.pi / slices, 2.8)).around(slices, 180 / slices)
    return cone(0, 0, z, z + rise, radius, 0.5, cloth).snowy(snow_cap(z, z + rise)) + scallops.paint(cloth)


def onion(radius, z, paint):
    return group(
        ball(0, 0, z + radius * 0.6, (radius, radius, radius), paint),
        cone(0, 0, z + radius * 1.25, z + radius * 2.4, radius * 0.72, 0.2, paint),
    ).snowy()


# On the ground


def paving(paint, width=23, depth=None, height=1):
    return block(width, depth or width, 0, height, paint).plain().snowy().shadowless()


def lawn(width=46, depth=None):
    return block(width, depth or width, 0, 0.6, turf()).plain().shadowless()


def greeting_porch(ground, colour):
    """The right-hand column of a mascot's home, kept clear for the mascot and a guest."""
    return group(
        paving(ground, 47),
        cylinder(13, 7, 0, 1.3, 9.5, colour).plain(),
        props.lamp_post(22, colour).move(20, -20),
        light(13, 7, 4, 20),
    )


def plinth(size=12, height=5, paint="stone"):
    return group(
        block(size + 2, size + 2, 0, 1.5, paint),
        block(size, size, 0, height, paint),
        block(size + 1.5, size + 1.5, height - 1.2, height, paint),
    ).snowy()


def steps(x0, x1, width, height, paint="stone", count=3):
    """They climb from x1 up to x0."""
    return group(
        box(x0, -width / 2, 0, x1 + (x0 - x1) * i / count, width / 2, height * (i + 1) / count, paint)
        for i in range(count)
    ).snowy()


def basin(radius, height=4, rim="stone", water=WATER):
    return group(
        cylinder(0, 0, 0, height, radius, rim).cut(cylinder(0, 0, 1, height + 1, radius - 1.8)).snowy(),
        cylinder(0, 0, 0, height - 1, radius - 1.7, water).plain(),
    )


def ladder(start, end, width=4, paint="wood"):
    """Between two points in the plane y = 0, given as (x, z)."""
    rails = rod((start[0], width / 2, start[1]), (end[0], width / 2, end[1]), 0.55, paint).both("y")
    rungs = np.linspace(start, end, round(abs(end[1] - start[1]) / 4) + 1)[1:-1]
    return group(rails, [rod((x, -width / 2, z), (x, width / 2, z), 0.5, paint) for x, z in rungs]).plain()


def cartwheel(x, y, z, radius, rim="wood", spokes="cream"):
    """Its axle runs along y."""
    disc = rod((0, -0.5, 0), (0, 0.5, 0), radius)
    bars = group(rod((-radius + 0.5, 0, 0), (radius - 0.5, 0, 0), 0.45, spokes).pitch(angle) for angle in (0, 60, 120))
    return group(
        disc.cut(rod((0, -1, 0), (0, 1, 0), radius - 1.2)).paint(rim), bars.plain(), ball(0, 0, 0, 1, rim)
    ).move(x, y, z)


def flame(x, y, z, size=3.0, outer="orange", inner="gold"):
    return group(
        ball(0, 0, 0.7, (0.8, 0.8, 0.9), f"{outer}.base*"),
        cone(0, 0, 1, 2.8, 0.75, 0.02, f"{outer}.base*"),
        cone(0.45, 0.45, 0.5, 2, 0.5, 0.02, f"{inner}.light*"),
    ).scale(size).plain().shadowless().move(x, y, z) + light(x, y, z + size, size * 5)


def smoke(x, y, z, t, paint="white"):
    """Three puffs that rise and thin out."""
    ages = ((t + i) / 3 for i in range(3))
    return (
        group(ball(x + 3 * age, y - 3 * age, z + 15 * age, 0.8 + 1.8 * math.sin(math.pi * age), paint) for age in ages)
        .plain()
        .shadowless()
    )


def crystal(height, radius, colour, lean=0, heading=0):
    outline = [(radius * math.cos(a), radius * math.sin(a)) for a in np.arange(6) * math.pi / 3]
    facets = [(math.cos(a), math.sin(a), 0.6, -0.6 * height) for a in (np.arange(6) + 0.5) * math.pi / 3]
    return prism(outline, -2, height, colour).keep(*facets).pitch(-lean).turn(heading).clip(z=(0, None))


def crystals(colour, size=1.0):
    return group(
        crystal(24, 4, colour),
        [
            crystal(height, 2.8, colour, 28, heading).move(0, 0, 0)
            for height, heading in ((17, 120), (15, -30), (11, 45))
        ],
    ).scale(size)


# Plants


def blossoms(points, *colours):
    """Flower heads on short stalks; they are gone in winter."""
    return (
        group(
            group(
                cylinder(x, y, z - 3, z, 0.5, "green"),
                ball(x, y, z, (1.5, 1.5, 1.4), colours[i % len(colours)]),
                bulb(x + 0.6, y + 0.6, z + 1.1, "gold.light", 0.55),
            )
            for i, (x, y, z) in enumerate(points)
        )
        .plain()
        .shadowless()
        .only(*BLOOM)
    )


def flowering(*petals, leaves="leaf", share=0.22):
    """Foliage dotted with flowers."""
    dots = cycle(lambda s: noise(s.px / 2, s.py / 2, seed=3) * len(petals), *(f"{colour}+1" for colour in petals))
    return where(lambda s: noise(s.px / 2, s.py / 2) < share, dots, mottle(leaves, 2))


def shrub(x, y, radius=3.5, *petals):
    return props.bush(radius, flowering(*petals) if petals else "leaf", seed=int(x + 3 * y) % 7).move(x, y).snowy()


def potted(x, y, petals="red", pot="clay"):
    return group(cone(0, 0, 0, 3.5, 1.7, 2.4, pot), ball(0, 0, 5.3, 2.4, flowering(petals))).move(x, y)


def frond(length, droop, width=2.2, paint="green"):
    """A long leaf that arches out along +x."""
    return group(
        ball(length * 0.3, 0, 0, (length * 0.36, width * 0.9, 0.8), paint).pitch(22),
        ball(length * 0.25, 0, 0, (length * 0.32, width, 0.8), paint)
        .pitch(-droop)
        .move(length * 0.52, 0, length * 0.22),
    )


def palm(height=32, lean=4, spread=13, snowy=True):
    """A palm; one standing on desert sand, which stays bare in winter, keeps its crown bare too (snowy=False)."""
    spine = [(lean * t * t, -lean * t * t, height * t) for t in np.linspace(0, 1, 5)]
    crown = group(
        frond(spread, 42).around(7, 10),
        frond(spread * 0.7, 15, paint="lime-1").pitch(28).around(4, 35),
        ball(1.6, 0, -2, 1.4, "bark+1").around(3, 30),
    )
    return wire(spine, 1.6).paint(planks("wood", 3, "z")) + (crown.snowy() if snowy else crown).move(*spine[-1])


def toadstool(height, radius, cap="red", spots="white"):
    dots = [
        ball(radius * reach, 0, height + radius * 0.75 * math.sqrt(1 - reach**2), (radius * 0.17,) * 3, spots).around(
            count, 20 * count
        )
        for reach, count in ((0.4, 3), (0.8, 6))
    ]
    return group(
        cone(0, 0, 0, height + 1, radius * 0.42, radius * 0.3, "cream"),
        dome(0, 0, height, (radius, radius, radius * 0.8), cap).snowy(),
        group(dots).plain(),
    )
