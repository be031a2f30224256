"""The park screen's bars, the clock, badges and gauges."""
import math

import numpy as np

from art.kit.palette import colour
from art.kit.pixels import grid, paste
from builder.art import artwork

from . import motifs as m
from .letters import bilingual, inked, tiny, typeset
from .parts import (
    PAPER,
    beside,
    button,
    centred,
    clear_of,
    clear_of_count,
    compose,
    count_ground,
    counted_corner,
    fill,
    filled,
    gradient,
    panel,
    pictures,
    plate,
    ribbon,
    stacked,
    strip_sheet,
    whole,
)
from .pixel_icons import BOLT_14, CHART_12, CROWD_12, GUEST_12, HEART_7

SEASON_RAMPS = ("pink", "green", "orange", "blue")
HANDS_PIVOT = 20, 15  # The game draws the clock's hands about this point.


class _HandDrawn:
    """A motif, with pictures drawn by hand at the sizes where the motif drawn small runs its parts together."""

    def __init__(self, motif, **drawn):
        self.motif = motif
        self.drawn = {picture.shape[0]: picture for picture in drawn.values()}

    def icon(self, size=16):
        return self.drawn[size] if size in self.drawn else self.motif.icon(size)


SIDE_BUTTONS = (
    (m.HAMMER, "orange", "建設", "BUILD"),
    (_HandDrawn(m.CROWD, small=CROWD_12), "pink", "ひと", "PEOPLE"),
    (_HandDrawn(m.CHART, small=CHART_12), "blue", "情報", "INFO"),
)
SIDE_INFORMATION = 2  # the button that shows the unread mails in place of a new mark
SIDE_PEOPLE = 1  # the button that also shows the count of open wishes, on a plate at its top right
INFORMATION_BOX_INSET = 2  # clear columns right of the information bar's boxes
RAINBOW = ("red", "orange", "gold", "lime", "teal", "blue", "purple")


def caption_words(japanese, english):
    """The masks of a short caption in Japanese and in English. Below 12 pixels the strokes of kanji such as 建 and 情
    run together."""
    return typeset(japanese, 12, "Medium"), tiny(english)


def caption(japanese, english, draw):
    """`draw(mask)` for a short caption in both languages."""
    return bilingual(draw, *caption_words(japanese, english))


def _clock(ramp):
    dial = panel(31, 31, f"{ramp}.outline", f"{ramp}.base", f"{ramp}.shade", PAPER, radius=15.5)
    for hour in range(12):
        angle = hour * math.pi / 6
        dial[15 + round(11 * math.sin(angle)), 15 + round(11 * math.cos(angle))] = colour(
            "cream.shade" if hour % 3 else f"{ramp}.outline"
        )
    return compose(
        (40, 40),
        (dial, HANDS_PIVOT[0] - 15, HANDS_PIVOT[1] - 15),
        (panel(39, 11, f"{ramp}.outline", f"{ramp}.deep"), 1, 29),
    )


POINT_ICON_INSET = 2  # The icon stands this far into its own plate, so that the row keeps clear columns between stocks.


def _point_plate(point):
    icon = BOLT_14 if point is m.BOLT else point.icon(14)
    return compose(
        (46, 17), (panel(42, 13, "navy.outline", "navy.base", radius=5), 4, 2), (icon, POINT_ICON_INSET, 1)
    )


# The board's window: the park screen clips its rows to the window's inside, 47 x 18 pixels at (25, 5), and rolls one
# row up to the next every few seconds.
BOARD_WINDOW = 25, 5, 47, 18


def _board_window():
    """The window that the board rolls behind: a light rim inside its outline round a plain face, so that a row half
    way past is cut cleanly at the rim, with no band of shading inside the window for half a letter to stand on."""
    x, y, width, height = BOARD_WINDOW
    rim = 2  # the outline and the light ring inside it
    window = panel(width + 2 * rim, height + 2 * rim, "navy.outline", "blue.light", "navy.base")
    return window, x - rim, y - rim


def _status_bars():
    purse = compose(
        (220, 80),
        (button(198, 26, "blue", radius=6), 22, 1),
        _board_window(),
        (panel(140, 18, "blue.outline", PAPER, radius=5), 76, 5),
    )
    # The row's plates lie under their figures as the column's do, with two pixels of face between a figure and the rim.
    row = compose((220, 80), *((_point_plate(point), 47 * index, 0) for index, point in enumerate(m.POINTS)))
    column = compose((220, 80), *((_point_plate(point), 0, 20 * index) for index, point in enumerate(m.POINTS)))
    return [purse, row, column]


# Where the park screen lays its new mark over a side button, in the button's own pixels: 32 left of the button's
# right edge, which stands two pixels inside the screen's, and 3 below its top; the mark is 19 x 7.
SIDE_NEW_MARK = 2, 3, 19, 7
SIDE_FACE_WIDTH = 34
# The picture is this tall, so that on every button, over a Japanese caption of 12-pixel kanji as over the English one,
# the icon stands below all the marks and counts that the park screen lays along the button's top, not beside them; the
# park screen stacks the buttons by it.
SIDE_HEIGHT = 48
# The face's outline is the picture's top row, so that the envelope of unread mails, laid from the button's top, falls
# inside the face below its rim instead of on it. The picture's last two rows are clear, a gap to the next button.
SIDE_FACE_TOP = 0
SIDE_FACE_HEIGHT = SIDE_HEIGHT - 2
SIDE_CAPTION_FOOT = SIDE_HEIGHT - 6  # the row below the caption's last
SIDE_ICON_MOST = 16
# The least icon that reads on a side button: the hand-drawn crowd is this size, and drawn smaller its figures run
# together.
SIDE_ICON_LEAST = 12
SIDE_MARK_CLEAR = 2  # clear pixels between an icon and a mark


# Where the park screen lays the unread mails over the information button, in the button's own pixels: the
# envelope's 30-pixel picture drawn at 22 from 18 left of the right edge at the button's top, and the count, at most
# two figures of eight by ten at three quarters, centred 7 left of the edge and 11 down.
SIDE_MAIL_PLATE = 16, 0, 22
# The count of open wishes: its 30-pixel plate drawn at 15, from 13 left of the right edge and a row above the top.
SIDE_WISH_PLATE = SIDE_FACE_WIDTH - 13, -1, 15
SIDE_MAIL_COUNT_CENTRE = 27, 11
SIDE_MAIL_COUNT_SIZE = 12, 8


def side_mail_mark():
    """The box (x, y, width, height) that the envelope's ink and its count cover, within the button's face."""
    plate_left, plate_top, plate_size = SIDE_MAIL_PLATE
    scale = plate_size / 30
    ink = m.MAIL.icon()[..., 3] > 0
    rows, columns = np.flatnonzero(ink.any(1)), np.flatnonzero(ink.any(0))
    centre_x, centre_y = SIDE_MAIL_COUNT_CENTRE
    count_width, count_height = SIDE_MAIL_COUNT_SIZE
    left = min(plate_left + int(columns.min() * scale), centre_x - count_width // 2)
    top = min(plate_top + int(rows.min() * scale), centre_y - count_height // 2)
    right = min(SIDE_FACE_WIDTH, max(plate_left + math.ceil((columns.max() + 1) * scale), centre_x + count_width // 2))
    bottom = max(plate_top + math.ceil((rows.max() + 1) * scale), centre_y + count_height // 2)
    return left, top, right - left, bottom - top


def _side_marks(entry):
    """The boxes that the park screen lays over a side button: its new mark, the unread mails in its place, and the
    open wishes beside it."""
    if entry == SIDE_INFORMATION:
        return [side_mail_mark()]
    if entry == SIDE_PEOPLE:
        left, top, size = SIDE_WISH_PLATE
        return [SIDE_NEW_MARK, (left, top, min(size, SIDE_FACE_WIDTH - left), size)]
    return [SIDE_NEW_MARK]


def _side_button(motif, ramp, japanese, english, marks=(SIDE_NEW_MARK,)):
    face = button(SIDE_FACE_WIDTH, SIDE_FACE_HEIGHT, ramp, "shade", radius=7)
    mark = list(marks)
    below_marks = max(top + height for _, top, _, height in mark) + SIDE_MARK_CLEAR

    def icon_over(words, most):
        # The icon stands between the marks along the top and the caption, a row of the face above the caption's
        # outline, and two pixels from every mark: beside them, the large Japanese letters pushed it up among the badges.
        top = SIDE_CAPTION_FOOT - len(words)
        return clear_of(motif, mark, (0, below_marks, SIDE_FACE_WIDTH, top - 1 - below_marks), most, SIDE_MARK_CLEAR)

    # One icon size in both languages: the largest that fits over each caption.
    size = min(icon_over(words, SIDE_ICON_MOST)[0].shape[0] for words in caption_words(japanese, english))
    if size < SIDE_ICON_LEAST:
        raise ValueError(f"the {english} button has room for an icon of only {size} pixels")

    def draw(words):
        return compose(
            (SIDE_FACE_WIDTH, SIDE_HEIGHT),
            (face, 0, SIDE_FACE_TOP),
            icon_over(words, size),
            (inked(words, "white.light", f"{ramp}.outline"), None, SIDE_CAPTION_FOOT - len(words)),
        )

    return caption(japanese, english, draw)


def _hazard_banner(phase):
    board = panel(156, 22, "black.outline", "gold.base", radius=4)
    y, x = np.mgrid[:22, :156]
    board[((x + y + 6 * phase) // 6 % 2 == 0) & (board == colour("gold.base")).all(-1)] = colour("black.shade")
    return centred((180, 30), centred(board, plate(132, 16, "navy")))


@artwork("uisozai")
def park_screen(uisozai):
    strip_sheet(uisozai, "STATUS_BAR", _status_bars())
    for name, ramp in zip(("TIME_BAR", "TIME_BAR_1", "TIME_BAR_2", "TIME_BAR_3"), SEASON_RAMPS):
        uisozai.picture(name, _clock(ramp))
    uisozai.sheet("TIME_BAR", [whole("TIME_BAR", 40, 40)])
    strip_sheet(uisozai, "TIME_SEASON", [season.icon(12) for season in m.SEASONS])
    marks = [_side_marks(entry) for entry in range(len(SIDE_BUTTONS))]
    strip_sheet(uisozai, "MAIN_BUTTON", [_side_button(*side, mark) for side, mark in zip(SIDE_BUTTONS, marks)])
    strip_sheet(uisozai, "MODE_GUIDE", [_hazard_banner(phase) for phase in range(2)])
    # A notice's plate is rounded at both ends. On a tall screen its first columns lie off the edge while it rests, and
    # the portrait stands at the edge. Beside the point column of a wide one it rests whole, just right of the column,
    # in the second frame: the same plate without those columns, whose round end closes just before the room where the
    # park screen shows the portrait, so that no empty end of plate stands before the face.
    # The notice shows its portrait inside the plate's rim, the outline and the gold within it, which runs unbroken
    # above and below the face: the park screen clips the portrait two rows inside the plate's top and foot.
    width, height, radius = 184, 18, 7
    portrait_left = 20
    notice = panel(width, height, "orange.outline", "gold.base", PAPER, radius=radius)
    closed_left = portrait_left - radius
    closed = panel(width - closed_left, height, "orange.outline", "gold.base", PAPER, radius=radius)
    beside_column = compose((width, height), (closed, closed_left, 0))
    strip_sheet(uisozai, "POPUP_00", [notice, beside_column])

    line = compose(panel(108, 16, "navy.outline", PAPER, radius=5), (plate(64, 16, "blue", "shade", radius=5), 0, 0))
    # Each box closes a few pixels inside the picture's right edge, which on a tall screen stands clear of the edge,
    # beside the feed buttons; the values are written against that end.
    left = 120 - INFORMATION_BOX_INSET - line.shape[1]
    figures = compose(
        (120, 50), (line, left, 7), (line, left, 27), (m.HEART.icon(12), left + 3, 9), (GUEST_12, left + 3, 29)
    )
    strip_sheet(uisozai, "INFORMATION_BAR", [figures])

    ticker = filled(16, 22, "#003d8d")
    uisozai.picture("HEDLINE_BAR00", fill(fill(ticker, 0, 0, 16, 1, "navy.outline"), 0, 1, 16, 1, "blue.base"))
    # The tab that folds the ticker stands on the strip's top edge, or at the window's foot while the strip is folded
    # away: a whole button, closed by its outline on every side, so that it never reads as cut by the strip or the
    # edge. Its arrow points the way that the strip goes at a click, inside the outline.
    handle = button(50, 10, "blue", "shade", radius=4)
    arrow_inks = {"#": "orange.outline", "l": "gold.light", "b": "gold.base"}
    fold = grid("######### #lllllll# .#bbbbb#. ..#bbb#.. ...#b#... ....#....", arrow_inks)
    unfold = grid("....#.... ...#l#... ..#lbl#.. .#bbbbb#. #bbbbbbb# #########", arrow_inks)
    strip_sheet(uisozai, "HEADLINE_BUTTON00", [compose(handle, (arrow, None, 2)) for arrow in (fold, unfold)])


# Where the park screen prints the promotion tickets over its promote button, as "x" and two figures of eight pixels:
# x, y, width, height. The count's top right corner is at (32, 22), and its ink ends a column before the face's last
# inside column, in both ways up.
FEED_PROMOTION_COUNT = 8, 22, 23, 10
# The promote button's face is rounded less at its bottom right, where the count lies: the round corner's outline ran
# through the count's last figure.
PROMOTION_FACE_CORNER = 3
# On a tall screen the feed and promote buttons hang this many columns past the right edge: their round face stands a
# column left of their picture's middle and leaves these last columns plain, so that the edge takes none of its rim.
FEED_BUTTON_OVERHANG = 3
FEED_FACE_SIZE = 32
FEED_FACE_RADIUS = 10
FEED_FACE_AT = 36 - FEED_BUTTON_OVERHANG - FEED_FACE_SIZE, 2
NEWS_SPARKLE_SIZE = 11
# Where the park screen writes the count of new posts over the feed button, in the button's pixels (x, y, width and
# height): its figures, ten rows tall, centred 18 across and 15 down, on a white plate of 16 by 9 from (10, 10).
FEED_COUNT = 10, 10, 16, 10
FEED_HEART_CLEAR = 1  # clear rows between the count's figures and the heart below them
# The row of the count's plate where its round ring begins.
NUMBER_RING_TOP = 6
GUEST_GAUGE_SHINE_ROWS = 0


@artwork("uisozai")
def buttons(uisozai):
    face_x, face_y = FEED_FACE_AT

    def round_face(ramp, corner=FEED_FACE_RADIUS):
        shape = counted_corner(FEED_FACE_SIZE, FEED_FACE_SIZE, FEED_FACE_RADIUS, corner)
        return compose((36, 36), (button(FEED_FACE_SIZE, FEED_FACE_SIZE, ramp, lip=3, shape=shape), face_x, face_y))

    # The icon stays in the picture's middle: the park lays the count of new posts over the phone's screen there.
    def round_button(motif, ramp):
        return compose(round_face(ramp), (motif.icon(22), None, 5))

    feed = round_button(m.WIDE_MOBILE, "teal")
    # The news sparkle sits on the face's top left corner, not past it: standing, the row of points lies just above.
    # It is small enough to end a column and a row short of the white plate that the count of new posts lies on.
    sparkle = m.SPARKLE.recoloured(gold="red").icon(NEWS_SPARKLE_SIZE)
    strip_sheet(
        uisozai,
        "REVIEW_BUTTON",
        [feed, compose(round_button(m.COUNTING_MOBILE, "gold"), counted_heart(), (sparkle, face_x, face_y))],
    )
    strip_sheet(
        uisozai,
        "VOLUME_BUTTON",
        [centred((32, 32), compose(button(20, 20, "gold"), (sign.icon(14), None, 2))) for sign in (m.PLUS, m.MINUS)],
    )
    pictures(
        uisozai,
        REVIEW_BUTTON_2=compose(
            round_face("pink", PROMOTION_FACE_CORNER),
            *clear_of_count(m.MEGAPHONE, count_ground(FEED_PROMOTION_COUNT), (4, 3, 28, 18), 22, "pink"),
        ),
        DELETE_BUTTON=centred((28, 28), compose(button(22, 22, "red"), (m.BIN.icon(), None, 2))),
        TIPS_BUTTON=compose((56, 30), (button(54, 22, "pink", "light", radius=8), 1, 4), (m.BULB.icon(14), 1, 0)),
        SITE_BUTTON=site_button(),
    )


def counted_heart():
    """The counting telephone's heart, for `compose`: whole, in the middle of the telephone's foot, below the count."""
    left, top, width, height = FEED_COUNT
    return HEART_7, left + (width - HEART_7.shape[1] + 1) // 2, top + height + FEED_HEART_CLEAR


def site_button():
    # The plate's foot is on the line of the soft keys' plates and of the promote button's beside it, three rows above
    # the bottom of a standing main menu.
    return compose((56, 30), (button(56, 23, "cream", "light", radius=6), 0, 4), (m.GLOBE.icon(14), 4, 7))


@artwork("uisozai")
def badges(uisozai):
    def rank_up(words):
        # The park screen lays this 51 pixels left of its right edge and 12 over the people button's top. So the ribbon
        # keeps to the lower left: clear of the build button's label above and of the wish count at the people
        # button's top right corner.
        ribbon = centred(button(38, 15, "red", "shade", radius=5), inked(words, "gold.light"))
        return compose((54, 24), (ribbon, 0, 24 - ribbon.shape[0]))

    def crown(ramp):
        return compose((60, 30), (m.CROWN.recoloured(gold=ramp).icon(14), 0, 0))

    # The new fee is written in yellow, so the board behind it is dark. The notice clips its cheering steward below
    # row 56 of the picture, and the board's three-row rim takes the rows under that, down to the picture's last, so
    # that she stands on its face, inside the rim, not over it. The board runs to 5 pixels of the ticket's sides: the
    # steward stands at its left end, and the widest change of fees, centred on the ticket, still ends clear of her.
    fee_board = panel(170, 48, "pink.outline", "pink.light", "pink.base", "wine.shade", radius=7)
    pictures(
        uisozai,
        # The mail box lays it over the left end of a tab, 27 left of the tab's icon: the ring ends a pixel short of it.
        # The ring stands two rows below the picture's middle: the main menu lays a row's new mark from 2 left of the
        # picture and 2 above it, and the mark's foot then keeps a clear row above the ring's top.
        NUMBER_BG=compose(
            (30, 30),
            (panel(22, 22, "red.outline", "white.light", "red.base", "red.shade", radius=11), None, NUMBER_RING_TOP),
        ),
        RANKUP_OK=bilingual(rank_up, typeset("ランクUP", 8, "Medium"), tiny("RANK UP!")),
        CONSTRUCTION_ICON_BG=centred((40, 24), plate(40, 15, "orange", "shade", radius=4)),
        # Its screens raise it 4 pixels into the top of a scene that clips it, so the ribbon starts 4 rows down.
        # A sparkle at each end of the band, clear of the middle that the screens letter or fill with a power's stars,
        # so that the ribbon does not read as an empty label while its blinking lettering is off.
        GET_EVENT_BACK=compose(
            (120, 40), (ribbon(120, 27, "red"), 0, 4), (m.SPARKLE.icon(9), 14, 11), (m.SPARKLE.icon(9), 97, 11)
        ),
        GUEST_FAN=ribbon(44, 18, "pink", tail=6),
        POINT_ICON_BG=panel(17, 17, "white.shade", "white.light", radius=8.5),
        STAFFCHANGE_ARROW=centred((40, 40), m.UP.turn(90).icon(28)),
        ATTRACTION_SPEED=m.SPEED.icon(),
        RANKING_LIST_BG=compose((60, 30), (plate(29, 16, "blue", "shade", radius=6), 4, 1)),
        RANKING_LIST_BG01=crown("gold"),
        RANKING_LIST_BG02=crown("white"),
        RANKING_LIST_BG03=crown("clay"),
        RANKING_REGULAR=compose((30, 20), (plate(30, 9, "red", "shade", radius=3), 0, 5)),
        TICKET_BG=compose(
            (180, 60),
            (fee_board, None, 12),
            (plate(64, 16, "pink", "shade", radius=6), None, 2),
            (m.TICKET.icon(20), 8, 4),
        ),
    )
    offers = [plate(38, 18, ramp, "shade", radius=4) for ramp in ("blue", "green", "red")]
    strip_sheet(uisozai, "MASCOT_MONEY", offers)


def _tube(width, height, ramp=None, shine_rows=None):
    """An empty gauge, or one filled in a ramp, with its light band of `shine_rows` (a quarter of its height if None)."""
    if ramp is None:
        return panel(width, height, "navy.outline", "slate.shade", radius=2)
    shine = max(1, height // 4) if shine_rows is None else shine_rows
    tube = plate(width, height, ramp, radius=2)
    if shine:
        tube = fill(tube, 1, 1, width - 2, shine, f"{ramp}.light")
    return fill(tube, 1, height - 2, width - 2, 1, f"{ramp}.shade")


def _gauge(width, height, *ramps, clear_top=0):
    """The empty gauge above each of its fills, each `height` high with its first `clear_top` rows left clear."""
    tubes = (_tube(width, height - clear_top, ramp) for ramp in (None, *ramps))
    return stacked(*(compose((width, height), (tube, 0, clear_top)) for tube in tubes))


def _pips(size, motif, ramps, left, pitch, pip):
    """Five steps in a row, once for each ramp."""
    return stacked(
        *(
            compose(size, *((motif.recoloured(gold=ramp).icon(pip), left + pitch * step, None) for step in range(5)))
            for ramp in ramps
        )
    )


@artwork("gauge", "uisozai")
def gauges(gauge, uisozai):
    for index, ramp in enumerate(("lime", "red", "blue", "lime", "gold")):
        gauge.picture(f"GAUGE_0{index}", _gauge(72, 8, ramp))
    # The tag of a mascot's bonus cuts the fourth heart out of the fill.
    hearts = [
        compose((88, 25), *((m.HEART.recoloured(**ramps).icon(13), 6 + 15 * step, 7) for step in range(5)))
        for ramps in ({"red": "slate", "pink": "slate"}, {})
    ]
    gauge.picture(
        "GAUGE_FAVOUR",
        stacked(
            centred(centred((88, 25), panel(86, 19, "pink.outline", "pink.base", PAPER, radius=8)), hearts[0]),
            hearts[1],
        ),
    )
    # The research screen centres this bar 38 above the middle of the text under its picture, which leaves the bar's
    # top two rows over the picture's bottom edge: the tube starts lower, below that edge.
    gauge.picture("GAUGE_PROGRESS", _gauge(120, 9, "orange", clear_top=3))
    gauge.picture("GAUGE_STARS", _pips((70, 18), m.STAR, ("stone", "gold"), 0, 14, 14))
    gauge.picture("GAUGE_EXPERIENCE", _gauge(100, 8, "teal", "gold"))
    gauge.picture("GAUGE_SKILL", _pips((68, 28), m.STAR, ("stone", "gold", "red"), 6, 11, 12))

    colours = beside(*(gradient(9, 12, f"{ramp}.light", f"{ramp}.shade", 3) for ramp in RAINBOW))
    rainbow = _tube(62, 14)
    paste(rainbow, colours[:, 1:61], 1, 1)
    gauge.picture("GAUGE_RAINBOW", stacked(_tube(62, 14), rainbow))

    pictures(
        uisozai,
        # Deep enough for the white figure that the tally writes over it, whose outline begins on the row under the
        # rim: with no light band there, the outline stands on the fill alone.
        GUEST_GAUGE_0=_tube(126, 14, "green", shine_rows=GUEST_GAUGE_SHINE_ROWS),
        GUEST_GAUGE_1=_tube(126, 14, "orange", shine_rows=GUEST_GAUGE_SHINE_ROWS),
        VIP_GAAUGE=stacked(plate(30, 20, "stone", "light", radius=5), button(30, 20, "gold", radius=5)),
    )
