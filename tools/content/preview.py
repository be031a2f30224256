#!/usr/bin/python3
"""Composes the frames of sheets into a PNG, as the game would draw them."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from builder.startup import restart_if_needed

if __name__ == "__main__":
    restart_if_needed()

from PIL import Image

from builder import compose, contact
from builder.art import PICTURE, SHEET
from builder.errors import SourceError
from builder.library import Library
from builder.packlists import load_lists
from builder.pictures import NIGHT, VARIANTS
from builder.pipeline import Project, base_pack

NIGHT_TINT = (20, 24, 70, 150)


def name_or_index(text):
    return int(text) if text.isdigit() else text


def frame_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def swap(text):
    """(layer, picture); no layer means all."""
    layer, _, picture = text.rpartition("=")
    return int(layer) if layer else None, name_or_index(picture)


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pack")
    parser.add_argument("sheets", nargs="+", type=name_or_index, metavar="sheet")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--picture", action="append", default=[], type=swap, metavar="[LAYER=][PACK:]NAME",
                        help="swap a picture in; LAYER=none hides a layer")
    parser.add_argument("--layers", action="store_true", help="show each layer by itself")
    parser.add_argument("--frames", type=frame_range, metavar="FIRST-LAST", help="default: each that differs")
    parser.add_argument("--variant", choices=VARIANTS)
    parser.add_argument("--scale", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=2)
    return parser.parse_args()


class Preview:
    def __init__(self, options):
        self.options = options
        self.swaps = dict(options.picture)
        project = Project()
        lists = load_lists(project.content)
        self.pack = base_pack(lists, options.pack)

        def library_of(packs):
            return Library.make(project.content, lists, project.cache(), options.jobs, packs)

        self.library = library_of([self.pack])
        shown = [cut.picture for name in options.sheets for _, _, cut in self.sheet(name).cuts() if not cut.is_shape]
        packs = {self.library.locate(self.pack, picture)[0] for picture in [*shown, *self.swaps.values()]}
        if packs - {self.pack}:
            self.library = library_of([self.pack, *packs])

    def sheet(self, name):
        if work := self.library.work(self.pack, SHEET, name):
            return work.value
        raise SourceError(self.pack, "\n".join([f"sheet {name} is not made", *map(str, self.library.errors)]))

    def image(self, layer, picture, variant):
        if self.library.locate(self.pack, picture)[0] == self.pack:
            picture = self.swaps.get(None, picture)
        picture = self.swaps.get(layer, picture)
        if picture == "none":
            return None
        pack, entry = self.library.locate(self.pack, picture)
        if entry is None:
            raise SourceError(pack, f"there is no picture {picture}")
        work = self.library.work(pack, PICTURE, entry.index)
        if work is None or (variant == NIGHT and NIGHT not in work.variants):
            return None
        return work.variants.get(variant, work.value).image()

    def frame(self, sheet, frame, layers):
        left, top, right, bottom = compose.bounds(sheet)
        origin, variant = (-left, -top), self.options.variant
        canvas = Image.new("RGBA", (right - left, bottom - top), contact.DAY_GROUND)

        def draw(variant):
            compose.draw_frame(canvas, origin, sheet, frame, layers, lambda *cut: self.image(*cut, variant))

        if variant == NIGHT:
            draw(None)
            canvas.alpha_composite(Image.new("RGBA", canvas.size, NIGHT_TINT))
        draw(variant)
        image = contact.enlarged(canvas, self.options.scale)
        compose.mark_points(image, origin, self.options.scale, sheet, frame, layers)
        return image

    def row(self, title, sheet, layers):
        def cuts(frame):
            return [sheet.cut_at(layer, frame) for layer in layers]

        frames = self.options.frames or [f for f in range(sheet.frames) if f == 0 or cuts(f) != cuts(f - 1)]
        tiles = [(str(f), self.frame(sheet, f, layers)) for f in frames if f < sheet.frames]
        if not tiles:
            raise SourceError(title, f"has only {sheet.frames} frames")
        return title, contact.lay_out(tiles)

    def rows(self):
        for name in self.options.sheets:
            sheet = self.sheet(name)
            layers = range(len(sheet.layers))
            if self.options.layers:
                yield from (self.row(f"{name} layer {layer}", sheet, [layer]) for layer in layers)
            else:
                yield self.row(f"{name}, {sheet.frames} frames", sheet, layers)


def main() -> None:
    options = parse_options()
    try:
        preview = Preview(options)
        contact.lay_out(list(preview.rows())).save(options.out)
    except SourceError as error:
        sys.exit(str(error))
    for error in preview.library.errors:
        print(error, file=sys.stderr)


if __name__ == "__main__":
    main()
