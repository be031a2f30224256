"""The widget kit's pictures, and those of the touch surfaces."""
from art.kit.palette import colour
from art.kit.pixels import blank, grid
from builder.art import Cut, artwork, hold, marker

from . import motifs as m
from .bars import site_button
from .letters import inked, tiny
from .parts import (
    BALLOON_INKS,
    PAPER,
    beside,
    button,
    centred,
    compose,
    fill,
    filled,
    framed,
    panel,
    pictures,
    plate,
    rimmed,
    ringed,
    ripple,
    rounded,
    stacked,
    strip,
    strip_sheet,
    whole_nine_slice,
    window,
)
from .shapes import star

# Columns that the screens' window keeps clear on either side.
WINDOW_MARGIN = 2
HAND_RIM = "navy.outline"
HAND_SIZE = 14


def _arrow(degrees, size, ramp="gold"):
    return m.POINTER.recoloured(gold=ramp).turn(degrees).icon(size)


def _balloon_tails():
    """To the left, right, top and bottom. Each is open where it covers the balloon's edge."""
    down = grid("........ .wwwwww. .wwwwww. #wwwwww# .#wwww#. ..#ww#.. ...##... ........", BALLOON_INKS)
    right = down.transpose(1, 0, 2)
    return beside(right[:, ::-1], right, down[::-1], down)


def _corner_frame(*inks, inset=0, radius=5):
    """The selection frame, which the game cuts into 8-pixel corners at 0 and 11 and one-pixel edges at 9: the frame
    fills the first 19 pixels each way, so that its far corners end on its outline, and the last row and column are
    clear. An inset leaves that many pixels clear on the outside of a side, which brings the frame's band in: one
    number for every side, or (left, top, right, bottom). A corner keeps its whole curve while the radius is no more
    than the 8 pixels of a corner less the insets of its sides."""
    left, top, right, bottom = (inset,) * 4 if isinstance(inset, int) else inset
    assert radius <= 8 - max(left, top, right, bottom), "the corner's curve would lose its outer pixels"
    band = panel(19 - left - right, 19 - top - bottom, *inks, None, radius=radius)
    return compose((20, 20), (band, left, top))


@artwork("formEditor")
def pointers(kit):
    def scroll(degrees):
        return beside(_arrow(degrees, 12, "stone"), _arrow(degrees, 12))

    pictures(
        kit,
        ARW_BASE=beside(*(centred((20, 20), _arrow(degrees, 18)) for degrees in (180, 0))),
        ARW_BASE_TATE=stacked(_arrow(-90, 18), _arrow(90, 18)),
        ARW_TATE=stacked(scroll(-90), scroll(90)),
        LABEL_ARROW=_arrow(0, 10),
        # The hand is white: its rim keeps it apart from white and pale things behind it, such as a wheel's spokes.
        # Drawn a size smaller, the hand and its rim keep the picture's 16 pixels, and so the room that screens leave it.
        FINGER=rimmed(m.HAND.icon(HAND_SIZE), HAND_RIM),
        FINGER_DOWN=rimmed(m.HAND.turn(90).icon(HAND_SIZE), HAND_RIM),
        # The windows lay it two pixels in from their top right corner, where their frames are four pixels wide: the
        # button keeps to the lower left of its picture, so that it stands on the title bar, inside the frame.
        CANCEL_BUTTON=compose(
            (22, 22),
            (button(19, 19, "red", radius=5), 0, 3),
            ((m.CROSS_SHAPE @ m.WHITE).draw(11, 11, 0.75, outline=False), 4, 6),
        ),
        # The key focus stands four pixels and its breath out from what it marks, over the lines above and below a
        # save slot: its band starts three pixels in from there, so that it keeps clear of their words.
        EFFECT_KEY_SELECT=_corner_frame("orange.outline", "gold.light", "orange.base", inset=3),
        # A list's selection stands four pixels and its pulse out from the cell's inner margins. Its band is one pixel,
        # two in from there; four at the top, where its pulse keeps off the price at the foot of the card above; and
        # one on the right, round the end of the widest price. So at rest it lies on the chosen card's own frame in
        # the build list, in the build chooser on the card's outline and in the gaps beside and under its price, and
        # never on the card beside or below; from there it grows out into the gaps between the cards as it fades.
        EFFECT_SELECT=_corner_frame("white.light", inset=(2, 4, 1, 2), radius=2),
        TOUCH_EFFECT=ripple(80),
        FADE_GLOBE=ringed(star(48, 51, 48, 0.56).mask(96, 96), "white.light"),
    )
    kit.sheet("ARW_TATE", [[Cut("ARW_TATE", u, v, 12, 12) for v in (0, 12) for u in (0, 12)]])
    sways = [compose((30, 30), (_arrow(degrees, 16), x, None)) for degrees, x in ((180, 8), (180, 6), (0, 6), (0, 8))]
    strip_sheet(kit, "ARW_YOKO", sways)
    kit.sheet("DUMMY", [marker(0, 0)])


@artwork("formEditor")
def templates(kit):
    def menu_button(width):
        return stacked(button(width, 26, "blue", "shade"), button(width, 26, "orange", "shade"))

    def slot(ramp, focused):
        return beside(framed(30, 30, ramp, f"{ramp}.deep"), framed(30, 30, focused, f"{ramp}.shade"))

    tick_box = panel(16, 16, "slate.shade", "white.light", radius=2)
    pictures(
        kit,
        # As wide as the narrowest screen: its frame keeps clear of the picture's sides, so that on a screen standing
        # up it does not meet the window's edges.
        WINDOW_BASE=compose((240, 217), (window(240 - 2 * WINDOW_MARGIN, 217, "blue"), WINDOW_MARGIN, 0)),
        WINDOW_TALK=framed(120, 120, "blue", PAPER),
        NINE_SLICE=_balloon_tails(),
        NINE_SLICE_00=whole_nine_slice(panel(15, 15, *BALLOON_INKS.values(), radius=4)),
        TEMPLATE_MENU_BUTTON=menu_button(80),
        TEMPLATE_MENU_BUTTON_SUB=menu_button(88),
        TEMPLATE_MENU_NUM=plate(15, 14, "red", "shade", radius=5),
        # The settings write their names and hints on it in black, and a locked setting's hint in pale blue (148, 213,
        # 255): a middle tone lets both read.
        TEMPLATE_SETTING_BG=whole_nine_slice(panel(24, 24, "navy.outline", "navy.light")),
        TEMPLATE_DIALOG_BG=whole_nine_slice(panel(24, 24, "path.outline", PAPER)),
        TEMPLATE_SETTING_BUTTON=whole_nine_slice(button(18, 18, "white")),
        TEMPLATE_SETTING_BUTTON_SELECT=whole_nine_slice(button(18, 18, "gold")),
        TEMPLATE_DIALOG_BUTTON=whole_nine_slice(button(24, 24, "white")),
        TEMPLATE_DIALOG_BUTTON_SELECT=whole_nine_slice(button(24, 24, "gold")),
        TEMPLATE_SAVE_SLOT_BUTTON=whole_nine_slice(button(24, 24, "blue", "shade")),
        TEMPLATE_SAVE_SLOT_BUTTON_SELECT=whole_nine_slice(button(24, 24, "orange", "shade")),
        TEMPLATE_SAVE_SLOT=slot("blue", "gold"),
        TEMPLATE_SAVE_SLOT_DISABLE=slot("slate", "stone"),
        SAVE_SLOT=compose((20, 22), (m.DISK.icon(), 1, 4)),
        SAVE_SLOT_AUTO=compose((20, 22), (m.CLOCK.icon(), 1, 4)),
        BAR_GRAPH=button(12, 24, "green", radius=1),
        CHECK_BOX=beside(tick_box, centred(tick_box, m.CHECK.icon(14))),
    )
    [new] = strip(kit, "TEMPLATE_MENU_NEW", [inked(tiny("NEW"), "gold.light", "red.shade")])
    kit.sheet("TEMPLATE_MENU_NEW", [hold([new, new.moved(0, 1)], 8)])
    strip_sheet(kit, "SITE_BUTTON", [site_button()])


def _controls():
    """Arrows, steppers, a slider's knob and the selection marker, where the game view's table has them."""

    def stepper(sign, size):
        return centred(button(size, size, "gold"), sign.icon(size - 8))

    def arrow(degrees, width, height):
        return centred((width, height), _arrow(degrees, height - 2))

    frame = panel(24, 26, "orange.outline", "gold.light", "orange.base", None, radius=4)
    return compose(
        (128, 114),
        (arrow(180, 15, 20), 0, 57),
        (arrow(0, 15, 20), 15, 57),
        (arrow(180, 20, 26), 31, 57),
        (arrow(0, 20, 26), 52, 57),
        (stepper(m.MINUS, 21), 1, 85),
        (stepper(m.PLUS, 21), 24, 85),
        (stepper(m.MINUS, 28), 47, 85),
        (stepper(m.PLUS, 28), 76, 85),
        (frame, 70, 1),
        (button(9, 23, "gold"), 73, 57),
    )


# A corner key's plate, centred in its picture, and the shadow that it casts on what lies under it: one step a pixel
# out from its sides and foot, darkest at the plate. The ticker runs on under the plates, and the shadow shows that it
# passes behind them rather than being cut short there.
KEY_CELL = 80, 56
KEY_PLATE = 52, 32
KEY_RADIUS = 9
KEY_SHADOW = 200, 140, 85, 40
KEY_SHADOW_INK = "navy.outline"


def _key_shadow():
    (cell_width, cell_height), (width, height) = KEY_CELL, KEY_PLATE
    shadow = blank(cell_width, cell_height)
    left, top = (cell_width - width) // 2, (cell_height - height) // 2
    ink = colour(KEY_SHADOW_INK)[:3]
    for step, alpha in reversed(list(enumerate(KEY_SHADOW, 1))):
        ring = rounded(width + 2 * step, height + step, KEY_RADIUS + step)
        shadow[top : top + height + step, left - step : left + width + step][ring] = (*ink, alpha)
    return shadow


def _soft_keys():
    """Disabled, normal and pressed, then the small keys and the web key's globe.

    The corner keys hang 12 pixels over the side of the screen and 9 over its foot, so a key's plate keeps 14 pixels in
    from either side of its picture: it stands whole on the screen in either corner, with two pixels of the scene, under
    its shadow, between its outline and the window's edge, so that the edge reads as a margin and not as a cut.
    The disabled key, which also lies under the others, is clear: a key with no label shows nothing, not a plate that
    reads as a button without words.
    """

    def key(ramp):
        return compose(_key_shadow(), (button(*KEY_PLATE, ramp, radius=KEY_RADIUS, lip=3), None, None))

    return compose(
        (291, 56),
        (key("cream"), 80, 0),
        (key("gold"), 160, 0),
        (button(51, 15, "sky", "shade"), 240, 26),
        (plate(51, 15, "stone"), 240, 41),
        (m.GLOBE.icon(), 246, 3),
        (m.GLOBE.flip().icon(), 270, 3),
    )


def _keypad(width, height, field=0):
    """A tray for the keys, with a dusk-blue band for what is typed above it when `field` is given."""
    tray = panel(width, height - field, "navy.outline", "blue.shade", "navy.base", radius=6)
    fill(tray, 3, 2, width - 6, 1, "blue.base")
    key, pitch = (28, 20), (34, 26)
    columns, rows = ((size - 24 - key[axis]) // pitch[axis] + 1 for axis, size in enumerate((width, height - field)))
    left, top = ((size - key[axis] - (count - 1) * pitch[axis]) // 2
                 for axis, (size, count) in enumerate(((width, columns), (height - field, rows))))
    socket = panel(*key, "navy.outline", "navy.shade", radius=4)
    tray = compose(tray, *((socket, left + column * pitch[0], top + row * pitch[1])
                           for row in range(rows) for column in range(columns)))
    if not field:
        return tray
    band = panel(width, field, "navy.outline", "navy.shade", radius=6)
    return stacked(compose(band, (filled(width - 24, 1, "gold.base"), 12, field - 8)), tray)


@artwork("system")
def surfaces(system):
    notes = compose(
        (63, 22),
        *(
            (m.NOTE.recoloured(purple=ramp).icon(20), 21 * index, 1)
            for index, ramp in enumerate(("pink", "gold", "teal"))
        ),
    )
    pictures(
        system,
        BUTTONEFFECT=_controls(),
        NOTES=notes,
        TOUCH_EFFECT=ripple(80),
        KEYPAD_MINI=_soft_keys(),
        KEYPAD01=_keypad(480, 208, 118),
        KEYPAD02=_keypad(320, 160),
    )


@artwork("connect")
def connecting_panel(connect):
    strip_sheet(connect, "CONNECT_BG", [compose(framed(240, 120, "blue", "navy.base"), (m.GLOBE.icon(24), 10, None))])
