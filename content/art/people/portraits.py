"""People for other pictures: backdrops, photos and the title."""
from builder.art import Sprite

from ..kit.pixels import blank, mirrored, paste
from . import parts
from .body import draw
from .canvas import CELLS
from .cast import LOOKS
from .poses import POSES
from .scenes import DOWN, LEFT, RIGHT, is_away

_SIZE, _FEET = (56, 42), (28, 40)


def figure(name, pose="stand", facing=RIGHT, hat=None, holding=None):
    """A sprite anchored between the feet: figure("K_02", "wave", DOWN, hat="HAT_01", holding="HOLDING_BALLOON_00")."""
    image = blank(*_SIZE)

    def lay(cell, x, y):
        paste(image, cell, _FEET[0] + x, _FEET[1] + y)

    left, top = -CELLS.anchor[0], -CELLS.anchor[1]
    lay(draw(LOOKS[name], pose, is_away(facing)), left, top)
    if hat:
        lay(parts.goods_cells(hat)[parts.WORN], left, top + POSES[pose].dip)
    if holding:
        cut = parts.goods_cut(holding, parts.carrying_point(POSES[pose].right))
        lay(parts.goods_cells(holding)[parts.HELD], cut.x, cut.y)
    return Sprite(mirrored(image) if facing in (DOWN, LEFT) else image, _FEET).trimmed()
