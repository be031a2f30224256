"""Composes stamps on a map of cells, for backdrops and for looking at work in progress."""
from PIL import Image

from . import pixels
from .palette import NIGHT_TINT, colour
from .stamp import Stamp, stack


def on_cell(stamp, x, y, height=0):
    """The stamp with its origin on the centre of cell (x, y), `height` pixels up."""
    return stamp.moved(round(24 * (x - y)), round(12 * (x + y) - height))


def at_night(day, night):
    """What the player sees at night."""
    return stack(Stamp(pixels.tinted(day.image, NIGHT_TINT), day.x, day.y), night)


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
    return [day, at_night(day, rendering.night()), rendering.day("autumn"), rendering.day("winter")]
