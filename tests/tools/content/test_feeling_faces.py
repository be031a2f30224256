"""The faces of the guests' feelings read as the feelings they name."""

import sys
import tomllib
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "content"))
sys.path.insert(0, str(ROOT / "content"))

from art.interface import icons
from art.kit.palette import PALETTE, ramp_index


class FeelingFacesTest(unittest.TestCase):
    def test_wonder_sheds_no_tears(self):
        # The icons follow the rows of the table; a tear, in any tone of water, read as a guest in sorrow.
        rows = list(tomllib.loads((ROOT / "content/tables/emotion.toml").read_text()).keys())
        wonder = rows.index("impress")
        face = np.asarray(icons.EMOTIONS[wonder].icon(16))
        shown = {tuple(pixel[:3]) for pixel in face.reshape(-1, 4) if pixel[3]}
        water = {tuple(tone) for tone in PALETTE[ramp_index("water")].tolist()}
        self.assertFalse(shown & water, "the face of wonder is crying")


if __name__ == "__main__":
    unittest.main()
