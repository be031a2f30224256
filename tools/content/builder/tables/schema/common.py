"""Columns and cells that many tables share."""

from ..kinds import TEXT, Flags, Twin
from ..model import Cells, Column, unread
from ..scripts import CONDITIONS, SCRIPT
from ..vocabulary import numbered

NO_FLAGS = unread(0)
NO_TEXT = unread("")
OWN_KEY = Cells(lambda row: [row.key])


def flags(names, doc="", first=0):
    """The flag column, from the names of its bits."""
    return Column("flags", Flags(numbered(names, first)), [], doc)


def text(name, doc=""):
    """A text that may be left out."""
    return Column(name, TEXT, "", doc)


def script(name, doc):
    return Column(name, SCRIPT, "", doc)


def conditions(name, doc):
    return Column(name, CONDITIONS, "", doc)


def twin(table, doc="", optional=True):
    kind = Twin(table, optional)
    return Column(table, kind, kind.default, " ".join([doc, f"By default the {table} of this row's name."]).strip())


def pack_id(pack):
    """The cell that holds a pack's slot. `pack` may be a function of the row."""
    return Cells(lambda row: [row.database.lists[pack(row) if callable(pack) else pack].id])


def cells_of(name):
    """The cells of a `given` column, or a second copy of a stored one's."""
    return Cells(lambda row: row.table.columns[name].kind.cells(row[name]))
