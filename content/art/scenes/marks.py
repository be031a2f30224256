"""Badges, arrows, digits and other small things that many screens share."""
import numpy as np

from builder.art import Cut, Sprite, artwork, hold

from ..interface import motifs
from ..interface.digits import BLUE, DIGITS, DOLLAR_FRAME, WHITE, glyph
from ..interface.letters import BOLD, TINY, banner, bilingual, bitmap, inked, tiny
from ..interface.parts import bubble, centred, compose, gradient, panel, plate, stacked, strip, strip_sheet
from ..interface.shapes import box, disc, poly
from ..kit.pixels import blank, mirrored
from .brush import FESTIVE, bunting, firework, hills, over, sky, stand

SIGN_FRAMES = {10: "x", 14: "+", 15: "-", 16: "/", DOLLAR_FRAME: "$", 23: "%"}
NUMBER_FRAMES = 28
FRIEND_MINUS_FRAME = 45
BOB = (0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1)


# 新, 記 and 録 drawn pixel by pixel, since the font at 10 pixels runs their strokes together. A column apart, they fill
# the badge's 31 x 10.
NEW_RECORD_GLYPHS = (
    """
    ..#.....##
    #####.##..
    .#.#..#...
    #####.####
    ..#...#.#.
    #####.#.#.
    .###..#.#.
    #.#.#.#.#.
    ..#.....#.
    ..#.....#.
    """,
    """
    .#..####
    ###....#
    .......#
    ###.####
    ....#...
    ###.#...
    ....#...
    ###.#..#
    #.#.#..#
    ###.####
    """,
    """
    ..#...####.
    .#.#.....#.
    #...#..###.
    .###.....#.
    ..#...#####
    #####...#..
    ..#...#.#.#
    #.#.#..###.
    ..#...#.#.#
    #####..##..
    """,
)


# 新 in seven rows, for the small marks of something new: 立 over 木 on the left, 斤 on the right.
NEW_GLYPH = """
    ..#.....#
    #####.##.
    .#.#..#..
    #####.###
    ..#...#.#
    .###..#.#
    #.#.#.#.#
    """
# 新! in eight rows, for the balloon, whose face has room for one more: 木 keeps its stem below its branches, and 斤
# its slanted head and both legs, so that neither half runs into a grid of bars.
NEW_BALLOON_GLYPH = """
    ..#.....##
    #####.##..
    .#.#..#...
    #####.####
    ..#...#.#.
    .###..#.#.
    #.#.#.#.#.
    ..#.....#.
    """
NEW_BALLOON_EXCLAMATION = "# # # # # # . #"

# レコード! in the five rows of the capitals, for the slip of a record badge: katakana keep their strokes apart there,
# where no kanji does. The two ticks of ド's voicing mark lean at the head of its stem, close enough to read as one
# letter with it.
RECORD_KATAKANA = (
    "#... #... #..# #.#. ##..",
    "#### ...# ...# ...# ####",
    ".... .... #### .... ....",
    "#.#.#. #..#.# ##.... #.#... #.....",
    "# # # . #",
)


def glyph_row(glyphs):
    """Glyphs of one height side by side, a column apart."""
    gap = np.zeros((len(glyphs[0]), 1), bool)
    return np.concatenate([part for glyph in glyphs for part in (gap, glyph)][1:], axis=1)


def new_lettering():
    return bitmap(NEW_GLYPH)


def new_balloon_lettering():
    return glyph_row([bitmap(NEW_BALLOON_GLYPH), bitmap(NEW_BALLOON_EXCLAMATION)])


def record_slip_lettering():
    return glyph_row([bitmap(art) for art in RECORD_KATAKANA])


def new_record_lettering():
    return glyph_row([bitmap(art) for art in NEW_RECORD_GLYPHS])


def arrow():
    """7 x 11, pointing left."""
    return inked(
        bitmap("....# ...## ..### .#### ##### .#### ..### ...## ....#"),
        "gold.base",
        "bark.outline",
        lower="orange.base",
    )


def pointing_hand():
    """Pointing right, with its tip at (16, 5)."""
    hand = box(3, 2, 10, 11, 2.5) | box(6, 3, 15, 6, 1.4) | box(8, 6, 12, 11, 1.5)
    return (hand @ "white" + box(8, 6, 11, 7).row(2, 0, 2) @ "white.shade" + box(1, 3, 4, 10) @ "red").draw(16, 12)


def number_sheet(pack, name, alphabet, cell, style, signs, frames):
    """Frames that have no glyph are clear."""
    characters = DIGITS + "".join(signs.values())
    glyphs = [centred(cell, glyph(alphabet[character], style)) for character in characters]
    *cuts, clear = strip(pack, name, glyphs + [blank(*cell)])
    by_frame = dict(zip([*range(len(DIGITS)), *signs], cuts))
    pack.sheet(name, [[by_frame.get(frame, clear) for frame in range(frames)]])


@artwork("com")
def badges(com):
    # The mark keeps its two right columns clear, so that it stands apart from a count that a screen lays just right
    # of it, as the park screen's people button does with the wishes.
    # In Japanese the marks read 新, as tall as the mark's plate and the balloon's face allow.
    def mark(lettering):
        plate = panel(17, 7, "red.base", radius=2)
        return compose((19, 7), (compose(plate, (inked(lettering, "white.light"), None, None)), 0, 0))

    strip_sheet(com, "NEW", [bilingual(mark, new_lettering(), tiny("NEW"))])

    def balloon(lettering, y):
        face = bubble(31, 16, "red.outline", "white.light", "red.base", tail_at=9)
        return compose((35, 20), (compose(face, (inked(lettering, "white.light"), None, y)), 2, 2))

    (cut,) = strip(
        com,
        "NEW_BALLOON",
        [Sprite(balloon(new_balloon_lettering(), 2), english=balloon(tiny("NEW!"), 3))],
        anchor=(17, 20),
    )
    com.sheet("NEW_BALLOON", [[cut, cut.moved(0, -1)]])

    def record(mask):
        return centred(panel(36, 14, "red.outline", "gold.base", "red.shade", radius=4), inked(mask, "gold.light"))

    # The second frame is the word alone, for a row too short to hold the whole badge above its figure: the capitals in
    # the badge's red, and in Japanese katakana, since no kanji keeps its strokes apart at five pixels, standing on the
    # page's face as the figures do. The figure begins on the row below the frame, so the word leaves its own last row
    # clear and stands apart from the figure's rim.
    (whole_badge,) = strip(com, "NEW_RECORD", [bilingual(record, new_record_lettering(), tiny("RECORD!"))])
    def slip(lettering):
        return compose((29, 6), (inked(lettering, "red.base"), None, 0))

    (slip_badge,) = strip(com, "NEW_RECORD_SLIP", [bilingual(slip, record_slip_lettering(), tiny("RECORD!"))])
    com.sheet("NEW_RECORD", [[whole_badge, slip_badge]])
    strip_sheet(
        com,
        "AUTO_SAVE",
        [
            compose(
                plate(56, 14, "navy"), (motifs.DISK.icon(12), 2, 1), (inked(tiny("AUTO SAVE"), "white.light"), 15, 5)
            )
        ],
    )
    number_sheet(com, "NUM_BLUE", BOLD, (8, 10), BLUE, SIGN_FRAMES, NUMBER_FRAMES)
    number_sheet(com, "NUM_S_02", TINY, (5, 7), WHITE, SIGN_FRAMES, NUMBER_FRAMES)

    turns = (box(1, 1, 6, 5), poly(0, 3, 4, 0, 7, 3, 3, 6), box(0, 2, 7, 4), poly(1, 0, 4, 1, 6, 6, 3, 5))
    scraps = [(shape @ ramp).draw(7, 6, outline=False) for ramp in FESTIVE for shape in turns]
    com.sheet("PAPER_STORM", [hold(strip(com, "PAPER_STORM", scraps), 3)])


@artwork("com")
def pointers(com):
    left = arrow()
    up = np.rot90(left, -1)
    strip_sheet(com, "SCROLLARW", [left, mirrored(left)])
    com.picture("ARW", compose((12, 12), (up[1:], 0, 0), (up[:0:-1], 0, 6)))
    above, under = strip(com, "PAGE_ARROWS", [up, up[::-1]], anchor=(5, 3))
    com.sheet("SCROLLARW2", [hold([cut, cut.moved(0, step)], 10) for cut, step in ((above, -1), (under, 1))])
    (more,) = strip(com, "PUSH_BLINK", [up[::-1]], anchor=(5, 3))
    com.sheet("PUSH_BLINK", [hold([more, more.moved(0, 1)], 8)])

    com.picture("FINGER", pointing_hand())
    finger = Cut("FINGER", 0, 0, 16, 12, x=-8, y=-5)
    com.sheet("FINGER_R", [[finger.moved(-step, 0) for step in BOB]])
    com.same_sheet("FINGER_L", "FINGER_R", mirrored=True)


def walk(name, size, feet, facing=1, **carried):
    return [stand(blank(*size), name, *feet, pose, facing, **carried) for pose in ("stand", "stride", "stand", "pass")]


@artwork("com")
def waiting(com):
    # The manual's page lays this frame over its lower right corner, reaching 6 below the page's frame and 1 right of
    # it: the girl stands on the page, her balloon a pixel clear of its outline, so that the two outlines stay apart.
    strip_sheet(com, "LOADING_CHARA", walk("K_02", (32, 40), (10, 31), holding="HOLDING_BALLOON_00"))
    strip_sheet(com, "LOADING_VELMOKUN", walk("MASCOT_00", (40, 40), (20, 34)))


@artwork("friend", "lineup_layout")
def friend_screens(friend, lineup):
    strip_sheet(friend, "OBJ01", [motifs.PRESENT.icon(20)], anchor=(10, 20))
    strip_sheet(
        friend,
        "EXCLAMATION_MARK00",
        [compose((disc(10, 10, 9) @ "orange").draw(20, 20), (banner("!", 12, 14, "white", halo=False), None, None))],
    )
    strip_sheet(friend, "EFFECT00", [firework(36, "gold", spread) for spread in (0.3, 0.55, 0.8, 1)], anchor=(18, 18))
    strip_sheet(friend, "FOUNDATION", [over(hills(sky(84, 76), 58), bunting(84, 42, 4))])
    strip_sheet(friend, "TICKET", [motifs.TICKET.icon(18)])
    strip_sheet(friend, "GET", [banner("GET", 30, 12, "gold", halo=False)])
    number_sheet(friend, "NUM_TICKET", BOLD, (8, 10), WHITE, {FRIEND_MINUS_FRAME: "-"}, FRIEND_MINUS_FRAME + 1)
    strip_sheet(
        lineup,
        "BACKGROUND",
        [
            stacked(
                gradient(240, 3, "gold.light", "gold.shade"),
                gradient(240, 72, "blue.shade", "navy.base"),
                gradient(240, 3, "gold.light", "gold.shade"),
            )
        ],
    )
