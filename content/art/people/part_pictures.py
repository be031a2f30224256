"""The pack of parts: goods, their icons, gadgets, and the small things that are thrown."""
import numpy as np

from builder.art import Cut, Grid, artwork, hold

from ..kit.pixels import grid, rows_of
from . import parts, wares
from .canvas import CELLS, Canvas
from .poses import POSES

SMALL = Grid(cell=(12, 12), anchor=(6, 11), columns=8)


@artwork("charapart")
def goods(charapart):
    for name, (_, art) in (wares.FOOD | wares.SOUVENIRS | wares.BALLOONS | wares.HATS).items():
        charapart.cells(name, CELLS, parts.goods_cells(name))
        charapart.picture(f"{name}_ICON", (parts.balloon_icon if name in wares.BALLOONS else parts.icon)(art))
    charapart.cells("GARBAGE_00", CELLS, [parts.held(wares.LITTER), None])
    for name, (_, art) in wares.ICONS.items():
        charapart.picture(name, parts.icon(art))

    size = parts.ICON_SIZE
    charapart.sheet("GOODS_ICON", [Cut("GIFT_BAG_ICON", 0, 0, size, size, -size // 2, -size // 2)])
    in_hand = parts.goods_cut("GIFT_BAG", parts.carrying_point(POSES["front"].right))
    charapart.sheet("SNS_GOODS", [[in_hand, in_hand.moved(-1, 0)], CELLS.cut("GIFT_BAG", parts.WORN)])


@artwork("charapart")
def gadgets(charapart):
    for name in parts.GADGETS:
        charapart.cells(name, CELLS, parts.gadget_cells(name))
    charapart.picture("HAND", parts.hand_picture())
    charapart.picture("BUNGEE_01", grid("rR", {"r": "red", "R": "red.deep"}))  # Stretched into the rope.


def _small(art):
    return Canvas().lay(art, -len(rows_of(art))).picture(SMALL.cell, SMALL.anchor)


def _toppled(art):
    return " ".join(map("".join, np.rot90([list(row) for row in rows_of(art)], -1)))


_SMOKE = (".ww. wwww .WW.", "..ww.. .wwww. wwwwww wwwwWW .WWW..", "..www... .wwwwww. wwwwwwww wwwwwwwW .wwWwwW. ..W.WW..",
          ".ww...w. www..www .W...ww. ...w.... ..www..w ...W....", "w.....w. ........ ...w.... ........ .w....w.")
_RINGS = (".rrrr. r....r .rrrr.", ".rrrr. r....r r....r .rrrr.", ".rrrr. r....r .rrrr.", "rrrrrr")


@artwork("charapart")
def thrown(charapart):
    for name, (_, art) in wares.SCATTER.items():
        charapart.cells(name, SMALL, [_small(art)])
    piece = SMALL.cut("SCATTER_00", 0)
    charapart.sheet("SCATTER_00", [hold([piece, piece.moved(0, -1), piece.mirrored(), piece.mirrored().moved(0, -1)], 3)])
    charapart.sheet("SCATTER_01", [piece])

    puffs = [Canvas().lay(art, -len(rows_of(art))).picture(SMALL.cell, SMALL.anchor, outline=False) for art in _SMOKE]
    puffs = hold(charapart.cells("SCATTER_05", SMALL, puffs), 4)
    charapart.sheet("SMOKE_00", [[puff.moved(0, -frame * 2 // 3) for frame, puff in enumerate(puffs)]])

    charapart.sheet("QUOITS_00", [hold(charapart.cells("QUOITS_00", SMALL, map(_small, _RINGS)), 2)])

    # A frame is a prize. Layer 0 has it standing, layer 1 knocked over.
    cuts = charapart.cells("PRIZE_00", SMALL, map(_small, wares.PRIZES + [_toppled(art) for art in wares.PRIZES]))
    charapart.sheet("PRIZE_00", [cuts[:len(wares.PRIZES)], cuts[len(wares.PRIZES):]])
