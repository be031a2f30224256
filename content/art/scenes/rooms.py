"""Indoor backdrops, their lights, and the things of the mascots' draw."""
import numpy as np

from builder.art import Sprite, artwork, hold

from ..interface import motifs
from ..interface.parts import centred, compose, filled, gradient, panel, strip_sheet
from ..interface.shapes import box, disc, line, poly, ring, union
from ..kit.palette import colour
from ..kit.pixels import blank, mirrored
from .brush import FESTIVE, bunting, cloud, confetti, glow, hills, over, paint, rays, scatter, sky

BACKDROP, WIDE_STAGE, HALL = (206, 93), (218, 96), (204, 110)


def folds(width, height, ramp):
    tones = np.array(
        [colour(f"{ramp}.{tone}") for tone in "deep shade base base light base shade shade".split()], np.uint8
    )
    return np.tile(tones[np.arange(width) % len(tones)], (height, 1, 1))


def boards(canvas, top, ramp="wood"):
    """A floor of planks that run away from the viewer."""
    height, width = canvas.shape[:2]
    y, x = np.mgrid[top:height, :width]
    plank = np.floor((x - width / 2) / (9 + (y - top) * 0.35))
    floor = canvas[top:]
    floor[:] = colour(f"{ramp}.light")
    floor[plank != np.roll(plank, 1, axis=1)] = colour(f"{ramp}.base")
    floor[:1], floor[1:3] = colour(f"{ramp}.deep"), colour(f"{ramp}.base")
    return canvas


def stage(width, height, curtain="red", cloth=("navy.shade", "purple.base")):
    picture = gradient(width, height, *cloth, bands=8)
    scatter(picture, [motifs.SPARKLE.icon(7), filled(1, 1, "gold.light"), filled(1, 1, "white.light")], width // 5, 1)
    boards(picture, height * 7 // 10)
    wing = width / 7
    drape = poly(
        0,
        0,
        wing * 1.3,
        0,
        wing,
        height * 0.3,
        wing * 0.45,
        height * 0.55,
        wing * 0.75,
        height * 0.86,
        0,
        height * 0.88,
    )
    pelmet = union(disc(x, 0, width / 11, height / 8) for x in np.linspace(0, width, 7))
    side = folds(width, height, curtain) * drape.mask(width, height)[..., None]
    paint(side, box(0, height * 0.53, wing * 0.5, height * 0.53 + 3) @ "gold")
    over(over(picture, side), mirrored(side))
    return paint(
        picture, pelmet.move(0, 2) @ "gold.base" + pelmet @ f"{curtain}.shade" + pelmet.move(0, -3) @ f"{curtain}.base"
    )


def window(width, height):
    view = over(hills(sky(width, height), height, rise=8), cloud(20), 4, 4)
    over(view, motifs.WHEEL.icon(20), width - 25, height - 24)
    bars = (box(0, 0, width, height) - box(2, 2, width - 2, height - 2)) | box(width // 2, 0, width // 2 + 1, height)
    return paint(view, bars @ "white")


def room(width, height, wall="cream", floor="wood", horizon=0.68):
    picture, top = filled(width, height, f"{wall}.base"), int(height * horizon)
    picture[:, np.arange(width) % 12 < 2] = colour(f"{wall}.light")
    picture[top - 12 : top], picture[top - 13] = colour(f"{wall}.shade"), colour(f"{wall}.light")
    return boards(picture, top, floor)


def bookcase():
    books = [
        box(3 + 3 * slot, 4 + 11 * shelf + slot * 5 % 3, 6 + 3 * slot, 12 + 11 * shelf)
        @ FESTIVE[(slot * 2 + shelf) % 5]
        for shelf in range(4)
        for slot in range(8)
        if (slot + shelf) % 7
    ]
    return sum(books, box(1, 1, 29, 48) @ "wood" + box(3, 3, 27, 12).row(4, 0, 11) @ "bark.shade").draw(30, 49)


def pot_plant():
    leaves = union(disc(x, y, 4, 5) for x, y in ((6, 13), (14, 13), (10, 7)))
    return (leaves @ "green" + poly(5, 18, 15, 18, 13, 27, 7, 27) @ "clay").draw(20, 28)


def office(width, height):
    return compose(
        room(width, height),
        (window(70, 38), None, 8),
        (bookcase(), 12, int(height * 0.68) - 44),
        (motifs.CLOCK.icon(18), width - 52, 10),
        (pot_plant(), width - 30, int(height * 0.68) - 22),
    )


def workshop():
    picture = room(*BACKDROP, "sky", "steel")
    sketch = union(
        [
            ring(80, 28, 13, 1),
            line(73, 46, 80, 28, 87, 46),
            line(67, 28, 93, 28),
            line(80, 15, 80, 41),
            line(100, 44, 108, 20, 114, 18, 122, 40, 130, 30, 142, 44),
            line(110, 20, 110, 45),
            line(130, 30, 130, 45),
            line(64, 46, 144, 46),
        ]
    )
    # The progress screen lays the researched facility's 78 x 58 thumbnail at (65, 9) of this picture, so the board
    # is tall enough to frame it on every side.
    paint(
        picture, box(58, 4, 149, 72) @ "wood" + box(61, 7, 146, 69) @ "blue.shade" + sketch.move(0, 7) @ "sky.light", outline=True
    )
    paint(
        picture,
        box(163, 30, 200, 33) @ "wood" + box(160, 54, 203, 58) @ "wood" + box(163, 58, 166, 70).row(2, 34) @ "wood",
        outline=True,
    )
    return compose(
        picture,
        (bookcase(), 10, 19),
        (motifs.FLASK.icon(16), 165, 15),
        (motifs.GEAR.icon(16), 183, 15),
        (motifs.ROBOT.icon(20), 172, 35),
    )


def workbench():
    """What stands in front of the workshop."""
    picture = paint(
        blank(*BACKDROP),
        box(66, 84, 140, 93) @ "wood" + box(62, 79, 144, 84, 1) @ "cream" + box(88, 79, 116, 82) @ "blue.base",
        outline=True,
    )
    return compose(picture, (motifs.FLASK.icon(14), 66, 67), (motifs.BOOK.icon(14), 124, 68))


def studio(width, height, scale=1):
    """`scale` pixels stand for one of the game's screen, for a picture that is stored finer than it is shown."""
    def px(length):
        return round(length * scale)

    picture = compose(
        gradient(width, height, "blue.shade", "sky.base", 8),
        (motifs.GLOBE.icon(px(28)), px(4), px(4)),
        (motifs.WHEEL.icon(px(24)), width - px(28), px(6)),
    )
    desk, rim = height - px(12), height - px(10)
    return paint(picture, box(0, desk, width, height) @ "navy" + box(0, desk, width, rim) @ "gold.base")


def beam(width, height, top_width):
    """A spotlight's cone and its pool."""
    pool = disc(width / 2, height - 8, width / 2, 8)
    cone = poly((width - top_width) / 2, 0, (width + top_width) / 2, 0, width, height - 8, 0, height - 8)
    return paint(paint(blank(width, height), (cone | pool) @ "gold.light", alpha=80), pool @ "white.light", alpha=90)


def light_burst(size):
    picture = glow(size, size, "gold.light", 10)
    picture[rays(size, size, "white.light", "black.base", 10)[..., 0] < 128, 3] //= 4
    return over(picture, glow(size // 2, size // 2), size // 4, size // 4)


def award_hall():
    picture = stage(*HALL, "red", ("orange.base", "gold.light"))
    paint(
        picture,
        poly(84, 78, 120, 78, 138, 110, 66, 110) @ "gold.base" + poly(86, 78, 118, 78, 135, 110, 69, 110) @ "red.base",
    )
    return confetti(picture, 50, 76)


def desk(width, height):
    top = box(1, 1, width - 1, 8, 1) @ "cream" + box(width / 2 - 12, 2, width / 2 + 12, 6) @ "white"
    return (box(5, 6, width - 5, height) @ "wood" + top).draw(width, height)


def television():
    """The news window. Its title, picture, page number and text go over this. The screen inside stops where the
    breaking-news card's picture does, so the bezel frames that card too."""
    picture = panel(
        236,
        182,
        "black.outline",
        "slate.light",
        "slate.shade",
        "slate.shade",
        "slate.shade",
        "black.outline",
        "navy.base",
        radius=8,
    )
    left, right = 12, 224
    over(picture, gradient(right - left, 74, "blue.shade", "sky.base", 10), left, 26)
    paint(
        picture,
        box(left, 8, right, 26, 3) @ "red"
        + box(33, 26, 115, 88) @ "white.light"
        + box(left, 88, right, 100) @ "navy.base"
        + box(left, 100, right, 174, 3) @ "cream.light",
    )
    return compose(picture, (motifs.NEWSPAPER.icon(44), 150, 34))


@artwork("ev")
def interiors(ev):
    ev.picture("BACKGROUND00", office(*BACKDROP))
    ev.picture("BACKGROUND01", compose(room(*BACKDROP, "pink"), (window(60, 36), 30, 8), (window(60, 36), 116, 8)))
    ev.picture("FILM_FESTIVAL_BG00", compose(stage(*BACKDROP, "wine"), (motifs.TROPHY.icon(40), None, 30)))
    ev.picture("EVENT_BG01", stage(*WIDE_STAGE))
    ev.picture("EVENT_BG04", workshop())
    ev.picture("RESEARCH_BG", workbench())
    ev.picture("EVENT_BG06", over(office(*WIDE_STAGE), bunting(WIDE_STAGE[0], 73, 4, 6)))
    ev.picture("RANKUP_BG", award_hall())
    ev.picture(
        "RANKUP_FRAME",
        panel(204, 40, "gold.outline", "gold.light", "gold.base", "gold.shade", "navy.shade", "navy.base", radius=10),
    )
    ev.picture("STAFF_INFO_BG", compose(room(67, 74, "sky"), (window(40, 28), None, 5)))
    ev.picture("EV_MASCOT00", stage(220, 136, "pink", ("sky.base", "pink.light")))
    ev.picture("PROMOTION_BG00", confetti(over(rays(80, 60, "gold.light", "gold.base"), glow(60, 60), 10), 20))
    ev.picture("MASCOT_SPOTLIGHT", beam(64, 88, 14))
    ev.picture("SPOTLIGHT0", beam(100, 88, 30))
    ev.picture("EV_HIKARI0", light_burst(90))

    # The talks with a mascot: close up and its table, from afar and the curtain that lifts on its answer.
    ev.picture("MASCOT_EV_BG0", compose(room(*HALL, horizon=0.9), (window(90, 56), None, 10)))
    ev.picture("MASCOT_EV_BG1", desk(180, 30))
    ev.picture("MASCOT_EV_BG2", office(*HALL))
    ev.picture("MASCOT_EV_BG3", compose(folds(204, 98, "red"), (filled(204, 3, "gold.base"), 0, 93)))


@artwork("ev")
def news(ev):
    ev.picture("NEWS_BG_00", television())
    # The blinking lamp sits inside the left end of the red title bar, clear of its rounded corner and of the title.
    lamps = {"NEWS_ANIM_00": "gold", "NEWS_ANIM_01": "lime"}
    cuts = [
        ev.frames(name, [Sprite((disc(9, 9, 4.5) @ ramp).draw(18, 18), anchor=(-13, -8))])[0]
        for name, ramp in lamps.items()
    ]
    ev.sheet("NEWS_ANIM0", [hold(cuts, 15)])


@artwork("ev")
def draw_of_lots(ev):
    casket = (box(3, 6, 54, 33, 2) @ "red" + box(1, 1, 56, 8, 2) @ "gold" + box(16, 1, 41, 3) @ "bark.outline").draw(
        57, 34
    )
    ev.picture("MASCOT_LOTTERYBOX", compose(casket, (motifs.STAR.icon(20), None, 10)))
    ev.picture("MASCOT_LOTTERY", (box(1, 1, 3, 15) @ "cream.light").draw(4, 15))
    card = panel(28, 28, "navy.outline", "white.light", radius=5)
    strip_sheet(
        ev, "MASCOT_RESULT", [centred(card, mark.icon(22)) for mark in (motifs.STAR, motifs.CROSS, motifs.QUESTION)]
    )

    def lot(ramp, mark):
        stick = (box(17, 30, 33, 159, 3) @ "cream" + disc(25, 25, 23) @ ramp + disc(25, 25, 18) @ "white.light").draw(
            50, 160
        )
        return compose(stick, (mark.icon(32), None, 9))

    strip_sheet(ev, "MASCOT_RESULT_2", [lot("red", motifs.STAR), lot("slate", motifs.CROSS)])
