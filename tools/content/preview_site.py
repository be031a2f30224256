#!/usr/bin/python3
"""Draws the site into a PNG with the real sheets."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from builder.startup import restart_if_needed

if __name__ == "__main__":
    restart_if_needed()

from builder import contact, game_data
from builder.errors import BuildFailed, SourceError
from builder.library import Library
from builder.packlists import load_lists
from builder.pipeline import Project
from builder.site.picture import PACKS, SitePicture, centre_of
from builder.tables.vocabulary import SEASONS


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--at", type=int, nargs=2, metavar=("X", "Y"), help="only the view about this cell")
    parser.add_argument("--view", type=int, nargs=2, default=(852, 532), metavar=("WIDTH", "HEIGHT"))
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--season", choices=SEASONS)
    parser.add_argument("--grown", action="store_true", help="with every area open and the surroundings evolved")
    parser.add_argument("--jobs", type=int, default=2)
    return parser.parse_args()


def main() -> None:
    options, project = parse_options(), Project()
    try:
        lists = load_lists(project.content)
        database, site = game_data.load(project.content, lists)
    except (SourceError, BuildFailed) as error:
        sys.exit(str(error))
    library = Library.make(project.content, lists, project.cache(), options.jobs, PACKS)
    image = SitePicture(site, database, library, options.season, options.grown).draw()
    if options.at:
        (x, y), (width, height) = centre_of(*options.at), options.view
        image = image.crop((x - width // 2, y - height // 2, x + width // 2, y + height // 2))
    contact.enlarged(image, options.scale).convert("RGB").save(options.out)
    for error in library.errors:
        print(error, file=sys.stderr)


if __name__ == "__main__":
    main()
