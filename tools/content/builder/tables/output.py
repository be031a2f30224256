"""Writes the tables as the game reads them, and the rows' ids for C++."""

from .kinds import Phrase


def table_files(database):
    """Every table in Japanese, and again in the English folder if it holds any text."""
    files = {}
    for name, table in database.tables.items():
        rows = [row.cells() for row in database.with_padding(name)]
        japanese, english = _encode(rows, "ja"), _encode(rows, "en")
        files[f"xls/{table.file}"] = japanese
        if english != japanese:
            files[f"xls/English.lproj/{table.file}"] = english
    return files


def _encode(rows, language):
    def text(cell):
        return getattr(cell, language) if isinstance(cell, Phrase) else str(cell)

    return "\n".join("\t".join(map(text, cells)) for cells in rows).encode()


def id_header(database):
    """`Rows::Chip::kLawn`, for tests and tools that mean a row by its name."""
    lines = ["// Generated from content/tables and content/events.", "#pragma once", "", "namespace merrow::Rows {"]
    for name in database.tables:
        lines += ["", f"namespace {_camel(name)} {{"]
        lines += [f"inline constexpr int k{_camel(row.key)} = {row.id};" for row in database[name]]
        lines += ["}"]
    return "\n".join([*lines, "", "}  // namespace merrow::Rows", ""]).encode()


def _camel(key):
    # An underscore before a digit stays, or "a_1_2" and "a_12" would meet.
    return "".join(f"_{word}" if word[:1].isdigit() else word.capitalize() for word in key.split("_"))
