"""The shape of a piece of road or track, so that one description gives its straights and its bends."""
import math

import numpy as np

from ..kit.solids import box, floor, group, tube
from .pieces import ALONG_X, ALONG_Y, HALF, OFFSETS


class Track:
    """A centre line between two sides of a cell. A point is so far `along` it (0 to 24) and so far `aside`.

    A bend runs straight in from each side, turns through a quarter circle of `bend_radius` about a centre on the cell's
    diagonal, and runs straight out. With the full radius of half a cell it is one quarter circle about the corner; a
    tighter bend passes nearer the middle of the cell, where vehicles turn and pillars stand.
    """

    def __init__(self, joins, bend_radius=HALF):
        self.straight, self.along_y = joins in (ALONG_X, ALONG_Y), joins == ALONG_Y
        self.pivot = HALF * np.add(*(OFFSETS[side] for side in joins))
        self.radius = bend_radius
        self.towards_corner = np.sign(self.pivot)
        self.centre = self.towards_corner * bend_radius
        self.run_in = HALF - bend_radius  # the straight part at each end of a bend

    def _from_centre(self, x, y):
        """(u, v): a bend's own frame, from its centre away from the corner; the arc lies where both are positive."""
        return (x - self.centre[0]) * -self.towards_corner[0], (y - self.centre[1]) * -self.towards_corner[1]

    def _to_cell(self, u, v):
        return self.centre[0] - self.towards_corner[0] * u, self.centre[1] - self.towards_corner[1] * v

    @property
    def length(self):
        return 2 * HALF if self.straight else 2 * self.run_in + self.radius * math.pi / 2

    @property
    def elbow(self):
        """The point of a bend's centre line nearest the middle of the cell."""
        return np.array(self._to_cell(*(self.radius * math.sqrt(0.5),) * 2))

    def _locate(self, s):
        if self.straight:
            return (s.y + HALF, s.x) if self.along_y else (s.x + HALF, s.y)
        u, v = self._from_centre(s.x, s.y)
        # The distance travelled from the side that v runs out to, and the distance outside the centre line.
        travelled = np.select(
            [v < 0, u < 0], [self.run_in + v, self.length - self.run_in - u], self.run_in + self.radius * np.arctan2(v, u)
        )
        aside = np.select([v < 0, u < 0], [u, v], np.hypot(u, v)) - self.radius
        return travelled / self.length * 2 * HALF, aside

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

    def _offset_radius(self, aside):
        radius = self.radius + aside
        if radius < 0:
            raise ValueError(f"a bend of radius {self.radius} is too tight for a part {-aside} inside its centre line")
        return radius

    def kerbs(self, inner, outer, height, paint):
        """A raised strip on each side."""
        if self.straight:
            pair = box(-3 * HALF, inner, 0, 3 * HALF, outer, height).both("y")
            return (pair.mirror("xy") if self.along_y else pair).paint(paint)
        bands = ((inner, outer), (-outer, -inner))
        arcs = group(
            tube(*self.centre, 0, height, self._offset_radius(high), max(self.radius + low, 0.01), paint)
            for low, high in bands
        )
        quadrant = [(centre, None) if side < 0 else (None, centre) for centre, side in zip(self.centre, self.towards_corner)]
        reach = self.run_in + 2  # a little way into the neighbour, so that the join shows no seam
        ends = []
        for low, high in bands:
            near, far = self.radius + low, self.radius + high
            corners = [((near, -reach), (far, 0)), ((-reach, near), (0, far))]
            if near <= 0:
                # A strip that reaches the bend's centre also fills the square between the centre and the cell's
                # corner, which its two straight ends leave open as a notch.
                corners.append(((-reach, -reach), (0, 0)))
            for corner_a, corner_b in corners:
                (xa, ya), (xb, yb) = self._to_cell(*corner_a), self._to_cell(*corner_b)
                ends.append(box(min(xa, xb), min(ya, yb), 0, max(xa, xb), max(ya, yb), height, paint))
        return group(arcs.clip(*quadrant), ends).clip(x=(-HALF - 2, HALF + 2), y=(-HALF - 2, HALF + 2))

    def spots(self, aside, spacing):
        """Points about `spacing` apart on a line `aside` from the centre line; positive is outside a bend."""
        if self.straight:
            points = [(along, aside) for along in np.arange(spacing / 2 - HALF, HALF, spacing)]
            return [point[::-1] for point in points] if self.along_y else points
        radius = self._offset_radius(aside)
        turn = radius * math.pi / 2
        total = 2 * self.run_in + turn
        count = round(total / spacing)

        def spot(travelled):
            """From the side that v runs out to, along its straight, round the arc and out along the other."""
            if travelled < self.run_in:
                return self._to_cell(radius, travelled - self.run_in)
            if travelled < self.run_in + turn:
                angle = (travelled - self.run_in) / max(radius, 1e-9)
                return self._to_cell(radius * math.cos(angle), radius * math.sin(angle))
            return self._to_cell(self.run_in + turn - travelled, radius)

        return [tuple(float(c) for c in spot((i + 0.5) / count * total)) for i in range(count)]

    def lined_with(self, aside, spacing, *models):
        """The models in turn along both sides."""
        return group(
            models[i % len(models)].move(*spot)
            for side in (-aside, aside)
            for i, spot in enumerate(self.spots(side, spacing))
        )

    def surface(self, *bands):
        return floor(self.zones(*bands))
