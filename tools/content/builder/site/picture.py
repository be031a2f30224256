"""Draws the site with the real sheets, back to front, for looking at it."""

import functools

from PIL import Image, ImageOps

from ..art import PICTURE, SHEET
from ..tables.kinds import UNSET
from .checks import is_closed, is_monorail
from .layout import FIRST_MONORAIL_PIECE, FIRST_CAMERA_POINT, SIZE

PACKS = ("chip", "building", "wall")

_STEP_X, _STEP_Y, _STEP_HEIGHT = 24, 12, 24
_HEADROOM = 160
_SKY = (168, 216, 240, 255)
_UPRIGHT_GROUND = ("undeveloped", "railway")
_PILLAR_LAYERS, _FIRST_STATION_LAYER = range(2, 8), 10
_WILD_FENCE = {None: "UNDEVELOPED_FENCE_00", "spring": "UNDEVELOPED_FENCE_00", "summer": "UNDEVELOPED_FENCE_02",
               "autumn": "UNDEVELOPED_FENCE_03", "winter": "UNDEVELOPED_FENCE_04"}
_SIDE_LAYERS = {"up": 0, "right": 1, "down": 2, "left": 3}


def centre_of(x, y):
    """The pixel of the whole picture at a cell's centre."""
    return _STEP_X * (SIZE + x - y), _HEADROOM + _STEP_Y * (x + y + 1)


class SitePicture:
    """A new park, or with `grown` one whose areas are all open and whose surroundings have evolved."""

    def __init__(self, site, database, library, season=None, grown=False):
        self._site, self._database, self._library = site, database, library
        self._season, self._grown = season, grown
        self._canvas = Image.new("RGBA", (2 * SIZE * _STEP_X, 2 * SIZE * _STEP_Y + _HEADROOM), _SKY)

    def draw(self):
        cells = sorted(self._site.cells.values(), key=lambda cell: cell.x + cell.y)
        for cell in cells:
            if self._ground(cell)["type"] not in _UPRIGHT_GROUND:
                self._draw_ground(cell)
        for cell in cells:
            self._draw_fences(cell, ("up", "left"))
            if self._ground(cell)["type"] in _UPRIGHT_GROUND:
                self._draw_ground(cell)
            self._draw_fences(cell, ("right", "down"))
            if cell.building and not self._is_closed(cell):
                self._draw_building(cell)
            if self._grown and is_monorail(cell):
                self._draw_monorail(cell)
        return self._canvas

    def _is_closed(self, cell):
        return is_closed(cell) and not self._grown

    def _ground(self, cell):
        return self._database.row("chip", "wild_land") if self._is_closed(cell) else cell.ground

    def _draw_ground(self, cell):
        is_random = self._is_closed(cell) or cell.ground.key in ("lawn", "rock")
        self._draw_chip(self._ground(cell), cell, hash((cell.x, cell.y)) if is_random else cell.frame)

    def _draw_fences(self, cell, sides):
        kind = self._ground(cell)["type"]
        if kind not in ("water", "undeveloped"):
            return
        sheet, picture = (("FENCE_00", "POND_FENCE_00") if kind == "water" else
                          ("FENCE_01", "UNDEVELOPED_FENCE_01") if cell.area else ("FENCE_00", _WILD_FENCE[self._season]))
        for side, other in self._site.neighbours(cell).items():
            if side in sides and self._ground(other)["type"] != kind:
                self._draw_sheet("wall", sheet, picture, cell, layer=_SIDE_LAYERS[side])

    def _draw_building(self, cell):
        building = cell.building
        width, height = building.chip["size"]
        # Drawn at its rightmost cell, it covers what is behind it and nothing that is in front.
        if (cell.x, cell.y) == (building.x + width - 1, building.y):
            anchor = self._site.cells[cell.x, building.y + height - 1]
            self._draw_chip(building.chip, anchor, building.frame)
            if building.chip["type"] == "entrance":
                self._draw_chip(next(chip for chip in self._database["chip"] if chip["type"] == "entrance_roof"), anchor, 1)

    def _draw_monorail(self, cell):
        layer = cell.marking - FIRST_MONORAIL_PIECE
        if layer in _PILLAR_LAYERS:
            self._draw_sheet("building", "JET_COASTER_COURSE_PILLAR", "MONORAIL_01", cell)
        height = _STEP_HEIGHT if layer < _FIRST_STATION_LAYER else 0
        self._draw_sheet("building", "MONORAIL_00", UNSET, cell, layer=layer, height=height, season=self._season)

    def _draw_chip(self, chip, cell, frame):
        is_evolved = self._grown and chip["evolved_picture"] != UNSET and UNSET < cell.marking < FIRST_CAMERA_POINT
        self._draw_sheet(chip["pack"], chip["sheet"], chip["evolved_picture" if is_evolved else "picture"], cell, frame,
                         layer=int(chip["rotation"] != "fixed"), season=self._season if chip.has("season_change") else None)

    def _draw_sheet(self, pack, sheet, picture, cell, frame=0, layer=0, height=0, season=None):
        if work := self._library.work(pack, SHEET, sheet):
            cut = work.value.cut_at(layer, frame % work.value.frames)
            if not cut.is_shape and (piece := self._piece(pack, cut if picture == UNSET else cut.of(picture), season)):
                x, y = centre_of(cell.x, cell.y)
                self._canvas.paste(piece, (x + cut.x, y + cut.y - height), piece)

    @functools.cache
    def _piece(self, pack, cut, season):
        if work := self._library.work(pack, PICTURE, cut.picture):
            piece = work.variants.get(season, work.value).image().crop((cut.u, cut.v, cut.u + cut.w, cut.v + cut.h))
            return ImageOps.mirror(piece) if cut.flip_x else piece
        return None
