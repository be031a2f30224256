"""The title's logo, which the game shows at 28 %, and the window's icon."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from builder.art import artwork

from ..interface import motifs
from ..interface.parts import rounded, strip, whole
from ..interface.shapes import star
from ..kit.palette import colour
from ..kit.pixels import enlarged
from .brush import FESTIVE, hills, over, sky, stand

WIDTH, HEIGHT = 800, 330
FINE = 2  # It is drawn this much larger, then reduced.
FONT = "Mplus1-Black.otf"
KANJI_FONT = "Mplus1-Bold.otf"  # Its many strokes would run together in the heaviest weight.
LETTER_RAMPS = ("red", "orange", "gold", "lime", "teal", "blue", "pink")
# The headline and its size, and the ribbon's words and theirs.
JAPANESE_WORDS = "メロウヒル譚", 116, "Merrow Hill Tales", 38
ENGLISH_WORDS = "Merrow Hill", 120, "T A L E S", 64
# From the logo's middle. They glint on the wheel, the hill's sides and the ribbon's tails, clear of its words.
SPARKLES = ((-330, -40), (250, 70), (40, -110), (-215, 100), (350, -20))
SPARKLE_SIZE = 48


def sparkle():
    return (star(24, 24, 23, 0.25, 4) @ "white.light").draw(SPARKLE_SIZE, SPARKLE_SIZE, outline=False)


def _canvas():
    return Image.new("RGBA", (WIDTH * FINE, HEIGHT * FINE))


def _fine(*numbers):
    return [number * FINE for number in numbers]


def _wheel(pen, x, y, radius):
    rim = [(x + radius * np.cos(angle), y + radius * np.sin(angle)) for angle in np.arange(12) * np.pi / 6]
    for point in rim:
        pen.line(_fine(x, y, *point), colour("blue.shade"), 5 * FINE)
    for reach, ink in ((radius, "red.base"), (radius * 0.55, "blue.shade")):
        pen.ellipse(_fine(x - reach, y - reach, x + reach, y + reach), outline=colour(ink), width=7 * FINE)
    for index, (left, top) in enumerate(rim):
        pen.ellipse(
            _fine(left - 15, top - 15, left + 15, top + 15),
            colour(FESTIVE[index % len(FESTIVE)]),
            colour("navy.shade"),
            4 * FINE,
        )


def _arched(image, text, size):
    """Letters of many colours along the brow of the hill."""
    font = ImageFont.truetype(FONT, size * FINE, layout_engine=ImageFont.Layout.BASIC)
    left = (image.width - font.getlength(text)) / 2
    side = 2 * size * FINE
    edges, faces = _canvas(), _canvas()
    for index, letter in enumerate(text):
        x = left + font.getlength(text[:index]) + font.getlength(letter) / 2
        slope = (x - image.width / 2) / (image.width / 2)
        ramp = LETTER_RAMPS[len(text[:index].replace(" ", "")) % len(LETTER_RAMPS)]
        fills = (Image.new("RGBA", (side, side), colour("navy.shade")), Image.fromarray(_sheen(side, ramp)))
        face = ImageFont.truetype(KANJI_FONT, font.size) if "一" <= letter else font
        for layer, fill, stroke in zip((edges, faces), fills, (11, 0)):
            mask = Image.new("L", (side, side))
            ImageDraw.Draw(mask).text((side / 2, side / 2), letter, 255, face, "mm", stroke_width=stroke * FINE)
            fill.putalpha(mask.rotate(-11 * slope, Image.BICUBIC))
            layer.alpha_composite(fill, (round(x - side / 2), round((142 + 38 * slope**2) * FINE - side / 2)))
    image.alpha_composite(edges, (0, 5 * FINE))
    image.alpha_composite(edges)
    image.alpha_composite(faces)


def _sheen(side, ramp):
    share = np.clip((np.arange(side) / side - 0.36) / 0.2, 0, 1)[:, None, None]
    column = np.array(colour(f"{ramp}.light")) * (1 - share) + np.array(colour(f"{ramp}.base")) * share
    return np.repeat(column, side, axis=1).astype(np.uint8)


def logo(headline, size, ribbon, ribbon_size):
    image = _canvas()
    pen = ImageDraw.Draw(image)
    middle, dark, edge = WIDTH // 2, colour("navy.shade"), 7 * FINE
    _wheel(pen, middle, 130, 100)
    pen.chord(_fine(70, 150, WIDTH - 70, 420), 180, 360, colour("grass.base"), dark, edge)
    _arched(image, headline, size)
    for side in (-1, 1):
        tail = [(150, 240), (265, 240), (238, 274), (265, 308), (150, 308)]
        pen.polygon(_fine(*(n for x, y in tail for n in (middle + side * x, y))), colour("red.shade"), dark, edge)
    pen.rounded_rectangle(_fine(middle - 195, 218, middle + 195, 300), 14 * FINE, colour("red.base"), dark, edge)
    pen.text(
        _fine(middle, 256),
        ribbon,
        colour("cream.light"),
        ImageFont.truetype(FONT, ribbon_size * FINE),
        "mm",
        stroke_width=4 * FINE,
        stroke_fill=colour("red.outline"),
    )
    halo = Image.new("RGBA", image.size, "white")
    blurred = image.getchannel("A").filter(ImageFilter.GaussianBlur(4 * FINE))
    halo.putalpha(_solid(blurred.point(lambda alpha: 255 * (alpha > 12))))
    return Image.alpha_composite(halo, image).resize((WIDTH, HEIGHT), Image.LANCZOS)


def _solid(mask):
    """The mask with its holes filled: the white behind the logo fills the letters' counters and the gaps between
    their strokes, where the sky, and a balloon rising behind the logo, would show through."""
    outside = Image.new("L", (mask.width + 2, mask.height + 2))
    outside.paste(mask, (1, 1))
    ImageDraw.floodfill(outside, (0, 0), 128)
    return outside.crop((1, 1, mask.width + 1, mask.height + 1)).point(lambda value: 0 if value == 128 else 255)


@artwork("load")
def title_logo(load):
    load.picture(
        "LOGO", logo(*JAPANESE_WORDS), english=logo(*ENGLISH_WORDS)
    )
    (glint,) = strip(
        load,
        "TITLE_SPARKLE",
        [sparkle()],
        anchor=(SPARKLE_SIZE // 2, SPARKLE_SIZE // 2),
    )
    load.sheet(
        "TITLE_LOGO",
        [whole("LOGO", WIDTH, HEIGHT, -WIDTH // 2, -HEIGHT // 2), [glint.moved(*point) for point in SPARKLES]],
    )


@artwork("desktop")
def window_icon(desktop):
    # The wheel stands whole on the hill to the right, so that its legs do not run into the mascot.
    picture = hills(over(sky(32, 32), motifs.WHEEL.icon(22), 9, 0), 29, ("grass.base",), 4)
    stand(picture, "MASCOT_00", 8, 34, "front")
    desktop.picture("ICON", enlarged(picture, 4) * rounded(128, 128, 22)[..., None])
