"""Proves that everything has a way to be unlocked.

Starting from a new park, it follows scripts and rewards until nothing more opens. A condition counts as within reach
unless it waits for a row that is not; whether its numbers can be met is a matter of balance.
"""

from .kinds import Prize
from .model import Row
from .scripts import COMPARISONS, Script

_UNLOCKING_COMMANDS = {
    "event", "find_research", "open_area", "find_areas", "unlock_menu", "find_facility", "announce_facility",
    "announce_guest", "announce_power", "mail", "announce_float", "announce_staff", "announce_reviewer",
    "announce_season_event", "reward_goods", "release_wish", "news",
}
_WAITING_CONDITIONS = {"ran", "area_open", "facility_found", "news_found", "wish_granted", "built", "uses", "extent",
                       "height", "level", "course_length", "facility_popularity", "stars", "times_held"}
_MENUS_OPENED_BY_CODE = ("wish_list", "customer_list", "sns_channel")
_WORN_BY_CODE = ("crown", "star", "reviewer")
_PROVED = ("facility", "goods", "chara", "menu", "area", "power", "season_event", "event")


def everything_can_be_unlocked(database):
    reached = _Reach(database).rows
    offered = {chip["facility"] for group in database["chip_group"] for chip in group["chips"]}
    studied = {subject["power"] for research in database["research"] for subject in research["subjects"]}
    for table in _PROVED:
        for row in database[table]:
            is_unused = (table == "facility" and not row["research"] and row not in offered
                         or table == "power" and row not in studied)
            if row not in reached and not is_unused:
                yield row.fault("nothing can ever start it" if table == "event" else "nothing can ever unlock it")


class _Reach:
    def __init__(self, database):
        self._database = database
        self.rows = set()
        waiting = [row for table in database.tables for row in database[table]]
        while opened := [row for row in waiting if row in self.rows or self._opens_by_itself(row)]:
            for row in opened:
                self.rows |= {row, *self._unlocked_by(row)}
            waiting = list(set(waiting) - set(opened))

    def _opens_by_itself(self, row):
        if "flags" in row.table.columns and row["flags"] & {"init_found", "init_unlocked"}:
            return row.table.name != "wish" or self._can_be_granted(row)
        match row.table.name:
            case "facility":
                return row["rank"] > 0 or bool(row["when"]) and self._can_hold(row["when"])
            case "event":
                return row.key in row.table.fixed or bool(row["when"]) and self._can_hold(row["when"])
            case "chara":
                return self._has(row["area"]) and self._can_hold(row["when"])
            case "season_event":
                return self._can_hold(row["when"])
            case "wish":
                return self._can_be_granted(row)
            case "goods":
                return any(row["season_stock"].values()) or row["type"] in _WORN_BY_CODE
            case "menu":
                return not row.has("init_lock") or row.key in _MENUS_OPENED_BY_CODE
            case "shop":
                return self._has(row["facility"])
            case "staff" | "mascot" | "vip" | "reviewer":
                return self._has(row["chara"])
            case "area" | "power" | "mail" | "news":
                return False
        return True

    def _can_be_granted(self, wish):
        return self._has(wish["chara"], wish["facility"], wish["parent"]) and self._can_hold(wish["when"])

    def _has(self, *rows):
        return all(row is None or row in self.rows for row in rows)

    def _can_hold(self, conditions):
        return not any(map(self._is_out_of_reach, conditions))

    def _is_out_of_reach(self, line):
        if line.word == "zero":
            target, comparison = line.arguments
            return comparison == COMPARISONS["=="] and target != 0
        asks_for_less = len(line.arguments) > 1 and line.arguments[-1] in (COMPARISONS["<"], COMPARISONS["<="])
        rows = [argument for argument in line.arguments if isinstance(argument, Row)]
        return line.word in _WAITING_CONDITIONS and not asks_for_less and not self._has(*rows)

    def _unlocked_by(self, row):
        if row.table.name == "shop":
            yield row["goods"]
        if row.table.name == "parade_element" and row.has("init_found"):
            yield row["element"]
        for name, column in row.table.columns.items():
            if isinstance(row[name], Prize) and row[name].item:
                yield row[name].item
            elif isinstance(column.kind, Script):
                for line in row[name]:
                    if line.word in _UNLOCKING_COMMANDS:
                        yield from self._targets(line.word, line.arguments[0])

    def _targets(self, word, row):
        if word == "find_areas":
            return [area for area in self._database["area"] if area["category"] == row["category"]]
        if word == "news":
            return [row, *(mail for mail in self._database["mail"] if mail["content"] is row)]
        return [row["facility"] if word == "find_research" else row]
