"""What happens once, at a point of the map: dust, sparkles, splashes, flashes and fireworks."""
import math

from builder.art import Grid, artwork, hold

from ..interface import motifs
from ..interface.letters import inked, tiny
from .canvas import chance, eased, film, spokes, swell

BURSTS = Grid((60, 60), (30, 30), 4)
BURST_POSES = 8
FLASHES = Grid((28, 28), (14, 14))
SITES = Grid((64, 64), (32, 46), 5)
ROCKETS = Grid((10, 28), (5, 5))
FIREWORKS = Grid((92, 92), (46, 42), 4)
FIREWORK_POSES = 12
WATERLINE = 21  # The game plays a splash well above the swimmer.


def explosion(canvas, t):
    ramp = "gold" if t < 0.3 else "orange" if t < 0.6 else "slate"
    canvas.smoke([(x * 17 * eased(t), y * 15 * eased(t), 11 * (1 - t)) for x, y in spokes(7)], ramp)
    canvas.twinkle(0, 0, 50 * (0.5 - t))


def dug_earth(canvas, t):
    canvas.smoke([(x * 18 * eased(t), 12 + y * 8 * eased(t) - 6 * t, 8 * (1 - t)) for x, y in spokes(7)], "sand")
    canvas.cloud([((i - 3) * 7 * t, 10 - (60 + 40 * chance(i)) * t * (1 - t), 1.8 - t * 0.8) for i in range(7)], "wood")


def demolition(canvas, t):
    canvas.smoke(
        [(x * 19 * eased(t), y * 9 * eased(t) - 5 * t, 9.5 * (1 - t)) for x, y in spokes(8)]
        + [(x * 8 * t, -6 + y * 4 - 15 * t, 11 * (1 - t)) for x, y in spokes(3)],
        "cream",
    )
    for i in range(6):
        x, y = (i - 2.5) * 10 * t, -(70 + 35 * chance(i)) * t * (1 - t)
        canvas.line(
            (x, y), (x + 2 * math.cos(9 * t + i), y + 2 * math.sin(9 * t + i)), ("wood.shade", "brick.base")[i % 2], 2
        )


def puff(canvas, t):
    canvas.smoke([(x * 13 * eased(t), y * 11 * eased(t) - 5 * t, 8 * (1 - t)) for x, y in spokes(6)], "white")


def sparkle(canvas, t):
    canvas.twinkle(0, 0, 24 * (0.6 - t))
    for i, (x, y) in enumerate(spokes(6, 0.3)):
        canvas.twinkle(x * 15 * eased(t), y * 15 * eased(t), 5.5 * swell(t), ("gold", "pink", "sky")[i % 3])


def ta_da(canvas, t):
    canvas.smoke([(x * 13 * eased(t), y * 13 * eased(t) - 5, 11 * (0.85 - t)) for x, y in spokes(7)], "white")
    for x, y in spokes(5, 0.25):
        canvas.motif(motifs.STAR, x * 23 * eased(t), y * 20 * eased(t) - 4, 11 * swell(t))


def splash(canvas, t):
    canvas.ring(0, WATERLINE, 5 + 11 * t, 2.6 - t, "water.light", 0.5)
    canvas.cloud(
        [
            (x * 7, WATERLINE - 2 - rise * swell(t * 1.3), 4 * (1 - t))
            for x in (-1, 0, 1)
            for rise in (0, 6, 11 - 6 * abs(x))
        ],
        "ice",
    )
    canvas.cloud(
        [((i - 4) * 5.5 * t, WATERLINE - (70 + 70 * chance(i)) * t * (1 - t), 2.2 - t) for i in range(9)], "water"
    )


def scattering(canvas, t, motif):
    for x, y in spokes(6, t / 2):
        canvas.motif(motif, x * 21 * eased(t), y * 19 * eased(t), 12 * swell(t))


def flash(canvas, t):
    canvas.twinkle(0, 0, 13 * swell(t), "sky")
    canvas.disc(0, 0, 5 * (0.9 - t), "white.light")
    for x, y in spokes(4, 0.5):
        canvas.line((x * 10 * t, y * 10 * t), (x * (10 * t + 3), y * (10 * t + 3)), "gold.light")


def building_work(canvas, t):
    """Dust rolls out to the edges of the cell, and sparkles rise from it."""
    canvas.smoke(
        [(x * (12 + 12 * eased(t)), y * (6 + 6 * eased(t)) - 3 * t, 7 * (1 - t)) for x, y in spokes(10)], "cream"
    )
    for i in range(5):
        canvas.twinkle((i - 2) * 9, -4 - (22 + 16 * chance(i)) * t, 5 * swell(t * 1.3 - 0.3 * chance(i, 1)))


def upgrade(canvas, t):
    for x, delay in ((-15, 0.15), (15, 0.3)):
        canvas.motif(motifs.UP.recoloured(gold="lime"), x, -4 - 30 * (t - delay), 11 * swell((t - delay) / 0.7))
    rise = 22 * eased(min(1.4 * t, 1))
    canvas.motif(motifs.UP, 0, -14 - rise, 16)
    canvas.put(inked(tiny("UP!"), "white.light", "red.shade"), 0, -3 - rise)


def rocket(canvas, t):
    for step in range(9):
        canvas.disc(
            3 * (chance(step, int(8 * t)) - 0.5) * step / 8,
            2.4 * step,
            1 - step / 6 if step < 6 else 0,
            "gold.base" if step < 4 else "orange.shade",
        )
    canvas.twinkle(0, 0, 3 + t)


def shell(canvas, t, points, ramp):
    """Stars fly out to the points, sink and dim."""

    def place(x, y, age):
        return x * 40 * eased(eased(age)), y * 38 * eased(eased(age)) + 9 * age**2

    head, tail = ("light", "base") if t < 0.55 else ("base", "shade") if t < 0.8 else ("shade", "deep")
    for i, (x, y) in enumerate(points):
        if t < 0.7 or chance(i, int(12 * t)) > t - 0.45:
            canvas.line(place(x, y, t * 0.55 if t < 0.7 else t - 0.15), place(x, y, t), f"{ramp}.{tail}")
            canvas.disc(*place(x, y, t), 1.5 if t < 0.8 else 1, f"{ramp}.{head}")


def peony(canvas, t, *ramps):
    for ramp, reach, count in zip(ramps, (1, 0.66, 0.33), (22, 14, 8)):
        shell(canvas, t, [(x * reach, y * reach) for x, y in spokes(count, reach)], ramp)
    canvas.twinkle(0, 0, 45 * (0.25 - t))


def heart_shell(canvas, t):
    angles = [math.tau * i / 30 for i in range(30)]
    outline = [
        (math.sin(a) ** 3, (5 * math.cos(2 * a) + 2 * math.cos(3 * a) + math.cos(4 * a) - 13 * math.cos(a)) / 17)
        for a in angles
    ]
    shell(canvas, t, outline, "pink")
    shell(canvas, t, [(x / 2, y / 2) for x, y in outline[::2]], "gold")


@artwork("effect")
def bursts(effect):
    for name, *drawing in (
        ("EXPLOSION", explosion),
        ("EFFECT_18", dug_earth),
        ("EFFECT_25", puff),
        ("EFFECT_32", sparkle),
        ("EFFECT_06", ta_da),
        ("EFFECT_40", demolition),
        ("SPLASH", splash),
        ("FLOWER_00", scattering, motifs.BLOSSOM),
        ("HEART_00", scattering, motifs.HEART),
    ):
        effect.cells(name, BURSTS, film(BURSTS, BURST_POSES, *drawing))
    effect.sheet("EFFECT_60_60", [hold(BURSTS.cuts("EFFECT_32", range(BURST_POSES)), 2)])
    effect.sheet("FLUSH", [hold(effect.cells("EFFECT_05", FLASHES, film(FLASHES, 4, flash)), 2)])
    effect.sheet("AROUND_EFFECT", [hold(effect.cells("AROUND_EFFECT", SITES, film(SITES, 10, building_work)), 2)])
    effect.sheet("FACILITY_UP_00", [hold(effect.cells("FACILITY_UP", SITES, film(SITES, 10, upgrade)), 3)])


@artwork("effect")
def fireworks(effect):
    effect.sheet("UTIAGE_00", [hold(effect.cells("UTIAGE_00", ROCKETS, film(ROCKETS, 4, rocket)), 2)])
    for name, *drawing in (
        ("HANABI_00", peony, "red", "gold", "white"),
        ("HANABI_01", peony, "blue", "green", "pink"),
        ("HANABI_02", heart_shell),
    ):
        effect.cells(name, FIREWORKS, film(FIREWORKS, FIREWORK_POSES, *drawing))
    # The ending waits on frame 0 between shells.
    effect.sheet("HANABI_00", [[None, *hold(FIREWORKS.cuts("HANABI_00", range(FIREWORK_POSES)), 2)]])
