"""The sheets of the pack of people. Their layers are those of ImageTable.cpp.

A routine that sets frame n is seen at n + 1, as the animation steps after it: so such sheets repeat their first frame.
"""
from dataclasses import replace

from builder.art import artwork, hold

from . import mounts
from .canvas import CELLS
from .poses import POSES
from .scenes import DOWN, LEFT, RIGHT, UP, Shot, is_away, layers, upside_down

# The layers from behind, and from the front where they differ.
STROLLING = ("body hat goods", "body face hat goods")
HANDLING = ("gadget body hat goods", "body hat gadget goods")
EATING = ("body hat goods",)
BODY_ONLY = ("body",)
PARADING = ("gadget body", "body gadget")
CHEERING = ("- body - hat goods", "body - hat - goods")
IN_A_CUP = ("body face hat",)
CARRIED = ("- body",)  # By a car that draws itself.
MOUNTED = ("vehicle body",)

SEAT, WAIST = 3, 5  # Pixels from the feet up to where a sitter rests, and to where a rider is cut off.
BACKREST = -3  # The top of a coaster car's backrest, seen from behind, from its seat's marker.


def using(pose, **more):
    return Shot(pose, gadget=POSES[pose].right, **more)


def poses(names, ticks=1, **more):
    return hold([Shot(name, **more) for name in names.split()], ticks)


def bouncing(first, second, heights=(0, 2, 3, 3, 2, 0), ticks=2):
    return hold([Shot(pose, lift) for pose in (first, second) for lift in heights], ticks)


def with_gadget(shots, at=None):
    return [replace(shot, gadget=at or POSES[shot.pose].right) for shot in shots]


IDLE = poses("stand", 24) + poses("nod", 12) + poses("stand", 20)
BLINKING = IDLE + poses("blink", 4)
WALK = poses("stride stand pass stand", 4)
WAVE = poses("wave wave_out", 6)
DANCE = bouncing("kick", "heel", (0, 1, 2, 1))
JOY = hold([Shot("cheer"), Shot("cheer"), Shot("hop", 2), Shot("hop", 4), Shot("hop", 4), Shot("hop", 2)], 2)
SKIP = bouncing("glide", "stride", (0, 2, 3, 2))

# The first sheet of a group, its layers and its frames.
ON_FOOT = {
    4: (STROLLING, WALK),
    8: (HANDLING, [using("reach", laden=True)] * 2 + [Shot("reach", gadget=(8, -8), laden=True)]),
    92: (EATING, poses("sit sit bite", lift=-SEAT)),
    96: (EATING, poses("sit sit bite", lift=-SEAT)),
    100: (HANDLING, [Shot("sit", -SEAT)]),
    104: (HANDLING, poses("reach reach hold")),
    108: (HANDLING, [*poses("hold hold"), Shot("reach")]),
    112: (("gadget body hat goods", "body goods gadget hat"),
          [using("aim", laden=True, in_use=frame == 3) for frame in range(4)]),
    120: (CHEERING, JOY),
    124: (BODY_ONLY, JOY + WAVE),
    132: (PARADING, with_gadget(WALK, at=(7, -7))),
    136: (PARADING, DANCE),
    140: (PARADING, with_gadget(WALK, at=(6, -9))),
    144: (("- body - hat", "body face hat -"), [Shot("head", -9)]),
    156: (BODY_ONLY, DANCE),
    160: (HANDLING, [Shot("hop")]),
    164: (("- body hat gadget", "body face hat - gadget"), [Shot("hop", gadget=(0, -3))]),
    172: (BODY_ONLY, [Shot("wave")]),
    176: (BODY_ONLY, poses("reach hold", 6)),
    180: (("body hat goods gadget",), [using("aim", laden=True)]),
    184: (("gadget body hat goods",), [using("hold", laden=True)] * 2 + [Shot("reach", laden=True)]),
    188: (("body hat - goods",), [Shot("sit", -SEAT)]),
    192: (HANDLING, WAVE),
    196: (EATING, [Shot("glide")]),
    208: (HANDLING, [Shot("reach", lift, gadget=(8, -9)) for lift in (0, 1, 2, 1)]),
    228: (BODY_ONLY, poses("cheer cheer wave_out")),
    232: (STROLLING, SKIP),
}

# Frame n of an eight-way sheet heads n eighths clockwise from Up.
_HEADINGS = ((UP, ""), (RIGHT, "_aside"), (RIGHT, ""), (RIGHT, "_ahead"), (DOWN, ""), (DOWN, "_aside"), (LEFT, ""), (UP, ""))


def eight_ways(pose, lift):
    return [Shot(pose + turn if pose + turn in POSES else pose, lift, facing=facing, mount=(heading,))
            for heading, (facing, turn) in enumerate(_HEADINGS)]


def _in_vehicle(kind):
    return mounts.SEAT_HEIGHTS[kind] - WAIST


HEAD_ON = 3  # the frame of an eight-way sheet that heads straight at the camera
SITS_BACK = 2  # how much higher a head-on horse's rider is drawn: sitting further back, behind the horse's head
HORSE_HEAD_TOP = -5  # the row above the seat where the ears of a horse seen head-on end


def behind_the_head(shots):
    """A rider is drawn over the horse. Seen head-on, the horse's head stands in front of the rider's chest, so in that
    frame the rider sits back a little and shows only above the head, as if behind it."""
    head_on = shots[HEAD_ON]
    return [*shots[:HEAD_ON], replace(head_on, lift=head_on.lift + SITS_BACK, below=HORSE_HEAD_TOP),
            *shots[HEAD_ON + 1:]]


# The first sheet, its layers, its frames and the vehicle for which it is cut. All four facings are alike.
EIGHT_WAY = {
    20: (("vehicle body face",), eight_ways("ride", _in_vehicle("DRIVING_GO_KART")), "VE_GO_KART_00"),
    32: (IN_A_CUP, eight_ways("ride", -WAIST), None),
    36: (CARRIED, eight_ways("ride", -WAIST), None),
    40: (CARRIED, behind_the_head(eight_ways("drive", -SEAT)), None),
    44: (MOUNTED, eight_ways("glide", 1), "VE_SKATING_00"),
    80: (CARRIED, eight_ways("sit", -SEAT), None),
    84: (CARRIED, eight_ways("ride", -WAIST), None),
    88: (MOUNTED, eight_ways("ride", _in_vehicle("RIDING_SUBMARINE")), "VE_SUBMARINE_00"),
    236: (IN_A_CUP, eight_ways("ride_cheer", -WAIST), None),
    240: (IN_A_CUP, eight_ways("ride", 1 - WAIST), None),
    244: (IN_A_CUP, eight_ways("ride_cheer", 1 - WAIST), None),
    248: (MOUNTED, eight_ways("ride_cheer", _in_vehicle("RIDING_SUBMARINE")), "VE_SUBMARINE_00"),
    256: (MOUNTED, eight_ways("kick", 1), "VE_SKATING_00"),
    260: (MOUNTED, eight_ways("stride", 1), "VE_SKATING_00"),
}


def _four_way(facing):
    """As EIGHT_WAY, for the rides that have a sheet for each facing."""
    def aboard(kind, pose="ride", cell=0):
        rest = SEAT if pose in ("drive", "sit") else WAIST
        return Shot(pose, mounts.SEAT_HEIGHTS[kind] - rest, mount=(cell + facing,))

    def machine(arm_poses):
        return hold([replace(aboard("RIDING_SHOVEL_CAR"), mount=(facing, mounts.ARM_CELL + 4 * arm + facing))
                     for arm in arm_poses], 6)

    astride = aboard("DRIVING", "drive")
    flume = [aboard("RIDING_WATER_SLIDER", pose, cell) for pose, cell in
             (("ride", 0), ("ride_cheer", mounts.DOWNHILL_CELL), ("ride", mounts.UPHILL_CELL))]
    digging = (0, 1, 2, 2, 1)
    return {
        12: (("vehicle body hat",), hold([astride, replace(astride, lift=astride.lift + 1)], 6), "VE_PANDA_CAR"),
        16: (MOUNTED, flume, "VE_WATER_SLIDER_00"),
        24: (("- body -",), poses("ride ride_cheer ride", lift=-WAIST, below=BACKREST if is_away(facing) else None), None),
        28: (MOUNTED, [aboard("RIDING_SKY_CYCLE", "drive")], "VE_SKY_CYCLE_00"),
        48: (MOUNTED, [aboard("RIDING_SHIP")], "VE_SHIP_00"),
        52: (MOUNTED, [aboard("RIDING_AIRSHIP")], "VE_AIRSHIP_00"),
        56: (MOUNTED, [aboard("SWIM_RING")], "VE_SWIM_RING_00"),
        60: (MOUNTED, [aboard("RIDING_SWAN_BOAT")], "VE_SWAN_BOAT_00"),
        64: (("-",), [Shot("ride")], None),
        68: (("vehicle vehicle body",), machine([0]), "VE_SHOVEL_CAR_00"),
        72: (("vehicle vehicle body",), machine(digging), "VE_SHOVEL_CAR_00"),
        76: (CARRIED, [Shot("ride", -WAIST)], None),
        116: (("vehicle body face hat",), [aboard("TOWER", "sit")], "VE_TOWER_00"),
        128: (("- body hat",), [Shot("ride", -WAIST, facing=RIGHT)], None),
        200: (MOUNTED, [Shot("hang", mounts.ROPE_LIFT, mount=(facing,))], "VE_TARZAN_ROPE_00"),
        212: (("vehicle vehicle",), machine(digging), "VE_BULLDOZER_00"),
        216: (("vehicle vehicle",), machine([0]), "VE_BULLDOZER_00"),
        220: (("vehicle body hat",), [astride], "VE_PANDA_CAR"),
        252: (MOUNTED, [aboard("SWIM_RING", "ride_cheer")], "VE_SWIM_RING_00"),
    }


def _slots(lists, facing):
    return lists[0] if is_away(facing) else lists[-1]


@artwork("chara")
def park_sheets(chara):
    for facing in range(4):
        chara.sheet(facing, layers(_slots(STROLLING, facing), IDLE if is_away(facing) else BLINKING, facing))
        for first, (lists, shots) in ON_FOOT.items():
            chara.sheet(first + facing, layers(_slots(lists, facing), shots, facing))
        for first, (lists, shots, vehicle) in (EIGHT_WAY | _four_way(facing)).items():
            chara.sheet(first + facing, layers(_slots(lists, facing), shots, facing, vehicle))
        falling = [Shot("cheer", gadget=(0, -3))]
        chara.sheet(168 + facing, upside_down(layers("body face hat - gadget -", falling, facing)))


PHOTO_POSES = "front peace cheer wave gasp hold kick hop".split()

# A portrait's sheet, its pose from the front and from behind, and the trimming of its third layer.
_PORTRAITS = (
    (500, "peace", "wave", "PEACE_SIGN_HAND"), (502, "front", "stand", "NOMAL_HAND"), (504, "wave", "wave", None),
    (506, "cheer", "cheer", "HAPPY_HAND"), (508, "wave", "cheer", None), (510, "kick", "kick", None),
)
_WELL_WISHERS = 509  # The message window's row of cheering people, whose faces should be seen.


@artwork("chara")
def screen_sheets(chara):
    for sheet, shots, facing in ((148, JOY + WAVE, RIGHT), (150, BLINKING, RIGHT), (151, IDLE, UP), (152, WALK, UP),
                                 (153, WALK, RIGHT), (154, WALK, DOWN), (155, WALK, LEFT)):
        chara.sheet(sheet, layers("body", shots, facing))
    chara.sheet(149, [*layers("body", BLINKING, RIGHT), CELLS.cut("PARADE_STAFF_HAND", 0)])
    for sheet in range(204, 208):
        chara.sheet(sheet, layers("body", poses(" ".join(PHOTO_POSES)), RIGHT))
    for sheet, front, back, trimming in _PORTRAITS:
        chara.sheet(sheet, [*layers("body -", [Shot(front)], RIGHT), trimming and CELLS.cut(trimming, 0)])
        chara.sheet(sheet + 1, layers("body - -", [Shot(back)], DOWN if sheet + 1 == _WELL_WISHERS else UP))
