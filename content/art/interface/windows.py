"""Windows, panels, plates and buttons of the window pack. A remark gives the text that lies on a picture."""
from art.kit.palette import colour
from builder.art import artwork

from . import motifs as m
from .parts import (
    BODY,
    PAPER,
    bar_window,
    button,
    centred,
    clear_of_count,
    compose,
    faded,
    fill,
    filled,
    framed,
    gradient,
    panel,
    pictures,
    plate,
    ribbon,
    rimmed,
    ringed,
    rounded,
    strip_sheet,
    whole_nine_slice,
    window,
)
from .shapes import box, disc, line, poly

STRETCHED = 120, 120  # A titled window: its thirds are the corners of 40 that some screens ask for.
TITLE_DROP = 6  # Lowers a title bar from 14 to 20 below the picture's top, where some screens write their title.


def _stretched(ramp, *rest, **options):
    """A titled window that is only ever stretched."""
    return whole_nine_slice(window(*STRETCHED, ramp, *rest, **options))


def _sunken(size, edge, body):
    return fill(panel(size, size, edge, body), 2, 1, size - 4, 1, "white.light")


@artwork("window")
def panels(pack):
    pictures(
        pack,
        # Under dark text
        NINE_SLICE_00=whole_nine_slice(_sunken(30, "path.outline", PAPER)),
        NINE_SLICE_01=_sunken(30, "sky.shade", "sky.light"),
        NINE_SLICE_01A=_sunken(30, "gold.shade", "gold.light"),
        NINE_SLICE_02=_sunken(30, "path.shade", BODY),
        NINE_SLICE_03=whole_nine_slice(framed(30, 30, "blue")),
        NINE_SLICE_06=whole_nine_slice(button(24, 24, "cream", "light")),
        NINE_SLICE_06A=button(24, 24, "gold", "light"),
        NINE_SLICE_06B=button(24, 24, "stone"),
        NINE_SLICE_07=framed(30, 30, "wood", PAPER),
        NINE_SLICE_08=whole_nine_slice(framed(24, 24, "pink", PAPER)),
        NINE_SLICE_09=framed(30, 30, "green", PAPER),
        NINE_SLICE_10=whole_nine_slice(_sunken(24, "sky.shade", PAPER)),
        NINE_SLICE_11=whole_nine_slice(framed(30, 30, "gold", PAPER)),
        NINE_SLICE_12=whole_nine_slice(framed(24, 24, "sky", PAPER)),
        NINE_SLICE_13=whole_nine_slice(button(24, 24, "cream", "light")),
        NINE_SLICE_13A=button(24, 24, "sky"),
        NINE_SLICE_13B=whole_nine_slice(framed(24, 24, "teal", PAPER)),
        NINE_SLICE_13D=whole_nine_slice(button(24, 24, "gold")),
        NINE_SLICE_14A=button(30, 30, "sky"),
        NINE_SLICE_14B=whole_nine_slice(button(30, 30, "gold")),
        NINE_SLICE_14C=whole_nine_slice(button(30, 30, "white")),
        NINE_SLICE_16=whole_nine_slice(plate(18, 18, "sky")),
        NINE_SLICE_16A=plate(18, 18, "gold"),
        NINE_SLICE_17=whole_nine_slice(_sunken(24, "sky.outline", "sky.light")),
        NINE_SLICE_17A=whole_nine_slice(panel(24, 24, "orange.outline", "orange.base", "gold.light")),
        NINE_SLICE_18=whole_nine_slice(framed(24, 24, "orange", PAPER)),
        NINE_SLICE_20=whole_nine_slice(_sunken(24, "path.outline", "white.light")),
        NINE_SLICE_21=whole_nine_slice(button(24, 24, "cream", "light", radius=3)),
        NINE_SLICE_21A=whole_nine_slice(panel(18, 18, "sky.outline", "white.light", "sky.base", radius=2)),
        NINE_SLICE_22=button(18, 18, "white", radius=3),
        NINE_SLICE_23=whole_nine_slice(panel(15, 15, "sky.shade", "sky.light")),
        NINE_SLICE_24=whole_nine_slice(panel(18, 18, "blue.shade", "white.light", PAPER)),
        NINE_SLICE_27=whole_nine_slice(_sunken(24, "path.outline", PAPER)),
        NINE_SLICE_32=whole_nine_slice(panel(24, 24, "wood.outline", "wood.light", "path.light")),
        WINDOW_NINE_SLICE_01=whole_nine_slice(framed(*STRETCHED, "blue")),
        RESEARCH_BACK_WINDOW=whole_nine_slice(framed(24, 24, "teal", "sky.light")),
        INFO_BAR_POPUP=framed(24, 24, "orange", PAPER),
        INFO_BAR_TUTORIAL=framed(24, 24, "lime", PAPER),
        # Under white text
        NINE_SLICE_04=whole_nine_slice(
            panel(30, 30, "navy.outline", "white.light", "blue.shade", "navy.base", radius=6)
        ),
        NINE_SLICE_05=whole_nine_slice(button(18, 18, "red", "shade")),
        NINE_SLICE_05A=button(18, 18, "orange", "shade"),
        NINE_SLICE_15=whole_nine_slice(panel(24, 24, "blue.outline", "blue.light", "blue.base", radius=5)),
        NINE_SLICE_15A=whole_nine_slice(button(30, 30, "orange", "shade", radius=6)),
        NINE_SLICE_18A=whole_nine_slice(panel(24, 24, "navy.outline", "gold.base", "navy.base", radius=5)),
        NINE_SLICE_23A=whole_nine_slice(plate(15, 15, "blue", "shade")),
        NINE_SLICE_25=whole_nine_slice(panel(24, 24, "navy.outline", "navy.shade")),
        NINE_SLICE_30=whole_nine_slice(plate(18, 18, "red", "shade")),
        OPENING_BG=whole_nine_slice(panel(24, 24, "red.outline", "gold.light", "red.shade", radius=5)),
        CURSOR=panel(24, 24, "orange.outline", "gold.light", "gold.base", None, radius=5),
        TEST=panel(24, 24, "stone.outline", "stone.light", "stone.base"),
    )


# The talk window is the speech bubble alone. Its name plate, which the talk lays at (67, 121) under the speaker's name,
# is a picture of its own, so that the bubble grows open empty and the plate comes with the name, the speaker and the
# words; a blank plate under an empty bubble read as a talk that had lost them.
# The speaker, whose picture the talk draws from (22, 117) to (46, 146) of the window, stands in a pocket of the bubble
# that hangs below its left end, down to the speaker's foot (148): over a park that is not blurred behind the talk, a
# speaker standing on the map itself read as one of the guests there, or as pasted over one.
TALK_BUBBLE_AT = 6, 22
TALK_BUBBLE_WIDTH, TALK_BUBBLE_HEIGHT = 228, 95
TALK_POCKET = 16, 52  # Its left and right in the window, six and four pixels from the speaker.
TALK_SPEAKER_FOOT = 148


def _talk():
    left, top = TALK_BUBBLE_AT
    pocket_left, pocket_right = (x - left for x in TALK_POCKET)
    height = TALK_SPEAKER_FOOT - top
    radius = 9
    shape = box(0, 0, TALK_BUBBLE_WIDTH, TALK_BUBBLE_HEIGHT, radius) | box(
        pocket_left, TALK_BUBBLE_HEIGHT - 2 * radius, pocket_right, height, radius
    )
    speech = ringed(shape.mask(TALK_BUBBLE_WIDTH, height), "path.outline", "cream.shade", PAPER)
    return compose((240, 160), (speech, left, top))


def _letter():
    # The paper's edge is its row 174, and the present's button hangs from row 175 of the picture, just below it, so the
    # button leaves the whole of the paper in sight. The airmail border keeps as far inside the foot as the top.
    paper_height = 175
    sheet = panel(232, paper_height, "cream.outline", "white.light", PAPER, radius=3)
    for index, x in enumerate(range(4, 224, 14)):
        dash = (poly(3, 0, 13, 0, 10, 3, 0, 3) @ ("red.base", "blue.base")[index % 2]).draw(14, 3, outline=False)
        sheet = compose(sheet, (dash, x, 3), (dash, x, paper_height - 3 - dash.shape[0]))
    return compose(
        compose((232, 180), (sheet, 0, 0)),
        (plate(150, 19, "wine"), None, 10),
        # The stamp keeps clear of the page arrows, which lie at the ends of the title plate.
        (centred(panel(20, 22, "pink.shade", "pink.light", radius=0), m.WHEEL.icon()), 204, 146),
        (filled(196, 1, "cream.shade"), None, 138),
    )


def _menu():
    return compose(
        framed(232, 218, "blue", "sky.base", radius=7), (panel(170, 212, "blue.outline", "sky.shade"), 54, 3)
    )


@artwork("window")
def windows(pack):
    pictures(
        pack,
        WINDOW_NINE_SLICE_00=_stretched("blue"),
        NINE_SLICE_14=_stretched("teal"),
        NINE_SLICE_28=_stretched("blue", "white.light"),
        NINE_SLICE_29=_stretched("wood"),
        NINE_SLICE_31=_stretched("purple"),
        NINE_SLICE_26=_stretched("sky"),
        # The mail box lays its panel over all of it but a column at the right for the scroll bar, which is the bar's
        # colour from top to foot.
        MAIL_BOX_WINDOW=whole_nine_slice(bar_window(*STRETCHED, "sky")),
        # Their screens write the title 17 or 20 below the picture's top, where most write it 14 below.
        RANKING_WINDOW=_stretched("wine", "navy.shade", drop=3),
        BUILD_SELECT_WINDOW=window(205, 179, "teal", drop=TITLE_DROP),
        ATTRACTION_DESIGN_WINDOW=window(219, 156, "pink", drop=TITLE_DROP),
        # The night's summary and the day's takings write their titles 28 to 32 below the picture's top, over a sheet
        # that begins 43 below it: the bar begins lower, so that they stand in its middle.
        AGGREGATE_WINDOW=window(240, 217, "navy", title=29, drop=15),
        WINDOW_SAVE=window(214, 85, "green", title=25),
        INFO_BACK=framed(200, 100, "gold", "navy.base", radius=8),
        MENU_WINDOW=_menu(),
        WINDOW_TALK=_talk(),
        TALK_NAME_PLATE=button(140, 20, "blue", "shade", radius=8),
        WINDOW_MAIL=_letter(),
    )


# Where the screens print the promotion tickets over the promote button, as "x" and two figures of eight pixels: x, y,
# width, height. The main menu sets the count's top right corner at (29, 21), the feed screen its foot's middle at
# (23, 32).
PROMOTION_COUNT = 5, 21, 30, 10
# The plate under the count ends three columns short of the count's box, where the button's word begins a row above
# it: the menu's count, set from its right, ends there, and so does the feed's up to "x9". Its pale inside reaches a
# row above and below the menu's figures and a column past their right end, so that they stand clear of its rim.
PROMOTION_COUNT_GROUND = 4, 19, 28, 14


@artwork("window")
def buttons(pack):
    pictures(
        pack,
        BUTTON_00=button(94, 24, "gold", radius=7, lip=3),
        BUTTON_01=button(94, 24, "sky", radius=7, lip=3),
        BUTTON_02=button(94, 24, "lime", radius=7, lip=3),
        BUTTON_PINK=button(129, 40, "pink", "shade", radius=10, lip=3),
        BUTTON_PINK_01=button(118, 32, "pink", "shade", radius=10, lip=3),
        # The screens print the ticket count over its lower left, ending two rows above the foot: the face reaches a
        # row below it, with no dark lip, and the count stands on a pale plate of its own there, inside the face, with
        # the megaphone three rows above the plate, so that the count does not seem to sit on the megaphone's handle.
        MENU_BUTTON_00=compose(
            (90, 34),
            (button(88, 33, "gold", radius=7, lip=0), 1, 1),
            *clear_of_count(m.MEGAPHONE, PROMOTION_COUNT_GROUND, (4, 2, 28, 19), 20, "gold"),
        ),
    )
    # The steppers' arrows, and the hand that points at a panel's build button from its right: drawn as the guide's
    # pointing hand, and not as one more of the arrows, it does not read as a page arrow without its pair.
    arrows = [centred((30, 30), arrow.icon(18)) for arrow in (m.POINTER.flip(), m.POINTER)]
    strip_sheet(pack, "SETTING_BUTTON00", [*arrows, centred((30, 30), rimmed(m.HAND.flip().icon(18), "navy.outline"))])
    tick_box = centred((19, 19), panel(14, 14, "slate.shade", "white.light", radius=2))
    strip_sheet(pack, "RANKUP_STAR", [tick_box, compose(tick_box, (m.CHECK.icon(), 3, 0))])


def _score_rows():
    board = panel(230, 120, "navy.outline", "gold.base", "navy.base", radius=5)
    for row, motif in enumerate((m.GUEST, m.COIN, m.HEART)):
        board = compose(
            board, (plate(216, 31, "blue", "shade", radius=5), None, 8 + 36 * row), (motif.icon(), 13, 15 + 36 * row)
        )
    return board


def _balloon_bunch(size=16):
    """Three balloons of `size` pixels, the gold one above between the others."""
    balloons = [
        (m.BALLOON.recoloured(orange=ramp).icon(size), x, y)
        for ramp, x, y in (("blue", 0, 7 * size // 16), ("red", size, 6 * size // 16), ("gold", size // 2, 1))
    ]
    return compose((2 * size + 1, size + 9 * size // 16), *balloons)


# The opening card's balloons stand over the frame's top corners, no further out than the frame's sides: a standing
# screen lays the card, centred, over the side buttons' column, whose build button carries its new mark from 32 left
# of the screen's right edge, and on the narrowest one, 240 wide, the card's picture ends 10 from that edge.
OPENING_BALLOONS = 12
OPENING_BALLOONS_RIGHT = 196
OPENING_BALLOONS_Y = 22


def _opening_dialog():
    width = 220
    bunch = _balloon_bunch(OPENING_BALLOONS)
    right = OPENING_BALLOONS_RIGHT - bunch.shape[1]
    return compose(
        (width, 180),
        (framed(170, 114, "gold", PAPER, radius=9), None, 32),
        (bunch, width - OPENING_BALLOONS_RIGHT, OPENING_BALLOONS_Y),
        (bunch[:, ::-1], right, OPENING_BALLOONS_Y),
    )


@artwork("window")
def plates(pack):
    glint = m.SPARKLE.icon(20)
    pictures(
        pack,
        BUILD_COST_BACK=centred((130, 30), plate(122, 18, "blue", "shade", radius=8)),
        BUILD_LEVEL_BACK=compose((60, 26), (plate(35, 14, "blue", "shade"), 25, 2)),
        BUILD_POINT_BG=plate(56, 18, "navy", radius=8),
        ATTRACTION_INFO_BACK=compose(
            (108, 20), (panel(106, 16, "blue.shade", "sky.light"), 2, 4), (plate(44, 16, "blue", "shade"), 2, 4)
        ),
        ATTRACTION_DESIGN_BACK=framed(74, 61, "pink", "sky.light"),
        EVENT_BACK_WINDOW=panel(71, 71, "gold.outline", "gold.light", "gold.base", "gold.shade", PAPER, radius=14),
        NEWS_TITLE=ribbon(120, 24, "red"),
        NEWS_POPUP=compose(
            panel(207, 52, "red.outline", "gold.base", "red.shade", radius=4),
            (m.MEGAPHONE.recoloured(red="gold").icon(24), 10, 12),
            (m.NEWSPAPER.icon(24), 173, 12),
        ),
        RANKING_BG=panel(235, 204, "navy.outline", "navy.shade"),
        RANKING_SCORE_BG=_score_rows(),
        RANKING_RANK_BG=compose(
            panel(230, 80, "gold.outline", "gold.light", "gold.base", "gold.shade", "cream.base", radius=7),
            (m.TROPHY.icon(32), 14, 30),
            (glint, 190, 42),
            (m.SPARKLE.icon(12), 44, 24),
        ),
        # The rank-up goals page draws its row of rank stars from 10 rows down the picture, 11 rows high: the plate's
        # gold frame, with no dark line inside it for a star's outline to meet, holds them with a clear row above and
        # below.
        RANKUP_STAR_BG=compose((210, 40), (panel(120, 17, "gold.outline", "gold.base", "navy.base", radius=8), 45, 7)),
        # The plate begins right of the researcher's portrait, which the takings page shows at its lower left.
        REPORT_YEAR_BG=compose((70, 40), (plate(42, 18, "teal", "shade", radius=6), 16, 10)),
        SCORE_BG=compose(panel(152, 35, "gold.outline", "gold.base", "navy.base", radius=8), (m.CROWN.icon(20), 7, 7)),
        SCORE=compose(
            panel(152, 84, "gold.outline", "gold.light", "gold.base", PAPER, radius=8),
            (glint, 24, 18),
            (glint, 108, 18),
        ),
        RESEARCH_POINT_BG=plate(22, 13, "sky", "light", radius=5),
        CUSTOMER_STATUS_BG=centred((41, 18), plate(41, 14, "red", "shade", radius=6)),
        CUSTOMER_WISH_BG=plate(120, 20, "gold", "light", radius=6),
        INFO_BG=compose((180, 60), (panel(164, 54, "navy.outline", "blue.base", "navy.base", radius=5), 10, 2)),
        PARADECOST_BG=_cost_band(),
        # The night's closing bar stands a pixel below the screen's foot, and a window whose height is not a whole
        # number of screen pixels cuts into the row above that: the frame closes two rows above the picture's foot, so
        # that a clear row always shows beneath it. Its words stay in the middle of the frame.
        AGGREGATE_BAR=compose((240, 22), (panel(240, 19, "navy.outline", "blue.shade", "navy.base", radius=5), 0, 1)),
        SPECIAL=compose((60, 20), (plate(56, 15, "orange", "shade", radius=6), 2, 2)),
        SPECIAL_BG=centred(
            panel(37, 37, "stone.shade", "stone.light", radius=7), m.QUESTION.recoloured(gold="stone").icon()
        ),
        SPECIAL_BG_GET=_special_won(),
        SNSWISH_BALLOON=_wish_balloon(),
        HAPPY_WINDOW=compose(
            panel(207, 89, "green.outline", "gold.light", "gold.base", None, radius=2),
            (m.HAPPY.icon(40), None, 20),
            *((m.HEART.icon(size), x, y) for size, x, y in ((20, 20, 14), (14, 50, 44), (20, 166, 36), (14, 144, 14))),
        ),
        OPENIG_DIALOG=_opening_dialog(),
        DECO_BAL=_balloon_bunch(),
    )


def _special_won():
    """A facility's won power: the game draws up to three gold stars over the top rows, the power's icon in the middle
    and its name in small dark letters along the bottom. So the card has a navy band for the stars to shine on, and
    paper below it."""
    size, band = 37, 13
    card = framed(size, size, "gold", PAPER, radius=7)
    top = rounded(size, size, 7)
    top[band:] = False
    card[top & (card[..., :3] != colour("gold.outline")[:3]).any(-1)] = colour("navy.base")
    fill(card, 2, band - 1, size - 4, 1, "navy.outline")
    fill(card, 3, 2, size - 6, 1, "navy.light")
    return card


def _cost_band():
    """Lies over the lower half of a performer's cell, so the performer's feet show through it."""
    return compose((46, 16), (faded(plate(46, 11, "purple", "shade", radius=5), 176), 0, 5))


def _wish_balloon():
    shape = box(10, 1, 200, 39, 6) | poly(2, 24, 12, 19, 12, 29)
    return compose(
        ringed(shape.mask(200, 40), "blue.shade", "white.light"),
        (panel(36, 32, "gold.base", "gold.light", radius=5), 161, 4),
    )


def _meadow(width, height):
    """What a thumbnail stands on: the lawn of its own ground, so that the strip beside a thumbnail in its cell reads
    as more of the same park."""
    return filled(width, height, "grass.base")


def _selection(width, height):
    return panel(width, height, "orange.outline", "gold.light", "gold.base", "orange.base", None, radius=5)


def _cell(width, height, chosen):
    face = panel(width, height, "sky.outline", "white.light", "gold.light" if chosen else "sky.light", radius=5)
    return centred(face, _selection(width, height)) if chosen else face


# The build chooser draws its cards at 84 % in cells of 52 x 47, from a pixel in: this size covers the cell but for
# most of a pixel of gap beside the next card, and so the whole of the thumbnail's clip (48 x 40 from (2, 5)) and the
# price under it, which is centred 2 right of the cell's middle: up to five figures, it stays inside the outline.
CHOOSER_CARD = 61, 55
CHOOSER_SCALE = 0.84
CHOOSER_INSET = 1
CHOOSER_PRICE_TOP = 38  # in the cell: 9 above its bottom
# Small enough that a price's last figure, or the yen sign after it, stands inside the card's bottom corner.
CHOOSER_CORNER = 4


def _chooser_card(chosen):
    """A build chooser card. Pale paths and lawns are the commonest thumbnails, so the face is a sky blue that deepens
    towards the price, which they stand out on; the chosen card keeps that face inside a thick gold frame, so that its
    thumbnail reads as well as the others'. The game draws the cards translucent, so the face is kept even and calm."""
    width, height = CHOOSER_CARD
    rings = ("orange.outline", "gold.light", "gold.base", "gold.base") if chosen else ("navy.base", "white.light")
    face = gradient(width, height, "sky.base", "sky.shade", bands=4)
    fill(face, 0, int((CHOOSER_PRICE_TOP - CHOOSER_INSET) / CHOOSER_SCALE), width, height, "blue.base")
    card = panel(width, height, *rings, None, radius=CHOOSER_CORNER)
    inside = rounded(width, height, CHOOSER_CORNER) & (card[..., 3] == 0)
    card[inside] = face[inside]
    return card


# The plate under a chooser card's thumbnail, in the cell: inside the chosen card's gold frame and above the price.
CHOOSER_PLATE = 5, 5, 43, 33


def _chooser_plate():
    """What a build chooser's thumbnail stands on. The cards are translucent, so the park under the chooser would show
    through a thumbnail's clear pixels and blur its outline; the game draws this plate solid over the card, in the
    card's own sky, so every thumbnail reads against the same calm ground."""
    _, _, width, height = CHOOSER_PLATE
    radius = 3
    plate = panel(width, height, "sky.light", None, radius=radius)
    face = gradient(width, height, "sky.base", "sky.shade", bands=3)
    inside = rounded(width, height, radius) & (plate[..., 3] == 0)
    plate[inside] = face[inside]
    return plate


def _stage(width, height, ramp):
    """A dim hall between two curtains, under white text."""
    hall = gradient(width, height, f"{ramp}.outline", f"{ramp}.shade", 4)
    drape = (
        poly(0, 0, 14, 0, 11, height / 2, 4, height * 0.7, 6, height, 0, height) @ "red"
        + line(5, 1, 2, height * 0.65) @ "red.shade"
    ).draw(16, height)
    return compose(hall, (filled(width, 4, "wood.base"), 0, height - 4), (drape, 0, 0), (drape[:, ::-1], width - 16, 0))


def _researcher_figure(hem=18, lenses=1.4, pupils=0.6):
    """From his hair to his coat's hem, which at the default lies below the 16 units that an icon shows."""
    coat = box(3, 10, 13, hem, 3 if hem > 16 else 2) @ "white" + box(7.3, 11, 8.7, min(14, hem - 1)) @ "teal.base"
    head = (
        disc(3.2, 5.5, 1.8).both() @ "stone"
        + disc(8, 6, 4.8) @ "skin"
        + disc(8, 2.2, 4, 1.6) @ "stone"
        + disc(5.8, 6.2, lenses + 0.6).both() @ "slate.shade"
        + disc(5.8, 6.2, lenses).both() @ "sky.light"
        + box(7, 9, 9, 9.6) @ "red.outline"
    )
    if pupils:
        head += disc(6, 6.3, pupils).both() @ m.INK
    return coat + head


def _researcher(lift):
    return compose((30, 30), (_researcher_figure().icon(26), 1, 1), (m.FLASK.icon(12), 18, 16 - lift))


def _researcher_portrait():
    """The researcher whole, head to hem, in the smallest window that screens look at this picture through: the
    research list's footer shows its top 20 rows from one column in, and its two frame lines leave rows 2 to 17 of
    its face between them. He is 16 high from row 2, a pixel a unit, and so fits the others too: the balance
    report's window from (5, 2) 20 x 23 in, and the saving notice's panel, whose outline lies 21 rows below his top.
    At that size pupils would fill the lenses, so his spectacles show the light."""
    return compose((30, 30), (_researcher_figure(hem=15, lenses=1.1, pupils=0).icon(16), 7, 2))


LOCK_PLATE = 33, 25
LOCK_PLATE_TOP = 4


@artwork("window")
def cells(pack):
    back = centred((116, 64), _meadow(99, 49))
    strip_sheet(pack, "BUILD_ATTRACTION_BG", [back, compose(back, (_selection(107, 57), 4, 3))])
    # The chosen tab is the deep orange face: the tabs write their names in white, which read badly on light yellow.
    strip_sheet(
        pack, "BUILD_ICON_BG", [button(56, 30, *inks, radius=6) for inks in (("navy", "base"), ("orange", "shade"))]
    )
    strip_sheet(
        pack,
        "BUILD_STATUS_BG",
        [compose((56, 19), (plate(44, 13, ramp, "shade", radius=4), 12, 6)) for ramp in ("orange", "blue", "green")],
    )
    # A locked card of the build list lays its lock plate over the foot of its level plate: the lock's face leaves
    # its top rows clear, so that the level's word and figures and the plate round them stay whole above it.
    lock_face = LOCK_PLATE[1] - LOCK_PLATE_TOP
    strip_sheet(
        pack,
        "ATTRACTION_LOCK_BG",
        [
            compose(LOCK_PLATE, (face, 0, LOCK_PLATE_TOP))
            for face in (
                plate(LOCK_PLATE[0], lock_face, "slate", "shade", radius=6),
                button(LOCK_PLATE[0], lock_face, "lime", radius=6),
            )
        ],
    )
    strip_sheet(pack, "OBJ_WINDOW_BG", [_chooser_card(chosen) for chosen in (False, True)])
    pack.picture("OBJ_THUMB_PLATE", _chooser_plate())
    for name, size in (("PARADE_WINDOW_BG", (40, 40)), ("ATTRACTION_DESIGN_BG", (74, 61))):
        strip_sheet(pack, name, [_cell(*size, chosen) for chosen in (False, True)])
    empty = centred(panel(38, 38, "stone.shade", "stone.light", radius=5), m.PLUS.recoloured(green="stone").icon())
    items = centred(framed(38, 38, "lime", PAPER), m.PLUS.icon())
    # The slots lie 40 pixels apart, so each frame has a clear margin.
    slots = [compose((48, 48), (slot, 5, 5)) for slot in (_cell(38, 38, False), empty, items)]
    strip_sheet(pack, "SHOP_GOODS_BG", slots)
    strip_sheet(
        pack, "SHOWSETTING_BG", [_stage(211, 41, "navy"), centred(_stage(211, 41, "purple"), _selection(211, 41))]
    )

    def footlights(phase):
        bulbs = [
            (panel(4, 4, "gold.shade", "lamp.light" if (index + phase) % 2 else "orange.base", radius=2), x, 34)
            for index, x in enumerate(range(6, 200, 12))
        ]
        return compose(_stage(206, 39, "purple"), *bulbs)

    strip_sheet(pack, "GETSHOW_BG", [footlights(phase) for phase in range(2)])
    seasons = [
        compose(plate(112, 22, ramp, "shade", radius=8), (motif.icon(), 4, 3))
        for motif, ramp in zip(m.SEASONS, ("pink", "teal", "orange", "blue"))
    ]
    strip_sheet(pack, "PARADE_SEASON", seasons)
    strip_sheet(pack, "LEARNING", [centred(panel(24, 24, "green.outline", "white.light", radius=12), m.CHECK.icon(20))])
    strip_sheet(pack, "RESEARCH_CHARA00", [centred((34, 34), _researcher(lift)) for lift in (0, 0, 2, 2)])
    pack.picture("REPORT_CHARA", _researcher_portrait())
