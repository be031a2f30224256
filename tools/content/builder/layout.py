"""Lays anchored frames out in one picture, tightly or on a grid."""

import math
from dataclasses import dataclass

import numpy as np

from .pictures import ENGLISH, VARIANTS, as_rgba, blank
from .sheets import Cut
from .shelves import shelve

_FRAME_GAP = 1  # Keeps a scaled frame from sampling its neighbour.


class Sprite:
    """An image, the pixel of it that lands on the sheet's origin, and its variants (night, seasons, English)."""

    def __init__(self, image, anchor=(0, 0), **variants):
        self.image = as_rgba(image)
        self.anchor = int(anchor[0]), int(anchor[1])
        self.variants = {name: as_rgba(pixels) for name, pixels in variants.items() if pixels is not None}
        for name, pixels in self.variants.items():
            if name not in (*VARIANTS, ENGLISH):
                raise ValueError(f"'{name}' is not {ENGLISH} or one of {', '.join(VARIANTS)}")
            if pixels.shape != self.image.shape:
                raise ValueError(f"the {name} variant is not the size of its picture")

    @property
    def size(self):
        return self.image.shape[1], self.image.shape[0]

    def variant(self, name):
        """The pixels to show for a variant: a missing season is the plain image, a missing night is clear."""
        if name in self.variants:
            return self.variants[name]
        return np.zeros_like(self.image) if name == "night" else self.image

    def trimmed(self, even_width=False):
        """Without the margins that are clear in every variant; None if nothing is left."""
        covered = np.any([pixels[..., 3] for pixels in (self.image, *self.variants.values())], axis=0)
        rows, columns = np.flatnonzero(covered.any(axis=1)), np.flatnonzero(covered.any(axis=0))
        if rows.size == 0:
            return None
        left, right, top, bottom = columns[0], columns[-1] + 1, rows[0], rows[-1] + 1
        padding = (right - left) % 2 if even_width else 0

        def crop(pixels):
            return np.pad(pixels[top:bottom, left:right], ((0, 0), (0, padding), (0, 0)))

        return Sprite(crop(self.image), (self.anchor[0] - left, self.anchor[1] - top),
                      **{name: crop(pixels) for name, pixels in self.variants.items()})

    def fingerprint(self):
        """Equal for sprites with the same pixels, whatever their anchors."""
        return self.size, self.image.tobytes(), tuple(sorted((n, p.tobytes()) for n, p in self.variants.items()))


@dataclass(frozen=True)
class Grid:
    """Equal cells in rows, with the sheet's origin at `anchor` in each: one geometry for many pictures."""

    cell: tuple[int, int]
    anchor: tuple[int, int] = (0, 0)
    columns: int = 8

    def corner(self, index):
        row, column = divmod(index, self.columns)
        return column * self.cell[0], row * self.cell[1]

    def cut(self, picture, index):
        return Cut(picture, *self.corner(index), *self.cell, x=-self.anchor[0], y=-self.anchor[1])

    def cuts(self, picture, indexes):
        return [self.cut(picture, index) for index in indexes]

    def arrange(self, frames):
        """One sprite that holds the frames: sprites, cell-sized images, or None for an empty cell."""
        frames = list(frames)
        placed = []
        for index, frame in enumerate(frames):
            sprite = self._fitted(index, frame)
            if sprite is not None:
                u, v = self.corner(index)
                placed.append((sprite, u + self.anchor[0] - sprite.anchor[0], v + self.anchor[1] - sprite.anchor[1]))
        columns, rows = min(len(frames), self.columns), math.ceil(len(frames) / self.columns)
        return _compose(placed, columns * self.cell[0], rows * self.cell[1])

    def _fitted(self, index, frame):
        if frame is None:
            return None
        if not isinstance(frame, Sprite):
            frame = Sprite(frame, self.anchor)
            if frame.size != tuple(self.cell):
                raise ValueError(f"cell {index} is {frame.size}, not {self.cell}; give it an anchor with Sprite()")
        sprite = frame.trimmed()
        if sprite is not None:
            left, top = self.anchor[0] - sprite.anchor[0], self.anchor[1] - sprite.anchor[1]
            right, bottom = left + sprite.size[0], top + sprite.size[1]
            if left < 0 or top < 0 or right > self.cell[0] or bottom > self.cell[1]:
                raise ValueError(f"cell {index} spans ({left}, {top}) to ({right}, {bottom}), outside {self.cell}")
        return sprite


def pack_frames(picture, sprites):
    """Packs sprites tightly. Returns the whole as a sprite, and a cut for each (None for an empty one)."""
    trimmed = [sprite and sprite.trimmed(even_width=True) for sprite in sprites]
    distinct = {sprite.fingerprint(): sprite for sprite in trimmed if sprite}
    if not distinct:
        return Sprite(blank(2, 2)), trimmed
    tallest_first = sorted(distinct.values(), key=lambda sprite: -sprite.size[1])
    sizes = [sprite.size for sprite in tallest_first]
    roughly_square = math.isqrt(2 * sum(w * h for w, h in sizes))
    placed = [(sprite, x, y) for sprite, (_, x, y) in zip(tallest_first, shelve(sizes, roughly_square, gap=_FRAME_GAP))]
    corners = {sprite.fingerprint(): (x, y) for sprite, x, y in placed}
    cuts = [sprite and Cut(picture, *corners[sprite.fingerprint()], *sprite.size, -sprite.anchor[0], -sprite.anchor[1])
            for sprite in trimmed]
    width = max(x + sprite.size[0] for sprite, x, _ in placed)
    height = max(y + sprite.size[1] for sprite, _, y in placed)
    return _compose(placed, width, height), cuts


def _compose(placed, width, height):
    def draw(variant):
        pixels = blank(width, height)
        for sprite, x, y in placed:
            pixels[y:y + sprite.size[1], x:x + sprite.size[0]] = sprite.variant(variant)
        return pixels

    names = {name for sprite, _, _ in placed for name in sprite.variants}
    return Sprite(draw(None), **{name: draw(name) for name in sorted(names)})
