"""The lists in content/art/packs/, which name every pack's entries by index."""

import re
from dataclasses import dataclass

from .art import PICTURE, SHEET, SOUND
from .errors import SourceError
from .pictures import VARIANTS
from .toml_source import TomlSource

_TABLES = {PICTURE: "pictures", SHEET: "sheets", SOUND: "sounds"}
_NAME = re.compile(r"([A-Z][A-Z0-9_]*)?")
_FORMS = ("pack", "embedded", "files", "folder")


@dataclass(frozen=True)
class Entry:
    index: int
    name: str
    place: str
    options: str = ""
    size: tuple | None = None  # The size that the game relies on.
    accessor: str = ""  # The C++ accessor, where it is not spelled from the name.
    night_name: str | None = None  # The name in the night class, where it differs; empty for none.

    @property
    def label(self):
        return f"{self.index} {self.name}".strip()


class PackList:
    """One pack's list.

    id           its slot in the game's registry; with one, it gets a C++ class
    variants     the slots of its night and seasonal packs
    form         "pack" (scrambled, with list files), "embedded" (not scrambled), "files" (pictures under their own
                 names, no lists) or "folder" (loose files)
    atlas        the group of atlas pages that its pictures share
    placeholder  the size of an undrawn picture
    shown_as     the size in screen pixels at which the game draws each picture, for pictures stored finer than that;
                 the sheets cut them in screen pixels
    """

    def __init__(self, path):
        source = TomlSource(path)
        source.allow_only("id", "variants", "form", "atlas", "placeholder", "shown_as", *_TABLES.values())
        self.name = path.stem
        self.id = source.data.get("id")
        self.variants = source.data.get("variants", {})
        self.form = source.data.get("form", "pack")
        self.atlas = source.data.get("atlas")
        self.placeholder = tuple(source.data.get("placeholder", (32, 32)))
        self.shown_as = tuple(source.data.get("shown_as", ()))
        if self.shown_as and len(self.shown_as) != 2:
            raise SourceError(source.place(None, "shown_as"), "expected a width and a height")
        if self.form not in _FORMS:
            raise SourceError(source.place(None, "form"), f"the form is one of {', '.join(_FORMS)}")
        if not set(self.variants) <= set(VARIANTS):
            raise SourceError(source.place(None, "variants"), f"the variants are {', '.join(VARIANTS)}")
        self.entries = {kind: _read_entries(source, table) for kind, table in _TABLES.items()}
        self._lookup = {(kind, key): entry for kind, entries in self.entries.items() for entry in entries
                        for key in (entry.index, entry.name) if key != ""}

    def find(self, kind, name):
        """The entry with a name or an index, or None."""
        return self._lookup.get((kind, name))


def _read_entries(source, table):
    entries, names = [], set()
    for key, value in source.data.get(table, {}).items():
        place = source.place(table, key)
        fields = dict(value) if isinstance(value, dict) else {"name": value}
        if "size" in fields:
            fields["size"] = tuple(fields["size"])
        try:
            entry = Entry(index=int(key), place=place, **{"name": ""} | fields)
        except (TypeError, ValueError):
            raise SourceError(place, "expected an index with a name, or with name, options and size") from None
        if not isinstance(entry.name, str) or not _NAME.fullmatch(entry.name):
            raise SourceError(place, f"'{entry.name}' is not a name in capitals")
        if entry.name and entry.name in names:
            raise SourceError(place, f"{entry.name} is listed twice")
        names.add(entry.name)
        entries.append(entry)
    return sorted(entries, key=lambda entry: entry.index)


def load_lists(content):
    """Every pack's list, by the pack's name."""
    return {path.stem: PackList(path) for path in sorted((content / "art" / "packs").glob("*.toml"))}
