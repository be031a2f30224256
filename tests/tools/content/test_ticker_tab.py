"""The tab that folds the news ticker stands on the strip's top edge, and at the window's foot once the strip is folded
away. Either way it reads as a whole button: its face closes with its outline below as above, and its arrow lies
inside that outline. Cut off under its lip, it looked as if the strip or the edge hid the rest of it."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface import bars
from art.kit.palette import colour
from builder.art import PICTURE, Pack

TAB_WIDTH = 50
FRAMES = ("folds the strip", "brings it back")


def tab_strip():
    pack = Pack("uisozai")
    bars.park_screen(pack)
    [work] = [work for work in pack.works if work.kind == PICTURE and work.name == "HEADLINE_BUTTON00"]
    return np.asarray(work.value.image().convert("RGBA"))


class TickerTabTest(unittest.TestCase):
    def test_the_tab_closes_with_its_outline_on_every_side_and_holds_its_arrow(self):
        strip = tab_strip()
        outline = np.array(colour("blue.outline"))[:3]
        for index, what in enumerate(FRAMES):
            tab = strip[:, index * TAB_WIDTH : (index + 1) * TAB_WIDTH]
            shown = tab[..., 3] > 0
            rows, columns = np.flatnonzero(shown.any(1)), np.flatnonzero(shown.any(0))
            with self.subTest(tab=what):
                for side, line in (
                    ("top", tab[rows.min()]),
                    ("bottom", tab[rows.max()]),
                    ("left", tab[:, columns.min()]),
                    ("right", tab[:, columns.max()]),
                ):
                    rim = line[line[..., 3] > 0][:, :3]
                    self.assertTrue((rim == outline).all(), f"its {side} side is not closed by its outline")
                # Inside the outline only the face and the arrow show: the arrow's ink is all that is not blue.
                inside = tab[rows.min() + 1 : rows.max(), columns.min() + 1 : columns.max()]
                ramps = [np.array(colour(f"blue.{tone}"))[:3] for tone in ("light", "base", "shade", "deep")]
                blue = np.zeros(inside.shape[:2], bool)
                for tone in ramps:
                    blue |= (inside[..., :3] == tone).all(-1)
                self.assertTrue((~blue & (inside[..., 3] > 0)).any(), "no arrow on the tab")
                self.assertTrue((inside[..., 3] > 0).all(), "the face has holes")


if __name__ == "__main__":
    unittest.main()
