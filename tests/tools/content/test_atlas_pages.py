import random
import unittest
from types import SimpleNamespace
from unittest import mock

import numpy as np

from builder import atlases
from builder.free_rectangles import pack_one_page, pack_pages
from builder.pictures import Picture


def picture(width, height):
    return SimpleNamespace(width=width, height=height, size=(width, height))


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class FreeRectanglesTest(unittest.TestCase):
    def test_sizes_lie_apart_and_within_their_pages(self):
        chance = random.Random(7)
        for width, height, count, largest in ((256, 256, 300, 60), (2048, 1024, 400, 300), (64, 512, 50, 64)):
            sizes = [(chance.randint(1, largest), chance.randint(1, largest)) for _ in range(count)]
            sizes.sort(key=lambda size: -size[1])
            places = pack_pages(sizes, width, height)
            by_page = {}
            for (w, h), (page, x, y) in zip(sizes, places):
                self.assertTrue(0 <= x <= width - w and 0 <= y <= height - h, (width, height, x, y, w, h))
                by_page.setdefault(page, []).append((x, y, w, h))
            for rectangles in by_page.values():
                for i, a in enumerate(rectangles):
                    self.assertFalse(any(overlaps(a, b) for b in rectangles[:i]), a)
            self.assertEqual(sorted(by_page), list(range(len(by_page))))

    def test_a_hole_beside_a_tall_size_is_filled(self):
        # In rows, the third square would start a row below the page and so a page of its own.
        self.assertEqual(pack_pages([(1024, 2048), (1024, 1024), (1024, 1024)], 2048, 2048),
                         [(0, 0, 0), (0, 1024, 0), (0, 1024, 1024)])

    def test_one_page_or_none(self):
        self.assertEqual(pack_one_page([(32, 16), (32, 16)], 32, 32), [(0, 0), (0, 16)])
        self.assertIsNone(pack_one_page([(32, 16), (32, 17)], 32, 32))
        self.assertIsNone(pack_one_page([(33, 1)], 32, 32))
        with self.assertRaises(ValueError):
            pack_pages([(33, 1)], 32, 32)


class AtlasPagesTest(unittest.TestCase):
    def page_sizes(self, groups):
        pages = atlases._paginate([{f"{name}{i}.png": p for i, p in enumerate(group)} for name, group in groups])
        return [(atlases._power_of_two(x + p.width + 1 for _, p, x, _ in page),
                 atlases._power_of_two(y + p.height + 1 for _, p, _, y in page)) for page in pages], pages

    def test_each_page_is_as_small_as_its_pictures_allow(self):
        for count, expected in ((1, [(1024, 1024)]), (2, [(2048, 1024)]), (4, [(2048, 2048)]),
                                (5, [(2048, 2048), (1024, 1024)]), (7, [(2048, 2048), (2048, 2048)])):
            sizes, _ = self.page_sizes([("a", [picture(1000, 1000)] * count)])
            self.assertEqual(sizes, expected, count)

    def test_the_first_group_lies_together_and_the_next_fills_its_page(self):
        interface = [picture(1500, 100)] * 3
        map_pictures = [picture(200, 300)] * 70
        sizes, pages = self.page_sizes([("interface", interface), ("map", map_pictures)])
        self.assertEqual(sizes, [(2048, 2048), (2048, 1024)])
        first = [file for file, *_ in pages[0]]
        self.assertEqual(first[:3], ["interface0.png", "interface1.png", "interface2.png"])
        self.assertGreater(len(first), 3)
        self.assertEqual(sum(len(page) for page in pages), 73)


class TranslucentInterfaceTest(unittest.TestCase):
    @staticmethod
    def drawn(alpha):
        pixels = np.full((4, 4, 4), 200, np.uint8)
        pixels[..., 3] = 255
        pixels[0, 0, 3] = alpha
        return Picture.of(pixels)

    def test_only_the_interface_pictures_with_pixels_neither_clear_nor_opaque_leave_its_page(self):
        # An alpha of 1 counts as clear when the game chooses how to draw a picture, but not when it chooses how many
        # bits a page's texels take on the GPU.
        packs = {"window": {"hard": self.drawn(0), "opaque": self.drawn(255), "nearly_clear": self.drawn(1),
                            "soft": self.drawn(128)},
                 "chip": {"map_soft": self.drawn(128)}}
        library = SimpleNamespace(lists={"window": SimpleNamespace(atlas="interface", variants=()),
                                         "chip": SimpleNamespace(atlas="map", variants=())})
        packed = {name: [SimpleNamespace(file=f"{file}.png", picture=drawn, is_blank=False, english=False)
                         for file, drawn in pictures.items()] for name, pictures in packs.items()}
        with mock.patch.object(atlases, "pictures_of", lambda _, name, variant: packed[name]):
            groups = atlases._grouped(library)
        self.assertEqual(set(groups["interface"]), {"hard.png", "opaque.png"})
        self.assertEqual(set(groups[atlases._TRANSLUCENT_INTERFACE]), {"nearly_clear.png", "soft.png"})
        self.assertEqual(set(groups["map"]), {"map_soft.png"})
        self.assertEqual(atlases.PAGE_RUNS[-1], (atlases._TRANSLUCENT_INTERFACE,))


if __name__ == "__main__":
    unittest.main()
