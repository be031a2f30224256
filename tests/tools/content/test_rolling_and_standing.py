"""What the screens draw over two pictures of ours keeps them readable: the park's status board rolls its rows behind a
window that its bar frames to the board's clip, and the title's version stands on a plain band of its hedge."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.bars import park_screen
from art.scenes.title import title_parts
from builder.art import PICTURE, Pack

# The park screen clips the board's rows to this box of the status bar's first frame: x, y, width, height.
BOARD_CLIP = 25, 5, 47, 18
# The title tiles its hedge along its foot, one pixel below it, and writes the version 5 pixels above the foot in
# letters about 10 high with a one-pixel outline.
HEDGE_BELOW_FOOT = 1
VERSION_ABOVE_FOOT, VERSION_HEIGHT = 5, 12


def picture(artwork, pack_name, name):
    pack = Pack(pack_name)
    artwork(pack)
    [image] = [work.value.image() for work in pack.works if work.kind == PICTURE and work.name == name]
    return np.asarray(image.convert("RGBA")).astype(int)


def luminance(pixels):
    return pixels[..., :3] @ np.array([299, 587, 114]) // 1000


class BackingsTest(unittest.TestCase):
    def test_the_status_board_rolls_behind_a_light_rim_round_its_clip(self):
        bar = picture(park_screen, "uisozai", "STATUS_BAR")
        x, y, width, height = BOARD_CLIP
        inside = bar[y : y + height, x : x + width]
        rim = np.concatenate(
            [bar[y - 1, x - 1 : x + width + 1], bar[y + height, x - 1 : x + width + 1],
             bar[y : y + height, x - 1], bar[y : y + height, x + width]]
        )
        self.assertTrue((rim[..., 3] == 255).all())
        self.assertGreater(luminance(rim).min(), luminance(inside).max() + 60)
        # One plain face edge to edge: a row that the clip cuts half way past is cut at the rim, with no band of
        # shading inside the clip for half a letter to show on.
        self.assertTrue((inside == inside[height // 2, width // 2]).all())

    def test_the_hedge_is_plain_where_the_version_stands(self):
        hedge = picture(title_parts, "load", "TITLE_HEDGE")
        foot = hedge.shape[0] - HEDGE_BELOW_FOOT
        band = hedge[foot - VERSION_ABOVE_FOOT - VERSION_HEIGHT - 1 : foot - VERSION_ABOVE_FOOT + 1]
        self.assertTrue((band[..., 3] == 255).all())
        for row in band:
            self.assertTrue((row == row[0]).all(), row)


if __name__ == "__main__":
    unittest.main()
