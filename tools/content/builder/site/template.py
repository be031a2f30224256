"""The bytes of the map template."""

import struct

from ..tables.kinds import id_of
from .layout import SIZE, SPAWNS

_VERSION = 101  # The first whose cells hold a treasure.
_FLOOR = 0


def encode(site):
    every_cell = ((1 << SIZE * SIZE) - 1).to_bytes((SIZE * SIZE + 7) // 8, "little")
    cells = (_ints(cell.ground.id, cell.frame, SPAWNS.get(cell.spawns, 0), 0, cell.marking, id_of(cell.treasure))
             for cell in site.cells.values())
    buildings = (_ints(building.chip.id, building.frame, _FLOOR, building.x, building.y) for building in site.buildings)
    return b"".join([_ints(_VERSION, 1, SIZE, SIZE, len(every_cell)), every_cell, *cells,
                     _ints(len(site.buildings)), *buildings])


def _ints(*numbers):
    return struct.pack(f">{len(numbers)}i", *numbers)
