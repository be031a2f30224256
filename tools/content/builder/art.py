"""What an art module uses to hand over its pictures and sheets. The README has examples."""

from dataclasses import dataclass, field

from .errors import caller_place
from .layout import Grid, Sprite, pack_frames
from .pictures import SEASONS, Picture
from .sheets import Blend, Cut, Shape, Sheet, filled_rect, hold, marker

__all__ = ["SEASONS", "Blend", "Cut", "Grid", "Pack", "Shape", "Sprite", "artwork", "filled_rect", "hold", "marker"]

PICTURE, SHEET, SOUND = "picture", "sheet", "sound"


def artwork(*packs, reads=()):
    """Marks a top-level function as a job that gets a `Pack` for each name.

    One that `reads` other packs ("xls" is the tables) runs after them, and gets a `Stock` as its last argument.
    The builder reads the mark from the source without running it, so the names must be written out.
    """
    return lambda function: function


@dataclass(frozen=True)
class SameSheet:
    """Stands for the layers of another sheet of the pack."""

    original: str | int
    mirrored: bool


@dataclass(frozen=True)
class Work:
    """One finished entry of a pack, and where it was made."""

    pack: str
    kind: str
    name: str | int
    value: object
    place: str
    variants: dict = field(default_factory=dict)


class Pack:
    """Collects what one job makes for one pack. An entry is given by its name in the pack's list, or its index."""

    def __init__(self, name):
        self.name = name
        self.works = []

    def add(self, kind, name, value, variants=None):
        self.works.append(Work(self.name, kind, name, value, caller_place(), variants or {}))

    def picture(self, name, image, **variants):
        """Gives a picture: an RGBA array or PIL image with any variants, or a sprite with its own."""
        if isinstance(image, Sprite):
            image, variants = image.image, image.variants | variants
        try:
            sprite = Sprite(image, **variants)
            pictures = Picture.of(sprite.image), {key: Picture.of(v) for key, v in sprite.variants.items()}
        except ValueError as error:
            raise ValueError(f"{name}: {error}") from None
        self.add(PICTURE, name, *pictures)

    def sheet(self, name, layers, frames=None):
        """Gives a sheet. A layer is a cut, a list with a cut for each frame, or a dict of key frames."""
        self.add(SHEET, name, Sheet(layers, frames))

    def same_sheet(self, name, original, mirrored=False):
        self.add(SHEET, name, SameSheet(original, mirrored))

    def frames(self, name, sprites):
        """Packs sprites tightly into a picture, and returns the cut of each."""
        whole, cuts = pack_frames(name, sprites)
        self.picture(name, whole)
        return cuts

    def animation(self, name, sprites, ticks=1, sheet=None):
        """A picture and a one-layer sheet that shows each sprite for `ticks` frames."""
        self.sheet(name if sheet is None else sheet, [hold(self.frames(name, sprites), ticks)])

    def cells(self, name, grid, frames):
        """Lays frames out on a grid as a picture, and returns the cut of each."""
        frames = list(frames)
        self.picture(name, grid.arrange(frames))
        return grid.cuts(name, range(len(frames)))
