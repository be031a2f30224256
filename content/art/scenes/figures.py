"""The larger figures who speak and cheer in windows. They fill a cell of 30 pixels, and face the right.

Shapes are drawn about x = 8, so that `both` mirrors them. The chin is at y = 20 and the soles at 29.
"""
from dataclasses import dataclass

from ..interface.shapes import Motif, above, box, disc, line, poly, star, union

CELL = 30
_EYE = "black.outline"
_CAP = disc(8, 12, 9, 8)
_BROW = _CAP & above(10)
_SIDES = box(-1, 9, 2, 15, 1) | box(15.5, 9, 17, 14)
_FRINGE = _BROW | _SIDES | poly(1, 9, 9, 9, 3, 13) | poly(6, 9, 14, 9, 10, 12)
_PARTED = _BROW | _SIDES | poly(0, 9, 10, 9, 1, 14) | poly(12, 9, 17, 9, 17, 14)
_BOB = box(-2, 7, 18, 21, 4)

# What lies over the face, and what hangs behind it.
_HAIR = {
    "short": (_FRINGE, None),
    "side": (_BROW | _SIDES | poly(5, 9, 17, 9, 16, 12), None),
    "spiky": (_FRINGE | poly(-1, 9, -2, 4, 3, 5, 4, 1.5, 8, 4, 12, 1.5, 13, 5, 18, 4, 17, 10), None),
    "bald": (box(-1.5, 10, 2, 16, 1.5) | box(15.5, 10, 17.5, 15, 1), None),
    "tufts": (
        poly(1, 9, -3, 6, -1.5, 10, -4.5, 10, -1, 13, -3.5, 16, 2, 16)
        | poly(15, 9, 19.5, 6, 18, 10, 21, 11, 17.5, 13, 19.5, 16, 15.5, 15),
        None,
    ),
    "curly": (union(disc(x, y, 3.4) for x, y in ((0, 12), (1, 7), (5, 6), (10, 6), (15, 7))) | disc(17, 11, 2), None),
    "bob": (_PARTED, _BOB),
    "long": (_PARTED, box(-2, 7, 18, 25, 4)),
    "bun": (_PARTED | disc(6, 4, 3.5, 2.8), None),
    "pony": (_FRINGE, disc(-2, 13, 3, 7)),
    "tails": (_FRINGE, disc(-2.5, 11, 2.8, 5).both()),
}


def _hats(ramp, trim):
    dome = disc(8, 10, 9, 7.5) & above(10)
    band = box(-1, 8, 17, 10) @ f"{trim}.base"
    return {
        "cap": dome @ ramp + box(7, 8.5, 20, 11, 1) @ trim,
        "peaked": box(-1.5, 3, 17.5, 8, 2) @ ramp
        + band
        + box(5, 9, 19, 11, 1) @ "black"
        + disc(10, 6, 1.5) @ "gold.base",
        "top": box(2, 1, 14, 9) @ ramp + box(2, 6, 14, 8) @ f"{trim}.base" + box(-2, 8, 18, 10, 1) @ ramp,
        "brim": box(1, 2.5, 15, 10, 4) @ ramp + box(1, 6, 15, 8) @ f"{trim}.base" + disc(8, 9.3, 12.5, 1.8) @ ramp,
        "helmet": (dome | box(-2, 8, 19, 11, 1)) @ ramp + (box(8, 5, 13, 6) | box(10, 3, 11, 8)) @ f"{trim}.shade",
        "beret": (disc(6.5, 6.5, 10, 3.6) | box(7, 1.5, 9, 4)) @ ramp,
        "chef": (box(2, 5, 14, 10) | disc(3, 4, 3.2).row(3, 5)) @ ramp,
        "crown": poly(2, 8, 1, 1, 5, 4, 8, 1, 11, 4, 15, 1, 14, 8) @ ramp + disc(8, 6, 1.3) @ f"{trim}.base",
        "nurse": poly(3, 7, 2, 2, 14, 2, 13, 7) @ ramp + disc(8.5, 4.5, 1.5) @ f"{trim}.base",
        "scarf": (dome | disc(-2, 12, 2.5)) @ ramp + disc(3, 9, 1).row(5, 3) @ f"{trim}.base",
        "flower": star(1.5, 7, 4, 0.7) @ ramp + disc(1.5, 7, 1.2) @ f"{trim}.base",
        "goggles": box(-0.5, 7, 17, 9) @ "bark.base"
        + disc(4.5, 7.5, 3).row(2, 7) @ ramp
        + disc(4.5, 7.5, 1.7).row(2, 7) @ f"{trim}.base"
        + box(3.5, 6.5, 4.5, 7.5).row(2, 7) @ "white.light",
    }


_WORN_ON_FACE = {
    "glasses": lambda hair: ((box(3, 12, 9, 17) - box(4, 13, 8, 16)).row(2, 7) | box(9, 13, 10, 14)) @ "wine.shade",
    "shades": lambda hair: (box(3, 12, 9, 16, 1).row(2, 7) | box(1, 12, 16, 13)) @ "black.shade"
    + box(4, 13, 6, 14).row(2, 7) @ "sky.shade",
    "moustache": lambda hair: disc(7, 17.5, 2.7, 1.2).row(2, 5) @ hair,
    "beard": lambda hair: (disc(9, 19, 7, 4.5) - above(17)) @ hair + box(8, 18, 11, 19) @ "wine.base",
    "pearls": lambda hair: box(5, 21, 6, 22).row(4, 2) @ "white.light",
}

_OPEN_EYES = box(5, 13, 7, 16).row(2, 7) @ _EYE + box(5, 13, 6, 14).row(2, 7) @ "white.light"
_GLAD_EYES = (box(5, 13, 7, 14) | box(4, 14, 5, 15).row(2, 3)).row(2, 7) @ _EYE
_SHUT_EYES = box(4, 15, 7, 16).row(2, 8) @ _EYE
_SMILE = (box(8, 18, 11, 19) | box(7, 17, 8, 18).row(2, 4)) @ "brick.shade"
_LAUGH = box(8, 17, 11, 19) @ "wine.base" + box(8, 18, 11, 19) @ "red.base"
_FACES = {
    "calm": _OPEN_EYES + _SMILE,
    "talk": _OPEN_EYES + _LAUGH,
    "blink": _SHUT_EYES + _SMILE,
    "joy": _GLAD_EYES + _LAUGH,
    "sad": _SHUT_EYES
    + (box(8, 17, 11, 18) | box(7, 18, 8, 19).row(2, 4)) @ "brick.shade"
    + disc(13.5, 17.5, 1, 1.6) @ "blue.base",
}

# The left and right hands, the face, and how far the head sinks.
_DOWN_LEFT, _DOWN_RIGHT = (1.5, 25), (14.5, 25)
POSES = {
    "stand": (_DOWN_LEFT, _DOWN_RIGHT, "calm", 0),
    "blink": (_DOWN_LEFT, _DOWN_RIGHT, "blink", 0),
    "talk": (_DOWN_LEFT, (17, 23), "talk", 0),
    "explain": (_DOWN_LEFT, (17, 23), "calm", 0),
    "point": (_DOWN_LEFT, (19.5, 19), "talk", 0),
    "wave": (_DOWN_LEFT, (19.5, 16), "joy", 0),
    "cheer": ((-3.5, 16), (19.5, 16), "joy", 0),
    "crouch": ((0, 24), (16, 24), "joy", 1),
    "clap": ((9, 23), (11, 23), "joy", 0),
    "sad": ((2.5, 26), (13.5, 26), "sad", 1),
    "sob": ((5, 21), (13, 21), "sad", 2),
}


@dataclass(frozen=True)
class Person:
    """hair is "style ramp", clothes "coat tie trousers" (a skirt if they equal the coat), hat "style ramp trim"."""

    about: str
    skin: str
    hair: str
    clothes: str
    hat: str = ""
    extras: str = ""

    def body(self):
        coat, tie, trousers = self.clothes.split()
        legs = box(4, 25, 7, 29).both()
        lower = legs @ (self.skin if trousers == coat else trousers) + box(3.6, 28, 7, 29).both() @ "bark.shade"
        if trousers == coat:
            lower += poly(4, 23, 12, 23, 14, 27, 2, 27) @ coat
        return (
            lower
            + box(3, 19, 13, 26, 1.5) @ coat
            + poly(5, 20, 12, 20, 8.5, 25) @ "white.light"
            + box(7.5, 21, 9.6, 24) @ f"{tie}.base"
        )

    def head(self, mood):
        """What is behind the body, and what is in front."""
        style, ramp = self.hair.split()
        fringe, hanging = _HAIR[style]
        front = box(0, 6, 16.5, 20, 5.5) @ self.skin + box(2, 16, 4, 17).row(2, 12) @ "red.light"
        front += _FACES[mood] + fringe @ ramp
        if style != "bald":
            front += line(3, 7.2, 6, 6, width=1) @ f"{ramp}.light"
        for extra in self.extras.split():
            front += _WORN_ON_FACE[extra](ramp)
        if self.hat:
            hat, *ramps = self.hat.split()
            front += _hats(*ramps)[hat]
        return Motif([(hanging, f"{ramp}.shade")] if hanging else []), front

    def draw(self, pose="stand", times=1):
        left, right, mood, dip = POSES[pose]
        behind, head = (part.move(0, dip) for part in self.head(mood))
        sleeves = (line(4, 21.5, *left, width=2.8) | line(12, 21.5, *right, width=2.8)) @ self.clothes.split()[0]
        hands = (disc(*left, 1.6) | disc(*right, 1.6)) @ self.skin
        whole = behind + sleeves + self.body() + head + hands
        return whole.move(CELL / 2 - 8).draw(CELL * times, CELL * times, times)
