"""Headlines, stamps and marks that are words."""
from art.kit.pixels import recolour
from builder.art import artwork

from . import motifs
from .letters import banner, bilingual, bitmap, fitted, inked, tiny
from .parts import centred, compose, panel, strip_sheet
from .shapes import box, disc

# F to S, no rating yet, and a rating that is still a secret.
RATINGS = zip("FEDCBAS-?", ("slate", "purple", "blue", "teal", "green", "red", "gold", "stone", "pink"))
LEVEL = bitmap("##.......... ##.......... ##...##...## ##...##...## ##....##.##. ##....##.##. ####...###.. ####....#...")


def _headline(size, ramp, japanese, english):
    return bilingual(lambda words: centred(size, banner(words, *size, ramp)), japanese, english)


def _rating(letter, ramp):
    mask = box(0, 0, 14, 5, 1).mask(14, 5) if letter == "-" else fitted(letter, 22, 20, "Black")
    return centred((32, 32), inked(mask, f"{ramp}.light", f"{ramp}.outline", "white.light", lower=f"{ramp}.base"))


def _wish_stamp(words):
    """The seal with its star pinned on the left end and two sparkles at its corners. The stamp lands on the wish's
    words, so nothing of it rises more than a sparkle's tip above the seal."""
    seal = panel(100, 44, "red.shade", "red.base", "white.light", "red.base", "cream.light", radius=14)
    seal_left, seal_top = 12, 18
    star = motifs.STAR.icon(22)
    # The words stand in the seal to the right of the star, in the middle of the room that it leaves them.
    star_in_seal = star.shape[1] - seal_left
    words_ink = inked(fitted(words, 84, 22, "Black"), "red.base", lower="red.shade")
    words_left = star_in_seal + (seal.shape[1] - 4 - star_in_seal - words_ink.shape[1]) // 2
    sparkle = motifs.SPARKLE.icon(14)
    return compose(
        (120, 80),
        (compose(seal, (words_ink, words_left, None)), seal_left, seal_top),
        (star, 0, seal_top + (seal.shape[0] - star.shape[0]) // 2),
        (sparkle, seal_left + seal.shape[1] - 12, seal_top - 4),
        (sparkle, seal_left + 4, seal_top + seal.shape[0] - 8),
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
    ok = banner("OK!", 32, 16, "lime")
    strip_sheet(moji, "OK", [compose((35, 20), (ok, None, 3)), compose((35, 20), (recolour(ok, lime="gold"), None, 1))])
    strip_sheet(moji, "WISH_CLEAR", [bilingual(_wish_stamp, "達成!", "GRANTED!")])
    strip_sheet(moji, "PEOPLE", [_head_count("white.light", "navy.outline")])
    strip_sheet(moji, "PEOPLE_B", [_head_count("navy.base", "white.light")])

    def place(mark):
        return compose((30, 30), (inked(mark, "red.base", "white.light", lower="red.shade"), 1, 25 - len(mark)))

    strip_sheet(moji, "RANKING_RANK", [bilingual(place, fitted("位", 18, 17), tiny("PLACE"))])
    sold_out = panel(52, 16, "red.outline", "white.light", "red.shade", radius=4)
    moji.picture("SHOP_SOLDOUT", centred((64, 26), sold_out))
