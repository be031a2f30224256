"""Assembles the sheets of zones from their styles, which are in themed_zones.py and open_zones.py."""
from dataclasses import dataclass, field

from ..kit.palette import BLOOM
from ..kit.render import render
from ..kit.solids import CELL, DOWN, LEFT, RIGHT, UP, Model, floor, group
from .paths import PASSAGE_JOINS, passage
from .pieces import (
    FLAT, FLOOR_LAYER, HALF, INNER_CORNER_LAYER, JOINS, OFFSETS, RIM_GATES, RIM_SIDES, endless, on_side, piece,
    publish,
)


@dataclass
class Walled:
    """A zone whose wall runs along the middle of its edge cells. Walls and gates are one cell long, along x."""

    ground: object
    wall: Model
    corner: Model
    gate: Model
    storeys: list = field(default_factory=list)  # (wall, corner) of frames 1, 2 and 3: an upper storey, then tops
    snowy_ground: bool = False  # snow lies on the ground in winter, but not on its passages' ways
    winter_ground: object = None  # what the ground is in winter where no snow falls on it, if it changes
    inner_ground: tuple = None  # the paint of the cells within the walls, if it differs, and where snow lies on it


@dataclass
class Rimmed:
    """A zone whose wall stands at the outer side of its edge cells. Walls and gates face inward, to +y."""

    ground: object
    wall: Model
    corner: Model
    gate: Model
    inset: float = 1.5
    back_wall: Model | None = None  # for the two far sides, where a tall wall hides nothing
    furniture: dict = field(default_factory=dict)  # by layer


def _joined(wall, corner, joins):
    along_x = endless(wall)
    along_y = along_x.mirror("xy")
    if joins in JOINS[:2]:
        return along_x if joins == JOINS[0] else along_y
    arms = {
        LEFT: along_x.clip(x=(None, 0)),
        RIGHT: along_x.clip(x=(0, None)),
        UP: along_y.clip(y=(None, 0)),
        DOWN: along_y.clip(y=(0, None)),
    }
    return group([arms[side] for side in joins], corner)


def _gateway(ground, gate):
    """With its floor, and (frame 1) without."""
    return [piece(ground, gate), piece(gate)]


def walled_zone(chip, stem, style, passage_paints=None):
    """The pictures and the sheet whose names start with `stem`; `passage_paints` are (way, edge)."""
    ground, walls = floor(style.ground), f"{stem}_00"
    if style.winter_ground is not None:
        ground = group(ground.only(*BLOOM), floor(style.winter_ground).only("winter"))
    if style.snowy_ground:
        ground = ground.snowy()
    inner = ground
    if style.inner_ground:
        paint, snows = style.inner_ground
        inner = floor(paint).snowy(snows) if style.snowy_ground else floor(paint)
    layers = {}
    for layer, joins in enumerate(JOINS):
        sprites = [piece(ground, _joined(style.wall, style.corner, joins), stacked=bool(style.storeys))]
        if style.storeys:
            upper, *tops = (_joined(*storey, joins) for storey in style.storeys)
            sprites += [piece(upper.row(2, z=-CELL), stacked=True), *map(piece, tops)]
        layers[layer] = walls, sprites
    layers[10] = f"{stem}_GATE", _gateway(ground, style.gate)
    layers[11] = f"{stem}_GATE", _gateway(ground, style.gate.mirror("xy"))
    layers[FLOOR_LAYER] = f"{stem}_GROUND_00", [render(inner).sprite()]
    publish(chip, walls, layers, frames=4)
    if passage_paints:
        chip.cells(
            f"{stem}_PASSAGE_0", FLAT, [passage(joins, *passage_paints, style.ground, style.snowy_ground) for joins in PASSAGE_JOINS]
        )


def rim_models(style):
    """What stands on the floor, by layer."""
    distance = HALF - style.inset
    models = {FLOOR_LAYER: Model(), INNER_CORNER_LAYER: Model()}
    for layer, sides in RIM_SIDES.items():
        walls = group(
            on_side(endless(style.back_wall if style.back_wall and side in (UP, LEFT) else style.wall), side, distance)
            for side in sides
        )
        if len(sides) == 2:
            x, y = (sum(OFFSETS[side][axis] for side in sides) for axis in (0, 1))
            walls = walls.keep((x, 0, 0, -HALF), (0, y, 0, -HALF)) + style.corner.move(x * distance, y * distance)
        models[layer] = walls
    models |= {layer: on_side(style.gate, side, distance) for layer, side in RIM_GATES.items()}
    return {layer: model + style.furniture.get(layer) for layer, model in models.items()}


def rimmed_layers(stem, style, ground_picture=None, gate_picture=None):
    """The layers of a zone for `publish`."""
    ground = floor(style.ground)

    def entry(layer, model):
        if layer in RIM_GATES:
            return gate_picture or f"{stem}_GATE", _gateway(ground, model)
        return (ground_picture or f"{stem}_GROUND_00") if layer == FLOOR_LAYER else f"{stem}_00", [piece(ground, model)]

    return {layer: entry(layer, model) for layer, model in rim_models(style).items()}
