"""What a sheet shows in a frame, and how such frames become the layers that the game expects."""
from dataclasses import dataclass, replace

from . import parts
from .canvas import CELLS
from .mounts import MOUNT
from .poses import POSES, cell_of

UP, RIGHT, DOWN, LEFT = range(4)
BODY_PICTURE = "M_00"


@dataclass(frozen=True)
class Shot:
    """One frame. Positions are as for somebody who faces the right of the screen."""

    pose: str
    lift: int = 0
    gadget: tuple = None  # Where the gadget is gripped; None hides it.
    in_use: bool = False
    laden: bool = False  # The gadget takes the right hand, so goods go to the left.
    empty_handed: bool = False
    facing: int = None  # In place of the sheet's own.
    mount: tuple = ()  # A cell of the vehicle's picture for each of its layers.
    below: int = None  # Nothing shows below this row of the sheet: the rest is behind the car's back.


def is_away(facing):
    return facing in (UP, LEFT)


def _cut(slot, shot, facing):
    pose, away = POSES[shot.pose], is_away(facing)
    if slot == "body":
        cut = CELLS.cut(BODY_PICTURE, cell_of(shot.pose, away))
    elif slot == "face" and not away:
        cut = CELLS.cut("SURPRISED_00", 0).moved(pose.turn - 1, pose.dip)
    elif slot == "hat":
        cut = CELLS.cut("charapart:HAT_00", parts.WORN).moved(0, pose.dip)
    elif slot == "goods" and not shot.empty_handed:
        hand = (-pose.left[0] - 2, pose.left[1]) if shot.laden else pose.right
        cut = parts.goods_cut("charapart:HOLDING_BALLOON_00", parts.carrying_point(hand))
        cut = cut.mirrored() if shot.laden else cut
    elif slot == "gadget" and shot.gadget:
        cut = parts.gadget_cut("charapart:GIVE_TICKET", shot.gadget, shot.in_use)
    else:
        return None
    cut = cut.moved(0, -shot.lift)
    if shot.below is not None:
        cut = replace(cut, h=max(0, min(cut.h, shot.below - cut.y)))
    return cut.mirrored() if facing in (DOWN, LEFT) else cut


def layers(slots, shots, facing, vehicle=None):
    """`slots` names the layers from back to front; "-" is one that the game has and we leave empty."""
    result, mounts_seen = [], 0
    for slot in slots.split():
        if slot == "vehicle":
            result.append([MOUNT.cut(f"vehicle:{vehicle}", shot.mount[mounts_seen]) for shot in shots])
            mounts_seen += 1
        else:
            result.append([_cut(slot, shot, facing if shot.facing is None else shot.facing) for shot in shots])
    return result


def upside_down(sheet):
    return [[cut and replace(cut, y=-cut.y - cut.h, flip_y=True) for cut in layer] for layer in sheet]
