"""Pictures drawn pixel by pixel. A picture is a uint8 array [row, column, RGBA]."""
import numpy as np

from .palette import PALETTE, colour, ramp_index


def blank(width, height):
    return np.zeros((height, width, 4), np.uint8)


def rows_of(art):
    """The rows of a character grid, given as a list or as text with white space between them."""
    rows = art.split() if isinstance(art, str) else list(art)
    if len({len(row) for row in rows}) != 1:
        raise ValueError("the rows of a grid differ in length:\n" + "\n".join(rows))
    return rows


def grid(art, inks):
    """A picture from characters. `inks` maps them to colours ("red.light", "#rrggbb"); "." is clear."""
    colours = {".": (0, 0, 0, 0)} | {character: colour(name) for character, name in inks.items()}
    return np.array([[colours[character] for character in row] for row in rows_of(art)], np.uint8)


def recolour(picture, **ramps):
    """Swaps whole ramps, tone for tone: recolour(shirt, red="blue")."""
    result = picture.copy()
    for old, new in ramps.items():
        for before, after in zip(PALETTE[ramp_index(old)], PALETTE[ramp_index(new)]):
            result[(picture[..., :3] == before).all(-1) & (picture[..., 3] > 0), :3] = after
    return result


def outlined(picture, ink="black.outline", corners=False):
    """The picture, a pixel larger on each side, with a line round it."""
    result = np.pad(picture, ((1, 1), (1, 1), (0, 0)))
    solid = result[..., 3] > 0
    near = solid | np.roll(solid, 1, 0) | np.roll(solid, -1, 0)
    spread = near if corners else solid
    near = near | np.roll(spread, 1, 1) | np.roll(spread, -1, 1)
    result[near & ~solid] = colour(ink)
    return result


def mirrored(picture):
    return picture[:, ::-1].copy()


def enlarged(picture, times):
    return picture.repeat(times, 0).repeat(times, 1)


def tinted(picture, rgb):
    """Multiplied by a colour, as the game tints the map."""
    return (picture * (np.array([*rgb, 255]) / 255)).astype(np.uint8)


def paste(canvas, picture, x, y):
    """Draws the picture's visible pixels on the canvas, in place; what falls outside is lost."""
    left, top = max(x, 0), max(y, 0)
    right, bottom = min(x + picture.shape[1], canvas.shape[1]), min(y + picture.shape[0], canvas.shape[0])
    if left < right and top < bottom:
        part = picture[top - y : bottom - y, left - x : right - x]
        np.copyto(canvas[top:bottom, left:right], part, where=part[..., 3:] > 0)
    return canvas
