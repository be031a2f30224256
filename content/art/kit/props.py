"""Small things that many models share. Each stands on the origin; long ones run along x."""
import math

from .paints import cycle, mottle, planks
from .render import SNOW_FROM
from .solids import ball, block, box, bulb, clump, cone, cylinder, group, hip, light, prism, sag, wire

FESTIVE = ("red", "gold", "teal", "pink", "blue")
CLINGING_SNOW_DEPTH = 0.7  # how far a layer of clinging snow stands off its roof
CLINGING_SNOW = 0.6  # how far down a roof too steep to hold snow, as a share of its rise, snow clings to it


def tree(size=1.0, crown="leaf", seed=0):
    """A round tree, about 40 pixels tall."""
    return group(
        cone(0, 0, 0, 18, 2.6, 1.5, "bark+1"),
        clump(-3, 3, 20, 6.5, crown, seed + 1),
        clump(3, -3, 20, 6.5, crown, seed + 2),
        clump(0, 0, 27, 8.5, crown, seed),
    ).scale(size)


def fir(size=1.0, paint="pine"):
    """A conifer, about 40 pixels tall."""
    needles = mottle(paint, 2)
    tiers = [
        cone(0, 0, z, z + 15, radius, 0.4, needles)
        + ball(radius - 2, 0, z + 1.5, (2.4, 1.8, 1.6), needles).around(9, z * 7)
        for z, radius in ((7, 9.5), (16, 7.5), (25, 5.2))
    ]
    return group(cylinder(0, 0, 0, 9, 1.8, "bark+1"), tiers).scale(size)


def bush(radius=5, paint="leaf", seed=0):
    return clump(0, 0, radius * 0.55, radius, paint, seed, lumps=9).clip(z=(0, None))


def lamp_post(height=22, paint="teal"):
    return group(
        cone(0, 0, 0, 3, 2, 1, paint),
        cylinder(0, 0, 0, height, 0.7, paint),
        ball(0, 0, height + 2, 2.2, "lamp"),
        cone(0, 0, height + 3.5, height + 7, 2.8, 0.3, paint),
        light(0, 0, height - 8, 17),
    )


def flag(height=14, paint="red", pole="white"):
    """A pennant on a pole, flying to the right of the screen however its model is faced."""
    pennant = prism([(0, height), (7, height - 2.5), (0, height - 5)], -0.3, 0.3, paint, "y").turn(-45).vane()
    return group(cylinder(0, 0, 0, height, 0.5, pole).plain(), pennant).shadowless()


def bunting(start, end, count=5, drop=3, colours=FESTIVE):
    """Pennants on a cord between two points."""
    points = sag(start, end, drop, count + 1)
    pennants = [
        cone(x, y, z - 4, z, 0.2, 1.5, f"{colours[i % len(colours)]}.base") for i, (x, y, z) in enumerate(points[1:-1])
    ]
    return group(wire(points, 0.45, "cream.outline"), pennants).plain().shadowless()


def fairy_lights(points, colours=("lamp",)):
    """A bulb at each point."""
    return group(bulb(*point, paint=f"{colours[i % len(colours)]}.light*") for i, point in enumerate(points))


def railing(x0, x1, height=8, paint="white", step=6, post=None):
    """Posts every `step` from x0 to x1 with two rails; too fine for an outline."""
    posts = block(1.2, 1.2, 0, height + 1, post or paint).move(x0).row(int((x1 - x0) / step) + 1, x=step)
    rails = box(x0, -0.4, height / 2 - 1, x1, 0.4, height / 2, paint) + box(
        x0, -0.5, height - 1.5, x1, 0.5, height, paint
    )
    return group(rails, posts).plain()


def barrel(paint="wood"):
    hooped = cycle(lambda s: s.z % 5 // 4, paint, "slate")
    return group(cone(0, 0, 0, 4, 2.6, 3.2, hooped), cone(0, 0, 4, 8, 3.2, 2.6, hooped)).snowy()


def crate(size=7):
    return block(size, size, 0, size, planks("wood", 3)).snowy()


def hip_roof(x0, y0, z0, x1, y1, z1, paint, inset=None, clinging=None):
    """A `hip` on which snow settles where it is level enough. On one too steep for that, such as thatch or a spire, a
    winter layer of snow clings from the top down over `clinging` of its rise: by default CLINGING_SNOW on a steep
    roof and none on another, and never with 0."""
    rise = z1 - z0
    if clinging is None:
        run = inset or min(x1 - x0, y1 - y0) / 2  # how far in each slope reaches over the rise
        clinging = 0 if run / math.hypot(run, rise) > SNOW_FROM else CLINGING_SNOW
    roof = hip(x0, y0, z0, x1, y1, z1, paint, inset).snowy()
    if not clinging:
        return roof
    snow = hip(x0, y0, z0, x1, y1, z1, "snow", inset).move(z=CLINGING_SNOW_DEPTH)
    return group(roof, snow.clip(z=(z1 - rise * clinging, None)).only("winter"))
