"""Sets up a diorama of any facility, from what its rows say."""
import math

import numpy as np
from PIL import Image

from builder.art import Shape

from ..buildings.towers import WHEEL_RADIUS
from ..kit.stamp import Stamp, stack
from ..people.mounts import MOUNT
from ..people.portraits import figure
from .diorama import STOREY, UNSET, Diorama, area, stamp_of

UP, RIGHT, DOWN, LEFT = range(4)
RIDERS = ("K_01", "W_08", "M_01", "K_02", "W_04", "M_04")
TREES = ("OBJ_1_1_00", "OBJ_1_1_02", "OBJ_1_1_01")
ORBIT = 27 / 24  # of a roundabout's cars, in cells
TOWER_STOREYS = 3
WAIST = 6  # pixels above a rider's feet
FLOOR_LAYER, CORNER_LAYER, UP_WALL_LAYER, LEFT_WALL_LAYER = 12, 5, 0, 1
_APPROACHES = ("attraction_", "gate_", "point_board")


def chip_stamp(diorama, chip, layer=None, frame=0):
    if layer is None:
        layer = chip["sheet_layer"] or int(chip["rotation"] != "fixed" and chip["layer"] != "lower")
    return diorama.layer(chip["pack"], chip["sheet"], layer, frame, chip["picture"])


def add_chip(diorama, chip, x=0, y=0, layer=None, frame=0, height=0):
    stamp = chip_stamp(diorama, chip, layer, frame)
    if chip["layer"] == "lower":
        diorama.lay(stamp, x, y)
    else:
        diorama.put(stamp, x, y, height, nearer=1 - sum(chip["size"]) / 2)


def car(diorama, vehicle, facing=RIGHT, rider=0):
    """A vehicle with one of the riders aboard. With None, one that has seats of its own is empty."""
    passenger = stamp_of(figure(RIDERS[rider or 0], "ride", RIGHT if facing < DOWN else DOWN))
    if vehicle["waiting_sheet"] == UNSET:
        return stack(diorama.cut("vehicle", MOUNT.cut(vehicle["picture"], facing)), passenger)
    sheet, frame = vehicle["waiting_sheet"], 0
    if diorama.cuts("vehicle", sheet) == diorama.cuts("vehicle", sheet + 1) != []:  # Its frames turn it.
        frame = facing * diorama.stock.sheet("vehicle", sheet).frames // 4
    seats = [
        cut
        for cut in diorama.cuts("vehicle", sheet + facing, frame)
        if cut.picture is Shape.NOTHING and (cut.x or cut.y)
    ]
    riders = [passenger.moved(seat.x, seat.y + WAIST) for seat in seats[:1] if rider is not None]
    return stack(diorama.vehicle(sheet + facing, vehicle["picture"], frame), *riders)


def _vehicle(facility):
    attraction = facility["attraction"]
    return attraction["vehicles"][0] if attraction and attraction["vehicles"] else None


def _pieces(facility):
    """What its build commands lay, less the ways in and out."""
    return [
        piece
        for command in facility["build_commands"]
        for piece in command["right"]
        if piece.chip is facility["chip"]
        or not (piece.chip["layer"] == "lower" or piece.chip["type"].startswith(_APPROACHES))
    ]


def _as_built(diorama, facility):
    """Returns the middle of what it laid."""
    pieces = _pieces(facility)
    for piece in pieces:
        add_chip(diorama, piece.chip, piece.x, piece.y, piece.layer, piece.frame, piece.steps * STOREY)
    if not pieces:
        add_chip(diorama, facility["chip"])
        return 0, 0
    return tuple((min(axis) + max(axis)) / 2 for axis in zip(*((piece.x, piece.y) for piece in pieces)))


def _roundabout(diorama, facility):
    x, y = _as_built(diorama, facility)
    diorama.closeness = 1.15
    for dx, dy, facing, rider in ((1, 0, UP, None), (0, 1, RIGHT, 0), (-1, 0, DOWN, None), (0, -1, LEFT, 1)):
        diorama.put(
            car(diorama, _vehicle(facility), facing, rider),
            x + dx * ORBIT,
            y + dy * ORBIT,
            facility["attraction"]["vehicle_height"],
        )


def _tower(diorama, facility):
    shaft = next((piece.chip for piece in _pieces(facility) if piece.chip["layer"] != "lower"), facility["chip"])
    for storey in range(TOWER_STOREYS):
        add_chip(diorama, shaft, layer=0, frame=storey, height=storey * STOREY)
    if vehicle := _vehicle(facility):
        diorama.put(car(diorama, vehicle, UP), height=STOREY, nearer=0.1)
    diorama.is_subject = False
    for (x, y), layer in zip(area(range(-1, 2), range(-1, 2)), (5, 0, 4, 1, 12, 7, 3, 6, 2)):
        diorama.lay(diorama.layer("chip", "TOWER_FENCE_00", layer), x, y)


def big_wheel(diorama, gondola="VE_GONDOLA_00"):
    """The wheel as the game draws it: its rims are sheared into place."""
    yard, far, near, cap, hub = diorama.cuts("building", "OBJ_6_6")

    def rim(cut):
        face = Image.fromarray(diorama.cut("building", cut).image)
        width, height = face.size
        sheared = face.transform((width, height + width // 2), Image.AFFINE, (1, 0, 0, 0.5, 1, -width / 2))
        return Stamp(np.asarray(sheared), cut.x, cut.y - width // 4)

    cabin = diorama.vehicle("GONDOLA_00", gondola)
    angles = sorted((math.tau * step / 12 for step in range(12)), key=math.cos, reverse=True)
    cabins = [
        cabin.moved(
            hub.x + round(WHEEL_RADIUS * math.cos(angle)),
            hub.y + 8 + round(WHEEL_RADIUS * (math.sin(angle) - math.cos(angle) / 2)),
        )
        for angle in angles
    ]
    return stack(diorama.cut("building", yard), rim(far), *cabins, rim(near), diorama.cut("building", cap))


def _wheel(diorama, facility):
    wheel = big_wheel(diorama, _vehicle(facility)["picture"]).trimmed()
    left, top, right, bottom = wheel.bounds
    diorama.put(wheel.window(left, top, right, bottom - 2 * STOREY))
    diorama.is_subject = False
    diorama.put(wheel)


def _course(diorama, facility):
    """A close look at a train on a stretch of its track."""
    chip, pillar, vehicle = facility["course"]["chip"], facility["course"]["pillar"], _vehicle(facility)
    height = 0 if pillar == UNSET else STOREY
    if vehicle:
        lift = height + facility["attraction"]["vehicle_height"]
        diorama.put(car(diorama, vehicle), height=lift, nearer=9)
    else:
        diorama.put(diorama.vehicle("PARADE_FLOAT_00_RIGHT", "VE_PARADE_FLOAT_00"))
    diorama.is_subject = False
    if vehicle and vehicle["cars"] > 1:
        diorama.put(car(diorama, vehicle, rider=None), -1, height=lift, nearer=9)
    for x, y, layer in [(x, 0, 0) for x in range(-4, 4)] + [(x, -2, 0) for x in range(-4, 4)]:
        if height:
            diorama.put(diorama.layer("building", "JET_COASTER_COURSE_PILLAR", picture=pillar), x, y)
        add_chip(diorama, chip, x, y, layer, height=height)


def _exhibits(diorama, zone):
    """What may stand in a zone, the grandest first."""
    chips = [chip for chip in zone["chip_group"]["chips"] if chip["layer"] != "lower"] if zone["chip_group"] else []
    themed = [chip for chip in chips if chip["type"] == zone["chip"]["type"]] or chips
    return sorted(themed, key=lambda chip: -int(np.count_nonzero(chip_stamp(diorama, chip).image[..., 3])))


def _liven(diorama, kind, x, y):
    """Fills a zone in which nothing can be placed."""
    if kind == "pandacar_zone":
        for picture, step in (("VE_PANDA_CAR", 0.7), ("VE_KIRINSAN_CAR", -0.7)):
            diorama.put(diorama.cut("vehicle", MOUNT.cut(picture, RIGHT)), x - step, y + step / 2)
    elif kind == "stage":
        for name, step in (("PARADE_STAFF_01", -0.7), ("MASCOT_00", 0), ("PARADE_STAFF_01", 0.7)):
            diorama.person(name, x - 1, y + step, "cheer", height=5)
    else:
        diorama.person(RIDERS[1], x, y, "bite")


def _zone(diorama, facility):
    """Its far corner, furnished."""
    zone = facility["zone"]
    exhibits = _exhibits(diorama, zone)
    if not exhibits:
        x, y = _as_built(diorama, facility)
        diorama.closeness = 1.3
        _liven(diorama, zone["chip"]["type"], x, y)
        return
    for chip, (x, y) in zip(
        exhibits[:1] + [chip for chip in exhibits[1:] if sum(chip["size"]) == 2], ((0, 0), (-1, 1), (1, -1))
    ):
        add_chip(diorama, chip, x, y)
    if sum(exhibits[0]["size"]) == 2:
        add_chip(diorama, zone["chip"], -1, -1, FLOOR_LAYER)  # Keeps the walls in view.
    visitor = "K_02" if facility["gender"] == "woman" else "K_01"
    diorama.person(visitor, 0.9, 0.4, "cheer", DOWN)
    diorama.is_subject = False
    for x, y in area(range(-2, 5), range(-2, 5)):
        layer = {(True, True): CORNER_LAYER, (True, False): LEFT_WALL_LAYER, (False, True): UP_WALL_LAYER}.get(
            (x == -2, y == -2), FLOOR_LAYER
        )
        add_chip(diorama, zone["chip"], x, y, layer)


def _group(diorama, facility):
    chips = facility["chip_group"]["chips"]
    if chips[0]["layer"] == "lower":
        diorama.person("W_08", 0, 0, "stride")
        diorama.is_subject = False
        for step in range(-3, 4):
            add_chip(diorama, chips[0], step, 0)
            add_chip(diorama, chips[min(1, len(chips) - 1)] if step else chips[0], 0, step)
    else:
        for chip, (x, y) in zip(chips, ((0, 0), (0.3, 1.2), (1.2, 0.3))):
            add_chip(diorama, chip, x, y)


def _demolition(diorama, facility):
    diorama.put(diorama.cut("vehicle", MOUNT.cut("VE_BULLDOZER_00", RIGHT)), -0.3, 0.3)
    diorama.put(diorama.cut("vehicle", MOUNT.cut("VE_BULLDOZER_00", 12 + RIGHT)), -0.3, 0.3)
    diorama.put(diorama.layer("chip", "UNDEVELOPED_1_1_IWA"), 0.9, 0.2)
    diorama.ground = "TUCHI00"


def _single(diorama, facility):
    x, y = _as_built(diorama, facility)
    diorama.is_subject = False
    if facility["chip"]["type"] == "parade_grandstand":
        for step in range(-4, 4):
            diorama.lay(diorama.layer("chip", "PARADE_COURSE_00", 1), x, step)
        diorama.person("PARADE_STAFF_00", x, y, "kick", DOWN, nearer=0.1)
    elif facility["chip"]["layer"] != "lower" and not _pieces(facility):
        diorama.pave("PASSAGE_00", area([1], range(-4, 4)))
        diorama.person(RIDERS[facility.id % len(RIDERS)], x + 0.9, y - 0.2, "wave", DOWN)


def _arrangement(facility):
    attraction, chip = facility["attraction"], facility["chip"]
    if chip["type"] == "destroy":
        return _demolition
    if chip["type"] == "chip_group":
        return _group
    if facility["course"]:
        return _course
    if facility["zone"] and facility["zone"]["chip"] is chip:
        return _zone
    return {"rotation": _roundabout, "tower": _tower, "ferris_wheel": _wheel}.get(
        attraction and attraction["type"], _single
    )


def plant_around(diorama):
    """Trees behind the subject, on both sides."""
    left, top, right, bottom = diorama.bounds()
    diorama.is_subject = False
    for tree, x, y in zip(TREES, (left - 14, right + 14, left - 40), (0.45, 0.4, 0.7)):
        diorama.put(diorama.building(tree).moved(x, round(top + (bottom - top) * y)), nearer=-100)


def diorama_of(stock, facility):
    diorama = Diorama(stock)
    arrange = _arrangement(facility)
    arrange(diorama, facility)
    diorama.stands_alone = arrange in (_single, _tower, _wheel, _roundabout)
    if diorama.stands_alone:
        plant_around(diorama)
    return diorama
