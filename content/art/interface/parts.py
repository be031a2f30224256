"""Panels, buttons, windows and the means to lay pictures out."""
import numpy as np

from art.kit.palette import colour
from art.kit.pixels import blank, paste
from builder.art import Cut, Grid, Sprite

from .shapes import box, poly, shifted

TITLE_HEIGHT = 27
PAPER = "cream.light"
BODY = "cream.base"
BALLOON_INKS = {"#": "slate.outline", "w": "white.light"}


def size_of(picture):
    return picture.shape[1], picture.shape[0]


def filled(width, height, ink, alpha=255):
    return np.full((height, width, 4), (*colour(ink)[:3], alpha), np.uint8)


def fill(picture, x, y, width, height, ink):
    """Paints the visible pixels of a rectangle, in place."""
    part = picture[y : y + height, x : x + width]
    part[part[..., 3] > 0] = colour(ink)
    return picture


def faded(picture, alpha):
    result = picture.copy()
    result[..., 3] = result[..., 3].astype(int) * alpha // 255
    return result


def gradient(width, height, top, bottom, bands=None):
    share = np.linspace(0, 1, height)
    if bands:
        share = np.minimum(np.floor(share * bands), bands - 1) / (bands - 1)
    rows = np.outer(1 - share, colour(top)) + np.outer(share, colour(bottom))
    return np.repeat(rows.round().astype(np.uint8)[:, None], width, 1)


def compose(base, *placed):
    """`base` (a picture, or a size for a clear one) with each (picture, x, y) on it. None centres on that axis."""
    canvas = blank(*base) if isinstance(base, tuple) else base.copy()
    for picture, x, y in placed:
        paste(
            canvas,
            picture,
            (canvas.shape[1] - picture.shape[1]) // 2 if x is None else x,
            (canvas.shape[0] - picture.shape[0]) // 2 if y is None else y,
        )
    return canvas


def ink_meets(picture, x, y, box, margin=1):
    """Whether the ink of `picture` laid at (x, y) falls within `box` (x, y, width, height) grown by `margin`."""
    left, top, width, height = box
    rows = slice(max(0, top - margin - y), max(0, top + height + margin - y))
    columns = slice(max(0, left - margin - x), max(0, left + width + margin - x))
    return bool((picture[rows, columns, 3] > 0).any())


def clear_of(motif, mark, room, most, margin=1):
    """The largest icon of `motif`, of at most `most` pixels, that fits in `room` (x, y, width, height) with its ink
    `margin` pixels clear of `mark`, laid at its place nearest the room's middle: a (picture, x, y) for `compose`.
    Screens draw badges over the corners of some buttons, and the icon keeps out from under them. A mark that is not
    one box, such as a balloon and its tail, is a list of boxes."""
    marks = mark if isinstance(mark, list) else [mark]
    left, top, width, height = room
    for size in range(min(most, width, height), 0, -1):
        icon = motif.icon(size)
        places = [
            (x, y)
            for y in range(top, top + height - size + 1)
            for x in range(left, left + width - size + 1)
            if not any(ink_meets(icon, x, y, box, margin) for box in marks)
        ]
        if places:
            middle = left + (width - size) / 2, top + (height - size) / 2
            x, y = min(places, key=lambda place: (abs(place[0] - middle[0]) + abs(place[1] - middle[1]), place))
            return icon, x, y
    raise ValueError("no icon fits clear of the mark")


# The ticket count that screens print under a promote button's megaphone has a white rim, which seems to sit on the
# megaphone's foot unless a few rows part them.
PROMOTION_COUNT_MARGIN = 3


def count_ground(count):
    """The box of the plate on which a promote button's ticket count stands: a pixel round the count's own box, whose
    last row the figures leave clear, so that the plate ends inside the face, above the button's rim."""
    left, top, width, height = count
    return left - 1, top - 1, width + 2, height + 1


def clear_of_count(megaphone, ground, room, most, ramp):
    """A promote button's megaphone and the pale plate at `ground` under its ticket count, for `compose`: the count
    stands on a ground of its own inside the face, so that it reads as the button's figure and not as a mark laid over
    the megaphone's foot, and the megaphone, laid as by `clear_of`, stands PROMOTION_COUNT_MARGIN pixels clear of the
    plate."""
    left, top, width, height = ground
    plate = panel(width, height, f"{ramp}.shade", f"{ramp}.light", radius=3)
    return (plate, left, top), clear_of(megaphone, ground, room, most, margin=PROMOTION_COUNT_MARGIN)


def centred(base, picture):
    return compose(base, (picture, None, None))


def beside(*pictures):
    return np.concatenate(pictures, axis=1)


def whole_nine_slice(picture):
    """A panel that is only ever drawn whole as a nine-slice, whose right column takes one pixel past the picture and
    repeats its last column. One of its uniform middle columns gives way to a clear last column, so that the right
    edge is outlined once, like the left."""
    middle = picture.shape[1] // 2
    return compose(picture.shape[1::-1], (beside(picture[:, :middle], picture[:, middle + 1 :]), 0, 0))


def stacked(*pictures):
    return np.concatenate(pictures, axis=0)


def _shrunk(mask):
    return mask & shifted(mask, 1, 0) & shifted(mask, -1, 0) & shifted(mask, 0, 1) & shifted(mask, 0, -1)


def rimmed(picture, ink):
    """The picture one pixel larger on every side, with a rim of `ink` round its outline, so that a light figure keeps
    a dark edge two pixels deep over a light or busy backdrop."""
    grown = compose((picture.shape[1] + 2, picture.shape[0] + 2), (picture, 1, 1))
    solid = grown[..., 3] > 0
    grown[_grown(solid) & ~solid] = colour(ink)
    return grown


def _grown(mask):
    return mask | shifted(mask, 1, 0) | shifted(mask, -1, 0) | shifted(mask, 0, 1) | shifted(mask, 0, -1)


def ringed(mask, *inks):
    """A figure in rings of one pixel from the outside in. The last ink fills it; None is clear."""
    picture = blank(mask.shape[1], mask.shape[0])
    for ink in inks:
        picture[mask] = colour(ink) if ink else 0
        mask = _shrunk(mask)
    return picture


def rounded(width, height, radius):
    return box(0, 0, width, height, radius).mask(width, height)


def panel(width, height, *inks, radius=3):
    return ringed(rounded(width, height, radius), *inks)


def plate(width, height, ramp, tone="base", radius=3):
    """A flat label."""
    return panel(width, height, f"{ramp}.outline", f"{ramp}.{tone}", radius=radius)


_BUTTON_TONES = {
    "light": ("light", "base", "shade"),
    "base": ("base", "light", "shade"),
    "shade": ("shade", "base", "deep"),
}


def counted_corner(width, height, radius, corner):
    """A rounded figure whose bottom right quarter is rounded by `corner` alone, so that a count laid over that corner
    stands on the face instead of running over its curving outline."""
    shape = rounded(width, height, radius)
    shape[height // 2 :, width // 2 :] = rounded(width, height, corner)[height // 2 :, width // 2 :]
    return shape


def button(width, height, ramp, tone="base", radius=4, lip=2, shape=None):
    """A raised face with a gleam along its top and a lip below, rounded by `radius` or of the given shape."""
    face, gleam, under = (colour(f"{ramp}.{name}") for name in _BUTTON_TONES[tone])
    shape = rounded(width, height, radius) if shape is None else shape
    picture = ringed(shape, f"{ramp}.outline", f"{ramp}.{tone}")
    inner = _shrunk(shape)
    picture[inner & ~(shifted(inner, 0, 1) & shifted(inner, 1, 0))] = gleam
    picture[inner & ~shifted(inner, 0, -lip)] = under
    return picture


def framed(width, height, ramp, body=BODY, radius=5):
    """A panel in a coloured frame."""
    return panel(
        width, height, f"{ramp}.outline", f"{ramp}.light", f"{ramp}.base", f"{ramp}.shade", body, radius=radius
    )


def window(width, height, ramp, body=BODY, title=TITLE_HEIGHT, drop=0):
    """A framed panel under a title bar. It stretches as a nine-slice.

    `drop` clear rows lie above the frame, for the screens that write their title lower in the picture than most: the
    whole frame moves down with it, so the bar's middle lies at `drop` + 13."""
    frame_height = height - drop
    picture = bar_window(width, frame_height, ramp)
    sheet = panel(width - 6, frame_height - title - 2, f"{ramp}.deep", body, radius=3)
    paste(picture, fill(sheet, 2, 1, width - 10, 1, "cream.shade"), 3, title - 1)
    stud = panel(4, 4, "gold.shade", "gold.light", radius=1.6)
    picture = compose(picture, (stud, 7, 12), (stud, width - 11, 12))
    return compose((width, height), (picture, 0, drop))


def bar_window(width, height, ramp):
    """A window that is its title bar from top to foot, for a screen that lays a panel of its own over it and leaves a
    column bare: the column keeps the bar's colour down to the frame, where a window's sheet would begin in a step."""
    picture = panel(width, height, f"{ramp}.outline", f"{ramp}.base", f"{ramp}.shade", radius=6)
    return fill(picture, 2, 3, width - 4, 1, f"{ramp}.light")


def bubble(width, height, *inks, tail_at=None, tail=4, radius=4):
    """A speech balloon whose tail, below it, is within `height`."""
    x, base = width / 2 if tail_at is None else tail_at, height - tail
    shape = box(0, 0, width, base, radius) | poly(x - tail - 1, base - 1, x + tail + 1, base - 1, x, height + 0.5)
    return ringed(shape.mask(width, height), *inks)


def ribbon(width, height, ramp, tail=10):
    """A band with forked ends, under white text."""
    fork = poly(1, 4, tail + 4, 4, tail + 4, height - 1, 1, height - 1, tail / 2, height / 2 + 1.5) @ f"{ramp}.shade"
    end = fork.draw(tail + 5, height)
    band = button(width - 2 * tail + 4, height - 3, ramp, "shade", radius=2)
    return compose((width, height), (end, 0, 0), (end[:, ::-1], width - end.shape[1], 0), (band, None, 0))


def ripple(size):
    """A soft white ring."""
    y, x = np.mgrid[:size, :size] + 0.5 - size / 2
    distance = np.hypot(x, y) / (size / 2)
    picture = filled(size, size, "white.light")
    picture[..., 3] = 255 * np.maximum(
        np.clip(1.2 - abs(distance - 0.84) * 11, 0, 1), 0.2 * distance * (distance < 0.84)
    )
    return picture


def strip(pack, name, frames, anchor=(0, 0), columns=8):
    """Makes a picture of equal frames (arrays or sprites), and returns their cuts."""
    frames = [frame if isinstance(frame, Sprite) else Sprite(frame) for frame in frames]
    cells = [Sprite(frame.image, anchor, **frame.variants) for frame in frames]
    return pack.cells(name, Grid(frames[0].size, anchor, columns), cells)


def strip_sheet(pack, name, frames, anchor=(0, 0), sheet=None):
    """A picture of equal frames, and the sheet that shows one a frame."""
    pack.sheet(sheet or name, [strip(pack, name, frames, anchor)])


def whole(name, width, height, x=0, y=0):
    return Cut(name, 0, 0, width, height, x, y)


def pictures(pack, **named):
    for name, picture in named.items():
        pack.picture(name, picture)
