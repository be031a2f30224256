"""Faults in the content's source, each with the place to look."""

import linecache
import traceback
from pathlib import Path

_BUILDER = Path(__file__).resolve().parent


class SourceError(Exception):
    """Bad source. `place` is "file:row", or just the file."""

    def __init__(self, place, message):
        super().__init__(place, message)
        self.place = place
        self.message = message

    def __str__(self):
        return f"{self.place}: {self.message}"


class BuildFailed(Exception):
    """Every fault that one build found."""

    def __init__(self, errors):
        super().__init__("\n".join(map(str, errors)))
        self.errors = list(errors)


def is_builder_file(filename):
    return Path(filename).is_relative_to(_BUILDER)


def caller_place(outside=(), holding=None):
    """The "file:row" of the innermost caller outside the builder and the `outside` folders. With `holding`, of the
    innermost such row whose text holds it, where one does: the row that wrote a bad name, not the one that passed it on.
    """
    rows = [(frame.f_code.co_filename, row) for frame, row in traceback.walk_stack(None)]
    rows = [(file, row) for file, row in rows
            if not is_builder_file(file) and not any(Path(file).is_relative_to(folder) for folder in outside)]
    if holding is not None:
        rows = [place for place in rows if holding in linecache.getline(*place)] or rows
    return f"{rows[0][0]}:{rows[0][1]}" if rows else "?"


class Faults:
    """Gathers the faults of many steps. `with faults:` ends a step at its fault and goes on after it."""

    def __init__(self):
        self._errors = {}

    def add(self, error):
        self._errors.setdefault(str(error), error)

    def stop_if_any(self):
        if self._errors:
            raise BuildFailed(self._errors.values())

    def __enter__(self):
        return self

    def __exit__(self, _type, error, _traceback):
        if isinstance(error, SourceError):
            self.add(error)
        return isinstance(error, SourceError)
