"""The research screens' laboratory: what the progress screen lays over its pictures stays clear of their edges."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface import bars
from art.scenes import rooms
from builder.art import PICTURE, Pack

# The progress screen shows the 206 x 93 workshop in a clip 3 below the top of its panel, and centres the researched
# facility's 78 x 58 thumbnail on it, 8 up and, with the bench in front, 1 right.
SCENE_TOP, SCENE_WIDTH, SCENE_HEIGHT = 3, 206, 93
THUMB_WIDTH, THUMB_HEIGHT = 78, 58
THUMB_LEFT = 1 + (SCENE_WIDTH - THUMB_WIDTH) // 2
THUMB_TOP = (SCENE_HEIGHT - THUMB_HEIGHT) // 2 - 8
# Under the scene, its message fills an area 80 high, 4 above the panel's bottom, 181 down; the 9-pixel progress bar is
# centred on that area and raised 38.
MESSAGE_TOP, MESSAGE_HEIGHT, BAR_HEIGHT, BAR_RAISE = 181 - 4 - 80, 80, 9, 38


def picture(pack_name, artwork, name, *others):
    pack = Pack(pack_name)
    artwork(pack, *(Pack(other) for other in others))
    [work] = [work for work in pack.works if work.kind == PICTURE and work.name == name]
    return np.asarray(work.value.image().convert("RGBA"))


class LaboratoryTest(unittest.TestCase):
    def test_the_board_frames_the_thumbnail_on_every_side(self):
        # Where the workshop differs from its bare room, something stands on the wall: round the thumbnail that is the
        # board, so the thumbnail hangs inside its frame and not across it.
        margin = 2
        workshop = picture("ev", rooms.interiors, "EVENT_BG04")
        bare = rooms.room(SCENE_WIDTH, SCENE_HEIGHT, "sky", "steel")
        covered = (workshop != bare).any(2)
        left, top = THUMB_LEFT - margin, THUMB_TOP - margin
        right, bottom = THUMB_LEFT + THUMB_WIDTH + margin, THUMB_TOP + THUMB_HEIGHT + margin
        ring = {
            "above": covered[top:THUMB_TOP, left:right],
            "below": covered[bottom - margin : bottom, left:right],
            "left": covered[top:bottom, left:THUMB_LEFT],
            "right": covered[top:bottom, right - margin : right],
        }
        for side, pixels in ring.items():
            with self.subTest(side=side):
                self.assertTrue(pixels.all(), f"the thumbnail reaches past the board {side}")

    def test_the_progress_bar_starts_below_the_scene(self):
        # The bar's top falls on a half pixel; rounded up or down, its first inked row stays under the scene's last.
        bar_top = MESSAGE_TOP + (MESSAGE_HEIGHT - BAR_HEIGHT) / 2 - BAR_RAISE
        gauge = picture("gauge", bars.gauges, "GAUGE_PROGRESS", "uisozai")
        for half, tube in enumerate(np.split(gauge, 2)):
            first_ink = np.flatnonzero((tube[..., 3] > 0).any(1)).min()
            with self.subTest(half=half):
                self.assertGreaterEqual(int(bar_top) + first_ink, SCENE_TOP + SCENE_HEIGHT)


if __name__ == "__main__":
    unittest.main()
