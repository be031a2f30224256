"""The digit sheets. Every colour of one size shares its layout.

After the ten digits: 10 a slash, a times sign or the year mark, 11 minus, 12 plus, 13 percent, 14 comma,
15 times, 16 money (the yen sign), 18 the dollar sign, which stands before an amount when money is shown in dollars,
and 19 the decimal point of an amount in cents. Frame 17 is kept for a price's extension mark. The comma and the point
are cut narrow, to their own width, and the point sits at the foot of the digits. A comma takes no cell: the game draws
it over the join of two digits, so it stands as low as it must to leave their ink clear.
"""
from dataclasses import replace

import numpy as np

from builder.art import Cut, Sprite, artwork

from .letters import BOLD, TINY, bitmap, fitted, inked
from .parts import beside, centred, compose, strip_sheet

DIGITS = "0123456789"
SIGNS = "/-+%,x¥"
DOLLAR = "$"
DOLLAR_FRAME = 18
POINT = "."
POINT_FRAME = 19
COMMA_LEAD = 2  # The game draws a comma this many pixels left of the next digit's cell.
COMMA = bitmap("# # #")
DOT = bitmap("#")
# A dot with a tail, for the sizes whose strokes are two pixels wide.
BOLD_COMMA = bitmap("## ## .# #.")
BOLD_DOT = bitmap("## ##")

# Ink, its lower half, and the line round it.
NAVY = "navy.base", "navy.shade", "white.light"
BLUE = "white.light", "sky.light", "navy.outline"  # Prices stand on dark bars as well as on paper.
RED = "red.base", "red.shade", "white.light"
BRIGHT_RED = "red.light", "red.base", "red.outline"
WHITE = "white.light", "white.base", "navy.outline"
YELLOW = "gold.light", "gold.base", "bark.outline"
AMBER = "gold.base", "orange.base", "red.outline"
ORANGE = "orange.light", "orange.base", "bark.outline"
GREY = "slate.base", "slate.shade", "white.light"


def glyph(mask, style):
    ink, lower, edge = style
    return inked(mask, ink, edge, lower=lower)


def _ink(cell, mask):
    """Where the mask's ink lies in a cell that holds its glyph in the middle."""
    width, height = cell
    ink = np.zeros((height, width), bool)
    left, top = (width - mask.shape[1]) // 2, (height - mask.shape[0]) // 2
    ink[top : top + mask.shape[0], left : left + mask.shape[1]] = mask
    return ink


def _comma_drop(cell, masks, top):
    """How far below `top` the comma's glyph must stand, drawn where the game draws it, for its outline to cover the
    ink of no digit on either side. Where two digits leave no room between them, it hangs below them."""
    width, height = cell
    inks = np.zeros((height, 2 * width), bool)
    for digit in DIGITS:
        ink = _ink(cell, masks[digit])
        inks[:, :width] |= ink
        inks[:, width:] |= ink
    shape = glyph(masks[","], WHITE)[..., 3] > 0
    left = width - COMMA_LEAD
    drop = 0
    while inks[top + drop : top + drop + shape.shape[0], left : left + shape.shape[1]][shape[: height - top - drop]].any():
        drop += 1
    return drop


def _stretched(mask, rows, columns):
    """With some rows and columns doubled."""

    def doubled(count, chosen):
        return sorted([*range(count), *(index for index in chosen if index < count)])

    return mask[np.ix_(doubled(mask.shape[0], rows), doubled(mask.shape[1], columns))]


def _cell(cell, character, masks, style):
    """The character in the middle of its cell; the point stands on the digits' foot instead."""
    picture = glyph(masks[character], style)
    if character != POINT:
        return centred(cell, picture)
    digit_height = glyph(masks["0"], style).shape[0]
    foot = (cell[1] + digit_height) // 2
    return compose(cell, (picture, None, foot - picture.shape[0]))


def _full_set(num, sheet, cell, masks, styles):
    """A size with room for every sign. The sheet shows the first of `styles`."""
    width, height = cell
    characters = DIGITS + SIGNS + DOLLAR + POINT
    for name, style in styles.items():
        num.picture(name, beside(*(_cell(cell, character, masks, style) for character in characters)))
    picture = next(iter(styles))

    def cut(character):
        index = characters.index(character)
        if character not in ",.":
            return Cut(picture, index * width, 0, width, height)
        narrow = masks[character].shape[1] + 2
        drop = 0
        if character == ",":
            drop = height * 2 // 5
            drop += _comma_drop(cell, masks, drop + (height - masks[","].shape[0] - 2) // 2)
        return Cut(picture, index * width + (width - narrow) // 2, 0, narrow, height, y=drop)

    frames = dict(enumerate(DIGITS + SIGNS)) | {DOLLAR_FRAME: DOLLAR, POINT_FRAME: POINT}
    num.sheet(sheet, [[cut(frames[frame]) if frame in frames else None for frame in range(max(frames) + 1)]])


@artwork("num")
def everyday(num):
    """The menu also cuts these pictures into 13 equal cells of 8 pixels: the times, money and minus signs share the
    last three, and the comma, the point under it and the dollar sign stand past them."""
    styles = {
        "NUM_8X10_NAVY": NAVY,
        "NUM_8X10_B": BLUE,
        "NUM_8X10_R": RED,
        "NUM_8X10_W": WHITE,
        "NUM_8X10_Y": YELLOW,
        "NUM_8X10_Y_A": AMBER,
        "NUM_8X10_GRAY": GREY,
        "NUM_8X10_BR": BRIGHT_RED,
        "NUM_8X9_B": WHITE,
        "NUM_8X9_R": BRIGHT_RED,
    }
    for name, style in styles.items():
        row = beside(*(glyph(BOLD[character], style) for character in DIGITS + "x¥-"))
        comma, point, dollar = glyph(BOLD_COMMA, style), glyph(BOLD_DOT, style), glyph(BOLD[DOLLAR], style)
        num.picture(name, compose((116, 10), (row, 0, 0), (comma, 104, 0), (point, 104, 6), (dollar, 108, 0)))
    digits = [Cut("NUM_8X10_NAVY", 8 * digit, 0, 8, 10) for digit in range(10)]
    times, money, minus = (Cut("NUM_8X10_NAVY", u, 0, width, 10) for u, width in ((80, 7), (87, 8), (95, 6)))
    dollar = Cut("NUM_8X10_NAVY", 108, 0, 8, 10)
    comma_top = 6
    comma_top += _comma_drop((8, 10), BOLD | {",": BOLD_COMMA}, comma_top)
    comma, point = Cut("NUM_8X10_NAVY", 104, 0, 4, 6, y=comma_top), Cut("NUM_8X10_NAVY", 104, 6, 4, 4, y=6)
    cuts = [*digits, times, minus, None, None, comma, times, money, None, dollar, point]
    num.sheet("NUM_8X10", [cuts])
    num.sheet("NUM_8X9", [[cut and replace(cut, picture="NUM_8X9_B") for cut in cuts]])

    def years(mark):
        return beside(*(glyph(BOLD[character], WHITE) for character in DIGITS + mark))

    num.picture("NUM_8X10_YEAR", Sprite(years("年"), english=years("Y")))
    num.sheet("NUM_8X10_YEAR", [[Cut("NUM_8X10_YEAR", 8 * index, 0, 8, 10) for index in range(11)]])


@artwork("num")
def other_sizes(num):
    bold = BOLD | {",": BOLD_COMMA, POINT: BOLD_DOT}
    _full_set(
        num,
        "NUM_10X10",
        (10, 10),
        bold,
        {"NUM_10X10_W": WHITE, "NUM_10X10_B": NAVY, "NUM_10X10_R": RED, "NUM_10X10_Y": YELLOW},
    )
    num.same_sheet("NUM_10X10_SEASON_BONUS", "NUM_10X10")
    tall = {character: _stretched(mask, (2, 5), (1, 4)) for character, mask in bold.items()}
    _full_set(num, "NUM_10X12", (10, 12), tall, {"NUM_10X12_O": ORANGE})

    small = TINY | {",": COMMA, POINT: DOT, "¥": TINY["Y"]}
    medium = {character: _stretched(mask, (3,), (1,)) for character, mask in small.items()}
    _full_set(num, "NUM_6X8", (6, 8), medium, {"NUM_6X8_W": WHITE})
    # Stock counts take their times sign from frame 14.
    strip_sheet(num, "NUM_5X7_O", [glyph(small[character], ORANGE) for character in DIGITS + "/-+%xx"], sheet="NUM_5X7")

    large = {digit: fitted(digit, 20, 24, "Black") for digit in DIGITS}
    large |= {sign: bold[sign].repeat(3, 0).repeat(3, 1) for sign in SIGNS + DOLLAR + POINT}
    _full_set(
        num,
        "NUM_30X30",
        (30, 30),
        large,
        {"NUM_30X30_Y": YELLOW, "NUM_30X30_B": BLUE, "NUM_30X30_R": RED, "NUM_30X30_W": WHITE},
    )


@artwork("formEditor")
def badge_digits(form_editor):
    glyphs = [glyph(BOLD[digit], WHITE) for digit in DIGITS]
    strip_sheet(form_editor, "TEMPLATE_MENU_NUMS", glyphs)


@artwork("debug")
def debug_digits(debug):
    strip_sheet(debug, "NUM_3X3", [glyph(TINY[digit], WHITE) for digit in DIGITS])
