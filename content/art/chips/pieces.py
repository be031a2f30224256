"""What the game means by a chip's layers and frames, and how pieces become pictures."""
import numpy as np

from ..kit.render import footprint_grid, render
from ..kit.solids import DOWN, LEFT, RIGHT, UP, floor, group

HALF = 12
OFFSETS = {UP: (0, -1), RIGHT: (1, 0), DOWN: (0, 1), LEFT: (-1, 0)}
FLAT = footprint_grid((1, 1), 0)
VARIETIES = 8  # frames of the sheet that all plain ground shares

# The sides that a piece of track, or of a wall along the middle of its cell, joins.
ALONG_X, ALONG_Y = (LEFT, RIGHT), (UP, DOWN)
JOINS = (ALONG_X, ALONG_Y, (LEFT, UP), (RIGHT, UP), (LEFT, DOWN), (RIGHT, DOWN))

# The sides on which a piece at the rim of an area faces outward, by layer.
RIM_SIDES = {
    0: (UP,),
    1: (LEFT,),
    2: (RIGHT, DOWN),
    3: (LEFT, DOWN),
    4: (UP, RIGHT),
    5: (UP, LEFT),
    6: (DOWN,),
    7: (RIGHT,),
}
RIM_GATES = {10: UP, 11: LEFT, 13: DOWN, 14: RIGHT}
FLOOR_LAYER, INNER_CORNER_LAYER, ZONE_LAYERS = 12, 15, 16


def flat(paint, snowy=None):
    """A bare tile; snow lies on it in winter all over (snowy=True), or where snowy(s) holds."""
    ground = floor(paint)
    return render(ground.snowy(snowy) if snowy else ground).sprite()


def piece(*model, **options):
    """One cell of something that runs on into its neighbours."""
    return render(model, tile=True, **options).sprite()


def endless(run):
    """One cell's length of a model along x, repeated into both neighbours."""
    return group(run).move(-2 * HALF).row(3, x=2 * HALF)


def on_side(run, side, distance=HALF):
    """A model that runs along x with its front to +y, stood `distance` from the centre with its back to a side."""
    placed = group(run).move(y=-distance)
    placed = placed.mirror("y") if side in (DOWN, RIGHT) else placed
    return placed.mirror("xy") if side in (LEFT, RIGHT) else placed


def inside_of(surface, sides):
    """How far each point is from the nearest of these sides of the cell."""
    distances = [HALF - surface.x * OFFSETS[side][0] - surface.y * OFFSETS[side][1] for side in sides]
    return np.min(distances + [np.full_like(surface.x, 99)], axis=0)


def cut_layers(pack, layers, frames):
    """Packs pictures and gives the cuts. `layers` maps a layer to (picture, sprites); the last sprite repeats."""
    wanted = {}
    for picture, sprites in layers.values():
        wanted.setdefault(picture, []).extend(sprites)
    cuts = {picture: iter(pack.frames(picture, sprites)) for picture, sprites in wanted.items()}
    keyed = {layer: [next(cuts[picture]) for _ in sprites] for layer, (picture, sprites) in layers.items()}
    return {layer: keys + keys[-1:] * (frames - len(keys)) for layer, keys in keyed.items()}


def publish(pack, sheet, layers, frames=1):
    """A zone's sheet and its pictures. The layers that it does not use show its floor."""
    cuts = cut_layers(pack, layers, frames)
    pack.sheet(sheet, [cuts.get(layer, cuts[FLOOR_LAYER]) for layer in range(ZONE_LAYERS)])
