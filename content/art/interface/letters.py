"""Words and digits as pictures: two pixel alphabets of our own, and the game's font for large or Japanese lettering."""
import functools

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from art.kit.palette import colour
from art.kit.pixels import blank, outlined, rows_of
from builder.art import Sprite

_FONT = "Mplus1-{}.otf"


def _alphabet(characters, art):
    """Glyphs that stand side by side in `art`, a blank apart."""
    rows = [row.split() for row in art.strip().splitlines()]
    return {character: bitmap([row[index] for row in rows]) for index, character in enumerate(characters)}


def bitmap(art):
    return np.array([[character == "#" for character in row] for row in rows_of(art)])


TINY = (
    _alphabet(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        """
.#. ##. .## ##. ### ### .## #.# ### ..# #.# #.. #...# #..# .#. ##. .#. ##. .## ### #.# #.# #...# #.# #.# ###
#.# #.# #.. #.# #.. #.. #.. #.# .#. ..# #.# #.. ##.## ##.# #.# #.# #.# #.# #.. .#. #.# #.# #...# #.# #.# ..#
### ##. #.. #.# ##. ##. #.# ### .#. ..# ##. #.. #.#.# #.## #.# ##. #.# ##. .#. .#. #.# #.# #.#.# .#. .#. .#.
#.# #.# #.. #.# #.. #.. #.# #.# .#. #.# #.# #.. #...# #..# #.# #.. ##. #.# ..# .#. #.# #.# ##.## #.# .#. #..
#.# ##. .## ##. ### #.. .## #.# ### .#. #.# ### #...# #..# .#. #.. .## #.# ##. .#. ### .#. #...# #.# .#. ###
""",
    )
    | _alphabet(
        "0123456789/-+%x! $",
        """
### .#. ### ### #.# ### ### ### ### ### ..# ... ... #.# ... # . .##
#.# ##. ..# ..# #.# #.. #.. ..# #.# #.# ..# ... .#. ..# #.# # . ##.
#.# .#. ### ### ### ### ### .#. ### ### .#. ### ### .#. .#. # . .#.
#.# .#. #.. ..# ..# ..# #.# .#. #.# ..# #.. ... .#. #.. #.# . . .##
### ### ### ### ..# ### ### .#. ### ### #.. ... ... #.# ... # . ##.
""",
    )
)

BOLD = _alphabet(
    "0123456789/-+%x¥年Y$円",
    """
.####. ..##.. .####. #####. ...##. ###### .####. ###### .####. .####. ....## .... ...... ##..## ..... ##..## .#.... ...... ..##.. ######
##..## .###.. ##..## ....## ..###. ##.... ##.... ....## ##..## ##..## ....## .... ..##.. ##..## ..... .####. .##### ...... .##### #.##.#
##..## ..##.. ....## ....## .####. ##.... ##.... ....## ##..## ##..## ...##. .... ..##.. ...##. #...# ..##.. #..#.. ##..## ##.#.. #.##.#
##..## ..##.. ...##. .####. ##.##. #####. #####. ...##. .####. ##..## ..##.. #### ###### ..##.. .#.#. ###### .##### ##..## ##.#.. ######
##..## ..##.. ..##.. ....## ##.##. ....## ##..## ...##. ##..## .##### ..##.. #### ###### ..##.. ..#.. ..##.. .#.#.. .####. .####. #....#
##..## ..##.. .##... ....## ###### ....## ##..## ..##.. ##..## ....## .##... .... ..##.. .##... .#.#. ###### ###### ..##.. ..#.## #....#
##..## ..##.. ##.... ....## ...##. ##..## ##..## ..##.. ##..## ....## ##.... .... ..##.. ##..## #...# ..##.. ...#.. ..##.. #####. #....#
.####. .####. ###### #####. ...##. .####. .####. ..##.. .####. .####. ##.... .... ...... ##..## ..... ..##.. ...#.. ..##.. ..##.. #...##
""",
)


def tiny(text):
    """Capitals five pixels high."""
    return np.concatenate([np.pad(TINY[character], ((0, 0), (0, 1))) for character in text], axis=1)[:, :-1]


@functools.cache
def typeset(text, size, weight="ExtraBold"):
    """A text in the game's font, in hard pixels and trimmed."""
    font = ImageFont.truetype(_FONT.format(weight), size, layout_engine=ImageFont.Layout.BASIC)
    image = Image.new("1", (size * (len(text) + 2), size * 2))
    ImageDraw.Draw(image).text((size // 2, 0), text, font=font, fill=1)
    return np.asarray(image.crop(image.getbbox()))


def fitted(text, width, height, weight="ExtraBold"):
    """The text as large as fits the box."""
    for size in range(2 * height, 5, -1):
        mask = typeset(text, size, weight)
        if mask.shape[0] <= height and mask.shape[1] <= width:
            return mask
    raise ValueError(f"'{text}' does not fit {width} x {height}")


def inked(mask, ink, *edges, lower=None):
    """A mask in an ink, its lower half in `lower`, with a line round it for each of `edges`."""
    picture = blank(mask.shape[1], mask.shape[0])
    picture[mask] = colour(ink)
    if lower:
        half = (len(mask) + 1) // 2
        picture[half:][mask[half:]] = colour(lower)
    for index, edge in enumerate(edges):
        picture = outlined(picture, edge, corners=index == 0)
    return picture


def banner(text, width, height, ramp, halo=True):
    """Two-toned lettering that fills a box, in a dark line and a white halo."""
    edges = [f"{ramp}.outline"] + ["white.light"] * halo
    margin = 2 * len(edges)
    return inked(fitted(text, width - margin, height - margin), f"{ramp}.light", *edges, lower=f"{ramp}.base")


def bilingual(draw, japanese, english):
    """`draw(words)` in both languages."""
    return Sprite(draw(japanese), english=draw(english))
