"""The digit sheets. Every colour of one size shares its layout.

After the ten digits: 10 a slash, a times sign or the year mark, 11 minus, 12 plus, 13 percent, 14 comma,
15 times, 16 money (the yen sign; in the everyday size, which the game draws amounts of money with, the mark of the
language's money text: 円 in Japanese), 18 the dollar sign, which stands before an amount when money is shown in
dollars, and 19 the decimal point of an amount in cents. Frame 17 is kept for a price's extension mark. The comma and the point
are cut narrow, to their own width, and the point sits at the foot of the digits. Where the game lays a figure out
itself, as the screens' prices are, a comma stands in a narrow room of its own between the digits, a clear column each
side of its cut, with its foot on theirs. Where it draws a figure in whole cells, a comma takes no cell: it is drawn over
the join of two digits, after the digit on its right, by its cut's place. Where the digits of a size stand apart, it
stands there in the room between them, drawn as they are, with its tail and the outline under it just below their foot.
Where they meet with no room between them, it hangs under the join instead, with its rim on their last row of ink. In the
everyday size that prices are drawn with, it is drawn as the digits are, light ink in a dark line or the other way round,
so that on a dark bar as on paper it reads as the comma that the same figure shows in its room; in the others it is
dark on a light rim, whichever way round the digits' own colours are, so that it reads as a mark of its own below their
line rather than as a notch between them.
"""
from dataclasses import replace

import numpy as np

from art.kit.palette import colour
from art.kit.pixels import outlined
from builder.art import Cut, Sprite, artwork

from .letters import BOLD, TINY, bitmap, fitted, inked
from .parts import beside, centred, compose, strip_sheet

DIGITS = "0123456789"
SIGNS = "/-+%,x¥"
# The money mark after an amount: the language's own, as its money text writes it ("<0>円", or "¥<0>" in English).
JAPANESE_MONEY = "円"
ENGLISH_MONEY = "¥"
DOLLAR = "$"
DOLLAR_FRAME = 18
POINT = "."
POINT_FRAME = 19
COMMA = bitmap("# # #")
DOT = bitmap("#")
# A dot with a tail, for the sizes whose strokes are two pixels wide.
BOLD_COMMA = bitmap("## ## #.")
# A dot with a short tail, for the size whose strokes are one pixel wide.
SMALL_COMMA = bitmap("## #.")
# The everyday size's comma: a head as wide as the digits' strokes whose tail runs down its right side and hooks to the
# left, so that beside the prices' digits it reads as a comma and not as a full stop. It is no taller than the comma of
# the bold sizes, so that a price's tag and card keep the room below the line that they have. Under the join of two
# digits its rim stands on their last row of ink.
HANGING_COMMA = bitmap("## .# #.")
# How far the everyday comma reaches below the line, its rim included: a price's tag and card keep that much room.
HANGING_ROWS = HANGING_COMMA.shape[0]
TALL_COMMA = bitmap("## ## ## #.")
HIGH_SCORE_GAP = -5  # The high score, the one grouped figure in the largest digits, overlaps them so.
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


def comma_lead(width, gap):
    """How far left of the next character's cell the game draws a comma `width` wide."""
    return (width + gap + width // 4) // 2


def _join_middle(cell, masks, gap):
    """The middle of the space between the ink of any two digits side by side, from the second one's cell."""
    columns = [np.flatnonzero(_ink(cell, masks[digit]).any(0)) for digit in DIGITS]
    left_digit_end = max(ink[-1] for ink in columns) + 1 - (cell[0] + gap)
    right_digit_start = min(ink[0] for ink in columns)
    return (left_digit_end + right_digit_start) / 2


def _digits_meet(cell, masks, gap):
    """Whether the outlines of two digits side by side touch, leaving no room between them for a comma."""
    widest = max(masks[digit].shape[1] for digit in DIGITS) + 2
    return widest >= cell[0] + gap


def _lightness(name):
    red, green, blue, _ = colour(name)
    return 299 * red + 587 * green + 114 * blue


def _hanging_comma(mask, style):
    """A comma for digits that meet: the darker of their ink and outline on a rim of the lighter one, which takes in
    the corners, so that neither its dot nor its tail touches anything of its own tone in the digits beside it."""
    ink, _, edge = style
    core, rim = sorted((ink, edge), key=_lightness)
    return outlined(inked(mask, core), rim, corners=True)


def _comma(cell, masks, style, gap=0):
    """The comma's picture, and where its cut must stand (x, y) for the game to draw it over the join of two digits.
    Between digits that stand apart its ink reaches the foot of the line, and the outline under it the row below; under
    digits that meet, its rim lies on their last row of ink and its dot on the row of their outline."""
    height = cell[1]
    mask = masks[","]
    ink_left = int(np.floor(_join_middle(cell, masks, gap) - mask.shape[1] / 2))
    x = ink_left - 1 + comma_lead(mask.shape[1] + 2, gap)
    if _digits_meet(cell, masks, gap):
        return _hanging_comma(mask, style), x, height - 2
    return glyph(mask, style), x, height - 1 - mask.shape[0]


def _stretched(mask, rows, columns):
    """With some rows and columns doubled."""

    def doubled(count, chosen):
        return sorted([*range(count), *(index for index in chosen if index < count)])

    return mask[np.ix_(doubled(mask.shape[0], rows), doubled(mask.shape[1], columns))]


def _narrow(masks, character):
    """The width of the comma's and the point's frames, cut to their own glyph."""
    return masks[character].shape[1] + 2


def _cell(cell, character, masks, style, gap):
    """The character in the middle of its cell; the point stands on the digits' foot instead, and the comma whole at
    the top of its cell, where its cut takes it from to draw it over the join."""
    if character == ",":
        comma = _comma(cell, masks, style, gap)[0]
        return compose(cell, (comma, (cell[0] - comma.shape[1]) // 2, 0))
    picture = glyph(masks[character], style)
    if character != POINT:
        return centred(cell, picture)
    digit_height = glyph(masks["0"], style).shape[0]
    foot = (cell[1] + digit_height) // 2
    return compose(cell, (picture, None, foot - picture.shape[0]))


def _full_set(num, sheet, cell, masks, styles, gap=0):
    """A size with room for every sign. The sheet shows the first of `styles`; its grouped figures are drawn with
    `gap` between the characters."""
    width, height = cell
    characters = DIGITS + SIGNS + DOLLAR + POINT
    for name, style in styles.items():
        num.picture(name, beside(*(_cell(cell, character, masks, style, gap) for character in characters)))
    picture = next(iter(styles))

    def cut(character):
        index = characters.index(character)
        if character not in ",.":
            return Cut(picture, index * width, 0, width, height)
        narrow = _narrow(masks, character)
        if character == POINT:
            return Cut(picture, index * width + (width - narrow) // 2, 0, narrow, height)
        comma, x, y = _comma(cell, masks, styles[picture], gap)
        return Cut(picture, index * width + (width - narrow) // 2, 0, narrow, comma.shape[0], x=x, y=y)

    frames = dict(enumerate(DIGITS + SIGNS)) | {DOLLAR_FRAME: DOLLAR, POINT_FRAME: POINT}
    num.sheet(sheet, [[cut(frames[frame]) if frame in frames else None for frame in range(max(frames) + 1)]])


EVERYDAY_CELL = (8, 10)
# The everyday pictures: the 13 cells of the menu, then the comma, the point and the dollar sign.
EVERYDAY_PICTURE = (116, 11)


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
    masks = BOLD | {",": HANGING_COMMA}
    comma_width = _narrow(masks, ",")
    comma_height = HANGING_COMMA.shape[0] + 2
    assert comma_height <= 6, "the comma must fit above the point"
    for name, style in styles.items():
        comma = glyph(HANGING_COMMA, style)
        point, dollar = glyph(BOLD_DOT, style), glyph(BOLD[DOLLAR], style)

        def line(money_mark):
            row = beside(*(glyph(BOLD[character], style) for character in DIGITS + "x" + money_mark + "-"))
            return compose(EVERYDAY_PICTURE, (row, 0, 0), (comma, 104, 0), (point, 104, 6), (dollar, 108, 0))

        num.picture(name, Sprite(line(JAPANESE_MONEY), english=line(ENGLISH_MONEY)))
    digits = [Cut("NUM_8X10_NAVY", 8 * digit, 0, 8, 10) for digit in range(10)]
    times, money, minus = (Cut("NUM_8X10_NAVY", u, 0, width, 10) for u, width in ((80, 7), (87, 8), (95, 6)))
    dollar = Cut("NUM_8X10_NAVY", 108, 0, 8, 10)
    # The comma's rim stands on the digits' last row of ink, and its dot on the row of their outline.
    comma_x, comma_y = _comma(EVERYDAY_CELL, masks, NAVY)[1:]
    comma = Cut("NUM_8X10_NAVY", 104, 0, comma_width, comma_height, x=comma_x, y=comma_y)
    point = Cut("NUM_8X10_NAVY", 104, 6, 4, 4, y=6)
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
    tall = {character: _stretched(mask, (2, 5), (1, 4)) for character, mask in bold.items()} | {",": TALL_COMMA}
    _full_set(num, "NUM_10X12", (10, 12), tall, {"NUM_10X12_O": ORANGE})

    small = TINY | {",": COMMA, POINT: DOT, "¥": TINY["Y"]}
    medium = {character: _stretched(mask, (3,), (1,)) for character, mask in small.items()} | {",": SMALL_COMMA}
    _full_set(num, "NUM_6X8", (6, 8), medium, {"NUM_6X8_W": WHITE})
    # Stock counts take their times sign from frame 14.
    strip_sheet(num, "NUM_5X7_O", [glyph(small[character], ORANGE) for character in DIGITS + "/-+%xx"], sheet="NUM_5X7")

    large = {digit: fitted(digit, 20, 24, "Black") for digit in DIGITS}
    large |= {sign: bold[sign].repeat(3, 0).repeat(3, 1) for sign in SIGNS + DOLLAR + POINT}
    large[","] = BOLD_COMMA.repeat(2, 0).repeat(2, 1)
    _full_set(
        num,
        "NUM_30X30",
        (30, 30),
        large,
        {"NUM_30X30_Y": YELLOW, "NUM_30X30_B": BLUE, "NUM_30X30_R": RED, "NUM_30X30_W": WHITE},
        gap=HIGH_SCORE_GAP,
    )


@artwork("formEditor")
def badge_digits(form_editor):
    glyphs = [glyph(BOLD[digit], WHITE) for digit in DIGITS]
    strip_sheet(form_editor, "TEMPLATE_MENU_NUMS", glyphs)


@artwork("debug")
def debug_digits(debug):
    strip_sheet(debug, "NUM_3X3", [glyph(TINY[digit], WHITE) for digit in DIGITS])
