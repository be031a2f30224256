"""Corners of a park, put together from the finished pictures of the map's packs."""
from typing import NamedTuple

import numpy as np

from builder.art import Shape

from ..buildings.catalogue import LARGE, MOVING, ONE_CELL
from ..kit.pixels import blank, mirrored, paste
from ..kit.scene import on_cell
from ..kit.stamp import Stamp, common_bounds, stack
from ..people.portraits import figure
from .brush import resized

UNSET = -1
STOREY = 24
NOTHING = Stamp(blank(1, 1))
_FLOOR_DEPTH = -1000


class _Placed(NamedTuple):
    depth: float
    stamp: Stamp
    is_subject: bool


class Diorama:
    """Positions are in cells. What is added while `is_subject` holds decides how a view is framed."""

    def __init__(self, stock, season=None, ground="JIMEN00"):
        self.stock, self.season, self.ground = stock, season, ground
        self.is_subject = True
        self.closeness = 1  # Above 1, a view may cut into the subject.
        # A building or ride on its own patch of lawn, which a view can draw back from; a zone, a room or a track
        # fills its view to the edges with its own ground.
        self.stands_alone = False
        self._placed = []

    def cut(self, pack, cut):
        image = None if cut.is_shape else self.stock.picture(pack, cut.picture, self.season)
        if image is None:
            return NOTHING
        part = image[cut.v : cut.v + cut.h, cut.u : cut.u + cut.w]
        return Stamp(mirrored(part) if cut.flip_x else part, cut.x, cut.y)

    def cuts(self, pack, sheet, frame=0):
        """One for each layer."""
        sheet = self.stock.sheet(pack, sheet)
        return [sheet.cut_at(layer, frame % sheet.frames) for layer in range(len(sheet.layers))] if sheet else []

    def layer(self, pack, sheet, layer=0, frame=0, picture=UNSET):
        cuts = self.cuts(pack, sheet, frame)
        if layer >= len(cuts) or cuts[layer].picture is Shape.NOTHING:
            return NOTHING
        return self.cut(pack, cuts[layer] if picture == UNSET else cuts[layer].of(picture))

    def building(self, name, facing=1):
        """A picture of the building pack that has one of the shared layouts, which its name and size tell."""
        image = self.stock.picture("building", name)
        if image.shape[1] == MOVING.cell[0] * MOVING.columns:
            return self.cut("building", MOVING.cut(name, 0)).trimmed()
        cells = next((cells for cells in LARGE if "_{}_{}_".format(*cells) in name), None)
        return self.cut("building", LARGE[cells].cut(name, 0) if cells else ONE_CELL.cut(name, facing)).trimmed()

    def vehicle(self, sheet, picture, frame=0):
        return self.layer("vehicle", sheet, frame=frame, picture=picture)

    def put(self, stamp, x=0, y=0, height=0, nearer=0.0):
        if stamp is not NOTHING:
            self._placed.append(_Placed(x + y + nearer, on_cell(stamp.trimmed(), x, y, height), self.is_subject))

    def lay(self, stamp, x=0, y=0):
        """Under everything that stands."""
        self.put(stamp, x, y, nearer=_FLOOR_DEPTH)

    def pave(self, picture, cells):
        for x, y in cells:
            self.lay(self.layer("chip", "CHIP_1_1", picture=picture), x, y)

    def build(self, name, x=0, y=0):
        self.put(self.building(name), x, y)

    def person(self, name, x, y, pose="stand", facing=1, height=0, nearer=0.0, **carried):
        self.put(stamp_of(figure(name, pose, facing, **carried)), x, y, height, nearer)

    def bounds(self):
        return common_bounds([placed.stamp for placed in self._placed if placed.is_subject] or [NOTHING])

    def cut_out(self):
        """Without any ground around it."""
        return stack(
            NOTHING, *(placed.stamp for placed in sorted(self._placed, key=lambda placed: placed.depth))
        ).trimmed()

    def view(self, size, centre=(0, 0), reduction=1):
        width, height = (round(side * reduction) for side in size)
        left, top = round(centre[0] - width / 2), round(centre[1] - height / 2)
        picture = lawn(self, width, height, left, top)
        whole = self.cut_out()
        return resized(paste(picture, whole.image, whole.x - left, whole.y - top), size)

    def framed(self, size, reductions=(1, 1.5, 2, 3, 4), overlap=1.2, towards=(0, 0), corner=None):
        """The closest view that holds the subject, but for a little that may run off the edges. `towards` moves the
        subject by up to that many of the picture's pixels, left or right and up or down, as far as the room about it
        allows, to leave free a corner on which the screens lay a mark. Given a `corner` (width, height) at the
        picture's top right, the view draws back until no pixel of the subject lies in it."""
        left, top, right, bottom = self.bounds()
        needed = max((right - left) / size[0] / overlap, (bottom - top) / size[1]) / self.closeness / 1.08
        first = next((index for index, step in enumerate(reductions) if step >= needed), len(reductions) - 1)
        for reduction in reductions[first:]:
            centre = [(left + right) / 2, (top + bottom) / 2]
            for axis, (side, extent, move) in enumerate(zip(size, (right - left, bottom - top), towards)):
                room = max(0, side * reduction - extent) / 2
                centre[axis] -= max(-room, min(room, move * reduction))
            if corner is None or not self._reaches(size, centre, reduction, corner):
                break
        return self.view(size, centre, reduction)

    def _reaches(self, size, centre, reduction, corner):
        """Whether the subject shows in the corner at the top right of the view."""
        subject = stack(NOTHING, *(placed.stamp for placed in self._placed if placed.is_subject))
        width, height = (round(side * reduction) for side in size)
        view_left, view_top = round(centre[0] - width / 2), round(centre[1] - height / 2)
        corner_left = view_left + width - round(corner[0] * reduction)
        corner_bottom = view_top + round(corner[1] * reduction)
        alpha = subject.image[..., 3]
        rows = slice(max(0, view_top - subject.y), max(0, corner_bottom - subject.y))
        columns = slice(max(0, corner_left - subject.x), max(0, view_left + width - subject.x))
        return bool(alpha[rows, columns].any())

def stamp_of(sprite):
    return Stamp(sprite.image, -sprite.anchor[0], -sprite.anchor[1])


def lawn(diorama, width, height, left=0, top=0):
    """A rectangle of the diorama's ground."""
    tiles = [diorama.layer("chip", "TUCHI_00", frame=frame, picture=diorama.ground) for frame in range(8)]
    picture = np.zeros((height, width, 4), np.uint8)
    for row in range(top // 12 - 1, (top + height) // 12 + 3):
        for column in range(left // 48 - 1, (left + width) // 48 + 2):
            tile = tiles[(row * 5 + column * 3) % len(tiles)]
            paste(picture, tile.image, 48 * column + 24 * (row % 2) + tile.x - left, 12 * row + tile.y - top)
    return picture


def area(xs, ys):
    return [(x, y) for y in ys for x in xs]
