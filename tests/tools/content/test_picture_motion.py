"""The pictures that move: the option in a pack's list that makes the game pop a picture out or swing it."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))

from builder.art import PICTURE
from builder.packlists import load_lists

CONTENT = Path(__file__).resolve().parents[3] / "content"
POP_OUT, SWING = 1, 2

# Marks that the player should notice as their screen opens. Only the park's own sheet drawing moves a picture; a
# screen's layout draws its sheets still.
MOVING = [
    ("com", "NEW_RECORD", POP_OUT),
    ("icon", "RESEARCH_STAR", POP_OUT),
]


def animation(options):
    """As the game reads a picture's line: the number after the first option that begins with an a, or 0."""
    for option in filter(None, options.split(",")):
        if option.lower().startswith("a"):
            return int(option[1:])
    return 0


class PictureMotionTest(unittest.TestCase):
    def setUp(self):
        self.lists = load_lists(CONTENT)

    def test_the_marks_move(self):
        for pack, name, kind in MOVING:
            entry = self.lists[pack].find(PICTURE, name)
            self.assertIsNotNone(entry, f"{pack} {name}")
            self.assertEqual(animation(entry.options), kind, f"{pack} {name}")

    def test_every_motion_is_one_the_game_knows(self):
        for pack in self.lists.values():
            for entry in pack.entries[PICTURE]:
                self.assertIn(animation(entry.options), (0, POP_OUT, SWING), f"{pack.name} {entry.label}")


if __name__ == "__main__":
    unittest.main()
