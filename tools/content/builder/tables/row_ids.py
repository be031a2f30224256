"""The record of the rows' ids, which saves hold: it lies beside the tables, and every build keeps it."""

from ..errors import SourceError

FILE = "tables/ids.txt"  # Under content/.
_HEADER = """\
# The id of every row that the tables have had, which saves may hold: table, id, row. The builder keeps this file, and
# numbers by it: a row named here keeps its id, a new row takes an id that no line has, and the line of a row that has
# been removed stays, so that its id is never given to another. Commit it with the tables; never edit a line.
"""


def read(content):
    """The recorded ids, as {table: {row: id}}, with the place of each line. A missing record holds nothing."""
    path = content / FILE
    kept, places = {}, {}
    if not path.is_file():
        return kept, places
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        place = f"{path}:{number}"
        fields = line.split("\t")
        if len(fields) != 3 or not fields[1].isdigit():
            raise SourceError(place, "a line is a table, an id and a row, apart by tabs")
        table, number_text, key = fields
        ids = kept.setdefault(table, {})
        if key in ids:
            raise SourceError(place, f"{table} {key} is also at {places[table, key]}")
        ids[key] = int(number_text)
        places[table, key] = place
    return kept, places


def text(database):
    """The record with every row that the database has added to what it kept, table by table in id order."""
    lines = [_HEADER]
    for name in sorted(database.tables):
        ids = database.kept_ids.get(name, {}) | {row.key: row.id for row in database[name]}
        lines += [f"{name}\t{number}\t{key}\n" for key, number in sorted(ids.items(), key=lambda item: item[1])]
    return "".join(lines).encode()
