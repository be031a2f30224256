"""Puts a look together in a pose."""
from dataclasses import dataclass

from . import wardrobe
from .canvas import Canvas, dots
from .poses import LEGS, POSES

_EYE_ROW, _NAPE, _SHOULDER_ROW, _HIP_ROW = -14, -12, -9, -3
_CHILD_DROP = 2

# Eyes, cheeks and mouth, from the row above the eyes.
_FACES = {
    "calm": ".......... .u#...u#.. .u#...u#.. .q......q. ....SS....",
    "blink": ".......... .......... .##....##. .q......q. ....SS....",
    "joy": ".......... ..#....#.. .#.#..#.#. .q..mm..q. ....rr....",
    "wink": ".......... ..#....... ..#...###. .q......q. ....mm....",
    "gasp": "..#....#.. ..#....#.. ..#....#.. ....mm.... ....mm....",
}
_BLUSH = {"skin": "red.light", "tan": "brick.base", "umber": "brick.shade"}


@dataclass(frozen=True)
class Costume:
    """A mascot's head, whose lowest row rests on the shoulders. `front` is the same size, and seen from the front only."""

    head: str
    front: str

    @property
    def top(self):
        return _SHOULDER_ROW - len(self.head.split())


@dataclass(frozen=True)
class Look:
    """`roles` gives the ramp of each letter in the wardrobe's grids."""

    about: str
    roles: dict
    top: str
    hair: str = None
    hat: str = None
    extras: tuple = ()
    child: bool = False
    costume: Costume = None  # With hair as well, it is a hood from which the face looks out.


def person(about, skin, hair, top, legs, hat="", extras="", child=False):
    """hair is "style ramp", top "style ramp accent", legs "ramp [bare]", hat "style ramp trim" ("- - trim" for none).

    Bags and the like take the hat's trim.
    """
    hair_style, hair_ramp = hair.split()
    top_style, top_ramp, accent = top.split()
    trousers, *bare = legs.split()
    hat_style, hat_ramp, trim = hat.split() or ("-", "-", "wood")
    roles = {"s": skin, "h": hair_ramp, "t": top_ramp, "a": accent, "b": trousers, "l": skin if bare else trousers,
             "f": "red" if child else "bark", "c": hat_ramp, "d": trim, "q": _BLUSH[skin], "z": skin,
             "u": "cream.shade" if skin == "umber" else skin}
    return Look(about, roles, top_style, hair_style, None if hat_style == "-" else hat_style, tuple(extras.split()), child)


def _strands(art):
    """Hair that hangs down the back, parted into locks so that a pale head of it does not read as one block."""
    rows = art.split()
    return " ".join(row if y == 0 or y == len(rows) - 1 else
                    "".join("H" if letter == "h" and x % 3 == 1 else letter for x, letter in enumerate(row))
                    for y, row in enumerate(rows))


class _Figure:
    def __init__(self, look, pose, away):
        self.look, self.pose, self.away = look, pose, away
        self.canvas = Canvas(look.roles)
        self.drop = _CHILD_DROP if look.child else 0
        self.head_drop = self.drop + pose.dip

    def draw(self):
        hanging = wardrobe.HAIR[self.look.hair][1] if self.look.hair and not self.look.costume else None
        if not self.away:
            self._on_head(hanging)
        self.canvas.lay(LEGS[self.pose.legs], _HIP_ROW)
        self._torso()
        self._arms(hands_only=False)
        self._carried()
        if self.look.costume:
            self._costume()
        else:
            self._head(hanging)
        self._on_head(wardrobe.HATS.get(self.look.hat))
        self._arms(hands_only=True)
        for x, y in [point for point in self.canvas if point[1] > min(self.pose.hem + self.drop, -1)]:
            del self.canvas[x, y]
        return self.canvas.picture()

    def _on_head(self, part, turn=0):
        if part:
            self.canvas.lay(part[1], part[0] + self.head_drop, turn)

    def _torso(self):
        rows = wardrobe.TOPS[self.look.top][0].split()
        if self.away and self.look.top in wardrobe.BACKS:
            rows = wardrobe.BACKS[self.look.top].split()
        elif self.away and self.look.top not in ("stripes", "check", "spots", "hiviz", "dungarees", "tutu", "dress", "sash"):
            rows = [row.translate(str.maketrans("awyrsA", "tttttt")) for row in rows]
        if self.look.child:
            rows = [rows[0], rows[2], *rows[4:]]
        self.canvas.lay(" ".join(rows), _SHOULDER_ROW + self.drop)

    def _arms(self, hands_only):
        """Sleeves go under the head and hands over it, unless the body hides them."""
        sleeve = wardrobe.TOPS[self.look.top][1]
        for shoulder, (x, y) in ((-5, self.pose.left), (3, self.pose.right)):
            top, y = _SHOULDER_ROW + self.drop, y + self.drop // 2
            if self.away and -5 < x < 3:
                continue
            if hands_only:
                self.canvas.fill(x, y, 2, 2, "z")
                continue
            steps = max(abs(x - shoulder), abs(y - top), 1)
            for step in range(steps):
                letter = {"bare": "Z", "short": "T" if 2 * step < steps else "Z"}.get(sleeve, sleeve.upper())
                self.canvas.fill(round(shoulder + (x - shoulder) * step / steps), round(top + (y - top) * step / steps),
                                 2, 2, letter)

    def _carried(self):
        for name in self.look.extras:
            if part := wardrobe.CARRIED.get(name, (None, None))[self.away]:
                ink = {"s": "sky"} if name in ("camera", "wings") else {}
                self.canvas.update(Canvas(self.look.roles | ink).lay(part[1], part[0] + self.drop))

    def _head(self, hanging):
        self._on_head(wardrobe.HEAD)
        if self.away:
            self._back_of_head()
            self._on_head(hanging and (hanging[0], _strands(hanging[1])))
            return
        self._face()
        self._on_head(wardrobe.HAIR[self.look.hair][0])
        for name in self.look.extras:
            self._on_head(wardrobe.ON_FACE.get(name), self.pose.turn)

    def _face(self):
        self._on_head((_EYE_ROW - 1, _FACES[self.pose.mood]), self.pose.turn)

    def _back_of_head(self):
        style = self.look.hair
        top, art = wardrobe.HAIR[style][0]
        self._on_head((top, art.replace("H", "h")))
        for x, y, _ in dots(wardrobe.HEAD[1]):
            y += wardrobe.HEAD[0]
            covered = {"bald": y > -16, "mohawk": -2 <= x < 1}.get(style, True)
            is_cheek = x > 3 and y > -15
            if covered and not is_cheek and y <= _NAPE + 1:
                lock = y >= _NAPE - 3 and x % 3 == 1
                self.canvas[x, y + self.head_drop] = self.canvas.ink("H" if y >= _NAPE or lock else "h")

    def _costume(self):
        costume = self.look.costume
        self._on_head((costume.top, costume.head))
        if self.away:
            return
        if self.look.hair:
            self._on_head((-16, ".jjjjjjjj. " + "zzzzzzzzzz " * 4 + ".zzzzzzzz."), self.pose.turn)
            self._on_head((_EYE_ROW - 1, _FACES[self.pose.mood].replace("S", "Z")), self.pose.turn)
        else:
            self._on_head((costume.top, costume.front), min(self.pose.turn, 1))
            self._on_head((_EYE_ROW - 2, _MASCOT_EYES[self.pose.mood]), min(self.pose.turn, 1))


_MASCOT_EYES = {
    "calm": "*#....*# ##....## ##....##",
    "blink": "........ ........ ##....##",
    "joy": "..#....#.. .#.#..#.#. .#.#..#.#.",
    "wink": "*#...... ##...### ##......",
    "gasp": "**....** *#....#* **....**",
}


def draw(look, pose, away=False):
    """One cell: the look in the named pose, facing the right of the screen."""
    return _Figure(look, POSES[pose], away).draw()
