"""TOML source files that can say in which row a key stands."""

import re
import tomllib

from .errors import SourceError

_HEADER = re.compile(r"\s*\[+\s*([^\],]+?)\s*\]+\s*(#.*)?$")
_KEY = re.compile(r"""\s*("(?:[^"\\]|\\.)*"|'[^']*'|[\w-]+)(?:\.[\w.]+)?\s*=""")


class TomlSource:
    def __init__(self, path):
        self.path = path
        try:
            text = path.read_text(encoding="utf-8")
            self.data = tomllib.loads(text)
        except (tomllib.TOMLDecodeError, UnicodeDecodeError) as error:
            row = re.search(r"at line (\d+)", str(error))
            raise SourceError(f"{path}:{row[1]}" if row else str(path), str(error)) from None
        self._rows = _find_rows(text)

    def place(self, table=None, key=None):
        """The "file:row" of a key of a table (None is the top level), or of the table's header."""
        row = self._rows.get((table, key)) or self._rows.get((table, None)) or self._rows.get((key, None), 1)
        return f"{self.path}:{row}"

    def place_of(self, path):
        """The "file:row" of a path of keys, or of the innermost table that holds it and can be found."""
        for length in range(len(path), 0, -1):
            *tables, key = path[:length]
            if row := self._rows.get((".".join(path[:length]), None)) or self._rows.get((".".join(tables) or None, key)):
                return f"{self.path}:{row}"
        return f"{self.path}:1"

    def allow_only(self, *keys):
        for key in self.data:
            if key not in keys:
                raise SourceError(self.place(None, key), f"unknown key '{key}'; expected one of {', '.join(keys)}")


def _find_rows(text):
    rows, table = {}, None
    for row, line in enumerate(text.split("\n"), 1):
        if header := _HEADER.match(line):
            table = header[1]
            rows.setdefault((table, None), row)
        elif key := _KEY.match(line):
            name = key[1]
            if name[0] in "\"'":
                name = tomllib.loads(f"key = {name}")["key"] if "\\" in name else name[1:-1]
            rows.setdefault((table, name), row)
    return rows
