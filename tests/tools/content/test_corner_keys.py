"""The corner keys hang over the screen's side and foot, the left key's picture over the left side and the right key's,
the same picture, over the right: the plate of each key keeps clear of both sides by that much, so that it stands whole
on the screen in either corner. Its soft shadow may run on to the screen's edge.

Each plate casts a soft shadow beside its sides, darkest at the plate, so that the key stands on the ticker's strip
rather than looking pasted over it."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.widgets import surfaces
from builder.art import PICTURE, Pack

# How far the keys hang over the screen's side and foot, in their picture's pixels; each state's key is an 80 x 56 cell
# of the strip, the clear disabled one first, then the normal and the pressed one.
SIDE_OVERHANG, FOOT_OVERHANG = 12, 9
KEY_WIDTH, KEY_HEIGHT = 80, 56
SHOWN_KEYS = (1, 2)
SHADOW_WIDTH = 2  # Pixels of shadow beside a plate, at least, within its picture's own margin.


class CornerKeysTest(unittest.TestCase):
    @staticmethod
    def _keys():
        pack = Pack("system")
        surfaces(pack)
        [strip] = [work.value.image() for work in pack.works if work.kind == PICTURE and work.name == "KEYPAD_MINI"]
        return np.asarray(strip.convert("RGBA"))[..., 3]

    def test_each_keys_plate_stands_inside_the_screen_in_either_corner(self):
        alpha = self._keys()
        for key in SHOWN_KEYS:
            cell = alpha[:KEY_HEIGHT, key * KEY_WIDTH : (key + 1) * KEY_WIDTH] == 255
            columns = np.flatnonzero(cell.any(0))
            rows = np.flatnonzero(cell.any(1))
            with self.subTest(key=key):
                self.assertGreater(columns.size, 0)
                self.assertGreaterEqual(columns.min(), SIDE_OVERHANG)
                self.assertLess(columns.max(), KEY_WIDTH - SIDE_OVERHANG)
                self.assertLess(rows.max(), KEY_HEIGHT - FOOT_OVERHANG)

    def test_each_key_shades_the_strip_beside_its_plate(self):
        alpha = self._keys()
        for key in SHOWN_KEYS:
            cell = alpha[:KEY_HEIGHT, key * KEY_WIDTH : (key + 1) * KEY_WIDTH]
            middle = np.flatnonzero(cell[:, KEY_WIDTH // 2] == 255)
            row = cell[(middle.min() + middle.max()) // 2]
            plate = np.flatnonzero(row == 255)
            for side, outward in ((plate.min() - 1, -1), (plate.max() + 1, 1)):
                with self.subTest(key=key, side=side):
                    shadow = row[side :: outward][:SHADOW_WIDTH]
                    self.assertTrue((shadow > 0).all() and (shadow < 255).all(), shadow)
                    self.assertTrue((np.diff(shadow.astype(int)) < 0).all(), shadow)


if __name__ == "__main__":
    unittest.main()
