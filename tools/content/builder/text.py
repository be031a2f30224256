"""Compiles content/text/*.toml, the English of the Japanese texts in the code, and the record templates that say
where a language pack's translations go in those tables."""

import re

from .errors import SourceError
from .pictures import ENGLISH_FOLDER
from .toml_source import TomlSource

# The tables apply in every language, so they go where only English looks.
_ENGLISH = f"xls/{ENGLISH_FOLDER}"
# The soft keys come first: they are few and rarely added to, so the ids of most records outlast a new text.
_FILES = {"softkey": "softkey.txt", "text": "text.txt"}
_PLACEHOLDER = re.compile(r"<\d+>|\{\d+(?=[:,}])")
# A bar marks where Japanese may break a line; the game removes it, which would run two English words together.
_JOINED_WORDS = re.compile(r"\S\|\S")

# A pack replaces the translation field of a row: line feeds end the rows and tabs the fields.
_TRANSLATION_FIELD = 1
_LINE_FEED, _TAB = 10, 9
_TEMPLATES = {"language_pack_template_en.txt": 1, "language_pack_template_ja.txt": 0}  # by the field of the base text
_FORMATS = "language_pack_format.txt"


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
    lines = {table: _lines(rows) for table, rows in tables.items() if rows}
    return (
        {f"{_ENGLISH}/{_FILES[table]}": "\n".join(rows).encode() for table, rows in lines.items()}
        | {name: _template(lines, field) for name, field in _TEMPLATES.items()}
        | {_FORMATS: "\n".join(f"{table},{_LINE_FEED},{_TAB}" for table in _FILES).encode()}
    )


def _check(place, table, japanese, english):
    if not isinstance(english, str) or not english or not japanese:
        raise SourceError(place, f"'{japanese}' has no English")
    if re.search(r"[\t\r]|\\n" if table == "text" else r"[\t\r\n]", japanese + " " + english):
        raise SourceError(place, "the table cannot hold a tab, a backslash before n, or a line break in a soft key")
    if unknown := set(_PLACEHOLDER.findall(english)) - set(_PLACEHOLDER.findall(japanese)):
        raise SourceError(place, f"the English uses the placeholder {min(unknown)}, which the Japanese lacks")
    if _JOINED_WORDS.search(english):
        raise SourceError(place, "the game drops '|' and joins what it parts, so English needs a space beside it")


def _lines(rows):
    return [f"{japanese}\t{english}".replace("\n", "\\n") for japanese, (english, _) in rows.items()]


def _template(lines, base_field):
    """One record a row, numbered from 1 through both tables: id, table, line-field of the translation, base text.

    The base text stands as the row holds it, so a pack writes a line break as a backslash and n, as the table does."""
    records = (
        (table, line, row.split("\t")[base_field]) for table, rows in lines.items() for line, row in enumerate(rows)
    )
    return "\n".join(
        f"{id},{table},{line}-{_TRANSLATION_FIELD},{text}" for id, (table, line, text) in enumerate(records, 1)
    ).encode()
