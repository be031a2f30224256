"""What the game takes for granted about the site. Each rule yields the faults that it finds."""

from ..errors import BuildFailed
from .layout import FIRST_CAMERA_POINT, FIRST_MONORAIL_PIECE, SIZE

_WILD = ("undeveloped", "dummy")
_PARKING = ("parking", "bicycle_parking")
_PARKING_LANES = (1, 5, 8)
_RIGHT_PLATFORM, _LEFT_PLATFORM, _STATION_FORECOURT = 3, 2, 5
_MOST_FAULTS_OF_A_RULE = 5


def check(site, database):
    faults = [fault for rule in RULES for fault, _ in zip(rule(site, database), range(_MOST_FAULTS_OF_A_RULE))]
    if faults:
        raise BuildFailed(faults)


def is_closed(cell):
    """Whether a new park shows wild land here until the cell's area is opened."""
    return bool(cell.area) and cell.area.key != "monorail" and not cell.area.has("init_unlocked")


def is_monorail(cell):
    return FIRST_MONORAIL_PIECE <= cell.marking < FIRST_CAMERA_POINT


def _brings_arrivals(cell):
    return cell.spawns or cell.ground["type"] in _PARKING and cell.frame not in _PARKING_LANES


def park_is_in_place(site, _database):
    standing = {cell.building.chip["type"] for cell in site.cells.values() if cell.building and not is_closed(cell)}
    standing |= {cell.ground["type"] for cell in site.cells.values() if not is_closed(cell)}
    for wanted in ("ticket_office", "entrance", "entrance_floor", "undeveloped"):
        if wanted not in standing:
            yield site.whole_fault(f"a new park needs a chip of type {wanted}")
    for cell in site.cells.values():
        if cell.ground["type"] in _WILD and (cell.x == SIZE - 1 or cell.area or cell.building):
            yield site.fault(cell, "is wild land, which stays off the last column, out of areas and free of buildings")
        if cell.treasure and cell.ground["type"] not in _WILD:
            yield site.fault(cell, "hides a treasure, but is never dug")


def areas_can_open(site, database):
    for area in set(database["area"]) - {cell.area for cell in site.cells.values()}:
        yield site.whole_fault(f"the area {area.key} has no cells")
    if not any(map(is_monorail, site.cells.values())):
        yield site.whole_fault("the game needs the monorail's ring")
    for cell in site.cells.values():
        if is_closed(cell) and cell.ground["type"] == "ground":
            yield site.fault(cell, "is plain ground, which does not close with its area")
        if is_monorail(cell) and cell.building:
            yield site.fault(cell, "has a building in the monorail's way")


def traffic_can_deliver(site, _database):
    def has_platform(frame, spawns=None):
        return any(cell.ground["type"] == "railway" and cell.frame == frame and spawns in (None, cell.spawns)
                   for cell in site.cells.values())

    for cell in filter(_brings_arrivals, site.cells.values()):
        if not cell.area:
            yield site.fault(cell, "brings nobody, as it lies in no area")
        if cell.spawns == "buses" and not any(site.cells.get((cell.x - 1, y), cell).spawns == "visitors" for y in range(SIZE)):
            yield site.fault(cell, "sends buses, but the column to its left has no stop")
        if cell.spawns == "trains" and cell.y not in (0, SIZE - 1):
            yield site.fault(cell, "sends trains, which start only in the first or the last row")
        if cell.spawns == "trains" and not (has_platform(_LEFT_PLATFORM) and has_platform(_RIGHT_PLATFORM, "visitors")
                                            and has_platform(_STATION_FORECOURT, "visitors")):
            yield site.fault(cell, "sends trains, which need both platforms, with visitors on the right one and the forecourt")


def everything_is_joined(site, _database):
    """The game calls a place cut off unless it can be reached from the corner, whichever areas are open."""
    corner = site.cells[0, 0]
    for area in {cell.area for cell in site.cells.values() if is_closed(cell)} | {None}:
        def is_open(cell):
            return cell.ground["type"] not in _WILD and (cell.area is area or not is_closed(cell))

        joined, waiting = {(0, 0)}, [corner] if is_open(corner) else []
        while waiting:
            for cell in site.neighbours(waiting.pop()).values():
                if (cell.x, cell.y) not in joined and is_open(cell):
                    joined.add((cell.x, cell.y))
                    waiting.append(cell)
        for place, cell in site.cells.items():
            if is_open(cell) and place not in joined and (_brings_arrivals(cell) or cell.ground["type"] == "entrance_floor"):
                yield site.fault(cell, "is cut off from cell (0, 0)")


RULES = (park_is_in_place, areas_can_open, traffic_can_deliver, everything_is_joined)
