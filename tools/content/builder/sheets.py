"""Sprite sheets: cuts, layers of keyed frames, and their bytes."""

import enum
import struct
from dataclasses import dataclass, replace

MAX_FRAMES = 9999  # From 10000 on, a frame number means "mirrored".
OPAQUE_WHITE = 0xFFFFFFFF
_VERSION_1 = 0xFF


class Blend(enum.IntEnum):
    NONE = 0
    ALPHA = 1
    ADD = 2
    SUBTRACT = 3


class Shape(enum.Enum):
    """What a cut shows when it shows no picture."""

    NOTHING = -1
    FILLED_RECT = -2
    RECT = -3
    LINE = -4


@dataclass(frozen=True)
class Cut:
    """A rectangle of a picture (or a shape), with its top left corner at (x, y) from the sheet's origin."""

    picture: str | int | Shape
    u: int
    v: int
    w: int
    h: int
    x: int = 0
    y: int = 0
    flip_x: bool = False
    flip_y: bool = False
    blend: Blend = Blend.NONE
    colour: int = OPAQUE_WHITE

    def moved(self, dx, dy):
        return replace(self, x=self.x + dx, y=self.y + dy)

    def mirrored(self):
        """Mirrored left to right about the sheet's origin."""
        return replace(self, x=-self.x - self.w, flip_x=not self.flip_x)

    def of(self, picture):
        """The same rectangle of another picture."""
        return replace(self, picture=picture)

    @property
    def is_shape(self):
        return isinstance(self.picture, Shape)


def marker(x, y):
    """A cut that draws nothing but carries a position."""
    return Cut(Shape.NOTHING, 0, 0, 0, 0, x, y)


def filled_rect(x, y, w, h, colour):
    """A plain rectangle in an 0xAARRGGBB colour."""
    return Cut(Shape.FILLED_RECT, 0, 0, w, h, x, y, blend=Blend.ALPHA, colour=colour)


def hold(cuts, ticks):
    """A layer that shows each cut for `ticks` frames."""
    return [cut for cut in cuts for _ in range(ticks)]


_HIDDEN = marker(0, 0)


class Sheet:
    """Layers from back to front, each a dict of frame to cut with keys at the first and the last frame."""

    def __init__(self, layers, frames=None):
        layers = list(layers)
        if not layers:
            raise ValueError("a sheet needs a layer")
        self.frames = max(map(_length, layers)) if frames is None else frames
        if not 1 <= self.frames <= MAX_FRAMES:
            raise ValueError(f"a sheet has 1 to {MAX_FRAMES} frames, not {self.frames}")
        self.layers = [self._keys(number, layer) for number, layer in enumerate(layers)]

    def _keys(self, number, layer):
        last = self.frames - 1
        if layer is None or isinstance(layer, Cut):
            keys = {0: layer, last: layer}
        elif isinstance(layer, dict):
            keys = layer
        else:
            # The middle of a run of equal frames needs no keys.
            keys = {frame: cut for frame, cut in enumerate(layer)
                    if frame in (0, len(layer) - 1) or not layer[frame - 1] == cut == layer[frame + 1]}
        if not keys or min(keys) != 0 or max(keys) != last:
            raise ValueError(f"layer {number} needs keys at its first and last frames, 0 and {last}, and none beyond")
        for frame, cut in keys.items():
            if cut is not None and not isinstance(cut, Cut):
                raise ValueError(f"layer {number}, frame {frame} is a {type(cut).__name__}, not a Cut")
        return {frame: keys[frame] or _HIDDEN for frame in sorted(keys)}

    def mirrored(self):
        return Sheet([{frame: cut.mirrored() for frame, cut in keys.items()} for keys in self.layers], self.frames)

    def cuts(self):
        """Every key, as (layer, frame, cut)."""
        for layer, keys in enumerate(self.layers):
            for frame, cut in keys.items():
                yield layer, frame, cut

    def cut_at(self, layer, frame):
        """What the game shows in a frame: the last key's cut, on its way to the next key's position."""
        keys = self.layers[layer]
        if frame in keys:
            return keys[frame]
        before = max(key for key in keys if key < frame)
        after = min(key for key in keys if key > frame)

        def glide(distance):
            return int(int(distance * 4096 / (after - before)) * (frame - before) / 4096)

        return keys[before].moved(glide(keys[after].x - keys[before].x), glide(keys[after].y - keys[before].y))

    def encode(self, index_of):
        """The ".seb" bytes. `index_of` gives the index in the pack of a cut's picture."""
        out = bytearray(struct.pack(">Bhh", _VERSION_1, len(self.layers), self.frames))
        for keys in self.layers:
            out += struct.pack(">h", len(keys))
            for frame, cut in keys.items():
                out += _encode_key(frame, cut, cut.picture.value if cut.is_shape else index_of(cut.picture))
        return bytes(out)


def _length(layer):
    if layer is None or isinstance(layer, Cut):
        return 1
    return max(layer, default=0) + 1 if isinstance(layer, dict) else len(layer)


def _encode_key(frame, cut, texture):
    out = struct.pack(">hhhhB", frame, texture, cut.x, cut.y, cut.blend)
    has_colour = cut.picture is not Shape.NOTHING if cut.is_shape else cut.blend != Blend.NONE
    if has_colour:
        out += struct.pack(">I", cut.colour)
    if cut.is_shape:
        return out + struct.pack(">hh", cut.w, cut.h)
    return out + struct.pack(">hhhhB", cut.u, cut.v, cut.w, cut.h, bool(cut.flip_x) | bool(cut.flip_y) << 1)
