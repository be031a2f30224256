"""Compiles content/text/*.toml, the English of the Japanese texts in the code."""

import re

from .errors import SourceError
from .pictures import ENGLISH_FOLDER
from .toml_source import TomlSource

# The tables apply in every language, so they go where only English looks.
_ENGLISH = f"xls/{ENGLISH_FOLDER}"
_FILES = {"text": "text.txt", "softkey": "softkey.txt"}
_PLACEHOLDER = re.compile(r"<\d+>|\{\d+(?=[:,}])")


def compile_text(content, _lists):
    tables = {table: {} for table in _FILES}
    for path in sorted((content / "text").glob("*.toml")):
        source = TomlSource(path)
        source.allow_only(*_FILES)
        for table, rows in source.data.items():
            for japanese, english in rows.items():
                place = source.place(table, japanese)
                _check(place, table, japanese, english)
                first_english, first_place = tables[table].setdefault(japanese, (english, place))
                if first_english != english:
                    raise SourceError(place, f"'{japanese}' is already '{first_english}' at {first_place}")
    return {f"{_ENGLISH}/{_FILES[table]}": _encode(rows) for table, rows in tables.items() if rows}


def _check(place, table, japanese, english):
    if not isinstance(english, str) or not english or not japanese:
        raise SourceError(place, f"'{japanese}' has no English")
    if re.search(r"[\t\r]|\\n" if table == "text" else r"[\t\r\n]", japanese + " " + english):
        raise SourceError(place, "the table cannot hold a tab, a backslash before n, or a line break in a soft key")
    if unknown := set(_PLACEHOLDER.findall(english)) - set(_PLACEHOLDER.findall(japanese)):
        raise SourceError(place, f"the English uses the placeholder {min(unknown)}, which the Japanese lacks")


def _encode(rows):
    return "\n".join(f"{japanese}\t{english}".replace("\n", "\\n") for japanese, (english, _) in rows.items()).encode()
