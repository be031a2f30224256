"""Flat painting: skies, hills, light, and laying one picture over another."""
import numpy as np
from PIL import Image, ImageFilter

from ..interface.parts import filled, gradient
from ..interface.shapes import above, box, disc, poly, union
from ..kit.palette import colour
from ..kit.pixels import blank, enlarged
from ..people.portraits import figure

FESTIVE = ("red", "gold", "teal", "pink", "blue")
SKIES = {
    None: ("blue.base", "sky.light"),
    "spring": ("sky.shade", "pink.light"),
    "summer": ("blue.shade", "sky.base"),
    "autumn": ("orange.base", "gold.light"),
    "winter": ("steel.base", "snow.base"),
    "night": ("navy.outline", "purple.shade"),
}


def over(canvas, picture, x=0, y=0, alpha=255):
    """Blends a picture onto the canvas, in place."""
    layer = Image.new("RGBA", canvas.shape[1::-1])
    layer.paste(Image.fromarray((picture * (1, 1, 1, alpha / 255)).astype(np.uint8)), (int(x), int(y)))
    canvas[:] = Image.alpha_composite(Image.fromarray(canvas), layer)
    return canvas


def paint(canvas, motif, alpha=255, outline=False):
    """Draws a motif whose units are the canvas's pixels, in place."""
    return over(canvas, motif.draw(*canvas.shape[1::-1], outline=outline), alpha=alpha)


def stand(canvas, name, x, y, pose="stand", facing=1, times=1, **carried):
    """One of the park's people, with their feet at (x, y)."""
    sprite = figure(name, pose, facing, **carried)
    return over(canvas, enlarged(sprite.image, times), x - times * sprite.anchor[0], y - times * sprite.anchor[1])


def resized(picture, size):
    """Made smaller, and kept crisp."""
    if picture.shape[1::-1] == tuple(size):
        return picture.copy()
    return np.array(Image.fromarray(picture).resize(size, Image.BOX).filter(ImageFilter.UnsharpMask(0.7, 70, 0)))


def sky(width, height, season=None):
    return gradient(width, height, *SKIES[season], bands=12)


def cloud(width):
    height = width // 2
    lumps = union(
        disc(width * x, height * y, width * r)
        for x, y, r in ((0.16, 0.8, 0.14), (0.38, 0.52, 0.22), (0.62, 0.62, 0.18), (0.84, 0.82, 0.13))
    )
    body = lumps & above(height * 0.92)
    return (body @ "sky.light" + (body & body.move(-1, -height / 7)) @ "white.light").draw(width, height, outline=False)


def below(canvas, level, ink):
    """Paints what lies under the line `level(x)`, in place."""
    y, x = np.indices(canvas.shape[:2])
    canvas[y >= level(x)] = colour(ink)


def hills(canvas, horizon, inks=("teal.light", "grass.base"), rise=12):
    for index, ink in enumerate(inks):
        top = horizon - rise * (len(inks) - index) * 0.7
        below(canvas, lambda x: top + rise / 2 * np.sin(x / (3.1 * rise) + 2.4 * index) + np.sin(x / 11 + index), ink)
    return canvas


def rays(width, height, first, second, count=12, centre=None):
    y, x = np.indices((height, width)) + 0.5
    centre_x, centre_y = centre or (width / 2, height / 2)
    picture = filled(width, height, first)
    picture[np.sin(np.arctan2(y - centre_y, x - centre_x) * count) > 0] = colour(second)
    return picture


def glow(width, height, ink="white.light", steps=6):
    """A pool of light that fades in rings."""
    y, x = np.indices((height, width)) + 0.5
    picture = filled(width, height, ink)
    picture[..., 3] = np.ceil(np.clip(1 - np.hypot(2 * x / width - 1, 2 * y / height - 1), 0, 1) * steps) * 255 / steps
    return picture


def bunting(width, span=60, drop=8, size=8):
    """Swags of pennants. It tiles if the width is a multiple of the span."""
    picture = blank(width, drop + size + 4)
    columns = np.arange(width)
    cord = 1 + drop * np.sin(np.pi * (columns % span) / span)
    for index, x in enumerate(range(1, width - size + 1, size + 2)):
        left, right = cord[x], cord[x + size - 1]
        flag = poly(0, left, size, right, size / 2, (left + right) / 2 + size + 2) @ FESTIVE[index % len(FESTIVE)]
        over(picture, flag.draw(size, len(picture), outline=False), x)
    picture[cord.astype(int), columns] = colour("cream.light")
    return picture


def scatter(canvas, pictures, count, seed=0, height=None):
    random = np.random.RandomState(seed)
    for index in range(count):
        over(
            canvas,
            pictures[index % len(pictures)],
            random.randint(-3, canvas.shape[1]),
            random.randint(height or len(canvas)),
        )
    return canvas


def confetti(canvas, count, height=None):
    return scatter(
        canvas, [filled(2, 1 + index % 2, f"{ramp}.base") for index, ramp in enumerate(FESTIVE)], count, 3, height
    )


def firework(size, ramp, spread=1.0):
    reach = (size / 2 - 2) * spread
    middle = size / 2

    def sparks(count, share, radius):
        angles = np.arange(count) * 2 * np.pi / count
        return union(
            disc(middle + share * reach * np.cos(a), middle + share * reach * np.sin(a), radius) for a in angles
        )

    burst = sparks(14, 1, 1.3) @ f"{ramp}.light" + (sparks(14, 0.82, 0.9) | sparks(7, 0.55, 1)) @ f"{ramp}.base"
    return (burst + sparks(7, 0.28, 0.8) @ "white.light").draw(size, size, outline=False)


def bordered(picture, *inks):
    """With a line round its inside for each ink, in place."""
    height, width = picture.shape[:2]
    for inset, ink in enumerate(inks):
        outer, inner = (box(step, step, width - step, height - step).mask(width, height) for step in (inset, inset + 1))
        picture[outer & ~inner] = colour(ink)
    return picture
