"""Flat figures that become pixel icons of any size, bevelled and outlined in the palette's ramps.

A motif is drawn in a square of 16 units, within 1 to 15. `shape @ ink` colours a shape and `+` stacks the results, back
to front. A bare ramp ("red") is lit from the upper left; one tone ("red.light") is flat.
"""
import math

import numpy as np

from art.kit.palette import colour
from art.kit.pixels import blank

UNITS = 16
CENTRE = UNITS / 2
_SAMPLES = 4  # Along each side of a pixel.
_COVERED = 0.45


class Shape:
    """The points at which `holds(x, y)` is true."""

    def __init__(self, holds):
        self.holds = holds

    def __or__(self, other):
        return Shape(lambda x, y: self.holds(x, y) | other.holds(x, y))

    def __and__(self, other):
        return Shape(lambda x, y: self.holds(x, y) & other.holds(x, y))

    def __sub__(self, other):
        return Shape(lambda x, y: self.holds(x, y) & ~other.holds(x, y))

    def __matmul__(self, ink):
        return Motif([(self, ink)])

    def move(self, dx, dy=0):
        return Shape(lambda x, y: self.holds(x - dx, y - dy))

    def scale(self, times):
        """About the centre of the square."""
        return Shape(lambda x, y: self.holds(CENTRE + (x - CENTRE) / times, CENTRE + (y - CENTRE) / times))

    def turn(self, degrees):
        """Clockwise about the centre of the square."""
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return Shape(
            lambda x, y: self.holds(
                CENTRE + (x - CENTRE) * cos + (y - CENTRE) * sin, CENTRE - (x - CENTRE) * sin + (y - CENTRE) * cos
            )
        )

    def flip(self):
        return Shape(lambda x, y: self.holds(UNITS - x, y))

    def both(self):
        return self | self.flip()

    def around(self, count):
        return union(self.turn(360 * step / count) for step in range(count))

    def row(self, count, dx=0, dy=0):
        return union(self.move(dx * step, dy * step) for step in range(count))

    def mask(self, width, height, pixels_a_unit=1):
        """Which pixels it covers."""
        y, x = (np.mgrid[: height * _SAMPLES, : width * _SAMPLES] + 0.5) / (_SAMPLES * pixels_a_unit)
        return self.holds(x, y).reshape(height, _SAMPLES, width, _SAMPLES).mean((1, 3)) >= _COVERED


class Motif:
    """Coloured shapes, back to front."""

    def __init__(self, parts):
        self.parts = list(parts)

    def __add__(self, other):
        return Motif(self.parts + other.parts)

    def _each(self, change):
        return Motif((change(shape), ink) for shape, ink in self.parts)

    def move(self, dx, dy=0):
        return self._each(lambda shape: shape.move(dx, dy))

    def turn(self, degrees):
        return self._each(lambda shape: shape.turn(degrees))

    def flip(self):
        return self._each(Shape.flip)

    def small(self, times, x=CENTRE, y=CENTRE):
        """Scaled, with its centre at (x, y)."""
        return self._each(lambda shape: shape.scale(times).move(x - CENTRE, y - CENTRE))

    def recoloured(self, **ramps):
        def swapped(ink):
            ramp, dot, tone = ink.partition(".")
            return ramps.get(ramp, ramp) + dot + tone

        return Motif((shape, swapped(ink)) for shape, ink in self.parts)

    def icon(self, size=UNITS):
        return self.draw(size, size, size / UNITS)

    def draw(self, width, height, pixels_a_unit=1, outline=True):
        picture, darkest = blank(width, height), blank(width, height)
        for shape, ink in self.parts:
            mask = shape.mask(width, height, pixels_a_unit)
            ramp, _, tone = ink.partition(".")
            darkest[mask] = colour(f"{ramp}.outline")
            picture[mask] = colour(ink)
            if not tone:
                _bevel(picture, mask, ramp, depth=2 if pixels_a_unit > 1.6 else 1)
        if outline:
            solid = picture[..., 3] > 0
            for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
                edge = shifted(solid, dx, dy) & ~solid
                picture[edge] = shifted(darkest, dx, dy)[edge]
        return picture


def shifted(array, dx, dy):
    """Moved right and down, with nothing coming in from the edges."""
    height, width = array.shape[:2]
    padded = np.pad(array, [(abs(dy),) * 2, (abs(dx),) * 2] + [(0, 0)] * (array.ndim - 2))
    return padded[abs(dy) - dy : abs(dy) - dy + height, abs(dx) - dx : abs(dx) - dx + width]


def _bevel(picture, mask, ramp, depth):
    lit = mask & ~(shifted(mask, 0, 1) & shifted(mask, 1, 0))
    shaded = mask & ~(shifted(mask, 0, -depth) & shifted(mask, -1, 0))
    picture[lit & ~shaded] = colour(f"{ramp}.light")
    picture[shaded & ~lit] = colour(f"{ramp}.shade")


def union(shapes):
    shapes = list(shapes)
    return Shape(lambda x, y: np.any([shape.holds(x, y) for shape in shapes], axis=0))


def disc(cx, cy, radius, radius_y=None):
    return Shape(lambda x, y: ((x - cx) / radius) ** 2 + ((y - cy) / (radius_y or radius)) ** 2 <= 1)


def ring(cx, cy, radius, thickness):
    return disc(cx, cy, radius) - disc(cx, cy, radius - thickness)


def box(left, top, right, bottom, radius=0):
    def holds(x, y):
        dx = np.maximum(np.maximum(left + radius - x, x - right + radius), 0)
        dy = np.maximum(np.maximum(top + radius - y, y - bottom + radius), 0)
        return dx * dx + dy * dy <= radius * radius

    return Shape(holds)


def above(level):
    return Shape(lambda x, y: y < level)


def _points(numbers):
    return list(zip(numbers[::2], numbers[1::2]))


def poly(*numbers):
    """A polygon: x, y, x, y..."""
    points = _points(numbers)

    def holds(x, y):
        inside = np.zeros(np.shape(x), bool)
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if y0 != y1:
                inside ^= ((y0 > y) != (y1 > y)) & (x < x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        return inside

    return Shape(holds)


def line(*numbers, width=1):
    """A stroke with round ends through x, y, x, y..."""

    def segment(x0, y0, x1, y1):
        def holds(x, y):
            t = np.clip(((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2), 0, 1)
            return np.hypot(x - x0 - t * (x1 - x0), y - y0 - t * (y1 - y0)) <= width / 2

        return Shape(holds)

    points = _points(numbers)
    return union(segment(*start, *end) for start, end in zip(points, points[1:]))


def star(cx, cy, radius, inner=0.5, points=5):
    corners = [(radius * (inner if step % 2 else 1), math.pi * step / points) for step in range(2 * points)]
    return poly(*(n for reach, angle in corners for n in (cx + reach * math.sin(angle), cy - reach * math.cos(angle))))
