"""The buttons that the park screen stands against the window's right edge read whole there: their face closes with its
outline, as it does on the left, and the columns that the screen hangs past the edge on some shape of window are
plain, so that the edge cuts none of the frame."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface import bars, park
from art.kit.palette import colour
from builder.art import PICTURE, Pack

# (what, pack, artwork, picture, width of one button in its strip, the columns that hang past the edge at most, the
# colour ramp of each button in the strip)
EDGE_BUTTONS = [
    # The side menu: its right edge is the view's at every shape.
    ("side button", "uisozai", bars.park_screen, "MAIN_BUTTON", 34, 0, ("orange", "pink", "blue")),
    # The telephone: whole inside a wide window, four columns past the edge of a tall one.
    ("telephone", "game", park.buttons, "PHONE_BUTTON", 60, 4, ("gold", "stone")),
    # The feed and promote buttons, stacked at the right edge of a tall window three columns past it.
    ("feed button", "uisozai", bars.buttons, "REVIEW_BUTTON", 36, 3, ("teal", "gold")),
    ("promote button", "uisozai", bars.buttons, "REVIEW_BUTTON_2", 36, 3, ("pink",)),
]


def pictures(pack_name, artwork, name):
    """The picture in each of its languages, as RGBA arrays."""
    pack = Pack(pack_name)
    artwork(pack)
    [work] = [work for work in pack.works if work.kind == PICTURE and work.name == name]
    return [np.asarray(sprite.image().convert("RGBA")) for sprite in (work.value, *work.variants.values())]


class EdgeButtonsTest(unittest.TestCase):
    def test_each_button_closes_its_face_inside_the_window(self):
        for what, pack, artwork, name, width, overhang, ramps in EDGE_BUTTONS:
            for language, strip in enumerate(pictures(pack, artwork, name)):
                for index, ramp in enumerate(ramps):
                    cell = strip[:, index * width : (index + 1) * width]
                    inked = np.flatnonzero(cell[..., 3].any(0))
                    with self.subTest(what=what, button=index, language=language):
                        self.assertGreater(inked.size, 0)
                        self.assertLess(inked.max(), width - overhang, "ink in the columns past the edge")
                        last = cell[:, inked.max()]
                        rim = last[last[..., 3] > 0][:, :3]
                        outline = np.array(colour(f"{ramp}.outline"))[:3]
                        self.assertTrue((rim == outline).all(), f"the face's last column is not its {ramp} outline")


if __name__ == "__main__":
    unittest.main()
