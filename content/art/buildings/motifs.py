"""Small pixel pictures for signs, and the ways of putting them on a model."""
import itertools
import math

import numpy as np

from ..kit.paints import decal
from ..kit.pixels import rows_of
from ..kit.solids import box, group

STAR = "...#... ...#... ####### .#####. ..###.. .##.##. .#...#."
SMALL_STAR = "..#.. ##### .###. .#.#."
HEART = ".#.#. ##### ##### .###. ..#.."
CROWN = "#.#.# ##### #####"
MOON = ".###. ###.. ##... ##... ###.. .###."
FLAKE = "#.#.# .###. ##.## .###. #.#.#"
BAT = "#...#.#...# ##..###..## ########### .###.#.###. ..#.....#.."
SKULL = ".###. ##### #.#.# ##### .#.#."
ARROW = "...#.. ....#. ###### ....#. ...#.."
HORSESHOE = "##.## #...# #...# ##.## .###."
SUN = "#..#..# ..###.. .#####. ####### .#####. ..###.. #..#..#"
# A ticket with notched ends, a star cut out of it and a perforated stub.
TICKET = "############### ######.####.### ####.....###### .####...###.##. #####.#.####### ###########.### ###############"
MAN = ".##. .##. .... #### #### .##. .##."
WOMAN = ".##. .##. .... .##. #### #### .##."
CUP = "#####. ###### ####.# #####. .###.."
CLOCK = "...#... .#.h.#. ...h... #..hh.# ....... .#...#. ...#..."


def marked(paint, art, ink, at, face="x", scale=1):
    """`paint` with a one-colour motif on it."""
    return decal(paint, art, {"#": ink}, at, face, scale)


def seen(paint, art, inks, at):
    """A character grid laid on a solid as the camera sees it, centred on `at`: a face on a ball. It must not turn."""
    cells = np.array([list(row) for row in rows_of(art)])
    height, width = cells.shape
    left, top = at[0] - at[1] - width / 2, (at[0] + at[1]) / 2 - at[2] - height / 2

    def stamp(s):
        column = np.floor(s.x - s.y - left + 0.01).astype(int)
        row = np.floor((s.x + s.y) / 2 - s.z - top + 0.01).astype(int)
        inside = (column >= 0) & (column < width) & (row >= 0) & (row < height)
        shown = np.where(inside, cells[row.clip(0, height - 1), column.clip(0, width - 1)], "")
        codes = s(paint)
        for character, ink in inks.items():
            codes = np.where(shown == character, s(ink), codes)
        return codes

    return stamp


FACE_INKS = {"#": "black.deep", "o": "pink.shade", "w": "white.light", "r": "red.base", "g": "gold.light*"}
SMILE = ".#...#. .#...#. o.....o ..#.#.. ...#..."
EYES = "#...# #...#"


def faced(paint, at, art=SMILE):
    return seen(paint, art, FACE_INKS, at)


def cutout(art, inks, thickness=1):
    """A fretwork figure that stands on the origin and faces +x. `inks` is one paint, or one for each character."""
    rows = rows_of(art)
    boxes = []
    for level, row in enumerate(reversed(rows)):
        y = len(row) / 2
        for character, run in itertools.groupby(row):
            length = len(list(run))
            if character != ".":
                paint = inks[character] if isinstance(inks, dict) else inks
                boxes.append(box(-thickness / 2, y - length, level, thickness / 2, y, level + 1, paint))
            y -= length
    return group(boxes)


def emblem(art, inks):
    """A cutout that faces the camera, a character to a pixel, however its model is faced."""
    return cutout(art, inks, 0.05).scale(1, math.sqrt(0.5), 1).turn(45).shadowless().vane()
