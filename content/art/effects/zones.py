"""What plays round a visitor who enjoys a ride or a zone. The README says which picture suits which place."""
import math

from builder.art import Grid, artwork, hold

from ..interface import motifs
from ..interface.shapes import box, disc, line, poly, ring
from .canvas import chance, eased, film, spokes, swell

CELLS = Grid((40, 52), (20, 46), 8)
POSES, TICKS = 8, 3

BAT = (
    poly(8, 6, 4, 3, 0.5, 7, 1, 11, 4, 9, 6, 12, 8, 10).both() | poly(6, 3.5, 8, 6, 8, 11, 6, 9).both()
) @ "purple" + box(6.4, 6.5, 7.6, 7.8).both() @ "gold.light"
BUBBLE = disc(8, 8, 6.5) @ "sky" + disc(6, 6, 2) @ "white.light"
BUTTERFLY = (disc(4.4, 5.5, 3.6) | disc(5, 11, 2.8)).both() @ "gold" + box(7.2, 4, 8.8, 13) @ "bark.shade"
FISH = (disc(6.5, 8, 5.5, 4) | poly(10, 8, 15, 4, 15, 12)) @ "orange" + disc(4, 7, 1.1) @ "black.shade"
FLAME = (disc(8, 10.5, 4.8) | poly(9, 0.5, 12.4, 9, 3.6, 9)) @ "orange" + disc(8, 11.5, 2.4) @ "gold.light"
WISP = FLAME.recoloured(orange="blue", gold="sky")
PLANET = disc(8, 8, 4.8) @ "purple" + line(1.5, 10.5, 14.5, 5.5, width=1.8) @ "gold.base"
HORSESHOE = (ring(8, 8.5, 6.4, 3) - box(5.5, 0, 10.5, 8)) @ "steel"
PUMPKIN = (
    box(7, 1, 9, 5) @ "green.base"
    + disc(8, 9, 6.8, 5.4) @ "orange"
    + (box(4.5, 7, 6.5, 9).both() | box(5, 11, 11, 12.4)) @ "gold.light"
)
SWEET = poly(8, 8, 1, 4, 1, 12).both() @ "gold" + disc(8, 8, 4) @ "red"
MOON = (disc(8, 8, 6.6) - disc(11.5, 6, 5.4)) @ "gold"


def rising(canvas, t, motif):
    for i, x in enumerate((-11, 11, 0)):
        age = t * 1.4 - 0.2 * i
        canvas.motif(motif, x + 2 * math.sin(age * math.tau), -18 - 4 * i - 15 * age, 11 * swell(age))


def falling(canvas, t, motif):
    for i, x in enumerate((-12, 11, -2, 6)):
        age = t * 1.3 - 0.1 * i
        canvas.motif(motif, x + 3 * math.sin(age * math.tau + i), -41 + (34 if i < 2 else 16) * age, 10 * swell(age))


def circling(canvas, t, motif):
    for x, y in sorted(spokes(3, 1.5 * t), key=lambda spoke: spoke[1]):
        canvas.motif(motif, 13 * x, -29 + 4 * y, (9.5 + y) * swell(t))


def popping(canvas, t, motif):
    canvas.motif(motif, 0, -26 - 9 * eased(t), 16 * swell(t))
    for side in (-1, 1):
        canvas.twinkle(side * (7 + 8 * t), -30 - 8 * t, 4 * swell(1.3 * t - 0.3))


def spraying(canvas, t, ramp):
    canvas.cloud(
        [((i - 3.5) * 4.8 * t, -6 - (70 + 60 * chance(i)) * t * (1 - t), 2.4 - 1.4 * t) for i in range(8)], ramp
    )


def engulfing(canvas, t, ramp):
    canvas.smoke(
        [(x * (4 + 8 * t), -13 + y * (6 + 6 * t) - 6 * t, 7 * swell(t * 0.8 + 0.2)) for x, y in spokes(6)], ramp
    )


def confetti(canvas, t):
    for i in range(22):
        x, y = (chance(i) - 0.5) * 36 * eased(t), -22 - (30 + 50 * chance(i, 1)) * t * (1 - 1.2 * t)
        canvas.line(
            (x, y),
            (x + math.cos(i + 9 * t), y + math.sin(i + 9 * t)),
            ("red.base", "gold.base", "blue.base", "pink.light", "white.light")[i % 5],
            2,
        )


def warp(canvas, t):
    """Rings of light climb from the ground where somebody has vanished."""
    for i in range(3):
        age = 1.4 * t - 0.2 * i
        if 0 < age < 1:
            canvas.ring(0, -36 * age, 13 - 7 * age, 2.4, ("sky.light", "teal.base", "white.light")[i], 0.42)
        canvas.twinkle(13 * (i - 1), -10 - 28 * t - 4 * (i % 2), 5 * swell(t), "sky")


# The game draws 2 in front of the visitor, and plays 7 at a zone's goal.
EFFECTS = (
    (falling, motifs.BLOSSOM),
    (circling, BUTTERFLY),
    (confetti,),
    (rising, motifs.NOTE),
    (popping, motifs.CACTUS),
    (circling, HORSESHOE),
    (popping, motifs.PRESENT),
    (warp,),
    (popping, motifs.QUESTION),
    (falling, motifs.LEAF),
    (spraying, "water"),
    (rising, BUBBLE),
    (popping, motifs.GHOST),
    (popping, BAT),
    (circling, FISH),
    (rising, motifs.HEART),
    (circling, motifs.STAR),
    (falling, motifs.STAR),
    (falling, motifs.SNOWFLAKE),
    (popping, motifs.SNOWMAN),
    (spraying, "sand"),
    (popping, motifs.PYRAMID),
    (rising, motifs.GEM),
    (falling, motifs.COIN),
    (circling, PLANET),
    (rising, motifs.ROCKET),
    (popping, motifs.CROWN),
    (popping, motifs.SHIELD),
    (popping, motifs.GEAR),
    (engulfing, "white"),
    (rising, WISP),
    (popping, PUMPKIN),
    (spraying, "snow"),
    (popping, motifs.SUN),
    (popping, MOON),
    (rising, FLAME),
    (rising, motifs.BALLOON),
    (falling, SWEET),
    (falling, motifs.MAPLE),
    (popping, motifs.BOLT),
)


@artwork("effect")
def zone_effects(effect):
    for number, drawing in enumerate(EFFECTS):
        effect.cells(f"EFF_ZONE_{number:02}", CELLS, film(CELLS, POSES, *drawing))
    effect.sheet("EFF_ZONE_00", [hold(CELLS.cuts("EFF_ZONE_00", range(POSES)), TICKS)])
