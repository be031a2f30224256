"""Reads the site: a grid of characters, and the legend and the markings in site.toml."""

import hashlib
from dataclasses import dataclass

from ..errors import Faults, SourceError
from ..tables.kinds import UNSET
from ..tables.model import BadValue, Origin, unknown
from ..tables.schema.ground import FIRST_AREA_CENTRE, FIRST_SURROUNDING_AREA
from ..toml_source import TomlSource
from . import tiling

SIZE = 110
FIRST_MONORAIL_PIECE = 70
FIRST_CAMERA_POINT = 90
SPAWNS = {"visitors": 2, "trains": 4, "buses": 8}

# Layers of the monorail's sheet. A station is two cells, one above the other.
_PILLAR_OFFSET = 6
_ARRIVAL_LAYERS, _DEPARTURE_LAYERS = (10, 11), (12, 13)
_PILLAR_SPACING = 3
_LEGEND_KEYS = ("ground", "frame", "building", "building_frame", "spawns")
_SECTIONS = ("legend", "areas", "surroundings", "monorail", "camera_points", "treasures")


@dataclass
class Cell:
    x: int
    y: int
    symbol: str
    ground: object = None
    frame: int = 0
    spawns: str | None = None
    building: object = None
    area: object = None  # The row of the area that it opens with.
    marking: int = UNSET  # The number that says which area, track piece or camera point it is.
    treasure: object = None


@dataclass(frozen=True)
class Building:
    chip: object
    frame: int
    x: int  # Of its first cell.
    y: int


class Site:
    """The camera points are known at once, since scripts name them; `lay_out` needs the tables."""

    def __init__(self, content):
        self._grid_path = content / "map" / "site.txt"
        self._source = TomlSource(content / "map" / "site.toml")
        self._source.allow_only(*_SECTIONS)
        self.camera_points = {name: FIRST_CAMERA_POINT + number
                              for number, name in enumerate(self._source.data.get("camera_points", {}))}
        self.cells = {}
        self.buildings = []

    def lay_out(self, database):
        self._database = database
        self._read_grid()
        faults = Faults()
        for section, apply in (("legend", self._paint), ("surroundings", self._mark_surroundings),
                               ("areas", self._mark_area), ("monorail", self._mark_monorail),
                               ("camera_points", self._mark_camera_point), ("treasures", self._bury)):
            for key, value in self._source.data.get(section, {}).items():
                place = str(Origin(self._source, (section, key)))
                with faults:
                    try:
                        apply(key, value)
                    except BadValue as complaint:
                        raise SourceError(place, str(complaint)) from None
                    except (KeyError, TypeError, ValueError, AttributeError):
                        raise SourceError(place, f"'{key}' is not written as content/map/README.md says") from None
        faults.stop_if_any()

    def fault(self, cell, message):
        return SourceError(f"{self._grid_path}:{cell.y + 1}", f"cell ({cell.x}, {cell.y}) {message}")

    def whole_fault(self, message):
        return SourceError(str(self._source.path), message)

    def neighbours(self, cell):
        """By side; those beyond the edge are left out."""
        return {side: self.cells[place] for side, (dx, dy) in tiling.SIDES.items()
                if (place := (cell.x + dx, cell.y + dy)) in self.cells}

    def _read_grid(self):
        lines = self._grid_path.read_text(encoding="utf-8").splitlines()
        for y, line in enumerate([*lines, *[""] * (SIZE - len(lines))]):
            if len(line) != SIZE or y >= SIZE:
                raise SourceError(f"{self._grid_path}:{y + 1}", f"the grid is {SIZE} lines of {SIZE} characters")
            for x, symbol in enumerate(line):
                cell = self.cells[x, y] = Cell(x, y, symbol)
                if symbol not in self._source.data.get("legend", {}):
                    raise self.fault(cell, f"is '{symbol}', which the legend lacks")

    def _paint(self, symbol, entry):
        for key in entry:
            if key not in _LEGEND_KEYS:
                raise BadValue(unknown("key", key, _LEGEND_KEYS))
        if entry.get("spawns", "visitors") not in SPAWNS:
            raise BadValue(unknown("spawner", entry["spawns"], SPAWNS))
        for cell in self.cells.values():
            if cell.symbol == symbol:
                cell.ground = self._chip(_pick(entry["ground"], cell, "ground"), "lower")
                cell.frame = self._frame(entry.get("frame", 0), cell)
                cell.spawns = entry.get("spawns")
                if "building" in entry and not cell.building:
                    chip = self._chip(_pick(entry["building"], cell, "building"), "upper")
                    self._erect(Building(chip, int(entry.get("building_frame", 0)), cell.x, cell.y), symbol)

    def _chip(self, key, layer):
        chip = self._database.row("chip", key)
        if chip["layer"] != layer:
            raise BadValue(f"{key} is not a chip of the {layer} layer")
        return chip

    def _frame(self, rule, cell):
        if not isinstance(rule, str):
            return int(_pick(rule, cell, "frame"))
        legend, around = self._source.data["legend"], self.neighbours(cell)
        joined = {side for side in tiling.SIDES
                  if side not in around or legend[around[side].symbol].get("frame") == rule}
        return tiling.TILINGS[rule](joined)

    def _erect(self, building, symbol):
        width, height = building.chip["size"]
        for y in range(building.y, building.y + height):
            for x in range(building.x, building.x + width):
                cell = self.cells.get((x, y))
                if cell is None or cell.symbol != symbol or cell.building:
                    raise self.fault(self.cells[building.x, building.y],
                                     f"starts a {building.chip.key}, which needs {width} x {height} of '{symbol}'")
                cell.building = building
        self.buildings.append(building)

    def _cell(self, place):
        if tuple(place) not in self.cells:
            raise BadValue(f"{place} is not a cell of the map")
        return self.cells[tuple(place)]

    def _within(self, rectangles):
        return [self._cell((x, y)) for left, top, right, bottom in rectangles
                for y in range(top, bottom + 1) for x in range(left, right + 1)]

    def _mark_surroundings(self, key, rectangles):
        for cell in self._within(rectangles):
            cell.marking = FIRST_SURROUNDING_AREA + self._database.row("surrounding_area", key).id

    def _mark_area(self, key, entry):
        area = self._database.row("area", key)
        centre = self._cell(entry["centre"])
        for cell in [*self._within(entry.get("cells", [])), centre]:
            self._claim(cell, area, FIRST_AREA_CENTRE + area.id if cell is centre else area.id)

    def _claim(self, cell, area, marking):
        if cell.area not in (None, area):
            raise BadValue(f"cell ({cell.x}, {cell.y}) already belongs to {cell.area.key}")
        cell.area, cell.marking = area, marking

    def _mark_monorail(self, key, entry):
        """A ring, with the departure station on its left side and the arrival station on its right."""
        left, top, right, bottom = entry["ring"]
        ring = {(cell.x, cell.y): cell for cell in self._within([entry["ring"]])
                if cell.x in (left, right) or cell.y in (top, bottom)}
        stations = {(x, row + offset): layer for x, row, layers in ((left, entry["departure_row"], _DEPARTURE_LAYERS),
                                                                    (right, entry["arrival_row"], _ARRIVAL_LAYERS))
                    for offset, layer in enumerate(layers)}
        if not all(top + 1 < y < bottom - 1 for _, y in stations):
            raise BadValue("a station must stand on a side of the ring, clear of its corners")
        for place, cell in ring.items():
            layer = tiling.road({side for side, other in self.neighbours(cell).items() if (other.x, other.y) in ring})
            has_pillar = (cell.x + cell.y) % _PILLAR_SPACING == 0 and cell.ground["type"] not in ("road", "bus_stop_road")
            if layer in (tiling.ALONG_X, tiling.ALONG_Y) and has_pillar:
                layer += _PILLAR_OFFSET
            self._claim(cell, self._database.row("area", key), FIRST_MONORAIL_PIECE + stations.get(place, layer))

    def _mark_camera_point(self, key, place):
        cell = self._cell(place)
        if cell.marking != UNSET:
            raise BadValue(f"{place} already belongs to an area or a camera point")
        cell.marking = self.camera_points[key]

    def _bury(self, key, places):
        for cell in map(self._cell, places):
            cell.treasure = self._database.row("treasure", key)


def _pick(choices, cell, purpose):
    """One of a list, always the same for a cell; anything else stands for itself."""
    if not isinstance(choices, list):
        return choices
    noise = int.from_bytes(hashlib.sha256(f"{purpose} {cell.x} {cell.y}".encode()).digest()[:4], "big")
    return choices[noise % len(choices)]
