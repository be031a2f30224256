"""The poses that every body has, and the cell in which each lies. All face the right of the screen."""
from dataclasses import dataclass, replace

# From the hips down. b is the trousers, l the bare or stockinged leg, f the shoe.
LEGS = {
    "stand": "..bbb.BBB... ..lll.LLL... ..fff.ffff..",
    "stride": "..bbb.BBB... .lll...LLLf. .ff.....fff.",
    "pass": "...bbbBBB... ..FFllll.... ....ffff....",
    "apart": ".bbb...BBB.. .lll...LLL.. fff.....fff.",
    "kick": "..bbb.BBBLf. ..lll..LLLf. ..fff.......",
    "heel": ".fbbb.BBB... .fll..LLL... ......ffff..",
    "tuck": ".lbbb.BBBL.. .fff...fff.. ............",
    "sit": "..bbbbbBBB.. ....lll.LL.. ....fff.fff.",
    "none": "............",
}


@dataclass(frozen=True)
class Pose:
    """Hands are 2 x 2, given by their upper left pixel. The right one (on the screen) carries things."""

    legs: str = "stand"
    left: tuple = (-6, -6)
    right: tuple = (4, -6)
    mood: str = "calm"
    dip: int = 0  # How far the head sinks.
    turn: int = 1  # 0 looks at the viewer, 2 to the side.
    hem: int = 0  # Nothing is drawn below this row: the rest is inside a vehicle.
    back: bool = True  # Whether it is also drawn from behind.


_UP = {"left": (-10, -14), "right": (8, -14), "mood": "joy"}
_RIDE = Pose("none", (-3, -7), (5, -8), hem=-6)
_RIDE_CHEER = Pose("none", hem=-6, **_UP)

POSES = {
    "stand": Pose(),
    "blink": Pose(mood="blink", back=False),
    "nod": Pose(dip=1),
    "stride": Pose("stride", (-7, -7), (5, -7), dip=1),
    "pass": Pose("pass", (-4, -6), (3, -6), dip=1),
    "reach": Pose(right=(7, -8)),
    "hold": Pose(right=(6, -10), mood="joy"),
    "aim": Pose(left=(1, -9), right=(6, -10), mood="wink"),
    "cheer": Pose("apart", **_UP),
    "hop": Pose("tuck", **_UP),
    "wave": Pose(right=(8, -14), mood="joy"),
    "wave_out": Pose(right=(9, -12), mood="joy"),
    "kick": Pose("kick", (-10, -13), (7, -8), "joy"),
    "heel": Pose("heel", (-9, -8), (8, -13), "joy"),
    "glide": Pose("heel", (-9, -9), (7, -9)),
    "sit": Pose("sit", (-4, -6), (4, -7)),
    "bite": Pose("sit", (-4, -6), (3, -8), "joy"),
    "drive": Pose("sit", (1, -7), (6, -8)),
    "hang": Pose("kick", (-9, -16), (7, -16), "gasp"),
    "ride": _RIDE,
    "ride_ahead": replace(_RIDE, left=(-5, -7), right=(3, -7), turn=0, back=False),
    "ride_aside": replace(_RIDE, turn=2, back=False),
    "ride_cheer": _RIDE_CHEER,
    "head": Pose("none", hem=-10),
    "peace": Pose("apart", (-7, -7), (8, -13), "wink", turn=0, back=False),
    "gasp": Pose(left=(-7, -11), right=(5, -11), mood="gasp", turn=0, back=False),
    "front": Pose(turn=0, back=False),
}

# Screens put a body's picture into all the layers of a sheet, so the cells from which parts are cut stay clear in it.
PART_CELLS = 2
VIEWS = [(name, away) for away in (False, True) for name, pose in POSES.items() if pose.back or not away]


def cell_of(pose, away=False):
    return PART_CELLS + VIEWS.index((pose, away))
