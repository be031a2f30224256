import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface.digits import HANGING_ROWS, HIGH_SCORE_GAP, everyday, other_sizes
from art.interface.letters import BOLD
from builder.art import PICTURE, SHEET, Pack

COMMA = 14
MONEY = 16
# Each sheet that the game draws grouped figures with, and the gap between their characters. NUM_6X8, which no screen
# draws, is held to the same.
SHEETS = {"NUM_8X10": 0, "NUM_8X9": 0, "NUM_10X10": 0, "NUM_10X12": 0, "NUM_6X8": 0, "NUM_30X30": HIGH_SCORE_GAP}
# The sheets whose digits meet with no room between them, prices' among them: the comma hangs below their line.
HANGING = {"NUM_8X10", "NUM_8X9", "NUM_10X12", "NUM_6X8"}


def number_pack():
    pack = Pack("num")
    everyday(pack)
    other_sizes(pack)
    pictures = {work.name: work.value.image() for work in pack.works if work.kind == PICTURE}
    sheets = {work.name: work.value for work in pack.works if work.kind == SHEET}
    return pictures, sheets


def english_pictures():
    pack = Pack("num")
    everyday(pack)
    return {work.name: work.variants["english"].image() for work in pack.works
            if work.kind == PICTURE and "english" in work.variants}


def grown(mask):
    """The mask and its eight neighbours."""
    near = np.pad(mask, 1)
    near = near | np.roll(near, 1, 0) | np.roll(near, -1, 0)
    near = near | np.roll(near, 1, 1) | np.roll(near, -1, 1)
    return near[1:-1, 1:-1]


class CommaTest(unittest.TestCase):
    """A comma takes no cell: the game draws it over the join of two digits, after the second one, left of its cell by
    half of (its width + the gap + a quarter of its width). It must read there, in every colour, as a mark of its own:
    its mark whole inside its rim, a pixel from anything of its own tone in the digits, and under their line where they
    meet."""

    @classmethod
    def setUpClass(cls):
        cls.pictures, cls.sheets = number_pack()

    def frame(self, sheet, frame, picture):
        cut = self.sheets[sheet].cut_at(0, frame)
        pixels = np.asarray(self.pictures[picture].convert("RGBA"))[cut.v : cut.v + cut.h, cut.u : cut.u + cut.w]
        return cut, pixels

    def colours(self, sheet):
        """The pictures that the sheet's cuts are drawn with: its own and those of its size."""
        own = self.sheets[sheet].cut_at(0, 0).picture
        return [name for name, picture in self.pictures.items()
                if name.startswith(own[: own.rindex("_") + 1]) and picture.size == self.pictures[own].size]

    def comma(self, sheet, picture):
        """The comma's cut, its pixels, and where its mark lies: what is not of the colour of its rim."""
        cut, pixels = self.frame(sheet, COMMA, picture)
        opaque = pixels[..., 3] > 0
        rim = pixels[0][np.argmax(opaque[0])]
        return cut, pixels, opaque & (pixels != rim).any(-1)

    def join(self, sheet, picture, gap, first, second):
        """Two digits as the game draws them, and the comma over their join: the digits' ink and outline that still
        show, the comma's mark and the digits' ink that the comma covers, all in one frame of reference."""
        digit_cut = self.frame(sheet, 0, picture)[0]
        step = digit_cut.w + gap
        shape = (digit_cut.h + 8, 2 * step + digit_cut.w)
        ink, edge = np.zeros(shape, bool), np.zeros(shape, bool)
        for place, digit in ((0, first), (step, second)):
            cut, pixels = self.frame(sheet, digit, picture)
            opaque = pixels[..., 3] > 0
            row = pixels[len(pixels) // 2]
            outline = opaque & (pixels == row[np.argmax(row[..., 3] > 0)]).all(-1)
            spot = np.s_[cut.y : cut.y + cut.h, place + cut.x : place + cut.x + cut.w]
            ink[spot] |= opaque & ~outline
            edge[spot] |= outline
        cut, pixels, mark_pixels = self.comma(sheet, picture)
        left = step - (cut.w + gap + cut.w // 4) // 2 + cut.x
        spot = np.s_[cut.y : cut.y + cut.h, left : left + cut.w]
        covered, mark = np.zeros(shape, bool), np.zeros(shape, bool)
        covered[spot], mark[spot] = pixels[..., 3] > 0, mark_pixels
        return ink & ~covered, edge & ~covered, mark, ink & covered

    def test_a_comma_reads_as_a_mark_of_its_own_over_the_join_of_any_two_digits(self):
        for sheet, gap in SHEETS.items():
            height = self.frame(sheet, 0, self.sheets[sheet].cut_at(0, 0).picture)[0].h
            for picture in self.colours(sheet):
                with self.subTest(picture):
                    cut, pixels, mark = self.comma(sheet, picture)
                    self.assertGreaterEqual(mark.sum(), 3, "the comma has too little ink to read")
                    self.assertFalse(mark[[0, -1]].any() or mark[:, [0, -1]].any(), "the comma's rim is cut")
                    if sheet in ("NUM_8X10", "NUM_8X9"):
                        self.assertLessEqual(cut.y + cut.h, height + HANGING_ROWS, "the comma hangs past its room")
                    rows = cut.y + np.flatnonzero(mark.any(1))
                    self.assertGreaterEqual(rows[-1], height - 1, "the comma's tail does not reach the digits' foot")
                    if sheet in HANGING:
                        self.assertGreaterEqual(rows[0], height - 1, "the comma stands up between the digits")
                    dark_mark = (pixels[mark] == self.outline_colour(sheet, picture)).all(-1).any()
                    for first in range(10):
                        for second in range(10):
                            ink, edge, mark_there, eaten = self.join(sheet, picture, gap, first, second)
                            own_tone = edge if dark_mark else ink
                            self.assertFalse((grown(mark_there) & own_tone).any(), f"the comma runs into {first}{second}")
                            self.assertLessEqual(eaten.sum(), 2, f"the comma eats into {first}{second}")

    def outline_colour(self, sheet, picture):
        pixels = self.frame(sheet, 0, picture)[1]
        row = pixels[len(pixels) // 2]
        return row[np.argmax(row[..., 3] > 0)]


class MoneyMarkTest(unittest.TestCase):
    """Amounts of money in the lists are drawn from the everyday sheets, with the money mark of frame 16. It must read as
    the language's own money text does on the top bar: "500,000円" in Japanese, "¥500,000" in English."""

    def test_the_money_frame_shows_the_mark_of_the_language(self):
        pictures, sheets = number_pack()
        english = english_pictures()
        for sheet in ("NUM_8X10", "NUM_8X9"):
            cut = sheets[sheet].cut_at(0, MONEY)
            images = [name for name in pictures if sheet == "NUM_8X9" and name.startswith("NUM_8X9_")
                      or sheet == "NUM_8X10" and name.startswith("NUM_8X10_") and name != "NUM_8X10_YEAR"]
            self.assertTrue(images, sheet)
            for name in images:
                for language, picture, mark in (("Japanese", pictures[name], "円"), ("English", english.get(name), "¥")):
                    with self.subTest(f"{name} in {language}"):
                        self.assertIsNotNone(picture, "the picture has no English of its own")
                        pixels = np.asarray(picture.convert("RGBA"))[cut.v : cut.v + cut.h, cut.u : cut.u + cut.w]
                        # The mark's ink, as its outline leaves it: the cell's pixels of the middle rows' first ink colour.
                        opaque = pixels[..., 3] > 0
                        row = pixels[len(pixels) // 2]
                        outline = row[np.argmax(row[..., 3] > 0)]
                        ink = opaque & (pixels != outline).any(-1)
                        rows, columns = np.flatnonzero(ink.any(1)), np.flatnonzero(ink.any(0))
                        shape = ink[rows[0] : rows[-1] + 1, columns[0] : columns[-1] + 1]
                        np.testing.assert_array_equal(shape, BOLD[mark], f"frame {MONEY} does not show {mark}")


if __name__ == "__main__":
    unittest.main()
