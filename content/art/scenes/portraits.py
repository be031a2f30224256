"""The pictures and sheets of those who speak, cheer and sulk in windows."""
from builder.art import Grid, artwork, hold

from ..interface.parts import beside
from ..kit.pixels import mirrored
from .cast import ASSISTANT, SPEAKERS, STEWARD
from .figures import CELL

CORNER = Grid((CELL, CELL), (0, 0), columns=5)
FEET = Grid((CELL, CELL), (CELL // 2, CELL), columns=5)
LARGE = Grid((2 * CELL, 2 * CELL), (-1, 0))

# Screens cut the first, third and fifth cells by position.
ASSISTANT_POSES = ("stand", "blink", "explain", "talk", "point", "wave", "cheer", "crouch", "clap", "sad", "sob") + (
    "stand",
) * 4
HOP = (0, 0, 0, 2, 4, 5, 6, 6, 5, 4, 2, 0, 0, 0, 0)  # The height in each frame.
# The admission notice shows the steward's frames 0 and 4 alone, just under the fee's line: in frame 4 she has risen
# one row, not four, so that her hair keeps below the figures. Her jump takes its height later instead.
STEWARD_HOP = (0, 0, 0, 1, 1, 3, 5, 6, 5, 3, 1, 0, 0, 0, 0)


def hopping(crouch, cheer, heights=HOP):
    return [cheer.moved(0, -height) if height else crouch for height in heights] * 2


@artwork("com")
def speakers(com):
    for number, person in SPEAKERS.items():
        com.picture(f"EVENT_CHARAS{number}", person.draw())
    still = FEET.cut("EVENT_CHARAS", 0)
    com.sheet("EVENT_CHARAS", [hold([still, still.moved(0, -1)], 10)])

    com.cells("CHARA02", CORNER, map(ASSISTANT.draw, ASSISTANT_POSES))

    def cuts(grid, poses):
        return grid.cuts("CHARA02", map(ASSISTANT_POSES.index, poses.split()))

    com.sheet("CHARA02", [hold(cuts(CORNER, "stand " * 14 + "blink"), 4)])
    com.sheet("CHARA02_TALK", [hold(cuts(FEET, "explain talk explain talk explain talk stand stand blink stand"), 4)])
    com.sheet("CHARA_JUMP", [hopping(*cuts(FEET, "crouch cheer"))])
    com.sheet("CHARA_SAD", [hold(cuts(FEET, "sad sob"), 12)])


@artwork("ev")
def presenters(ev):
    def poses(person, names, faces_left=False, times=1):
        drawn = [person.draw(name, times) for name in names.split()]
        return [mirrored(picture) for picture in drawn] if faces_left else drawn

    ev.picture("GET_CHARA00", beside(*poses(STEWARD, "crouch cheer", faces_left=True)))
    ev.sheet("GET_CHARA00", [hopping(*FEET.cuts("GET_CHARA00", range(2)), heights=STEWARD_HOP)])
    ev.sheet(
        "MASCOT_CHARA00",
        [ev.cells("MASCOT_CHARA00", CORNER, poses(ASSISTANT, "explain point point talk talk explain"))],
    )
    ev.sheet("RANKUP_CHARA00", [ev.cells("RANKUP_CHARA00", CORNER, poses(ASSISTANT, "stand cheer clap cheer"))])
    ev.cells("RANKUP_CHARA01", CORNER, poses(STEWARD, "stand clap cheer clap", faces_left=True))
    for name, moods in (("CHARA_00", "crouch cheer"), ("CHARA_01", "sad sob")):
        ev.sheet(name, [hold(ev.cells(name, LARGE, poses(ASSISTANT, moods, times=2)), 8)])
        ev.cells(f"{name}_1", LARGE, poses(STEWARD, moods, faces_left=True, times=2))


@artwork("friend")
def helpers(friend):
    for name, person in (("ASSIST00", ASSISTANT), ("ASSIST01", STEWARD)):
        explain, talk, clap, crouch, cheer = friend.cells(
            name, FEET, map(person.draw, "explain talk clap crouch cheer".split())
        )
        friend.sheet(f"JUMP_{name}", [hopping(crouch, cheer)])
        for action, cuts in (("TALK", [explain, talk]), ("CLAP", [crouch, clap])):
            friend.sheet(f"{action}_{name}R", [hold(cuts, 4)])
            friend.same_sheet(f"{action}_{name}D", f"{action}_{name}R", mirrored=True)
    for name, number in (("TRIAL", 11), ("STUDENT", 15)):
        friend.sheet(name, friend.cells(name, FEET, [SPEAKERS[number].draw("wave")]))
