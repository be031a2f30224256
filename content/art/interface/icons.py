"""The icon pack. The order of each family is the order of its table's rows."""
import math

import numpy as np

from art.kit.palette import colour
from art.kit.pixels import paste
from builder.art import artwork, hold

from . import motifs as m
from .letters import bitmap, inked
from .parts import button, centred, clear_of, compose, fill, filled, gradient, panel, pictures, strip, strip_sheet, whole
from .pixel_icons import GUEST_12, LORRY_16
from .shapes import box, disc, line, poly


def _struck(motif):
    """There was none."""
    return motif.small(0.9, 7, 7.5) + m.CROSS.small(0.5, 11.7, 11.7)


def _raised(motif):
    return motif.small(0.85, 7, 8.5) + m.UP.recoloured(gold="lime").small(0.48, 12, 4.3)


EMOTIONS = (
    m.HAPPY,
    m.WONDER,
    m.LAUGHING,
    m.MOUNTAIN,
    m.BURGER,
    m.CUP,
    m.SOOTHED,
    m.SPARKLE.recoloured(gold="sky"),
    m.BAG,
    m.EXCITED,
    m.SCREAMING,
    m.HOURGLASS,
    m.CAMERA,
    m.TREE,
    *m.SEASONS,
    m.SMITTEN,
    m.DASHING,
    m.DROP,
)
RETURN_REASONS = (
    m.CLOCK,
    m.TIRED,
    m.CUTLERY,
    m.CUP,
    m.QUEASY,
    m.TOILET,
    m.BIN,
    _struck(m.BENCH),
    _struck(m.CAROUSEL),
    m.GLUM,
    m.HAPPY,
    m.PURSE,
    _struck(m.CRATE),
)
# The facility list uses 0, 2, 8, 15, 16, 18 and 19; the rest are for zones.
FACILITIES = (
    m.CAROUSEL,
    m.COASTER,
    m.BENCH,
    m.CASTLE,
    m.GHOST,
    m.HOUSE,
    m.ROCKET,
    m.CAVE,
    m.STALL,
    m.CACTUS,
    m.PYRAMID,
    m.SNOWMAN,
    m.BLOSSOM,
    m.ROBOT,
    m.MAZE,
    m.FENCE,
    m.MASCOT,
    m.CUTLERY,
    m.STAGE,
    m.DRUM,
)
POWERS = (
    m.GEAR,
    m.BULB,
    m.PURSE,
    m.HAPPY,
    m.ROTATE,
    m.HEART,
    m.SPEED,
    m.ARMCHAIR,
    m.RULER,
    m.WRENCH,
    m.CAMERA,
    m.PRICE_TAG,
    m.DRUM,
    m.CRATE,
    m.EXPAND,
)
BONUSES = (m.HAMMER, m.STOPWATCH, m.KEY, _raised(m.CRATE), m.RULER)
MENU_TABS = ((m.WHEEL, "green"), (m.CROWD, "pink"), (m.CHART, "blue"), (m.GEAR, "purple"))
# Where the main menu lays its new mark over a tab button: x, y, width, height.
MENU_TAB_NEW_MARK = 3, 8, 19, 7
# A tab is this wide, and the current one stands out this wide to its right. The menu writes the name of either
# centred on the narrower one's 48 columns, over the band from row 36.
MENU_TAB_WIDTH, MENU_TAB_CURRENT_WIDTH = 49, 53
MENU_TAB_NAME_WIDTH = 48
MENU_TAB_ICON_ROOM = 3, 3, MENU_TAB_WIDTH - 6, 33
MENU_TAB_CURRENT_ICON = 24
MENU_TAB_ICON_SLACK = 2  # as far as the other tabs' icons stand off the middle of their names
BUILD_TABS = (m.CAROUSEL, m.COASTER, m.CASTLE, m.STALL)
# The build list draws a tab's picture at 80 %, 6 above the tab, and its name 19 below the tab's top, outlined a pixel
# round: the picture's ink ends a row and more above the outline.
BUILD_TAB_FRAME = 56, 44
BUILD_TAB_ICON, BUILD_TAB_SCALE, BUILD_TAB_RISE, BUILD_TAB_NAME_TOP = 26, 0.8, 6, 19
BUILD_TAB_ICON_SIDE = 17
# The list lays each tab's new balloon with its foot at a spot in the tab's pixels, the tabs in the order of BUILD_TABS:
# its bubble spans 31 x 12 from 15 left of the foot and 18 above it, its tail 8 x 4 from 10 left and 6 above.
BUILD_TAB_NEW_FEET = (27, 5), (27, 5), (21, 11), (28, 5)
NEW_BALLOON_BOXES = (-15, -18, 31, 12), (-10, -6, 8, 4)
NO_POINT = disc(8, 8, 5) @ "stone"
# A locked build card lays its new mark over the top row of its largest cost's point icon, so the point icons leave
# that row clear: the bolt, clear at its foot, stands a row lower, and the balloon, which reaches both ends of its
# frame, is drawn fifteen sixteenths high.
POINT_ICONS = (m.BALLOON.small(15 / 16, 8, 8.5), m.BOLT.move(0, 1), m.GEM, m.LEAF)
UNLIT_STAR = m.STAR.recoloured(gold="slate")
# The company page lays its five rank stars 12 pixels apart, so a rank star is drawn 11 wide and keeps a clear column
# between it and the next.
RANK_STAR = 11
GAUGE_STAR = bitmap("..#.. .###. ##### .###. .#.#.")


def _clear_on_the_left(motif):
    """Fifteen sixteenths wide from the second column on, since the guest screen sets the transport icon right
    against the end of its label."""
    return motif.small(15 / 16, 8.5, 8)


def _clear_on_the_right(motif):
    """Thirteen sixteenths wide, kept to the left, since the feed's wish tab begins its label where the icon ends, and
    the letter's Collect button, which draws the present twice its size, a pixel before its label's box."""
    return motif.small(13 / 16, 7, 8)


def _family(icon, name, family, size=16, sheet=None):
    strip_sheet(icon, name, [motif.icon(size) for motif in family], sheet=sheet)


# The park's name field draws the pencil from 2 rows above its top and slides it along the whole field and back. In
# the picture's rows the name's letters end above row 26, the field's underline lies on rows 26 to 28 and its frame
# begins at row 31. The pencil lies on its side on the underline, its point to the left where it first slides, and
# ends above the frame: slid across the name, it no longer stands over a letter. The fields lay the cell 19 columns or
# fewer short of their right edge, so the pencil starts at the cell's left and is 16 long: waiting at the field's right
# end, it keeps inside the frame instead of running out over the picture beside it.
PENCIL_CELL = 32
PENCIL_FOOT = 30
PENCIL_LENGTH = 16


def _pale_pencil(size):
    """The pencil, turned from its slant to lie flat, with no line dark enough for a letter's stroke to run into: each ramp's outline gives
    way to its shade, and the lead is grey."""
    picture = m.PENCIL.recoloured(black="steel").turn(45).icon(size)
    for ramp in ("gold", "pink", "cream", "steel"):
        dark = np.all(picture == colour(f"{ramp}.outline"), axis=-1)
        picture[dark] = colour(f"{ramp}.shade")
    rows = np.flatnonzero(picture[..., 3].any(axis=1))
    return picture[rows[0] : rows[-1] + 1]


def _lying_pencil(size):
    pencil = _pale_pencil(size)
    return compose((PENCIL_CELL, PENCIL_CELL), (pencil, 0, PENCIL_FOOT - pencil.shape[0]))


def _within(cell, motif, size):
    """The screens lay 32-pixel icons over rows half as high, so most are drawn small in their cell."""
    return centred((cell, cell), motif.icon(size))


# The night's summary lays these icons a pixel inside the left of a framed box as high as they are: drawn two pixels
# smaller, with a clear ring, they stand inside the box's lines instead of on them.
RINGED_ICON = 14


def _ringed(family):
    return [centred((16, 16), motif.icon(RINGED_ICON)) for motif in family]


def _feelings_and_reasons(icon):
    """The feelings, and after them the reasons for going home, on one picture that both sheets cut: a guest who goes
    home shows the reason's frame cut from the feelings' picture."""
    cuts = strip(icon, "ICO16X16_EMOTION", _ringed(EMOTIONS) + _ringed(RETURN_REASONS))
    icon.sheet("ICO16X16_EMOTION", [cuts[: len(EMOTIONS)]])
    icon.sheet("ICO16X16_RETURN_REASON", [cuts[len(EMOTIONS) :]])


@artwork("icon")
def small_families(icon):
    _feelings_and_reasons(icon)
    _family(icon, "ICO16X16_FACILITY", FACILITIES)
    _family(icon, "ICO16X16_SEASON00", m.SEASONS)
    _family(icon, "ICO16X16_STAFF", (m.EXPAND, _raised(m.HEART)))
    _family(icon, "ICO16X16_MASCOT_STATUS", (m.PALM, m.DRUM, m.STAGE))
    # A goods slot lays its mark a pixel in from the slot's left and on its top line: drawn smaller, towards the lower
    # right of its frame, the mark lies on the slot's face, inside its two rings.
    marks = (m.GOOD, m.FAIR, m.POOR)
    strip_sheet(icon, "ICO16X16_GOODS_COM", [compose((16, 16), (motif.icon(13), 3, 3)) for motif in marks])
    _family(icon, "ICO16X16_TRAFFIC", [_clear_on_the_left(motif) for motif in (m.BICYCLE, m.CAR, m.BUS, m.TRAIN)])
    _family(icon, "ICO16X16_POINT", (*POINT_ICONS, NO_POINT))
    _family(icon, "ICO16X16_MASCOT", (m.MASCOT,))
    _family(icon, "ICO_POINT_GET", m.POINTS, 18)
    singles = {
        "STAFF_SKILL": m.BULB,
        "WISH": _clear_on_the_right(m.WISH),
        "WISH_REWARD": _clear_on_the_right(m.PRESENT),
        "PHONE": m.TELEPHONE,
        "CONTRACT": m.CONTRACT,
        "GUEST": m.GUEST,
        "TICKET": m.TICKET,
        "STOCK": m.CRATE,
        "CHANNEL": m.TELEVISION,
        "TIMELINE": m.CHAT,
        "NEWSPAPER": m.NEWSPAPER,
        "PRESENT": m.PRESENT.recoloured(red="purple"),
        "CHECK": m.CHECK,
        "PARADE": m.DRUM,
    } | {f"POINT{number}": point for number, point in enumerate(m.POINTS, 1)}
    pictures(icon, **{f"ICO16X16_{name}": motif.icon() for name, motif in singles.items()}, ICO16X16_ARRIVE=LORRY_16)
    icon.picture("ICO16X16_MAIL", compose((30, 30), (m.MAIL.icon(), 0, 0)))  # The menu cuts 30 x 30 of it.
    icon.sheet("ICO16X16", [whole("ICO16X16_GUEST", 16, 16)])
    pictures(
        icon,
        ICO12X12_RANKING_HEART=m.HEART.icon(12),
        ICO12X12_RANKING_STAR=m.STAR.icon(12),
        ICO12X12_RANKING_VISITORS=GUEST_12,
    )

    pictures(icon, **{f"MASTER_ICON{index}": bonus.icon(14) for index, bonus in enumerate(BONUSES)})
    icon.sheet("ICO14X14_MASTER", [[whole(f"MASTER_ICON{index}", 14, 14) for index in range(len(BONUSES))]])
    # A star for each research that the next level needs: lit when done. They stand six pixels apart, so that their
    # outlines meet, and one alone still reads as a star and not as the stub of a bar.
    stars = [inked(GAUGE_STAR, f"{ramp}.light", f"{ramp}.outline", lower=f"{ramp}.base") for ramp in ("gold", "slate")]
    pips = [centred((14, 14), star) for star in stars]
    strip_sheet(icon, "RESEARCH_STAR", pips)


@artwork("icon")
def large_families(icon):
    singles = {
        "KEY": (m.KEY, 20),
        "LOCK": (m.LOCK, 20),
        "OKANE": (m.COIN, 16),
        "Q": (m.QUESTION, 22),
        "TATEYUBI": (m.HAND.turn(90), 24),
        "YOKOYUBI": (m.HAND, 24),
        "TREASURE0": (m.CHEST, 28),
        "POINT1": (m.POINTS[0], 16),
        "POINT2": (m.POINTS[1], 16),
        "POPULARITY": (m.HEART, 16),
        "CAMERA": (m.CAMERA, 26),
        "CROWN": (m.CROWN, 20),
    }
    pictures(icon, **{f"ICO32X32_{name}": _within(32, motif, size) for name, (motif, size) in singles.items()})
    pictures(icon, ICO32X32_PENCIL=_lying_pencil(PENCIL_LENGTH))
    icon.sheet("ICO32X32", [whole("ICO32X32_OKANE", 32, 32)])
    icon.sheet("ICO32X32_OKANE", [whole("ICO32X32_OKANE", 32, 32)])
    strip_sheet(icon, "ICO32X32_STAR_A", [_within(32, star, RANK_STAR) for star in (m.STAR, UNLIT_STAR)], sheet="ICO32X32_A")
    strip(icon, "ICO32X32_TREASURE_A", [_within(32, chest, 28) for chest in (m.CHEST, m.OPEN_CHEST)])
    # The rank-up's new star lands in the next rank star's place and stays there beside the others, so it is drawn as
    # they are; its flash frame only changes its colour.
    new_star = (m.STAR, m.STAR.recoloured(gold="lamp"))
    strip_sheet(icon, "ICO32X32_STAR_B", [_within(32, star, RANK_STAR) for star in new_star])
    strip_sheet(icon, "ICO32X32_STAR", [compose((24, 24), (m.STAR.icon(14), 0, 5))], anchor=(7, 0))
    strip_sheet(icon, "ICO64X64_OKANE", [_within(64, m.MONEY_BAG, 48)], sheet="ICO64X64")
    strip_sheet(icon, "ICO_REWARD", [_within(32, motif, 20) for motif in (m.MONEY_BAG, *m.POINTS, m.PRESENT, m.STAR)])

    powers = strip(icon, "ICO24X24_SPEC", [power.icon(24) for power in POWERS])
    icon.sheet("ICO24X24_SPEC", [powers])
    icon.sheet("ICO32X32_SPEC", [[cut.moved(4, 4) for cut in powers]])
    covers = ("blue", "navy", "green", "purple", "teal")
    books = [
        compose(m.BOOK.recoloured(blue=covers[index % len(covers)]).icon(24), (power.icon(14), 6, 4))
        for index, power in enumerate(POWERS)
    ]
    strip_sheet(icon, "ICO24X24_BOOK", books)
    pictures(
        icon,
        ICO24X24_DIALOG_DECISION=_within(24, m.CHECK, 16),
        ICO24X24_DIALOG_CANCEL=_within(24, m.CROSS, 16),
        ICO24X24_AD_00=m.MEGAPHONE.icon(24),
        ICO24X24_RES_00=compose(m.TICKET.recoloured(pink="blue").icon(24), (m.FLASK.icon(14), 2, 5)),
    )


def _build_tab_balloon(foot):
    """The boxes of a tab's new balloon in the pixels of the tab's picture, which the list draws scaled and raised."""

    def in_picture(box):
        left, top, width, height = foot[0] + box[0], foot[1] + box[1] + BUILD_TAB_RISE, box[2], box[3]
        x, y = math.floor(left / BUILD_TAB_SCALE), math.floor(top / BUILD_TAB_SCALE)
        return x, y, math.ceil((left + width) / BUILD_TAB_SCALE) - x, math.ceil((top + height) / BUILD_TAB_SCALE) - y

    return [in_picture(box) for box in NEW_BALLOON_BOXES]


def _over_the_name(motif, most):
    """The largest icon of `motif`, of at most `most` pixels, that stands over the tab's name, its middle at most
    `MENU_TAB_ICON_SLACK` columns off the name's, and clear of the new mark. The current tab draws its icon larger than
    the others: set anywhere clear of the mark, the gear stood well right of the name."""
    _, top, _, height = MENU_TAB_ICON_ROOM
    for size in range(most, 0, -1):
        left = (MENU_TAB_NAME_WIDTH - size + 1) // 2 - MENU_TAB_ICON_SLACK
        picture, x, y = clear_of(motif, MENU_TAB_NEW_MARK, (left, top, size + 2 * MENU_TAB_ICON_SLACK, height), size)
        if picture.shape[0] == size:
            return picture, x, y
    raise ValueError("no icon fits over the tab's name")


@artwork("icon")
def tabs(icon):
    def menu_tab(motif, ramp, current):
        width = MENU_TAB_CURRENT_WIDTH if current else MENU_TAB_WIDTH
        face = button(width, 53, ramp, "base" if current else "shade", radius=7, lip=3)
        fill(face, 2, 36, face.shape[1] - 4, 14, f"{ramp}.deep")
        if current:
            paste(face, panel(53, 53, "gold.outline", "gold.light", "gold.base", None, radius=7), 0, 0)
            return compose((53, 54), (face, 0, 0), _over_the_name(motif, MENU_TAB_CURRENT_ICON))
        return compose((53, 54), (face, 0, 0), clear_of(motif, MENU_TAB_NEW_MARK, MENU_TAB_ICON_ROOM, 22))

    strip_sheet(icon, "MENU_ICON_BUTTON", [menu_tab(*tab, current) for current in (False, True) for tab in MENU_TABS])
    _family(icon, "MENU_ICON", [motif for motif, _ in MENU_TABS], 24)
    # The tab writes its name across its lower third, so the picture ends a clear row above it and its outline, and
    # keeps out from under the new balloon that the list lays over its top.
    # The picture stays over the middle of the tab, under its name, rather than beside the balloon's tail.
    name_room = int((BUILD_TAB_NAME_TOP - 2 + BUILD_TAB_RISE) / BUILD_TAB_SCALE)
    room = (BUILD_TAB_ICON_SIDE, 0, BUILD_TAB_FRAME[0] - 2 * BUILD_TAB_ICON_SIDE, name_room)
    faces = [
        compose(BUILD_TAB_FRAME, clear_of(motif, _build_tab_balloon(foot), room, BUILD_TAB_ICON))
        for motif, foot in zip(BUILD_TABS, BUILD_TAB_NEW_FEET)
    ]
    strip_sheet(icon, "BUILD_ICON", faces)
    demolish = compose(button(40, 19, "red", "shade"), (m.PICKAXE.icon(), 3, 1), (m.BIN.icon(), 21, 1))
    strip_sheet(icon, "ICO40X19_DEMOLISH", [demolish])


def _doorway(step):
    """Two leaves that swing open on a bright light."""
    picture = compose(
        (32, 24), (panel(22, 30, "wood.outline", "gold.base", "wood.outline", "lamp.base", radius=8), None, 0)
    )
    light = picture[..., :3].sum(-1) > 660
    leaf = 8 - 2 * step
    for x in (8, 24 - leaf):
        door = fill(gradient(leaf, 24, "red.base", "red.shade", 2), leaf - 1 if x == 8 else 0, 0, 1, 24, "red.outline")
        if leaf > 2:
            paste(door, filled(1, 2, "gold.light"), leaf - 3 if x == 8 else 2, 13)
        part = light[:, x : x + leaf]
        picture[:, x : x + leaf][part] = door[part]
    return picture


def _unwrapping(step):
    carton = box(3, 9, 13, 15) @ "red" + box(7, 9, 9, 15) @ "gold.base"
    lid = box(2, 6, 14, 9) @ "red" + (box(7, 6, 9, 9) | line(5, 3.8, 8, 5.5, width=1.8).both()) @ "gold.base"
    glow = poly(4, 9, 12, 9, 12 + step / 2, 10 - 2 * step, 4 - step / 2, 10 - 2 * step) @ "lamp.base"
    if step < 4:
        return (glow + carton + lid.move(0, -step)).icon()
    return (glow + carton + m.SPARKLE.small(0.55, 8, 5).recoloured(gold="orange")).icon()


@artwork("icon")
def moving(icon):
    [mark] = strip(icon, "ICO16X16_NEXT", [(poly(3, 4, 13, 4, 8, 11) @ "orange").icon()])
    icon.sheet("ICO16X16_NEXT", [hold([mark.moved(0, dy) for dy in (0, 1, 2, 1)], 2)])
    strip_sheet(icon, "ICO32X24_DOOR_ANIM", [_doorway(step) for step in range(5)])
    strip_sheet(icon, "ICO16X16_WISH_REWARD_ANIM", [_unwrapping(step) for step in range(5)])
    no_path = compose(panel(22, 22, "red.outline", "white.light", radius=11), (m.PATH.icon(), None, None))
    strip_sheet(
        icon, "NO_LOAD_ICON00", [centred(no_path, m.BARRED.draw(22, 22, 22 / 16, outline=False))], anchor=(11, 18)
    )
