"""Composes stamps on a map of cells, for backdrops and for looking at work in progress."""
from PIL import Image

import numpy as np

from . import pixels
from .palette import LIT_GREY, NIGHT_TINT, colour
from .stamp import Stamp, stack


def on_cell(stamp, x, y, height=0):
    """The stamp with its origin on the centre of cell (x, y), `height` pixels up."""
    return stamp.moved(round(24 * (x - y)), round(12 * (x + y) - height))


def at_night(day, night, lit=True):
    """What the player sees at night: a lit chip or building is drawn in grey under its night picture, anything else in
    the night's colours."""
    under = Stamp(pixels.tinted(day.image, (LIT_GREY,) * 3 if lit else NIGHT_TINT), day.x, day.y)
    seen = stack(under, Stamp(np.zeros_like(night.image), night.x, night.y))
    over = stack(Stamp(np.zeros_like(seen.image), seen.x, seen.y), night).image.astype(float)
    alpha = over[..., 3:] / 255
    seen.image[..., :3] = (over[..., :3] * alpha + seen.image[..., :3] * (1 - alpha)).round()
    seen.image[..., 3] = np.maximum(seen.image[..., 3], over[..., 3])
    return seen


def show(path, rows, zoom=3, background="grass"):
    """Saves rows of stamps, enlarged, as a PNG to look at."""
    lines, top = [], 0
    for row in rows:
        left, ceiling = 0, min(stamp.y for stamp in row)
        for stamp in row:
            lines.append(Stamp(stamp.image, left, top + stamp.y - ceiling))
            left += stamp.image.shape[1] + 4
        top = max(stamp.bounds[3] for stamp in lines) + 4
    image = stack(*lines).image
    image[image[..., 3] == 0] = colour(background)
    Image.fromarray(pixels.enlarged(image, zoom)).save(path)


def looks(rendering):
    """A rendering by day, at night, in autumn and in winter: one row for `show`."""
    day = rendering.day()
    return [day, at_night(day, rendering.night(shaded=True)), rendering.day("autumn"), rendering.day("winter")]
