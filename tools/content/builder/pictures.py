"""Pictures as the builder keeps them: encoded once, and known by their digest."""

import enum
import hashlib
import io
from dataclasses import dataclass

import numpy as np
from PIL import Image

NIGHT = "night"
SEASONS = ("spring", "summer", "autumn", "winter")
VARIANTS = (NIGHT, *SEASONS)
ENGLISH = "english"  # Unlike the variants above, it lies in the pack of its picture.
ENGLISH_FOLDER = "English.lproj"
_NEARLY_CLEAR = 2  # The game counts an alpha up to this as clear.


class AlphaType(enum.IntEnum):
    """How the game must draw a picture. The values are those of the atlas hints."""

    OPAQUE = 0
    CUT_OUT = 1
    TRANSLUCENT = 2  # No pixel is opaque.
    MIXED = 3


@dataclass(frozen=True)
class Picture:
    png: bytes
    width: int
    height: int
    alpha_type: AlphaType
    digest: str

    @staticmethod
    def of(image):
        pixels = as_rgba(image).copy()
        pixels[pixels[..., 3] == 0] = 0
        png = encode_png(pixels)
        return Picture(png, pixels.shape[1], pixels.shape[0], _alpha_type(pixels), hashlib.sha256(png).hexdigest())

    @property
    def size(self):
        return self.width, self.height

    def image(self):
        return Image.open(io.BytesIO(self.png))


def as_rgba(image):
    """A PIL image or an array as a checked (height, width, 4) uint8 array."""
    pixels = np.asarray(image.convert("RGBA") if isinstance(image, Image.Image) else image)
    if pixels.dtype != np.uint8 or pixels.ndim != 3 or pixels.shape[2] != 4 or pixels.size == 0:
        raise ValueError(f"a picture is a uint8 array of shape (height, width, 4), not {pixels.dtype} {pixels.shape}")
    return pixels


def blank(width, height):
    return np.zeros((height, width, 4), np.uint8)


def encode_png(image, compression=6):
    out = io.BytesIO()
    (image if isinstance(image, Image.Image) else Image.fromarray(image)).save(out, "PNG", compress_level=compression)
    return out.getvalue()


def _alpha_type(pixels):
    alpha = pixels[..., 3]
    if (alpha == 255).all():
        return AlphaType.OPAQUE
    if not ((alpha > _NEARLY_CLEAR) & (alpha < 255)).any():
        return AlphaType.CUT_OUT
    return AlphaType.MIXED if (alpha == 255).any() else AlphaType.TRANSLUCENT
