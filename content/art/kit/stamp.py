"""A picture that knows where it stands."""
from typing import NamedTuple

import numpy as np

from . import pixels


class Stamp(NamedTuple):
    """RGBA pixels whose top left corner lies at (x, y) from the sheet's origin."""

    image: np.ndarray
    x: int = 0
    y: int = 0

    @property
    def bounds(self):
        """Left, top, right, bottom."""
        return self.x, self.y, self.x + self.image.shape[1], self.y + self.image.shape[0]

    def moved(self, x, y):
        return Stamp(self.image, self.x + x, self.y + y)

    def window(self, left, top, right, bottom):
        """Padded or cropped to exactly these bounds."""
        return Stamp(
            pixels.paste(pixels.blank(right - left, bottom - top), self.image, self.x - left, self.y - top), left, top
        )

    def trimmed(self):
        """Without its clear margins; one clear pixel if nothing shows."""
        rows, columns = np.nonzero(self.image[..., 3])
        if not len(rows):
            return Stamp(pixels.blank(1, 1))
        top, left = int(rows.min()), int(columns.min())
        return Stamp(self.image[top : rows.max() + 1, left : columns.max() + 1], self.x + left, self.y + top)


def common_bounds(stamps):
    lefts, tops, rights, bottoms = zip(*(stamp.bounds for stamp in stamps))
    return min(lefts), min(tops), max(rights), max(bottoms)


def stack(*stamps):
    """One stamp of them all, the last on top."""
    result = stamps[0].window(*common_bounds(stamps))
    for stamp in stamps[1:]:
        pixels.paste(result.image, stamp.image, stamp.x - result.x, stamp.y - result.y)
    return result
