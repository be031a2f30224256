import unittest

import numpy as np

from builder import container
from builder.layout import Grid, Sprite, pack_frames
from builder.sheets import Blend, Cut, Sheet, filled_rect, hold


class FormatTest(unittest.TestCase):
    def test_container_bytes(self):
        self.assertEqual(container.pack({"a": b"xyz", "é": b""}), bytes.fromhex(
            "00000000 0000000b 00000002  00000001 61 00000002 c3a9  00000000 00000007  00000003 00000000  00 00"
            "00000003 78797a 00000000"))

    def test_sheet_bytes(self):
        picture = Cut("A", 1, 2, 3, 4, x=-5, y=6, flip_y=True)
        glow = Cut("A", 0, 0, 2, 2, blend=Blend.ADD, colour=0x80112233)
        sheet = Sheet([[picture, None], [glow, filled_rect(1, 1, 8, 9, 0xFF0000FF)]])
        self.assertEqual(sheet.encode(lambda name: 7), bytes.fromhex(
            "ff 0002 0002"
            "0002  0000 0007 fffb 0006 00 0001 0002 0003 0004 02   0001 ffff 0000 0000 00 0000 0000"
            "0002  0000 0007 0000 0000 02 80112233 0000 0000 0002 0002 00   0001 fffe 0001 0001 01 ff0000ff 0008 0009"))

    def test_held_frames_jump_and_key_frames_glide(self):
        left, right = Cut("A", 0, 0, 2, 2), Cut("A", 0, 0, 2, 2, x=10)
        sheet = Sheet([hold([left, right], 3), {0: left, 5: right}])
        self.assertEqual([sheet.cut_at(0, frame).x for frame in range(6)], [0, 0, 0, 10, 10, 10])
        self.assertEqual([sheet.cut_at(1, frame).x for frame in range(6)], [0, 2, 4, 6, 8, 10])


class LayoutTest(unittest.TestCase):
    def setUp(self):
        self.dot = np.zeros((8, 8, 4), np.uint8)
        self.dot[2, 5] = 255

    def test_packed_frames_keep_their_anchors_and_variants(self):
        halo = np.roll(self.dot, -1, axis=0)
        whole, cuts = pack_frames("A", [Sprite(self.dot, (4, 7)), Sprite(self.dot * 0), Sprite(self.dot, (0, 0)),
                                        Sprite(self.dot, (4, 7), night=halo)])
        plain, empty, repeat, lit = cuts
        self.assertIsNone(empty)
        self.assertEqual((plain.x, plain.y, plain.w, plain.h), (1, -5, 2, 1))
        self.assertEqual(repeat, plain.moved(4, 7))
        self.assertEqual((lit.y, lit.h), (-6, 2))
        self.assertEqual(np.argwhere(whole.variants["night"][..., 3]).tolist(), [[lit.v, lit.u]])

    def test_grid_aligns_anchors_and_refuses_what_overflows(self):
        grid = Grid(cell=(6, 6), anchor=(3, 5), columns=2)
        whole = grid.arrange([None, None, Sprite(self.dot, (4, 4))])
        self.assertEqual(np.argwhere(whole.image[..., 3]).tolist(), [[9, 4]])
        with self.assertRaisesRegex(ValueError, "cell 0"):
            grid.arrange([Sprite(self.dot, (0, 0))])
