"""Paints: what colour a solid has at each point.

A paint is an ink, or a function of a `Surface` that gives one ink code a point. Inks are written
    "red"        lit in three tones          "red-1", "red+1"   a tone darker or lighter than that
    "red.light"  one tone, whatever the light    "red*", "red.light*"   glows at night
Wherever a pattern takes a colour it takes any paint, so patterns nest.
"""
import re
from functools import cached_property, lru_cache

import numpy as np

from .palette import INDEX, TONES
from .pixels import rows_of

# An ink code is ramp << 5 | glow << 4 | pinned << 3 | (the pinned tone, or the shift + 4).
RAMP_SHIFT, GLOWS, PINNED, TONE_MASK, NO_SHIFT = 5, 16, 8, 7, 4
_INK = re.compile(r"(\w+)(?:\.(\w+)|([+-]\d))?(\*)?")


@lru_cache(maxsize=None)
def ink(text):
    """The code of an ink."""
    match = _INK.fullmatch(text)
    if not match or match[1] not in INDEX:
        raise ValueError(f"unknown ink {text!r}")
    ramp, tone, shift, glow = match.groups()
    low = PINNED | TONES[tone] if tone else NO_SHIFT + int(shift or 0)
    return INDEX[ramp] << RAMP_SHIFT | (GLOWS if glow else 0) | low


class Surface:
    """The visible points of one solid, in the coordinates in which it was painted."""

    def __init__(self, points, normals):
        self.x, self.y, self.z = points.T
        self.nx, self.ny, self.nz = normals.T

    def __call__(self, paint):
        """The ink codes of `paint` here."""
        codes = ink(paint) if isinstance(paint, str) else paint(self)
        return np.broadcast_to(codes, self.x.shape)

    @cached_property
    def flat(self):
        """True where the surface is more floor than wall."""
        return np.abs(self.nz) > 0.95

    @cached_property
    def u(self):
        """Runs along a wall or a roof; x on a floor."""
        return np.where(~self.flat & (np.abs(self.nx) > np.abs(self.ny)), self.y, self.x)

    @cached_property
    def v(self):
        """Runs up a wall or a roof; y on a floor."""
        return np.where(self.flat, self.y, self.z)

    @cached_property
    def px(self):
        """The pixel column, for a solid that has not been turned."""
        return np.floor(self.x - self.y)

    @cached_property
    def py(self):
        """The pixel row, for a solid that has not been turned."""
        return np.floor((self.x + self.y) / 2 - self.z)


def noise(*coordinates, seed=0):
    """A repeatable value in [0, 1) for each whole-numbered position."""
    mixed = np.uint32(seed * 7919 + 12345)
    with np.errstate(over="ignore"):
        for coordinate in coordinates:
            mixed = (mixed ^ np.floor(coordinate).astype(np.int64).astype(np.uint32)) * np.uint32(2654435761)
            mixed = (mixed ^ mixed >> np.uint32(15)) * np.uint32(2246822519)
            mixed = mixed ^ mixed >> np.uint32(13)
    return mixed / 2.0**32


def shifted(paint, by):
    """`paint`, some tones lighter or (negative) darker."""

    def shift(s):
        codes = s(paint)
        top = np.where(codes & PINNED, TONES["light"], TONE_MASK)
        return codes & ~TONE_MASK | np.clip((codes & TONE_MASK) + by, 0, top)

    return shift


def where(test, paint, otherwise):
    """`paint` where `test(surface)` holds."""
    return lambda s: np.where(test(s), s(paint), s(otherwise))


def cycle(index, *paints):
    """The paints in turn, by the whole part of `index(surface)`."""
    return lambda s: np.choose(np.floor(index(s)).astype(int) % len(paints), [s(paint) for paint in paints])


def topped(top, sides):
    """One paint for what faces up and another for the rest."""
    return where(lambda s: s.nz > 0.7, top, sides)


def stripes(axis, width, *paints, offset=0):
    """Bands across "x", "y", "z", "u" or "v"."""
    return cycle(lambda s: (getattr(s, axis) - offset) / width, *paints)


def checks(size, *paints):
    return cycle(lambda s: s.u // size + s.v // size, *paints)


def wedges(count, *paints, centre=(0, 0)):
    """`count` slices about an upright axis, as on a big top."""
    return cycle(lambda s: np.arctan2(s.y - centre[1], s.x - centre[0]) / (2 * np.pi) * count, *paints)


def rings(width, *paints, centre=(0, 0)):
    return cycle(lambda s: np.hypot(s.x - centre[0], s.y - centre[1]) / width, *paints)


def spiral(pitch, *paints, centre=(0, 0)):
    """A barber's pole that climbs `pitch` a turn."""

    def index(s):
        return (s.z / pitch + np.arctan2(s.y - centre[1], s.x - centre[0]) / (2 * np.pi)) * len(paints)

    return cycle(index, *paints)


def planks(paint, width=3, axis="v", joint=None):
    """Boards, or courses of a roof, with a darker joint every `width` along `axis`."""
    return where(lambda s: getattr(s, axis) % width < 1, joint or shifted(paint, -1), paint)


def bricks(paint, length=8, height=4, joint=None, stagger=0.5, odd=None, odds=0.2):
    """Bricks, tiles or paving; a share `odds` of them is painted `odd`. Sizes that divide 24 join across cells."""

    def lay(s):
        row = s.v // height
        along = s.u + row % 2 * stagger * length
        face = s(paint)
        if odd:
            face = np.where(noise(along % 24 // length, s.v % 24 // height) < odds, s(odd), face)
        return np.where((s.v % height < 1) | (along % length < 1), s(joint or shifted(paint, -1)), face)

    return lay


def speckle(paint, fleck, share=0.1, size=(2, 1), seed=0):
    """Flecks of `size` pixels scattered over `paint`."""
    return where(lambda s: noise(s.px / size[0], s.py / size[1], seed=seed) < share, fleck, paint)


def mottle(paint, size=2.5, seed=0):
    """Lighter and darker patches: leaves, rock, fur."""

    def patch(s):
        value = noise(s.x / size + s.z / 5, s.y / size - s.z / 7, s.z / size, seed=seed)
        return np.select([value < 0.2, value > 0.86], [s(shifted(paint, -1)), s(shifted(paint, 1))], s(paint))

    return patch


def decal(paint, art, inks, at, face="y", scale=1):
    """A character grid over `paint`, centred on the point `at`, on the faces across "x", "y" or "z".

    On a wall one character is one pixel, and the grid reads left to right from outside on either side.
    `inks` maps characters to paints; the others show `paint`.
    """
    cells = np.array([list(row) for row in rows_of(art)])
    height, width = cells.shape

    def stamp(s):
        dx, dy, dz = s.x - at[0], s.y - at[1], s.z - at[2]
        across, down, facing = {
            "x": (-dy * np.sign(s.nx), -dz, s.nx),
            "y": (dx * np.sign(s.ny), -dz, s.ny),
            "z": (dx, dy, s.nz),
        }[face]
        column = np.floor(across / scale + width / 2 + 0.01).astype(int)
        row = np.floor(down / scale + height / 2 + 0.01).astype(int)
        inside = (np.abs(facing) > 0.5) & (column >= 0) & (column < width) & (row >= 0) & (row < height)
        shown = np.where(inside, cells[row.clip(0, height - 1), column.clip(0, width - 1)], "")
        codes = s(paint)
        for character, colour in inks.items():
            codes = np.where(shown == character, s(colour), codes)
        return codes

    return stamp
