#!/usr/bin/python3
"""Prints the manual of master tables: their columns, defaults and fixed rows. With no table, it lists them all."""

import argparse
import json
import sys

sys.dont_write_bytecode = True

from builder.tables.model import REQUIRED
from builder.tables.schema import TABLES


def describe_column(column):
    if column.default is REQUIRED:
        default = " (required)"
    elif callable(column.default) or column.default in ("", [], {}):
        default = ""
    else:
        default = f" = {json.dumps(column.default)}"
    return f"  {column.name}{default}: {column.kind.manual}. {column.doc}".rstrip()


def describe_table(table):
    lines = [f"{table.name}: {table.doc}", *map(describe_column, table.columns.values())]
    if table.fixed:
        lines.append("  FIXED ROWS: " + ", ".join(f"{key} {number}" for key, number in table.fixed.items()))
    return "\n".join(lines)


def main() -> None:
    tables = {table.name: table for table in TABLES}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tables", nargs="*", metavar="table", help="a table's name, or 'all'")
    names = parser.parse_args().tables
    if unknown := set(names) - {"all", *tables}:
        parser.error(f"there is no table {min(unknown)}")
    if names:
        print("\n\n".join(describe_table(tables[name]) for name in (tables if "all" in names else names)))
    else:
        print("\n".join(f"{table.name}: {table.doc}" for table in TABLES))


if __name__ == "__main__":
    main()
