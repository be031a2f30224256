"""Seamless wallpapers, the curtain and the evening sky."""
import numpy as np

from art.kit.palette import colour
from art.kit.pixels import blank, paste
from builder.art import artwork

from . import motifs as m
from .parts import faded, filled, gradient

# The night veil's own alpha at the top and the bottom of the screen.
VEIL_ALPHA_FAR, VEIL_ALPHA_NEAR = 64, 56

SEASON_GROUNDS = (
    ("pink.light", "#ffe8ee"),
    ("sky.base", "#b8e6fa"),
    ("orange.light", "#ffd89c"),
    ("snow.shade", "#c0d2f0"),
)


def _checks(size, first, second, count=2):
    y, x = np.mgrid[:size, :size] * count // size
    return np.where(((x + y) % 2 == 0)[..., None], filled(size, size, first), filled(size, size, second))


def _wallpaper(size, ground, print_ink, *prints):
    """Two silhouettes, set like bricks."""
    tile = filled(size, size, ground)
    for motif, centre in zip(prints, (size // 4, 3 * size // 4)):
        stamp = motif.draw(24, 24, 1.5, outline=False)
        stamp[stamp[..., 3] > 0] = colour(print_ink)
        paste(tile, stamp, centre - 12, centre - 12)
    return tile


def _drifting(motif):
    tile = blank(240, 240)
    for row in range(4):
        for column in range(3):
            size = (16, 24, 20)[(row + column) % 3]
            paste(
                tile,
                faded(motif.turn(25 * (row - column)).icon(size), 200),
                6 + 80 * column + 40 * (row % 2),
                8 + 60 * row + 11 * column,
            )
    return tile


def _curtain(width=480, height=640, fold=40):
    y, x = np.mgrid[:height, :width]
    tones = np.array([colour(f"red.{tone}") for tone in ("outline", "deep", "shade", "base")], np.uint8)
    depth = np.sin(np.pi * (x % fold + 0.5) / fold) * (3.6 - 0.9 * y / height)
    picture = tones[depth.astype(int)]
    hem = 36 + 26 * abs(np.sin(np.pi * x / (2 * fold)))
    picture[y < hem + 12] = tones[0]
    picture[y < hem + 6] = colour("gold.base")
    picture[y < hem] = tones[2 + ((hem - y) // 10 % 2).astype(int)][y < hem]
    return picture


@artwork("window")
def wallpapers(window):
    window.picture("TILE_BG00", _wallpaper(80, "navy.shade", "navy.base", m.STAR, m.SPARKLE))
    window.picture("TILE_BG01", _wallpaper(64, "sky.base", "sky.light", m.CAROUSEL, m.BALLOON))
    window.picture("TILE_BG02", _wallpaper(57, "gold.light", "sand.base", m.HAMMER, m.STAR))
    window.picture("TILE_BG03", _wallpaper(64, "pink.base", "pink.light", m.MASCOT, m.HEART))
    for season, (ground, motif) in enumerate(zip(SEASON_GROUNDS, m.SEASONS)):
        window.picture(f"TILE_BG_SEASON0{season}", _checks(240, *ground, count=8))
        window.picture(f"TILE_BG_SEASON0{season}_A", _drifting(motif))
    window.picture("CURTAIN00", _curtain())


@artwork("uisozai")
def night_veil(uisozai):
    """Stretched over the whole park while it is open at night, over its lamps as well. The game lays it on at 230 of 255
    by plain alpha, so these alphas are what the park darkens by: evenly, from the near side to the far, so that no
    corner of the screen keeps its day colours. The far side sinks into navy and the near side into violet. It dims
    the lamps as much as the rest, so it is light: the map's own night colours do most of the darkening, and a lamp
    under the veil still shines warm yellow."""
    veil = gradient(8, 128, "navy.outline", "purple.outline")
    veil[..., 3] = np.linspace(VEIL_ALPHA_FAR, VEIL_ALPHA_NEAR, len(veil)).round()[:, None]
    uisozai.picture("SKY_EFF_00", veil)
