"""Effects that screens lay over their windows. The origin is the top left corner of the element."""
import math

import numpy as np
from builder.art import Grid, artwork, hold

from ..interface import motifs
from ..interface.shapes import disc, line, poly
from ..kit.palette import colour
from .canvas import Canvas, eased, film, spokes, swell

CONFETTO = Grid((8, 6))
STARS = Grid((20, 20))
HEARTS = Grid((24, 24))
HEART_SIZES = (6, 10, 15, 23, 18, 21)  # The fans' screen swells through 1, 2, 4 and 5, and beats on 3.
PAPERS = ("red", "gold", "pink", "blue", "lime")
BALLOONS = ("red", "blue", "gold", "green", "pink", "purple", "orange")


def confetto(canvas, t, ramp):
    """A slip of paper that tumbles, showing each side in turn."""
    turn = math.cos(math.tau * t)
    slip = (np.abs(canvas.x - 3.5 + (canvas.y - 2.5) * math.sin(math.tau * t) * 0.7) < 2.6) & (
        np.abs(canvas.y - 2.5) < 0.6 + 1.8 * abs(turn)
    )
    canvas.fill(slip, f"{ramp}.{'base' if turn > 0 else 'light'}")


def glitter(canvas, t, ramp):
    canvas.twinkle(10, 10, 3 + 6 * swell(t), ramp)


def starburst(canvas, t, motif, count):
    """A ring, rays and motifs that fly from the middle of the cell to its edge."""
    middle = canvas.image.shape[0] // 2
    reach = (middle - 7) * (0.35 + 0.65 * eased(t))
    if t < 0.6:
        canvas.ring(middle, middle, reach * 0.8, 4 - 5 * t, "white.light")
    for x, y in spokes(count, 0.5):
        canvas.line(
            (middle + x * reach * (0.5 + t / 2), middle + y * reach * (0.5 + t / 2)),
            (middle + x * reach, middle + y * reach),
            "gold.light",
            2,
        )
    for x, y in spokes(count):
        canvas.motif(motif, middle + x * reach, middle + y * reach, (7 + middle / 6) * swell(0.2 + 0.72 * t))


def starburst_sheet(effect, name, size, poses, ticks, motif, count):
    """Its last frame is clear, since screens rest on it."""
    grid = Grid((size, size), columns=4)
    effect.sheet(name, [[*hold(effect.cells(name, grid, film(grid, poses, starburst, motif, count)), ticks), None]])


def balloon(ramp):
    skin = (disc(8, 5.2, 3.7, 4.4) | poly(8, 9, 9, 10.6, 7, 10.6)) @ ramp
    shine = disc(6.6, 3.4, 0.7, 1.1) @ "white.light"
    picture = (skin + shine).icon(60)
    picture[line(8, 10.8, 7.5, 12.4, 8.4, 14, 8, 15.6, width=0.3).mask(60, 60, 60 / 16)] = colour("white.light")
    return picture


def light(strength, ink):
    """For adding to the screen: opaque, and black where it adds nothing."""
    rgb = np.clip(strength, 0, 1)[..., None] * colour(ink)[:3]
    return np.dstack([rgb, np.where(strength > 0, 255, 0)]).astype(np.uint8)


def sunbeams():
    """Shafts that fan out from the top left corner."""
    y, x = np.indices((72, 50)) + 0.5
    angle = np.arctan2(x / 50, y / 72)
    return light((1 - np.hypot(x / 50, y / 72)) * (0.7 + 0.6 * np.sin(angle * 15)) * np.sin(2 * angle), "gold.light")


def sky_glow():
    return light(0.45 * (1 - np.indices((96, 8))[0] / 95) ** 2, "cream.light")


def rays():
    y, x = np.indices((96, 96)) - 47.5
    return light((1 - np.hypot(x, y) / 48) * 1.6 * (np.sin(12 * np.arctan2(y, x)) > 0), "gold.light")


@artwork("effect")
def particles(effect):
    for number, ramp in enumerate(PAPERS):
        effect.cells(f"PAPER_STORM{number}", CONFETTO, film(CONFETTO, 8, confetto, ramp))
    effect.sheet("PAPER_STORM", [CONFETTO.cuts("PAPER_STORM0", range(8))])
    for number, ramp in enumerate(("gold", "sky", "pink")):
        effect.cells(f"STAR_{number}", STARS, film(STARS, 6, glitter, ramp))
    effect.sheet("STAR", [hold(STARS.cuts("STAR_0", range(6)), 3)])
    for number, ramp in enumerate(BALLOONS):
        effect.picture(f"BALLOON_{number}", balloon(ramp))
    glint = Canvas(Grid((10, 10), (4, 4)))
    glint.twinkle(0, 0, 4)
    effect.picture("KIRAKIRA_00", glint.image)
    effect.picture("SUMMER_EFF", sunbeams())
    effect.picture("SUMMER_EFF2", sky_glow())
    effect.picture("HIKARINOSUJI", rays())


@artwork("effect")
def fanfares(effect):
    starburst_sheet(effect, "DROPITEM00", 44, 3, 1, motifs.SPARKLE, 6)
    starburst_sheet(effect, "SNS_EFFECT", 60, 4, 1, motifs.HEART, 6)
    starburst_sheet(effect, "UNLOCK", 94, 5, 1, motifs.STAR, 10)
    starburst_sheet(effect, "RESEARCH_EFFECT", 66, 8, 2, motifs.STAR, 8)
    hearts = [Canvas(HEARTS) for _ in HEART_SIZES]
    for canvas, size in zip(hearts, HEART_SIZES):
        canvas.motif(motifs.HEART, 12, 12, size)
    effect.sheet("FAN_HEART", [effect.cells("FAN_HEART", HEARTS, [canvas.image for canvas in hearts])])
