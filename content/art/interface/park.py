"""What lies over the park: cell marks, map buttons, price balloons and signs."""
from art.kit.palette import colour
from art.kit.pixels import blank, paste
from builder.art import artwork, hold

from . import motifs as m
from .letters import banner, inked, tiny
from .parts import PAPER, bubble, button, clear_of, compose, panel, ringed, strip, strip_sheet, whole
from .shapes import Shape, box, disc, poly

CELL = 48, 24
CELL_CENTRE = 24, 12
PRICE_TAG = 64, 24
FILL_ALPHA = 110
# A cell that takes the piece is washed only lightly: the piece is drawn under its mark and must show through it.
PLACEABLE_ALPHA = 32
UP, RIGHT, DOWN, LEFT = range(4)

# By button id. The game writes a white label over the lower third.
MAP_BUTTONS = (
    (m.CHECK.recoloured(green="lime"), "green"),
    (m.MAGNIFIER, "blue"),
    (m.U_TURN, "slate"),
    (m.ROTATE, "teal"),
    (m.EXPAND, "green"),
    (m.PICKAXE, "red"),
    (m.UP, "blue"),
    (m.UP.turn(180), "blue"),
    # Place: whatever the cell takes, a stall or a bench as much as a tree, so a crate set down with a plus.
    (m.CRATE + m.PLUS.small(0.6, 11.5, 5), "orange"),
    (m.DOOR, "purple"),
    (m.PATH + m.CROSS.small(0.55, 11.5, 5), "wine"),
    (m.PATH + m.PLUS.small(0.6, 11.5, 5), "teal"),
    (m.STOPWATCH, "purple"),
    (m.WORKER, "orange"),
    (m.TICKET.recoloured(pink="gold"), "pink"),
    (m.DOOR.small(0.9, 6, 8) + m.ROTATE.small(0.62, 11, 10), "teal"),
    (m.FOUR_WAYS, "blue"),
)


def _diamond(width, height):
    return Shape(lambda x, y: abs(x / width - 0.5) + abs(y / height - 0.5) <= 0.5)


def _cell_mark(ramp, filled=True, size=CELL, alpha=FILL_ALPHA):
    mask = _diamond(*size).mask(*size)
    mark = blank(*size)
    if filled:
        mark[mask] = (*colour(f"{ramp}.base")[:3], alpha)
    return paste(mark, ringed(mask, f"{ramp}.shade", f"{ramp}.light", None), 0, 0)


def _cursor(ramp):
    """The four corners of a cell."""
    mark = ringed(_diamond(*CELL).mask(*CELL), f"{ramp}.outline", f"{ramp}.light", f"{ramp}.base", None)
    mark[:, 9:15] = mark[:, 33:39] = 0
    return mark


def ground_arrow(direction, ramp="gold"):
    """An arrow that lies on the ground, pointing along the map's grid."""
    flat = (poly(8, -1, 14, 7, 2, 7) | box(6.3, 6, 9.7, 16)).turn(90 * direction)
    lying = Shape(lambda x, y: flat.holds(8 + (x - 16) / 2.6 + (y - 11) / 1.3, 8 - (x - 16) / 2.6 + (y - 11) / 1.3))
    return (lying @ f"{ramp}.base").draw(32, 22)


@artwork("game")
def cell_marks(game):
    marks = [
        _cell_mark("white", filled=False),
        _cell_mark("white"),
        _cursor("gold"),
        _cursor("teal"),
        _cursor("red"),
        _cell_mark("orange"),
        _cell_mark("purple"),
        _cell_mark("pink"),
        _cell_mark("teal"),
        _cell_mark("blue", alpha=PLACEABLE_ALPHA),
        _cell_mark("red"),
        _cell_mark("gold"),
    ]
    strip_sheet(game, "SELECT_FRAME", marks, CELL_CENTRE)
    strip_sheet(game, "FRAME_STAFF", [_cell_mark(ramp) for ramp in ("blue", "gold", "pink")], CELL_CENTRE)
    strip_sheet(game, "ENTRANCE_FRAME", [_cell_mark("gold")], CELL_CENTRE)
    strip_sheet(game, "ARROW_00", [ground_arrow(direction) for direction in range(4)], (16, 11))
    pin = poly(3.4, 8, 12.6, 8, 8, 15.5) | disc(8, 6, 5)
    strip_sheet(game, "PIVOT", [(pin @ ramp + disc(8, 6, 2) @ m.WHITE).icon() for ramp in ("blue", "orange", "lime")])

    def way_back(direction, x, y):
        return compose((72, 56), (m.MAGNIFIER.icon(26), None, None), (ground_arrow(direction), x, y))

    strip_sheet(
        game,
        "MAGNIFYING_GLASS_00",
        [way_back(RIGHT, 40, 34), way_back(DOWN, 0, 34), way_back(UP, 40, 0), way_back(LEFT, 0, 0)],
    )


@artwork("debug")
def debug_arrows(debug):
    strip_sheet(debug, "DEBUG_ARROW", [ground_arrow(direction, "red") for direction in range(4)], (16, 11))


# The phone button's telephone is drawn at the button's left edge, 7 below its corner, and the new mark 2 right of the
# corner and 3 down, 19 x 7, with a column of the face between the outline and the mark as on the side buttons: both
# in the button's own pixels. The telephone's frame ends left of the worker and above the lip, and its ink keeps this
# many pixels clear of the mark.
PHONE_ICON_AT = 0, 7
PHONE_NEW_MARK = 2, 3, 19, 7
PHONE_MARK_CLEAR = 2
PHONE_ICON_FRAME = 20, 21
PHONE_ICON_MOST = 16
# The telephone button slides in from past the right edge of the screen and rests against it; on a tall screen it
# hangs this many columns past the edge. Its face is rounded and outlined at both ends and leaves those last columns
# plain, so that the edge takes none of its frame and the button reads whole at either shape. The park draws the
# worker, his count and the new mark from the button's left, clear of the face's right end.
PHONE_BUTTON_SIZE = 60, 32
PHONE_BUTTON_OVERHANG = 4
PHONE_BUTTON_RADIUS = 7


# The park lays a count over the top right of two map buttons, in the button's own pixels: the stopwatches left for
# finishing a construction, and the tickets left for featuring a ride. Their icons keep out from under it, above the
# name that the button writes across its foot.
MAP_BUTTON_COUNTS = {12: (13, 0, 11, 7), 14: (12, 0, 11, 7)}
MAP_BUTTON_ICON, MAP_BUTTON_ICON_AT = 15, (4, 1)
MAP_BUTTON_ICON_ROOM = 2, 1, 20, 16


def _map_button(index, motif, ramp):
    face = button(24, 24, ramp, "shade", radius=5)
    if index in MAP_BUTTON_COUNTS:
        return compose(face, clear_of(motif, MAP_BUTTON_COUNTS[index], MAP_BUTTON_ICON_ROOM, MAP_BUTTON_ICON))
    return compose(face, (motif.icon(MAP_BUTTON_ICON), *MAP_BUTTON_ICON_AT))


@artwork("game")
def buttons(game):
    faces = [_map_button(index, motif, ramp) for index, (motif, ramp) in enumerate(MAP_BUTTONS)]
    strip_sheet(game, "BUILD_BUTTON_01", faces)

    # The park screen draws the ringing telephone at PHONE_ICON_AT and its new mark over the button's top left: the
    # telephone stands in its frame clear of the mark, and the quiet one on the idle face where the ringing one rings.
    icon_x, icon_y = PHONE_ICON_AT
    mark_x, mark_y, mark_width, mark_height = PHONE_NEW_MARK
    mark = mark_x - icon_x, mark_y - icon_y, mark_width, mark_height
    turns = [m.TELEPHONE.turn(degrees) for degrees in (0, -12, 12)]
    # One place for every turn of the ringing, clear of the mark however it leans.
    swing = turns[0] + turns[1] + turns[2]
    telephone, x, y = clear_of(swing, mark, (0, 0, *PHONE_ICON_FRAME), PHONE_ICON_MOST, PHONE_MARK_CLEAR)
    size = telephone.shape[0]
    idle = compose(
        _phone_face("stone", lip=2), (m.TELEPHONE.recoloured(red="slate").icon(size), icon_x + x, icon_y + y)
    )
    strip_sheet(game, "PHONE_BUTTON", [_phone_face("gold", lip=3), idle])
    rings = [compose(PHONE_ICON_FRAME, (turn.icon(size), x, y)) for turn in turns]
    still, left, right = strip(game, "PHONE_ICON", rings)
    game.sheet("PHONE_ICON", [hold([left, right] * 4, 2) + [still] * 44])


def _phone_face(ramp, lip):
    # The corners are no rounder than lets the new mark, laid over the top left corner, lie on the face: rounded by 8,
    # the face curved away under the mark's left end, which stuck out past the button's edge.
    width, height = PHONE_BUTTON_SIZE
    return compose(
        (width, height), (button(width - PHONE_BUTTON_OVERHANG, height, ramp, radius=PHONE_BUTTON_RADIUS, lip=lip), 0, 0)
    )


def _pot(ramp, season):
    """A jar that collects the season's happiness. Its count is written on the label."""
    jar = (
        (disc(28, 45, 21, 17) | box(14, 26, 42, 36)) @ ramp
        + box(11, 22, 45, 29, 3) @ ramp
        + disc(28, 24.5, 14, 1.8) @ f"{ramp}.outline"
        + box(11, 36, 13, 42, 1) @ f"{ramp}.light"
    )
    return compose(
        jar.draw(64, 64), (panel(32, 13, f"{ramp}.outline", PAPER, radius=4), 11, 42), (season.icon(13), 21, 29)
    )


@artwork("game")
def signs(game):
    # The build bar rests with its last eleven rows below the screen's foot, so its frame, two rings thin, closes in
    # the rows above them, and the name and the price, written from row 24, keep to the paper with their descenders.
    bar = panel(160, 34, "orange.outline", "orange.base", PAPER, radius=5)
    game.picture("BUILD_INFO_BAR_00", compose((160, 48), (bar, 0, 3)))
    game.sheet("BUILD_INFO_BAR_00", [whole("BUILD_INFO_BAR_00", 160, 48)])

    # A price tag is tall enough for the comma of a price, which hangs below the digits' foot, to stand on its paper
    # rather than on its rim, and for the tail to stay clear of the digits' heads.
    price = bubble(*PRICE_TAG, "gold.outline", "gold.base", PAPER)
    game.picture("BALLOON_00", price)
    game.picture("BALLOON_01", price[::-1])
    width, height = PRICE_TAG
    game.sheet(
        "BALLOON",
        [[whole("BALLOON_00", width, height, -width // 2, -height), whole("BALLOON_01", width, height, -width // 2, 0)]],
    )
    # Wide enough for "Pop. +10" and "Repeat +10" to keep a few pixels of the face at each end, and tall enough for
    # the tails of their letters (the "y", the "p") to end on the face above the rim.
    strip_sheet(game, "TOAST_00", [bubble(80, 24, "navy.outline", "white.light", "navy.base", tail=3)])
    strip_sheet(
        # Tall enough that the hooks and commas of the second line of the opening date stand on the board's face.
        game, "OPEN_SCHEDULE_FRAME", [panel(64, 32, "wood.outline", "wood.light", "wood.outline", "green.deep")]
    )

    vacancy = bubble(32, 24, "blue.outline", "white.light")
    strip_sheet(
        game,
        "CAST_RECRUIT",
        [compose(vacancy, (m.STAFF.icon(), 2, 2), (sign.icon(12), 17, 4)) for sign in (m.PLUS, m.HOURGLASS)],
    )
    strip_sheet(
        game,
        "UP",
        [
            compose(
                (34, 22),
                (m.UP.recoloured(gold=ramp).icon(), None, 0),
                (inked(tiny("UP"), "white.light", f"{ramp}.outline"), None, 14),
            )
            for ramp in ("orange", "gold")
        ],
    )
    strip_sheet(
        game, "EVENT_UP", [compose((80, 60), (m.UP.icon(32), None, 4), (banner("UP!", 48, 22, "orange"), None, 32))]
    )

    for index, (ramp, season) in enumerate(zip(("pink", "teal", "orange", "blue"), m.SEASONS)):
        game.picture(f"POT_0{index}", _pot(ramp, season))
    game.sheet("POT_00", [whole("POT_00", 64, 64)])


@artwork("fukidashi")
def remarks(fukidashi):
    strip_sheet(fukidashi, "FUKIDASHI", [bubble(24, 24, "slate.outline", "white.light")], (12, 24))
    fukidashi.picture("REMARK", bubble(63, 21, "pink.outline", "white.light", tail_at=18))
