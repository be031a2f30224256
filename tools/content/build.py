#!/usr/bin/python3
"""Builds the game's data, the C++ ids and the contact sheets from content/."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from builder.errors import BuildFailed
from builder.startup import restart_if_needed


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="gets Data/, generated/ and contact/")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1), help="worker processes")
    parser.add_argument("--only", action="append", default=[], metavar="PACK",
                        help="just this pack, 'xls' for the tables, texts and map, or 'ids' for the headers")
    parser.add_argument("--keep-going", action="store_true", help="report bad source, but build the rest")
    options = parser.parse_args()

    restart_if_needed()
    from builder.pipeline import Project, build

    only = [name for names in options.only for name in names.split(",")]
    try:
        outcome = build(Project(), options.out, max(1, options.jobs), only, options.keep_going)
    except BuildFailed as failure:
        sys.exit(str(failure))
    for error in outcome.errors:
        print(f"skipped {error}", file=sys.stderr)
    if outcome.undrawn:
        print(f"{len(outcome.undrawn)} entries are not made yet: see {options.out / 'contact' / 'undrawn.txt'}")


if __name__ == "__main__":
    main()
