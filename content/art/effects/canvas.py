"""A small pixel canvas for effects, whose coordinates count from the sheet's origin."""
import functools
import math

import numpy as np

from ..kit.paints import noise
from ..kit.palette import colour
from ..kit.pixels import blank, paste


class Canvas:
    """One cell of a grid. What is drawn beyond it is lost."""

    def __init__(self, grid):
        self.image, self.anchor = blank(*grid.cell), grid.anchor
        rows, columns = np.indices(self.image.shape[:2])
        self.x, self.y = columns - grid.anchor[0], rows - grid.anchor[1]

    def fill(self, mask, ink):
        self.image[mask] = colour(ink)

    def distance(self, x, y, squash=1):
        return np.hypot(self.x - x, (self.y - y) / squash)

    def disc(self, x, y, radius, ink):
        self.fill(self.distance(round(x), round(y)) <= radius, ink)

    def ring(self, x, y, radius, width, ink, squash=1):
        """`squash` 0.5 lays it on the ground."""
        self.fill(np.abs(self.distance(x, y, squash) - radius) <= width / 2, ink)

    def line(self, start, end, ink, width=1):
        for x, y in np.linspace(start, end, 2 + 2 * int(math.dist(start, end))):
            self.disc(x, y, width / 2, ink)

    def twinkle(self, x, y, size, ramp="gold"):
        """A four-pointed star that reaches `size` from its white middle."""
        if size >= 1:
            reach = np.sqrt(np.abs(self.x - round(x))) + np.sqrt(np.abs(self.y - round(y)))
            self.fill(reach <= math.sqrt(size) + 0.1, f"{ramp}.base")
            self.fill(reach <= math.sqrt(size * 0.5), "white.light")

    def cloud(self, puffs, ramp):
        """Round puffs, each (x, y, radius), lit from the upper left within one outline."""
        puffs = [puff for puff in puffs if puff[2] >= 1]
        for x, y, radius in puffs:
            self.disc(x, y, radius + 1, f"{ramp}.deep")
        for x, y, radius in sorted(puffs, key=lambda puff: puff[1]):
            inside = self.distance(round(x), round(y)) <= radius
            self.fill(inside, f"{ramp}.shade")
            self.fill(inside & (self.distance(x - radius / 5, y - radius / 4) <= radius * 0.9), f"{ramp}.base")
            self.fill(inside & (self.distance(x - radius / 3, y - radius / 2.4) <= radius * 0.5), f"{ramp}.light")

    def smoke(self, puffs, ramp):
        """A cloud whose puffs differ in size and have smaller ones budding from them."""
        lumps = []
        for index, (x, y, radius) in enumerate(puffs):
            radius *= 0.65 + 0.35 * chance(index, 5)
            lumps += [
                (x + radius * dx * 0.8, y + radius * dy * 0.55, radius * 0.6) for dx, dy in spokes(3, chance(index))
            ]
            lumps.append((x, y - radius / 5, radius * 0.85))
        self.cloud(lumps, ramp)

    def put(self, picture, x, y):
        """A picture centred on the point."""
        height, width = picture.shape[:2]
        paste(self.image, picture, self.anchor[0] + round(x) - width // 2, self.anchor[1] + round(y) - height // 2)

    def motif(self, motif, x, y, size):
        if size >= 4:
            self.put(_icon(motif, round(size)), x, y)


@functools.cache
def _icon(motif, size):
    return motif.icon(size)


def film(grid, count, draw, *arguments):
    """The cells of `draw(canvas, t, *arguments)`, as t runs through the middles of `count` equal spans of 0 to 1."""
    canvases = [Canvas(grid) for _ in range(count)]
    for frame, canvas in enumerate(canvases):
        draw(canvas, (frame + 0.5) / count, *arguments)
    return [canvas.image for canvas in canvases]


def spokes(count, start=0):
    """Unit vectors evenly spaced round a circle; `start` is in spacings."""
    return [(math.cos(angle), math.sin(angle)) for angle in (np.arange(count) + start) * 2 * math.pi / count]


def eased(t):
    """Fast at first, then slowing to a stop."""
    return 1 - (1 - t) ** 2


def swell(t):
    """Up from 0 to 1 and down again; 0 outside that span."""
    return math.sin(math.pi * t) ** 0.6 if 0 < t < 1 else 0


def chance(index, seed=0):
    return float(noise(index, seed=seed))
