"""The shape of a piece of road or track, so that one description gives its straights and its bends."""
import math

import numpy as np

from ..kit.solids import box, floor, group, tube
from .pieces import ALONG_X, ALONG_Y, HALF, OFFSETS


class Track:
    """A centre line between two sides of a cell. A point is so far `along` it (0 to 24) and so far `aside`."""

    def __init__(self, joins):
        self.straight, self.along_y = joins in (ALONG_X, ALONG_Y), joins == ALONG_Y
        self.pivot = HALF * np.add(*(OFFSETS[side] for side in joins))

    def _locate(self, s):
        if self.straight:
            return (s.y + HALF, s.x) if self.along_y else (s.x + HALF, s.y)
        dx, dy = np.abs(s.x - self.pivot[0]), np.abs(s.y - self.pivot[1])
        return np.arctan2(dy, dx) / (np.pi / 2) * 24, np.hypot(dx, dy) - HALF

    def along(self, s):
        return self._locate(s)[0]

    def aside(self, s):
        """The distance from the centre line, on either side."""
        return np.abs(self._locate(s)[1])

    def zones(self, *bands):
        """A paint from (width, paint) bands, listed from the centre line outward, and a last paint for the rest."""
        *bands, rest = bands
        return lambda s: np.select(
            [self.aside(s) < width for width, _ in bands], [s(paint) for _, paint in bands], s(rest)
        )

    def dashes(self, length, *paints):
        return lambda s: np.choose((self.along(s) // length).astype(int) % len(paints), [s(paint) for paint in paints])

    def kerbs(self, inner, outer, height, paint):
        """A raised strip on each side."""
        if self.straight:
            pair = box(-3 * HALF, inner, 0, 3 * HALF, outer, height).both("y")
            return (pair.mirror("xy") if self.along_y else pair).paint(paint)
        pair = [
            tube(*self.pivot, 0, height, HALF + high, max(HALF + low, 0.01), paint)
            for low, high in ((inner, outer), (-outer, -inner))
        ]
        return group(pair).clip(x=(-HALF - 2, HALF + 2), y=(-HALF - 2, HALF + 2))

    def spots(self, aside, spacing):
        """Points about `spacing` apart on a line `aside` from the centre line; positive is outside a bend."""
        if self.straight:
            points = [(along, aside) for along in np.arange(spacing / 2 - HALF, HALF, spacing)]
            return [point[::-1] for point in points] if self.along_y else points
        radius = HALF + aside
        count = round(radius * math.pi / 2 / spacing)
        angles = (np.arange(count) + 0.5) / max(count, 1) * math.pi / 2
        return [tuple(self.pivot - np.sign(self.pivot) * radius * np.array([math.cos(a), math.sin(a)])) for a in angles]

    def lined_with(self, aside, spacing, *models):
        """The models in turn along both sides."""
        return group(
            models[i % len(models)].move(*spot)
            for side in (-aside, aside)
            for i, spot in enumerate(self.spots(side, spacing))
        )

    def surface(self, *bands):
        return floor(self.zones(*bands))
