"""The words that pop up over a guest ("BYE BYE") fade as they rise. Half faded, each letter still stands in a dark
band that reads on the ground under it: the grass, a path or water."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.effects import moods
from art.kit.palette import colour

GROUNDS = ("grass.light", "grass.base", "path.base", "path.light", "water.base")
# How far the words have faded, and how much darker than the ground the band about each letter must stay there.
HALF_FADED = 0.5
DARKER_BY = 40
# How deep the band reaches from a letter, in pixels: two, with its corners rounded off.
BAND_REACH_SQUARED = 5


def band_about(letters):
    reach = int(np.sqrt(BAND_REACH_SQUARED))
    padded = np.pad(letters, reach)
    near = np.zeros_like(letters)
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            if dx * dx + dy * dy <= BAND_REACH_SQUARED:
                near |= padded[reach + dy : reach + dy + letters.shape[0], reach + dx : reach + dx + letters.shape[1]]
    return near & ~letters


def luminance(rgb):
    return rgb @ np.array([0.299, 0.587, 0.114])


class WordsOverGuestsTest(unittest.TestCase):
    def test_half_faded_words_keep_a_dark_band_on_every_ground(self):
        for japanese, english, ramp in moods.REMARKS:
            sprite = moods.remark(japanese, english, ramp)
            for words, image in ((japanese, sprite.image), (english, sprite.variants["english"])):
                pixels = image[..., :3].astype(float)
                alpha = image[..., 3].astype(float) / 255 * HALF_FADED
                fill = {colour("white.light")[:3], colour(f"{ramp}.light")[:3]}
                letters = np.array([[tuple(p) in fill for p in row] for row in image[..., :3]]) & (image[..., 3] > 0)
                self.assertTrue(letters.any(), words)
                band = band_about(letters)
                for ground in GROUNDS:
                    with self.subTest(words=words, ground=ground):
                        under = np.array(colour(ground)[:3], dtype=float)
                        seen = pixels * alpha[..., None] + under * (1 - alpha[..., None])
                        lightest = luminance(seen[band]).max()
                        self.assertLessEqual(lightest, luminance(under) - DARKER_BY)


if __name__ == "__main__":
    unittest.main()
