"""What hangs about a person, whose feet are the origin: needs, haste, words and hearts."""
import math

from builder.art import Grid, Sprite, artwork, hold

from ..interface import motifs
from ..interface.letters import bitmap, inked, tiny, typeset
from .canvas import Canvas, film, spokes, swell

BUBBLES = Grid((18, 22), (9, 10), 4)
TRAILS = Grid((44, 28), (22, 18), 4)
PEOPLE = Grid((40, 52), (20, 46), 4)
WORDS = Grid((52, 14), (0, 5), 1)  # The game centres these by their width.
BEHIND = ((-1, 0.5), (-1, -0.5), (1, -0.5), (1, 0.5))  # On the screen, from somebody who heads Up, Right, Down, Left.
BUBBLE_AT = (12, -27)  # Behind the head, clear of the speech balloons.
LOOP = 8

# In the order of Define's EFFECT_TEXT_ constants.
REMARKS = (
    ("高い!", "PRICEY!", "blue"),
    ("最高!", "THE BEST!", "red"),
    ("いそげ!", "SPEED UP!", "green"),
    ("初めて!", "FIRST GO!", "teal"),
    ("うまい!", "YUMMY!", "orange"),
    ("どっさり", "BIG SPEND!", "pink"),
    ("帰ろう", "BYE BYE", "purple"),
)

# 帰ろう drawn pixel by pixel in the font's ten rows, since the font at that size runs the bars of 帰's ヨ into a block
# and its 巾 into a grid: リ, then ヨ with a clear row between its bars, 冖 under it, and 巾's stem through its box. ろう
# are the font's own.
GO_HOME = """
    ..#..######.....................
    #.#.......#..#######.....#####..
    #.#..######......##.............
    #.#.......#....##.......#######.
    #.#.#######...#####....##.....##
    ..#.#..#..#.##.....#...........#
    ..#..#####..........#.........##
    ..#..#.#.#.........##.........#.
    .#...#.#.#.........#........##..
    #......#.....######......###....
    """
DRAWN_REMARKS = {"帰ろう": GO_HOME}


def thought(canvas, t, sign):
    bob = int(t > 0.5)
    canvas.disc(0, -bob, 7.6, "slate.shade")
    canvas.disc(0, -bob, 6.6, "white.light")
    canvas.disc(0, 9, 1.5, "slate.shade")
    canvas.disc(0, 9, 0.5, "white.light")
    sign(canvas, t, -bob)


def picture_sign(motif):
    return lambda canvas, t, y: canvas.motif(motif, 0, y, 11)


def word_sign(word, ink):
    return lambda canvas, t, y: canvas.put(inked(tiny(word), ink), 0, y)


# A large Z and a small one rising from it. Two small capitals side by side read as the number 22; the diagonal that
# runs corner to corner and the step up between the letters make them the sleeper's snore.
SNORE = bitmap(
    """
......####
........#.
#####..#..
...#..####
..#.......
.#........
#####.....
"""
)


def sleep_sign(canvas, t, y):
    canvas.put(inked(SNORE, "purple.shade"), 0, y)


def dizzy_sign(canvas, t, y):
    for step in range(50):
        angle = step / 4.2 + math.tau * t
        canvas.disc(math.cos(angle) * step / 10, y + math.sin(angle) * step / 10, 0, "green.shade")


def delight(canvas, t):
    for i, (x, y) in enumerate(spokes(3, t)):
        canvas.twinkle(12 * x, -23 + 4 * y, 3.5 + y, ("gold", "pink", "gold")[i])
    canvas.motif(motifs.NOTE, 10, -27 - 9 * t, 10 * swell(t))


def dust_trail(canvas, t, direction):
    x, y = BEHIND[direction]
    canvas.cloud(
        [(x * (5 + 14 * age), y * (5 + 14 * age) - 2 - 2 * age, 3.4 * (1.1 - age)) for age in (t / 2, t / 2 + 0.5)],
        "white",
    )


def aura(canvas, t):
    """Tongues of flame round somebody who works flat out; the middle stays clear."""
    canvas.ring(0, 0, 12 + 2 * swell(t), 2, "gold.base", 0.42)
    for i, (x, y) in enumerate(spokes(10, 0.25)):
        age = (t + i * 0.37) % 1
        foot = 5 * y - 24 * age
        if abs(x) > 0.4 or y < 0:
            canvas.line((14 * x, foot), (13 * x, foot - 11 * swell(age)), "orange.base", 2)
            canvas.line((14 * x, foot - 1), (13 * x, foot - 8 * swell(age)), "gold.light")


def rising_hearts(canvas, t):
    for i, x in enumerate((-9, 8, -1)):
        age = (t + i / 3) % 1
        canvas.motif(motifs.HEART, x + 2 * math.sin(age * math.tau), -24 - 17 * age, 11 * swell(age))


def remark(japanese, english, ramp):
    # Ringed two pixels deep in the ramp's darkest line: the words fade as they rise, and half faded a ring of one
    # pixel in a mid tone melted into the grass, leaving pale letters that did not read.
    line = f"{ramp}.outline"

    def lettered(mask):
        canvas = Canvas(WORDS)
        canvas.put(inked(mask, "white.light", line, line, lower=f"{ramp}.light"), WORDS.cell[0] // 2, 2)
        return canvas.image

    # Capitals seven pixels high: the words fade as they rise, and the five-pixel ones were gone before they were read.
    drawn = DRAWN_REMARKS.get(japanese)
    mask = bitmap(drawn) if drawn else typeset(japanese, 11, "Medium")
    return Sprite(lettered(mask), WORDS.anchor, english=lettered(typeset(english, 9)))


@artwork("effect")
def needs(effect):
    """Each sheet has a layer for each facing."""
    for picture, sheet, sign in (
        ("HUNGRY_00", "HUNGRY_00", picture_sign(motifs.BURGER)),
        ("THIRSTY_00", "THIRSTY_00", picture_sign(motifs.DROP)),
        ("TIRED_00", "TIRED_00", sleep_sign),
        ("TOILET_00", "TOILET_00", word_sign("WC", "blue.shade")),
        ("MOTIONSICKNESS", "MOTIONSICKNESS_00", dizzy_sign),
    ):
        cuts = hold(effect.cells(picture, BUBBLES, film(BUBBLES, 4, thought, sign)), 6)
        effect.sheet(sheet, [[cut.moved(BUBBLE_AT[0] * side, BUBBLE_AT[1]) for cut in cuts] for side, _ in BEHIND])
    effect.sheet("SUPER_FUN_00", [hold(effect.cells("SUPER_FUN_00", PEOPLE, film(PEOPLE, LOOP, delight)), 3)] * 4)
    trails = effect.cells(
        "RUNNING_EFFECT_00", TRAILS, [cell for direction in range(4) for cell in film(TRAILS, 4, dust_trail, direction)]
    )
    effect.sheet("RUNNING_EFFECT_00", [hold(trails[4 * direction : 4 * direction + 4], 2) for direction in range(4)])


@artwork("effect")
def feelings(effect):
    effect.sheet("AURA", [hold(effect.cells("AURA", PEOPLE, film(PEOPLE, LOOP, aura)), 2)])
    effect.sheet("MASCOT_HEART", [hold(effect.cells("MASCOT_HEART", PEOPLE, film(PEOPLE, 2 * LOOP, rising_hearts)), 2)])
    effect.sheet("TEXT_00", [effect.cells("TEXT_00", WORDS, [remark(*words) for words in REMARKS])])
