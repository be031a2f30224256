"""Reads the rows of every table, gives them their ids and parses their columns."""

import itertools
import re

from ..errors import Faults, SourceError
from ..toml_source import TomlSource
from . import row_ids
from .model import NONE, BadValue, Database, Origin, Row, Setting, unknown

_KEY = re.compile(r"[a-z][a-z0-9_]*")
_RESERVED_KEYS = (NONE, "any", "guest")


def load(content, tables, lists, camera_points):
    """The database of well-formed rows. Raises `BuildFailed` with every fault of the first step that has any."""
    return _Loader(content, Database(tables, lists, camera_points)).run()


class _Loader:
    def __init__(self, content, database):
        self._content = content
        self._database = database
        self._faults = Faults()
        self._presets = {name: {} for name in database.tables}
        self._written = []  # (table, key, layers)
        self._wanted_ids = {}

    def run(self):
        with self._faults:
            self._database.kept_ids, self._kept_places = row_ids.read(self._content)
        self._faults.stop_if_any()
        for table, path in self._files():
            with self._faults:
                source = TomlSource(path)
                self._read_section(table, Setting(source.data, Origin(source)))
        self._faults.stop_if_any()

        for table, key, layers in self._written:
            with self._faults:
                self._add_row(table, key, layers)
        for table in self._database.tables.values():
            with self._faults:
                self._number(table)
        self._faults.stop_if_any()

        for table in self._database.tables.values():
            for row, column in itertools.product(self._database.with_padding(table.name), table.columns):
                with self._faults:
                    row[column]
        self._faults.stop_if_any()
        return self._database

    def _files(self):
        folder = self._content / "tables"
        for path in sorted(folder.rglob("*.toml")):
            yield path.relative_to(folder).parts[0].removesuffix(".toml"), path
        for path in sorted((self._content / "events").rglob("*.toml")):
            yield "event", path

    def _read_section(self, table, section):
        if table not in self._database.tables:
            raise SourceError(str(section.origin), unknown("table", table, self._database.tables))
        entries = _entries(section)
        defaults = [entries.pop("defaults")] if "defaults" in entries else []
        for key, entry in entries.items():
            if key == "also":
                for other_table, other_section in _entries(entry).items():
                    self._read_section(other_table, other_section)
            elif key == "presets":
                for name, preset in _entries(entry).items():
                    first = self._presets[table].setdefault(name, preset)
                    if first is not preset:
                        raise SourceError(str(preset.origin), f"preset {name} is also at {first.origin}")
            else:
                self._written.append((table, key, [*defaults, entry]))

    def _add_row(self, table, key, layers):
        row = Row(self._database, self._database.tables[table], key, layers[-1].origin)
        if not _KEY.fullmatch(key) or key in _RESERVED_KEYS:
            raise row.fault(f"a row's name is in lower_case, and is none of {', '.join(_RESERVED_KEYS)}")
        first = self._database.by_key[table].setdefault(key, row)
        if first is not row:
            raise row.fault(f"is also at {first.origin}")
        for layer in layers:
            self._apply(row, layer, ())
        for name, column in row.table.columns.items():
            if name in row.settings:
                try:
                    row.settings[name] = column.kind.expand(row.settings[name], f"{key}_{name}", row, self._add_row)
                except BadValue as complaint:
                    raise row.fault(f"{name}: {complaint}", name) from None
        return row

    def _apply(self, row, layer, applying):
        settings = _entries(layer)
        if like := settings.pop("like", None):
            presets = self._presets[row.table.name]
            for name in map(str, like.value if isinstance(like.value, list) else [like.value]):
                if name in applying:
                    raise SourceError(str(like.origin), f"preset {name} is like itself")
                if name not in presets:
                    raise SourceError(str(like.origin), unknown(f"{row.table.name} preset", name, presets))
                self._apply(row, presets[name], (*applying, name))
        for name, setting in settings.items():
            if name == "id" and type(setting.value) is int and setting.value >= 0:
                self._wanted_ids[row] = setting.value
            elif name in row.table.columns:
                row.settings.setdefault(name, []).append(setting)
            else:
                complaint = "an id is a number from 0" if name == "id" else unknown("column", name, row.table.columns)
                self._faults.add(SourceError(str(setting.origin), f"{row.table.name} {row.key}: {complaint}"))

    def _number(self, table):
        """Fixed, chosen and recorded ids first; the other rows take the ids from 0 up that none of those has, in the
        order of the source. A recorded row that has been removed keeps its id from the others."""
        rows = self._database.by_key[table.name]
        place = f"{self._content / 'tables' / table.name}"
        if missing := [key for key in table.fixed if key not in rows]:
            raise SourceError(place, f"the game needs the {table.name} rows {', '.join(missing)}")
        if not rows:
            raise SourceError(place, f"the game needs at least one {table.name} row")
        kept = self._database.kept_ids.get(table.name, {})
        holders = {number: key for key, number in kept.items()}
        taken = {}
        for row in rows.values():
            chosen = self._wanted_ids.get(row, table.fixed.get(row.key))
            row.id = kept.get(row.key) if chosen is None else chosen
            if row.key in kept and row.id != kept[row.key]:
                raise row.fault(f"saves know this row as {kept[row.key]} ({self._kept_places[table.name, row.key]}), "
                                "and it keeps that id")
            if row.id != table.fixed.get(row.key, row.id):
                raise row.fault(f"the game knows this row as {table.fixed[row.key]}")
            if holders.get(row.id, row.key) != row.key:
                holder = holders[row.id]
                raise row.fault(f"id {row.id} is {holder}'s, which saves may hold "
                                f"({self._kept_places[table.name, holder]}); a new row takes a new id")
            if row.id is not None and taken.setdefault(row.id, row) is not row:
                raise row.fault(f"id {row.id} also belongs to {taken[row.id].key}")
        free_ids = (number for number in itertools.count() if number not in taken and number not in holders)
        for row in rows.values():
            if row.id is None:
                row.id = next(free_ids)
        last = max(rows.values(), key=lambda row: row.id)
        used = {row.id for row in rows.values()}
        for gap in (number for number in range(last.id) if number not in used):
            self._pad(table, gap, last, holders.get(gap))

    def _pad(self, table, gap, last, removed):
        if table.padded is None:
            was = f" (it was {removed}'s, which saves may hold)" if removed else ""
            raise last.fault(f"has id {last.id}, but there is no row {gap}{was}; this table cannot have gaps")
        row = Row(self._database, table, f"({gap})", last.origin)
        row.id, row.is_padding = gap, True
        row.settings = {name: [Setting(value, last.origin)] for name, value in table.padded.items()}
        self._database.by_key[table.name][row.key] = row


def _entries(setting):
    if not isinstance(setting.value, dict):
        raise SourceError(str(setting.origin), f"expected a table of columns, not {setting.value!r}")
    return {key: Setting(value, setting.origin / key) for key, value in setting.value.items()}
