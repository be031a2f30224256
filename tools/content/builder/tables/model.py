"""What a table is made of, and the rows that were read for it."""

import difflib
from dataclasses import dataclass, field
from typing import Callable

from ..errors import SourceError

REQUIRED = object()
NONE = "none"  # How the source says "no row", "no picture" or "unset".


class BadValue(Exception):
    """A value that its column cannot take. The row adds the place."""


def unknown(what, word, choices):
    """The complaint about a word that is not among the choices."""
    choices = [choice for choice in choices if isinstance(choice, str) and choice]
    if close := difflib.get_close_matches(str(word), choices, 3):
        return f"unknown {what} '{word}'; did you mean {' or '.join(close)}?"
    return f"unknown {what} '{word}'" + (f"; there are {', '.join(choices)}" if 0 < len(choices) <= 16 else "")


@dataclass(frozen=True)
class Column:
    """A value that the source names. Its default is written as in the source, or is a function of the row."""

    name: str
    kind: object
    default: object = REQUIRED
    doc: str = ""
    stored: bool = True

    def cells(self, row):
        return self.kind.cells(row[self.name]) if self.stored else []


def given(name, kind, default=REQUIRED, doc=""):
    """A column that has no cells of its own: `Cells` put it where the game reads it."""
    return Column(name, kind, default, doc, stored=False)


@dataclass(frozen=True)
class Cells:
    """Cells that are worked out from a row's columns."""

    cells: Callable


def unread(*cells):
    """Cells that the game's loader steps over."""
    return Cells(lambda row: list(cells))


@dataclass
class Table:
    """The layout follows the id, in the order in which the game reads it.

    fixed    the rows that the code knows by id, by their names; each must exist
    padded   a gap between ids is filled with a row of these values; without them a gap is a fault
    """

    name: str
    doc: str
    layout: list
    fixed: dict = field(default_factory=dict)
    padded: dict | None = None

    def __post_init__(self):
        self.columns = {item.name: item for item in self.layout if isinstance(item, Column)}

    @property
    def file(self):
        return self.name.title().replace("_", "") + ".txt"


@dataclass(frozen=True)
class Origin:
    """Where a value stands in the source."""

    source: object
    path: tuple = ()

    def __truediv__(self, key):
        return Origin(self.source, (*self.path, key))

    def __str__(self):
        return self.source.place_of(self.path)


@dataclass(frozen=True)
class Setting:
    """A value as written."""

    value: object
    origin: Origin


class Row:
    """`row["column"]` is the column's value, with references resolved to rows."""

    def __init__(self, database, table, key, origin):
        self.database = database
        self.table = table
        self.key = key
        self.origin = origin
        self.id = None
        self.is_padding = False
        self.settings = {}  # Of each column: the file's default, the presets', then the row's own.
        self._values = {}

    def __getitem__(self, name):
        if name not in self._values:
            try:
                self._values[name] = self._parse(self.table.columns[name])
            except BadValue as complaint:
                raise self.fault(f"{name}: {complaint}", name) from None
        return self._values[name]

    def has(self, flag):
        return flag in self["flags"]

    def fault(self, message, column=None):
        origin = self.settings[column][-1].origin if column in self.settings else self.origin
        return SourceError(str(origin), f"{self.table.name} {self.key}: {message}")

    def cells(self):
        return [self.id, *(cell for item in self.table.layout for cell in item.cells(self))]

    def _parse(self, column):
        if column.name in self.settings:
            written = column.kind.merge([setting.value for setting in self.settings[column.name]])
        elif column.default is REQUIRED:
            raise BadValue("is missing")
        else:
            written = column.default(self) if callable(column.default) else column.default
        return column.kind.parse(written, self)


class Database:
    """Every table's rows, and the other names that rows may use."""

    def __init__(self, tables, lists, camera_points):
        self.tables = {table.name: table for table in tables}
        self.lists = lists
        self.camera_points = camera_points
        self.by_key = {name: {} for name in self.tables}
        self.kept_ids = {}  # The record's ids, {table: {row: id}}, those of removed rows included.

    def __getitem__(self, table):
        """The rows that the source gives, in id order."""
        return [row for row in self.with_padding(table) if not row.is_padding]

    def with_padding(self, table):
        return sorted(self.by_key[table].values(), key=lambda row: row.id)

    def row(self, table, key):
        if not isinstance(key, str) or key not in self.by_key[table]:
            raise BadValue(unknown(table, key, self.by_key[table]))
        return self.by_key[table][key]
