"""The pictures of the pack of people: bodies, faces and trimmings."""
import numpy as np

from builder.art import Cut, artwork, hold

from ..kit.pixels import blank, paste
from . import cast, parts, wares
from .body import draw
from .canvas import CELLS, Canvas
from .poses import PART_CELLS, VIEWS
from .scenes import Shot, layers

GUARD = "KEIBIIN_00"


def _cells(look):
    return [None] * PART_CELLS + [draw(look, pose, away) for pose, away in VIEWS]


def _bodies(chara, looks):
    for name, look in looks.items():
        if name != GUARD:
            chara.cells(name, CELLS, _cells(look))


@artwork("chara")
def visitors(chara):
    _bodies(chara, cast.VISITORS)


@artwork("chara")
def park_people(chara):
    _bodies(chara, cast.PARK_PEOPLE | cast.COSTUMES)


_BOARD = (36, 14)  # The game writes on it.
_BOARD_AT, _POLE_AT = (-10, -42), (7, -29)


def _board(width):
    canvas = Canvas()
    canvas.fill(-width // 2 + 1, 1, width - 2, _BOARD[1] - 2, "y")
    canvas.fill(-width // 2 + 2, 2, width - 4, _BOARD[1] - 4, "*")
    return canvas.picture(_BOARD, (_BOARD[0] // 2, 0))


@artwork("chara")
def guard(chara):
    """He twirls a board. Layer 1 has it only while it faces the viewer and can be read."""
    body = CELLS.arrange(_cells(cast.LOOKS[GUARD])).image
    top = body.shape[0]
    picture = np.vstack([body, blank(body.shape[1], 16)])
    boards = []
    for number, width in enumerate((_BOARD[0], 20, 6)):
        paste(picture, _board(width), number * _BOARD[0], top)
        boards.append(Cut(GUARD, number * _BOARD[0], top, *_BOARD, *_BOARD_AT))
    pole_u = len(boards) * _BOARD[0]
    paste(picture, Canvas().lay("dD " * 14, 1).picture((4, 16), (2, 0))[1:], pole_u, top)
    chara.picture(GUARD, picture)

    facing_front, turning = 60, hold([boards[1], boards[2], boards[1]], 3)
    for facing in range(4):
        figure = [cut.of(GUARD) for cut in layers("body", [Shot("wave")], facing % 2)[0]]
        chara.sheet(224 + facing, [figure[0], [boards[0]] * facing_front + [None] * len(turning),
                                   [None] * facing_front + turning, Cut(GUARD, pole_u, top, 4, 14, *_POLE_AT)])


_SPARKLE = "..y.. ..y.. yy*yy ..y.. ..y.."
_POMPOM = ".y.y. yy*yy .yyy. y.y.y"


@artwork("chara")
def trimmings(chara):
    for name in ("SURPRISED_00", "SURPRISED_01", "SURPRISED_02"):
        chara.cells(name, CELLS, parts.face_cells(name))
    # Bodies have their own hands: these add what the hands are doing.
    chara.cells("PEACE_SIGN_HAND", CELLS, [Canvas().lay(_SPARKLE, -24, 8).picture()])
    chara.cells("HAPPY_HAND", CELLS, [Canvas().lay(_SPARKLE, -24, 8).lay(_SPARKLE, -25, -9).picture()])
    # The feed stands this portrait beside its posts' scroll bar, drawn at one and a half times its size with 14 pixels
    # free right of its middle: what the hand holds ends 9 of its own pixels (13.5 drawn) right of the middle.
    chara.cells("NOMAL_HAND", CELLS, [Canvas().lay("yyry yyry", -6, 6).picture()])
    chara.cells("PARADE_STAFF_HAND", CELLS, [Canvas().lay(_POMPOM, -7, 6).lay(_POMPOM, -7, -7).picture()])
    # A newcomer's bouquet, drawn whole beside a figure that faces left.
    chara.picture("KITAKU_HAND", Canvas().lay(wares.SOUVENIRS["HOLDING_GOODS_09"][1], -11, -8).picture((36, 45), (19, 45)))
