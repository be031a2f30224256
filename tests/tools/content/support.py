"""A tiny project in a temporary folder, built by the real builder."""

import struct
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))

from builder.errors import BuildFailed
from builder.pipeline import Project, build

KEY = bytes(range(1, 41))

CHIP_LIST = """\
id = 3
variants = { night = 25, winter = 36 }
atlas = "map"
[pictures]
0 = "LAWN"
2 = { name = "OBJ_2_2_POND", options = "a1", size = [6, 4] }
[sheets]
1 = "FLAT"
"""

ART_HEADER = """\
import numpy as np
from builder.art import Cut, artwork
def solid(value, width=4, height=2): return np.full((height, width, 4), (value, value, value, 255), np.uint8)
@artwork("chip")
def draw(chip):
"""
FIRST_ART_ROW = 6


class ProjectTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        (self.root / "settings.toml").write_text(f'[storage]\nrecord_key = "{KEY.hex()}"\n')
        self.write("art/packs/chip.toml", CHIP_LIST)

    def write(self, name, text):
        path = self.root / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def write_art(self, body):
        self.write("art/lawn.py", ART_HEADER + textwrap.indent(body, "    "))

    def build(self, **options):
        return build(Project(self.root), self.out, workers=1, **options)

    def failure(self, **options):
        with self.assertRaises(BuildFailed) as raised:
            self.build(**options)
        return str(raised.exception)

    def read_pack(self, name):
        """The entries of a scrambled pack, read the way the game does."""
        data = bytes(byte ^ KEY[at % len(KEY)] for at, byte in enumerate((self.out / "Data" / name).read_bytes()))
        block_size, count = struct.unpack_from(">ii", data, 4)
        at, names = 12, []
        for _ in range(count):
            (length,) = struct.unpack_from(">i", data, at)
            names.append(data[at + 4:at + 4 + length].decode())
            at += 4 + length
        block = data[len(data) - block_size:]
        offsets = struct.unpack_from(f">{count}i", data, at)
        return {name: block[offset + 4:][:struct.unpack_from(">i", block, offset)[0]]
                for name, offset in zip(names, offsets)}

    def listed(self, pack, list_file="img.inf"):
        """The (content, file and options) of each index of a pack's list."""
        entries = self.read_pack(pack)
        lines = (line.split("\t") for line in entries[list_file].decode().split("\n"))
        return {int(index): (entries[entry.split(",")[0]], entry.split(",")) for index, entry in lines}
