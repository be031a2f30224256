"""A sheet of inks on which character grids are laid, then lit and outlined."""
from functools import cache

from builder.art import Grid

from ..kit.palette import colour
from ..kit.pixels import blank, outlined, rows_of

# Every body and every part is cut from this grid. The anchor is the ground between the feet.
CELLS = Grid(cell=(24, 32), anchor=(12, 30), columns=8)

# A small letter is its ramp, lit from the upper left; the capital is that ramp's shade.
COLOURS = {
    "r": "red", "o": "orange", "y": "gold", "l": "lime", "g": "green", "t": "teal", "s": "sky", "b": "blue",
    "n": "navy", "v": "purple", "i": "lilac", "p": "pink", "m": "wine", "c": "cream", "w": "white", "k": "black",
    "d": "wood", "h": "bark", "a": "straw", "e": "stone", "f": "clay", "#": "black.outline", "*": "white.light",
}

_rgba = cache(colour)


def shade(ink):
    return ink if "." in ink else ink + ".shade"


@cache
def dots(art):
    """The (x, y, letter) of a grid, with x counted from its middle and y from its top."""
    rows = rows_of(art)
    return [(x - len(row) // 2, y, letter) for y, row in enumerate(rows) for x, letter in enumerate(row) if letter != "."]


class Canvas(dict):
    """Maps (x, y) to an ink. `roles` gives letters other ramps than their usual ones."""

    def __init__(self, roles=None):
        super().__init__()
        self.inks = COLOURS | (roles or {})

    def ink(self, letter):
        return shade(self.inks[letter.lower()]) if letter.isupper() else self.inks[letter]

    def lay(self, art, top, middle=0):
        for x, y, letter in dots(art):
            self[middle + x, top + y] = self.ink(letter)
        return self

    def fill(self, left, top, width, height, letter):
        self.update({(left + x, top + y): self.ink(letter) for x in range(width) for y in range(height)})

    def _lit(self, x, y):
        ink = self[x, y]
        if "." in ink:
            return ink
        if (x, y - 1) not in self and (x, y + 1) in self:
            return ink + ".light"
        if (x + 1, y) not in self and self.get((x - 1, y)) == ink:
            return ink + ".shade"
        return ink

    def picture(self, size=CELLS.cell, anchor=CELLS.anchor, outline=True):
        """Lit along its top, shaded down its right, with (0, 0) at `anchor`."""
        width, height = size
        pixels = blank(width, height)
        for x, y in self:
            column, row = x + anchor[0], y + anchor[1]
            if not (outline <= column < width - outline and outline <= row < height - outline):
                raise ValueError(f"the pixel at ({x}, {y}) is outside its cell")
            pixels[row, column] = _rgba(self._lit(x, y))
        return outlined(pixels[1:-1, 1:-1]) if outline else pixels
