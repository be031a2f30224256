"""Headlines, stamps and marks that are words."""
import numpy as np
from PIL import Image

from art.kit.paints import noise
from art.kit.palette import colour
from art.kit.pixels import recolour
from builder.art import artwork

from . import motifs
from .letters import banner, bilingual, bitmap, fitted, inked, tiny
from .parts import centred, compose, panel, ringed, rounded, strip_sheet
from .shapes import box, disc

# F to S, no rating yet, and a rating that is still a secret.
RATINGS = zip("FEDCBAS-?", ("slate", "purple", "blue", "teal", "green", "red", "gold", "stone", "pink"))
LEVEL = bitmap("##.......... ##.......... ##...##...## ##...##...## ##....##.##. ##....##.##. ####...###.. ####....#...")


def _headline(size, ramp, japanese, english):
    return bilingual(lambda words: centred(size, banner(words, *size, ramp)), japanese, english)


def _rating(letter, ramp):
    mask = box(0, 0, 14, 5, 1).mask(14, 5) if letter == "-" else fitted(letter, 22, 20, "Black")
    return centred((32, 32), inked(mask, f"{ramp}.light", f"{ramp}.outline", "white.light", lower=f"{ramp}.base"))


# The granted stamp is pressed on the page askew, as a hand stamps, and its ink is worn in places: so it reads as laid
# on the wish's boxes, whose line shows faintly through its paper, and not as a plate that slipped out of place.
STAMP_TILT = 8  # Degrees, rising to the right.
STAMP_WEAR = 0.07  # The share of the ring's ink that did not take.
STAMP_PAPER = 200  # The alpha of the paper inside the ring.
# The "OK!" stamp's size, its lettering's as the box that it fills, and the lettering's top row.
OK_STAMP = 35, 45
OK_STAMP_LETTERING = 26, 10
OK_STAMP_TOP = 35


def _tilted(mask, degrees):
    """A mask turned about its middle, on a canvas that holds it whole. Masks turn before they are inked, so that the
    rings and letters inked on them keep lines one pixel wide."""
    turned = Image.fromarray(mask.astype(np.uint8) * 255, "L").rotate(degrees, resample=Image.NEAREST, expand=True)
    return np.array(turned) > 0


def _worn(seal, paper):
    """The seal with its ring's ink missing here and there and its paper let through a little."""
    result = seal.copy()
    rows, columns = np.indices(seal.shape[:2])
    is_paper = (seal[..., :3] == colour(paper)[:3]).all(-1) & (seal[..., 3] > 0)
    ink = (seal[..., 3] > 0) & ~is_paper
    result[ink & (noise(rows, columns, seed=7) < STAMP_WEAR), 3] = 0
    result[is_paper, 3] = STAMP_PAPER
    return result


def _wish_stamp(words):
    """The seal, pressed askew, with its star pinned on the left end and two sparkles at its corners. The stamp lands
    on the wish's words, so nothing of it rises more than a sparkle's tip above the seal; and it is no taller than
    the reward's box, whose right end, under the seal's lower right corner, is where the wisher's balloon stands, so
    that the balloon never hides the ring's corner."""
    paper = "cream.light"
    width, height = 100, 34
    star = motifs.STAR.icon(22)
    star_in_seal = star.shape[1] - 12
    lettering = fitted(words, 84, 18, "Black")
    words_left = star_in_seal + (width - 4 - star_in_seal - lettering.shape[1]) // 2
    words_top = (height - lettering.shape[0]) // 2
    words_mask = np.zeros((height, width), bool)
    words_mask[words_top : words_top + lettering.shape[0], words_left : words_left + lettering.shape[1]] = lettering
    outline = _tilted(rounded(width, height, 14), STAMP_TILT)
    seal = ringed(outline, "red.shade", "red.base", "white.light", "red.base", paper)
    pressed = compose(_worn(seal, paper), (inked(_tilted(words_mask, STAMP_TILT), "red.base", lower="red.shade"), 0, 0))
    # The turn lifts the right end and drops the left one by this much.
    lift = round(width / 2 * np.sin(np.radians(STAMP_TILT)))
    seal_left, seal_top = 12, 18
    sparkle = motifs.SPARKLE.icon(14)
    return compose(
        (120, 80),
        (pressed, seal_left - (pressed.shape[1] - width) // 2, seal_top - (pressed.shape[0] - height) // 2),
        (star, 0, seal_top + lift + (height - star.shape[0]) // 2),
        (sparkle, seal_left + width - 12, seal_top - lift - 4),
        (sparkle, seal_left + 4, seal_top + lift + height - 8),
    )


def _head_count(ink, edge):
    figure = (disc(3.5, 1.5, 1.6) | box(1, 3.6, 6, 9, 1.6)).mask(7, 7)
    return inked(figure, ink, edge)


@artwork("moji")
def lettering(moji):
    strip_sheet(moji, "RANK_2X", [_rating(letter, ramp) for letter, ramp in RATINGS])
    strip_sheet(moji, "LEVEL", [centred((14, 10), inked(LEVEL, "white.light", "navy.outline", lower="sky.base"))])
    strip_sheet(moji, "MAX", [centred((30, 16), banner("MAX", 30, 12, "orange", halo=False))])
    strip_sheet(moji, "GET", [_headline((48, 22), "gold", "入手!", "GET!")])
    strip_sheet(moji, "LEVELUP", [centred((54, 20), banner("Lv UP!", 54, 20, ramp)) for ramp in ("gold", "orange")])
    strip_sheet(moji, "RANKUP", [_headline((100, 20), "gold", "ランクアップ!", "RANK UP!")])
    # The build list lays this stamp from 8 rows above the key of an unlockable card, whose lock and key stand under
    # the card's level: the lettering hangs below them both, on the card's foot, so that the lock and the stamp each
    # read whole. The park menu lays it from 31 rows above its promote button, whose caption begins 13 rows down: the
    # lettering keeps to the rows between. Its two frames differ in colour alone.
    ok = compose(OK_STAMP, (banner("OK!", *OK_STAMP_LETTERING, "lime"), None, OK_STAMP_TOP))
    strip_sheet(moji, "OK", [ok, recolour(ok, lime="gold")])
    strip_sheet(moji, "WISH_CLEAR", [bilingual(_wish_stamp, "達成!", "GRANTED!")])
    strip_sheet(moji, "PEOPLE", [_head_count("white.light", "navy.outline")])
    strip_sheet(moji, "PEOPLE_B", [_head_count("navy.base", "white.light")])

    def place(mark):
        return compose((30, 30), (inked(mark, "red.base", "white.light", lower="red.shade"), 1, 25 - len(mark)))

    strip_sheet(moji, "RANKING_RANK", [bilingual(place, fitted("位", 18, 17), tiny("PLACE"))])
    sold_out = panel(52, 16, "red.outline", "white.light", "red.shade", radius=4)
    moji.picture("SHOP_SOLDOUT", centred((64, 26), sold_out))
