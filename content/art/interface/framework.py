"""The framework's own pack: its dialogs, balloon, indicators, pad glyphs and launch picture."""
import numpy as np

from art.kit.pixels import enlarged, grid
from builder.art import Cut, Sprite, artwork, hold

from . import motifs as m
from .letters import banner, bilingual, fitted, inked, tiny, typeset
from .parts import (
    BALLOON_INKS,
    BODY,
    PAPER,
    beside,
    bubble,
    button,
    centred,
    compose,
    faded,
    filled,
    framed,
    gradient,
    panel,
    ringed,
    ripple,
    stacked,
    strip,
    strip_sheet,
    whole,
)
from .shapes import box, disc, line, poly, ring

GLYPH = 48  # Pad glyphs are drawn at a quarter of their size.


def _thirds(name, u, v, widths, heights):
    """The pieces of a frame, row by row."""
    lefts, tops = np.cumsum([0, *widths]), np.cumsum([0, *heights])
    return [
        Cut(name, u + int(left), v + int(top), width, height)
        for top, height in zip(tops, heights)
        for left, width in zip(lefts, widths)
    ]


@artwork("velmolib")
def frames(pack):
    # The tail is drawn from 4 pixels above the balloon's foot, 5 to the left of its point.
    body = panel(20, 16, *BALLOON_INKS.values(), radius=4)
    tail = grid(".......... .......... .wwwwwwww. ..#wwww#.. ...#ww#... ....##....", BALLOON_INKS)
    pack.picture("BALLOON", compose((32, 18), (body[:8], 0, 0), (body[7:9], 0, 8), (body[8:], 0, 10), (tail, 22, 0)))
    pack.sheet("BALLOON", [[*_thirds("BALLOON", 0, 0, (6, 8, 6), (8, 2, 8)), Cut("BALLOON", 22, 0, 10, 6)]])

    # Frame 0 is a window and its title bar; frames 1 to 3 are buttons: plain, highlighted and current.
    bars = [
        button(48, 20, "blue", "shade"),
        button(48, 16, "cream", "light"),
        button(48, 16, "navy", "shade"),
        button(48, 16, "gold"),
    ]
    pack.picture("WINDOW", stacked(centred((48, 48), framed(42, 42, "blue")), *bars))
    nine = _thirds("WINDOW", 0, 0, (16,) * 3, (16,) * 3)
    # The game lays the sides and the middle out from their own positions.
    nine[3:6] = [cut.moved(x, 16) for cut, x in zip(nine[3:6], (0, 16, 32))]
    title = _thirds("WINDOW", 0, 48, (8, 32, 8), (20,))
    buttons = [_thirds("WINDOW", 0, 68 + 16 * row, (8, 32, 8), (16,)) for row in range(3)]
    pack.sheet(
        "WINDOW",
        [
            [cut, *(pieces[layer] if layer < 3 else None for pieces in buttons)]
            for layer, cut in enumerate(nine + title)
        ],
    )

    pack.picture("REVIEW_WINDOW", stacked(framed(48, 48, "teal"), button(48, 20, "teal", "shade", radius=5)))
    pack.picture("SAFEAREA_BAND", gradient(8, 32, "navy.shade", "navy.outline"))
    pack.sheet("SAFEAREA_BG", [whole("SAFEAREA_BAND", 8, 32)])
    star = (m.STAR_SHAPE @ "navy.base").draw(16, 16, outline=False)
    strip_sheet(
        pack, "DESKTOP_BG", [compose(filled(64, 64, "navy.shade"), (star, 8, 8), (star, 40, 40))], sheet="STEAM_BG"
    )

    corner = ringed(~disc(40, 40, 40).mask(40, 40), "black.outline")
    housing = panel(64, 310, "black.outline", radius=24)[:, 32:]
    pieces = (
        corner,
        corner[::-1],
        corner[:, ::-1],
        corner[::-1, ::-1],
        housing,
        housing[:, ::-1],
        panel(300, 8, "white.base", radius=4),
    )
    pack.sheet("IPHONEX", [pack.frames("CUT_OUT", [Sprite(piece) for piece in pieces])])


def _robot(wave):
    """The wind-up robot, waving."""
    body = (
        box(5, 13, 7.4, 15.4).both() @ "red"
        + line(4.5, 9.5, 2.5, 12, width=1.6) @ "steel.base"
        + line(11.5, 9.5, 14, 8.5 - 2.5 * wave, width=1.6) @ "steel.base"
        + disc(14, 8.5 - 2.5 * wave, 1.3) @ "gold.base"
        + box(4.5, 8, 11.5, 13.5, 1) @ "teal"
        + disc(8, 11, 1.2) @ "red.light"
    )
    return (body + m.ROBOT.small(0.58, 8, 4.8)).icon(32)


def _splash():
    hill = (disc(80, 110, 92, 44) & box(0, 0, 160, 78)) @ "grass"
    scene = compose(
        filled(160, 112, PAPER),
        (m.WHEEL.icon(56), 52, 14),
        (m.TENT.icon(24), 32, 50),
        (m.TREE.icon(24), 108, 48),
        (hill.draw(160, 80), 0, 0),
        (banner("Merrow Hill", 130, 24, "orange", halo=False), None, 84),
    )
    return enlarged(scene, 4)


@artwork("velmolib")
def indicators(pack):
    pack.picture("TOUCH_EFFECT", ripple(80))
    strip_sheet(pack, "SPLASH", [_splash()])
    strip_sheet(pack, "CONNECTING_BG", [faded(panel(56, 56, "navy.outline", radius=10), 170)], (28, 28))
    beads = [faded((disc(8, 2, 1.25).turn(-45 * age) @ "white.light").icon(40), 255 - 26 * age) for age in range(8)]
    strip_sheet(pack, "CONNECTING_ANIM", [compose((40, 40), *((bead, 0, 0) for bead in beads))], (20, 20))

    def saving(words):
        return centred((60, 16), inked(words, "white.light", "navy.outline"))

    strip_sheet(pack, "AUTO_SAVE", [bilingual(saving, typeset("自動セーブ", 11, "Medium"), tiny("AUTO SAVE"))], (30, -4))
    [new] = strip(pack, "NEW", [inked(tiny("NEW"), "gold.light", "red.shade")])
    pack.sheet("NEW", [hold([new, new.moved(0, -1)], 8)])
    pack.sheet("MASCOT_PICTURE", [hold(strip(pack, "MASCOT_PICTURE", [_robot(0), _robot(1)], (16, 32)), 8)])
    strip_sheet(
        pack, "EMOJI", [face.icon() for face in (m.HAPPY, m.LAUGHING, m.MOVED, m.GLUM, m.HEART, m.STAR, m.NOTE)]
    )

    still, waving, remark, hand = pack.frames(
        "REVIEW",
        [
            Sprite(_robot(0), (0, -34)),
            Sprite(_robot(1), (0, -34)),
            Sprite(bubble(180, 26, "slate.outline", "white.light", tail_at=18)),
            Sprite(m.HAND.icon(12)),
        ],
    )
    pack.sheet("REVIEW", [None] * 12 + [still, waving, remark, hand])


def _language_names():
    """Thai and Hindi in their own scripts, which the font lacks."""

    def stroke(*points):
        return line(*points, width=2.6)

    thai = (
        stroke(46, 4, 50, 10, 54, 4, 58, 6, 58, 34)
        | ring(61, 33, 4.4, 2.2)
        | ring(70, 19, 4.4, 2.2)
        | stroke(73, 20, 73, 36, 83, 16, 87, 17, 87, 36)
        | ring(98, 19, 4.4, 2.2)
        | stroke(95, 21, 96, 25, 101, 26, 96, 28, 96, 36, 110, 36, 110, 16)
    )
    hindi = (
        stroke(42, 14, 112, 14)
        | stroke(48, 37, 48, 10, 51, 4, 60, 4, 67, 12)
        | disc(73, 6, 2)
        | stroke(67, 14, 67, 20, 58, 20, 57, 24, 60, 26, 68, 26, 70, 30, 66, 33)
        | stroke(60, 26, 56, 31, 58, 36, 64, 39)
        | stroke(90, 14, 90, 20, 82, 21, 79, 26, 82, 31, 90, 31, 91, 27, 87, 28, 93, 39)
        | stroke(105, 37, 105, 11, 101, 4, 93, 4, 90, 12)
    )
    return compose(
        (256, 294), *((inked(name.mask(152, 42), "bark.outline"), 104, y) for name, y in ((thai, 210), (hindi, 252)))
    )


@artwork("velmolib")
def buttons(pack):
    """Most are drawn at half size."""
    faces = {
        "BUTTON_LANGUAGE": m.GLOBE,
        "BUTTON_CANCEL": m.CROSS,
        "RANKING": m.TROPHY,
        "BUTTON_MIGRATION": m.MOBILE,
        "BUTTON_GAMEPAD": m.GAMEPAD,
        "BUTTON_KEYBOARD": m.KEYBOARD,
        "BUTTON_REVIEW": m.STAR,
        "BUTTON_STORAGE_DELETE": m.BIN,
    }
    # The language button stands on its middle, which the title places 20 pixels in from its corner.
    centred = {"BUTTON_LANGUAGE"}
    for name, motif in faces.items():
        face = enlarged(compose(button(28, 28, "sky", radius=7), (motif.icon(20), None, 3)), 2)
        strip_sheet(pack, name, [face], (28, 28) if name in centred else (0, 0))
    strip_sheet(pack, "LINKED", [enlarged(m.LOCK.icon(24), 2)], (24, 24))
    strip_sheet(pack, "UNLINKED", [enlarged(m.OPEN_LOCK.icon(24), 2)], (24, 24))
    strip_sheet(pack, "DATA_TRANSFER", [beside(m.MOBILE.icon(32), m.UP.turn(90).icon(32), m.MOBILE.icon(32))], (48, 16))
    strip_sheet(pack, "RIGHT_CLICK", [m.MOUSE.icon(32)])
    pack.picture("LANGUAGE_NAMES", _language_names())

    def policy(ramp):
        return bilingual(
            lambda words: compose(
                button(84, 16, ramp, "light"),
                (m.SHIELD.icon(12), 3, 1),
                (inked(words, "navy.shade"), 18, (15 - len(words)) // 2),
            ),
            typeset("プライバシー", 10, "Medium"),
            tiny("PRIVACY POLICY"),
        )

    strip_sheet(pack, "PRIVACY_POLICY", [policy("cream"), policy("gold")])

    # Layer 0 is the help panel, 1 the cursor and 3 the button that clicks with it.
    sprites = [Sprite(framed(310, 170, "blue", BODY, radius=8))]
    sprites += [Sprite(m.HAND.turn(-90).icon(size), (size // 3, 2)) for size in (40, 34)]
    sprites += [
        Sprite(compose((32, 36), (button(32, 32 - sunk, "red", radius=15, lip=5 - sunk), 0, sunk))) for sunk in (0, 3)
    ]
    help_panel, *rest = pack.frames("SCREEN_CURSOR", sprites)
    pack.sheet("SCREEN_CURSOR", [help_panel, rest[:2], None, rest[2:]])


def _pad_key(mark=None, wide=False):
    cap = panel(
        46, 32 if wide else 46, "black.outline", "white.light", "white.light", "black.base", radius=10 if wide else 23
    )
    return centred((GLYPH, GLYPH), cap if mark is None else centred(cap, mark))


def _pad_letter(text, ink="white.light"):
    return inked(fitted(text, 32, 20), ink)


def _pad_glyphs(face_marks, shoulders):
    """By button number; from 24 on, the direction pad and the sticks as wholes and in motion."""

    def towards(base, degrees):
        return centred(base, (poly(8, 0.5, 11, 4.6, 5, 4.6).turn(degrees) @ "gold.base").icon(GLYPH))

    cross = centred(
        (GLYPH, GLYPH),
        ringed(
            (box(16, 1, 32, 47, 3) | box(1, 16, 47, 32, 3)).mask(GLYPH, GLYPH),
            "black.outline",
            "white.light",
            "black.base",
        ),
    )
    sticks = [
        centred(
            _pad_key(),
            centred(panel(26, 26, "white.shade", "black.light", radius=13), inked(fitted(side, 14, 14), "white.light")),
        )
        for side in "LR"
    ]
    directions = [towards(base, degrees) for base in (cross, *sticks) for degrees in (-90, 0, 90, 180)]
    keys = [
        *map(_pad_key, face_marks),
        *sticks,
        *(_pad_key(_pad_letter(name), wide=True) for name in shoulders),
        *(_pad_key(sign.recoloured(green="white", red="white").icon(28)) for sign in (m.PLUS, m.MINUS)),
    ]
    both_ways = [towards(towards(base, degrees), degrees + 180) for base in (cross, sticks[0]) for degrees in (90, 0)]
    return [*keys, *directions, *both_ways, sticks[1], sticks[0], cross, cross, *directions[4:], *directions[:4]]


@artwork("velmolib")
def pad_glyphs(pack):
    figures = (
        (line(4, 4, 12, 12, width=2).both(), "blue"),
        (ring(8, 8, 6, 2), "red"),
        (box(3, 3, 13, 13) - box(5, 5, 11, 11), "pink"),
        (m.TRIANGLE_SHAPE.move(0, -1), "teal"),
    )
    styles = (
        ("BUTTONS_SWITCH", "PAD_LETTERS", [_pad_letter(letter) for letter in "ABXY"], ("L", "R", "ZL", "ZR")),
        (
            "BUTTONS_PS4",
            "PAD_SHAPES",
            [(shape @ f"{ramp}.light").icon(28) for shape, ramp in figures],
            ("L1", "R1", "L2", "R2"),
        ),
        (
            "BUTTONS_XBOX",
            "PAD_COLOURS",
            [_pad_letter(letter, f"{ramp}.light") for letter, ramp in zip("ABXY", ("green", "red", "blue", "gold"))],
            ("LB", "RB", "LT", "RT"),
        ),
    )
    for sheet, picture, marks, shoulders in styles:
        strip_sheet(pack, picture, _pad_glyphs(marks, shoulders), (GLYPH // 2, GLYPH // 2), sheet=sheet)
