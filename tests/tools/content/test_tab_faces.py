"""The build list's tabs write their names in white, with a dark outline, across the foot of their faces: the names
read on the face of the chosen tab as on the others."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface import windows
from builder.art import PICTURE, Pack

TAB_WIDTH = 56
NAME_TOP, NAME_HEIGHT = 19, 8
# Outlined letters read from this contrast; white on the chosen tab's light yellow came to 1.6.
OUTLINED_LETTERS = 3


def luminance(rgb):
    channel = np.asarray(rgb[:3], dtype=float) / 255
    linear = np.where(channel <= 0.04045, channel / 12.92, ((channel + 0.055) / 1.055) ** 2.4)
    return float(linear @ [0.2126, 0.7152, 0.0722])


def contrast(first, second):
    lighter, darker = sorted((luminance(first) + 0.05, luminance(second) + 0.05), reverse=True)
    return lighter / darker


class TabFacesTest(unittest.TestCase):
    def test_white_names_read_on_every_tabs_face(self):
        pack = Pack("window")
        windows.cells(pack)
        [work] = [work for work in pack.works if work.kind == PICTURE and work.name == "BUILD_ICON_BG"]
        picture = np.asarray(work.value.image().convert("RGBA"))
        for left in range(0, picture.shape[1], TAB_WIDTH):
            with self.subTest(tab=left // TAB_WIDTH):
                under_name = picture[NAME_TOP + NAME_HEIGHT // 2, left + TAB_WIDTH // 2]
                self.assertGreaterEqual(contrast((255, 255, 255), under_name), OUTLINED_LETTERS)


if __name__ == "__main__":
    unittest.main()
