"""The kinds of value that lay things out on the map: a chip's standing places, and the pieces of a structure."""

import re
from dataclasses import dataclass

from .kinds import INT, Enum, Kind, counted, expect
from .model import BadValue, unknown
from .vocabulary import DIRECTIONS

STEP_HEIGHT = 24

_PIECE = re.compile(r"(?P<letter>[A-Za-z]+)(?P<layer>\d*)(?::(?P<frame>\d+))?(?:\^(?P<steps>\d+))?")


class Spot(Kind):
    """A place in pixels from the centre of a chip's last cell, and a facing. An object's starts with what it is."""

    def __init__(self, subject=None):
        self.subject = subject
        self.manual = f'[{subject.manual + ", " if subject else ""}x, y, height (optional), "facing"]'

    def parse(self, value, row):
        parts, lead = list(expect(value, list, self.manual)), []
        if self.subject and parts:
            lead = self.subject.cells(self.subject.parse(parts.pop(0), row))
        if len(parts) not in (3, 4):
            raise BadValue(f"expected {self.manual}, not {value!r}")
        facing = Enum(DIRECTIONS).parse(parts.pop(), row)
        x, y, height = (INT.parse(number, row) for number in [*parts, 0][:3])
        return [*lead, x, height, y, DIRECTIONS[facing]]


def spot_lines(*spot_lists):
    """The one cell that holds lists of spots: a line a spot, led by its list's number and its own."""
    return "<br>".join(",".join(map(str, (kind, number, *spot)))
                       for kind, spots in enumerate(spot_lists) for number, spot in enumerate(spots))


class Legend(Kind):
    manual = '{ letter = "chip", ... }'

    def merge(self, values):
        return {letter: chip for value in values for letter, chip in expect(value, dict, self.manual).items()}

    def parse(self, value, row):
        return {letter: row.database.row("chip", chip) for letter, chip in value.items()}


@dataclass(frozen=True)
class Piece:
    chip: object
    x: int
    y: int
    frame: int
    layer: int
    steps: int


class Plan(Kind):
    """A structure from above. Its bottom right cell is the one that the player points at, but for an overhang."""

    manual = "rows of cells: '.' or pieces joined by '+', each LETTER[layer][:frame][^steps]; or 'right'"

    def parse(self, value, row):
        if value == "right":
            return row["right"]
        lines = [line.split() for line in expect(value, str, "a plan").strip().splitlines()]
        if len({len(line) for line in lines}) > 1:
            raise BadValue("the plan's rows differ in length")
        right, below = row["overhang"]
        return [self._piece(word, x + right, y + below, row["legend"])
                for y, line in enumerate(lines, 1 - len(lines))
                for x, cell in enumerate(line, 1 - len(line)) if cell != "."
                for word in cell.split("+")]

    def cells(self, value):
        pieces = [counted([p.chip.id, p.x, p.y, p.frame, p.layer, p.steps * STEP_HEIGHT]) for p in value]
        return [1, len(pieces), *(cell for piece in pieces for cell in piece)]

    @staticmethod
    def _piece(word, x, y, legend):
        if not (match := _PIECE.fullmatch(word)):
            raise BadValue(f"'{word}' is not LETTER[layer][:frame][^steps]")
        if match["letter"] not in legend:
            raise BadValue(unknown("letter", match["letter"], legend))
        return Piece(legend[match["letter"]], x, y, *(int(match[part] or 0) for part in ("frame", "layer", "steps")))
