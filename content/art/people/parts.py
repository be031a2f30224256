"""What is held and worn over a body, and where each part lies in its picture.

Goods and hats are both shown by one sheet in photos, so they share a layout: a cell held, a cell worn.
"""
import numpy as np

from builder.art import Cut

from ..kit.pixels import blank, rows_of
from . import wares
from .canvas import CELLS, Canvas

HELD, WORN = 0, 1
GRIP = (8, 22)  # In the held cell. Photos draw a food's whole picture at (-1, -27), which puts this in the hand.
_BROW_ROW = -18
_BALLOON_MIDDLE, _BALLOON_KNOT = 7, -13
_STRING = ((0, 0), (1, -1), (1, -2), (2, -3), (2, -4), (3, -5), (3, -6), (4, -7), (5, -8), (5, -9), (6, -10), (6, -11))
ICON_SIZE = 20
# Goods icons are drawn within this, outlined, and keep the rest of their frame clear, so that a list's names beside
# them do not touch them.
_ICON_DRAWING = ICON_SIZE - 6


def _standing(art, bottom, middle=0):
    return Canvas().lay(art, bottom + 1 - len(rows_of(art)), middle)


def held(art):
    return _standing(art, 0, middle=1).picture(anchor=GRIP)


def balloon(art):
    string = Canvas()
    string.update(dict.fromkeys(_STRING, "slate.shade"))
    picture = _standing(art, _BALLOON_KNOT + 1, _BALLOON_MIDDLE).picture(anchor=GRIP)
    return np.where(picture[..., 3:] > 0, picture, string.picture(anchor=GRIP, outline=False))


def worn(art):
    rows = rows_of(art)
    # What floats over the head is padded from below, and may not leave the cell.
    return _standing(art, max(_BROW_ROW, len(rows) - CELLS.anchor[1])).picture()


GOODS = {name: (held, art) for name, (_, art) in (wares.FOOD | wares.SOUVENIRS).items()}
GOODS |= {name: (balloon, art) for name, (_, art) in wares.BALLOONS.items()}


def goods_cells(name):
    if name in wares.HATS:
        return [None, worn(wares.HATS[name][1])]
    draw, art = GOODS[name]
    return [draw(art), None]


def carrying_point(hand):
    """Where a hand grips goods: clear of the face, which they would hide."""
    return max(hand[0], 5), hand[1] + 1


def goods_cut(picture, hand):
    """The held cell with its grip on a hand."""
    return Cut(picture, *CELLS.corner(HELD), *CELLS.cell, hand[0] + 1 - GRIP[0], hand[1] - GRIP[1])


def _doubled(letters):
    """Twice the size, with the steps of diagonals filled in."""
    padded = np.pad(letters, 1, constant_values=".")
    up, down, left, right = padded[:-2, 1:-1], padded[2:, 1:-1], padded[1:-1, :-2], padded[1:-1, 2:]
    is_corner = (up != down) & (left != right) & (letters != "#")
    result = letters.repeat(2, 0).repeat(2, 1)
    for row, vertical in enumerate((up, down)):
        for column, horizontal in enumerate((left, right)):
            result[row::2, column::2] = np.where(is_corner & (vertical == horizontal), vertical, letters)
    return result


def icon(art):
    """A small grid, enlarged to the icon's drawing and centred in its frame."""
    letters = np.array([list(row) for row in rows_of(art)])
    letters = letters[(letters != ".").any(1)][:, (letters != ".").any(0)]
    # Wide things, such as hats, are drawn taller than they are worn.
    rows, columns = (
        np.linspace(0, 2 * length - 1, min(2 * length, _ICON_DRAWING)).round().astype(int) for length in letters.shape
    )
    letters = _doubled(letters)[rows][:, columns]
    canvas = Canvas().lay(" ".join(map("".join, letters)), -(len(rows) // 2))
    return canvas.picture((ICON_SIZE, ICON_SIZE), (ICON_SIZE // 2, ICON_SIZE // 2))


def balloon_icon(art):
    """Unless it is too tall, it keeps a length of its string."""
    rows = rows_of(art)
    return icon(" ".join([*rows, *["e".center(len(rows[0]), ".")] * max(9 - len(rows), 0)]))


_REFLEX = "..kk... kkkkkee kwkkkes kkkkkee"
_PHONE_CAMERA = "ppp pkp ppp ppp ppp"
_FLASH = "...*... .y.*.y. ..***.. ******* ..***.. .y.*.y. ...*..."
_RAMMER = "kkkkkkk k..e..k ..ooo.. .ooooo. .okkoo. .ooooo. ..kek.. ..eke.. ..kek.. .eeeee. EEEEEEE"
_DRUM = ".ccccc. ccccccc yCCCCCy ryrrryr rryryrr .yyyyy."
_TRUMPET = "......y ..y.yyy yyyyyyY .y.y.yy .yyy..y"
_FLAG = "yrr... drrrr. dyyyyy drrrr. drr... d..... d..... d..... d....."

# A gadget's grid with its top row and middle, from the hand that holds it.
_GADGETS = {
    "CAMERA_SINGLE_LENS_0": (_REFLEX, -3, 0), "CAMERA_SMARTPHONE_0": (_PHONE_CAMERA, -5, 1),
    "GIVE_MONEY": ("lllll lgygl lllll", -2, 2), "GIVE_TICKET": ("yyryy .yry. yyryy", -2, 2),
    "PHONE_00": ("..k ..k rrr rsr rrr rrr", -6, 0), "PARADE_STAFF_HAND_00": (_FLAG, -8, 3),
    "INSTRUMENT_00": (_TRUMPET, -3, 1), "INSTRUMENT_01": (_DRUM, 1, -2),
    "BUNGEE_00": ("rrryyrrr", 0, 0), "CORKGUN_00": ("...eeeeeea dddddDD... ddd.k.....", -2, 2),
    "WANAGEWA_00": (".rrrr. r....r .rrrr.", -1, 3), "RAMMER_00": (_RAMMER, -2, 1),
}
GADGETS = tuple(_GADGETS)


def gadget_cells(name):
    """At rest and in use, gripped like goods. Only cameras differ: they flash."""
    art, top, middle = _GADGETS[name]
    picture = Canvas().lay(art, top, middle - 1).picture(anchor=GRIP)
    if not name.startswith("CAMERA"):
        return [picture, picture]
    flash = Canvas().lay(_FLASH, top - 5, middle + 3).picture(anchor=GRIP, outline=False)
    return [picture, np.where(flash[..., 3:] > 0, flash, picture)]


def gadget_cut(picture, hand, in_use=False):
    cut = goods_cut(picture, hand)
    return Cut(picture, *CELLS.corner(int(in_use)), cut.w, cut.h, cut.x, cut.y)


def hand_picture():
    """Bodies have their own hands, so the gadget cells are clear. Food photos cut a diner's bib from (36, 45)."""
    picture = blank(54, 90)
    picture[45:, 36:] = Canvas().lay("wrwr rwrw .rw.", -9).picture((18, 45), (13, 45))
    return picture


# Drawn over any face, a child's included.
_SHOCKED_EYES = ".##...##. #**#.#**# #*##.##*# #**#.#**# .##...##. ...###... ...mrm..."
_SHUT_EYES = "##.....## .*#...#*. .**#.#**. .*#...#*. ##.....## ...###... ...mrm..."
_SWEAT = ".s. sss s*s .s."
_SMALL_HEART = "r.r rrr .r."


def face_cells(name):
    marks, face = Canvas(), Canvas()
    if name == "SURPRISED_02":
        marks.lay(_SMALL_HEART, -23, 8).lay(_SMALL_HEART.replace("r", "p"), -20, -9)
        face.lay("rr.rr.rr.rr rrrrr.rrrrr .rrr...rrr. ..r.....r..", -14, 1)
    else:
        marks.lay(_SWEAT, -21, -8 if name == "SURPRISED_00" else 9)
        face.lay(_SHOCKED_EYES if name == "SURPRISED_00" else _SHUT_EYES, -15, 1)
    over = face.picture(outline=False)
    return [np.where(over[..., 3:] > 0, over, marks.picture())]
