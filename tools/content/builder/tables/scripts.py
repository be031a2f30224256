"""Event scripts and conditions in words. content/events/README.md says what each word does."""

import re
from dataclasses import dataclass

from .kinds import INT, UNSET, Kind, counted, expect
from .model import BadValue, Row, Setting, unknown
from .vocabulary import CHARA_CATEGORIES, CHIP_SUBCATEGORIES, GAME_FLAGS, POINTS, SEASONS, numbered

# Each word has its code and the kinds of its arguments. "kind?" also takes "any"; a digit is a fixed argument.
COMMANDS = {
    "talk": (8, "talk"),
    "dialog": (9, "talk"),
    "wait": (10, "number"),
    "event": (11, "event"),
    "message": (12, "event_message"),
    "set_number": (13, "number_tag number"),
    "set_string": (14, "string_tag string"),
    "pick": (15, "number"),
    "end_pick": (16, ""),
    "give_money": (27, "money event_message"),
    "give_emotion": (29, "emotion number event_message"),
    "give_points": (31, "point number"),
    "find_research": (46, "research"),
    "open_area": (47, "area"),
    "find_areas": (49, "area"),
    "look_at_facility": (53, "facility? number"),
    "look_at_flag": (54, "flag number"),
    "look_at": (55, "camera_point number"),
    "open_form": (58, "form"),
    "unlock_menu": (59, "menu"),
    "find_facility": (60, "facility"),
    "announce_facility": (61, "facility"),
    "news": (62, "news"),
    "release_wish": (64, "wish"),
    "announce_guest": (70, "chara"),
    "start_clock": (73, ""),
    "stop_clock": (74, ""),
    "fever": (75, "area? number"),
    "second_visit": (76, ""),
    "set_flag": (78, "flag"),
    "clear_flag": (79, "flag"),
    "give_stock": (80, "facility number"),
    "announce_power": (84, "power"),
    "reward_money": (85, "money event_chara"),
    "give_skip_timers": (86, "number"),
    "speak_as_mascot": (87, "0"),
    "look_at_pixel": (89, "number number number"),
    "start_building": (90, "chip"),
    "announce_review": (91, "sns"),
    "rename": (92, "facility"),
    "mail": (94, "mail"),
    "post": (96, "wish_text"),
    "announce_float": (97, "vehicle"),
    "announce_staff": (98, "chara"),
    "announce_reviewer": (99, "chara"),
    "show_chara": (100, "camera_point chara number balloon"),
    "high_score": (101, ""),
    "give_promotion_tickets": (104, "number"),
    "give_construction_cards": (107, "number"),
    "toast": (109, "talk"),
    "give_vip_tickets": (110, "number"),
    "give_recommend_tickets": (111, "number"),
    "offer_rank": (112, "number?"),
    "announce_season_event": (115, "season_event"),
    "reward_goods": (117, "goods number"),
    "ending": (125, ""),
    "check_wishes": (126, ""),
    "talk_unblurred": (127, "talk"),
    "name_area": (128, "area?"),
}

# Conditions that are true or false by themselves.
TESTS = {
    "real_weekday": (3, "weekday"),
    "ran": (6, "event"),
    "not_ran": (7, "event"),
    "mascot_found": (34, "mascot"),
    "area_open": (47, "area"),
    "all_areas_open": (47, "-1"),
    "facility_found": (60, "facility"),
    "news_found": (62, "news"),
    "wish_granted": (65, "wish"),
    "flag": (78, "flag"),
    "not_flag": (79, "flag"),
    "group_built": (95, "facility_group"),
}

# Conditions that compare: the last argument is the target, and a comparison stands before it.
MEASURES = {
    "real_year": (0, "number"),
    "real_month": (1, "number"),
    "real_day": (2, "number"),
    "hour": (4, "number"),
    "hours_played": (5, "number"),
    "year": (17, "number"),
    "season": (18, "season"),
    "rank": (19, "number"),
    "popularity": (21, "number"),
    "best_popularity": (22, "number"),
    "visitors_now": (23, "number"),
    "total_visitors": (24, "number"),
    "yearly_visitors": (25, "number"),
    "best_daily_visitors": (26, "number"),
    "money": (27, "money"),
    "best_daily_sales": (28, "money"),
    "emotions": (29, "emotion? number"),
    "best_daily_emotions": (30, "emotion? number"),
    "points": (31, "point number"),
    "points_today": (32, "point number"),
    "left_today": (33, "return_reason? number"),
    "mascots": (35, "mascot? number"),
    "built": (36, "facility? number"),
    "uses": (37, "facility? number"),
    "extent": (38, "facility? number"),
    "height": (39, "facility? number"),
    "level": (40, "facility? number"),
    "facility_stars": (41, "facility? number"),
    "course_length": (42, "facility? number"),
    "facility_popularity": (43, "facility? number"),
    "zones": (44, "zone? number"),
    "level_even_unfound": (45, "facility number"),
    "researched": (46, "research? number"),
    "open_areas": (48, "number"),
    "developed_cells": (50, "number"),
    "times_held": (51, "season_event number"),
    "times_held_in": (52, "annual_event? number"),
    "zero": (56, "number"),
    "lap": (57, "number"),
    "review_score": (63, "number"),
    "wishes_released": (64, "number"),
    "wishes_granted": (66, "number"),
    "attractions": (67, "number"),
    "built_of": (68, "subcategory number"),
    "uses_of": (69, "subcategory number"),
    "charas_found": (71, "chara_category number"),
    "employed": (72, "employee number"),
    "closed": (77, "number"),
    "best_event_score": (81, "number"),
    "reviews": (82, "number"),
    "fans": (83, "number"),
    "stars": (84, "facility? power number"),
    "rank_conditions_met": (93, "number"),
    "latest_place": (102, "number"),
    "best_place": (103, "number"),
    "mascot_level": (105, "mascot number"),
    "best_entrance_fee": (106, "number"),
    "vip_successes": (108, "vip number"),
    "rank_offered": (112, "number"),
    "reviewer_percent": (113, "chara number"),
    "treasures": (116, "number"),
    "paths": (118, "number"),
    "trees": (119, "number"),
    "fans_percent": (120, "number"),
    "top_level_percent": (121, "number"),
    "areas_percent": (122, "number"),
    "goods_percent": (123, "number"),
    "mascots_percent": (124, "number"),
}

COMPARISONS = numbered("> >= <= < == !=")

_NAMED_ARGUMENTS = {
    "flag": GAME_FLAGS,
    "season": SEASONS,
    "point": {"all": 0} | POINTS,
    "weekday": numbered("any sunday monday tuesday wednesday thursday friday saturday"),
    "subcategory": CHIP_SUBCATEGORIES,
    "chara_category": CHARA_CATEGORIES,
    "employee": {name: CHARA_CATEGORIES[name] for name in ("staff", "mascot")},
    "number_tag": {f"v{n}": n for n in range(10)},
    "string_tag": {f"s{n}": n for n in range(10)},
}
_MONEY_UNIT = 1000
_NUMBER = re.compile(r"-?\d+(_\d+)*")
_SAY = re.compile(r"say(?P<unblurred>_unblurred)?\s+(?P<speaker>\w+)\s*:\s*(?P<en>[^|]+?)\s*\|\s*(?P<ja>[^|]+)")


@dataclass(frozen=True)
class Line:
    word: str
    code: int
    arguments: list  # Numbers and rows.

    def numbers(self):
        return [self.code, *(argument.id if isinstance(argument, Row) else argument for argument in self.arguments)]


class _Lines(Kind):
    def parse(self, value, row):
        lines = []
        for text in expect(value, str, "a script in a string").splitlines():
            for statement in filter(str.strip, text.partition("#")[0].split(";")):
                try:
                    lines.append(self._line(*statement.split(), database=row.database))
                except BadValue as complaint:
                    raise BadValue(f"'{statement.strip()}': {complaint}") from None
        return lines

    def cells(self, value):
        return [len(value), *(cell for line in value for cell in counted(line.numbers()))]

    def _line(self, word, *words, database):
        raise NotImplementedError


class Script(_Lines):
    manual = "script"

    def expand(self, settings, key, row, add_row):
        """Turns each run of one speaker's `say` lines into a talk row, with a page a line. The rows of `say_unblurred`
        lines leave the park sharp behind the talk."""
        last = settings[-1]
        if not isinstance(last.value, str):
            return settings
        lines, talks, talk = [], {}, None
        for line in map(str.strip, last.value.splitlines()):
            if not (said := _SAY.fullmatch(line)):
                lines.append(line)
                talk = None
                continue
            flags = ["blur_disable"] if said["unblurred"] else []
            if talk is None or talk["speaker"] != said["speaker"] or talk["flags"] != flags:
                name = f"{row.table.name}_{key}_{len(talks) + 1}"
                talk = talks[name] = {"speaker": said["speaker"], "pages": [], "flags": flags}
                lines.append(f"talk {name}")
            talk["pages"].append([said["en"], said["ja"]])
        for name, talk in talks.items():
            add_row("talk", name, [Setting(talk, last.origin)])
        return [Setting("\n".join(lines), last.origin)]

    def parse(self, value, row):
        lines = super().parse(value, row)
        is_picking = False
        for line in lines:
            if is_picking and line.word in ("wait", "pick"):
                raise BadValue(f"'{line.word}' cannot stand between pick and end_pick")
            if line.word == "end_pick" and not is_picking:
                raise BadValue("end_pick has no pick")
            is_picking = line.word == "pick" or (is_picking and line.word != "end_pick")
        if is_picking:
            raise BadValue("pick has no end_pick")
        return lines

    def _line(self, word, *words, database):
        if word in ("say", "say_unblurred"):
            raise BadValue(f"expected a line of its own, as '{word} SPEAKER: English | 日本語'")
        if word not in COMMANDS:
            raise BadValue(unknown("command", word, COMMANDS))
        code, signature = COMMANDS[word]
        return Line(word, code, _arguments(signature, words, database))


class Conditions(_Lines):
    manual = "conditions"

    def _line(self, word, *words, database):
        if word in TESTS:
            code, signature = TESTS[word]
            return Line(word, code, _arguments(signature, words, database))
        if word not in MEASURES:
            raise BadValue(unknown("condition", word, [*TESTS, *MEASURES]))
        if len(words) < 2 or words[-2] not in COMPARISONS:
            raise BadValue(f"expected one of {' '.join(COMPARISONS)} and a target at the end")
        code, signature = MEASURES[word]
        return Line(word, code, [*_arguments(signature, [*words[:-2], words[-1]], database), COMPARISONS[words[-2]]])


SCRIPT, CONDITIONS = Script(), Conditions()


def _arguments(signature, words, database):
    if _NUMBER.fullmatch(signature) and not words:
        return [int(signature)]
    kinds = [] if _NUMBER.fullmatch(signature) else signature.split()
    if len(words) != len(kinds):
        raise BadValue(f"takes {' '.join(kinds) or 'no arguments'}")
    return [_argument(kind, word, database) for kind, word in zip(kinds, words)]


def _argument(kind, word, database):
    if kind.endswith("?") and word == "any":
        return UNSET
    kind = kind.removesuffix("?")
    if kind in ("number", "money"):
        return _number(word, _MONEY_UNIT if kind == "money" else 1)
    names = database.camera_points if kind == "camera_point" else _NAMED_ARGUMENTS.get(kind)
    if names is None:
        return database.row(kind, word)
    if word not in names:
        raise BadValue(unknown(kind, word, names))
    return names[word]


def _number(word, unit):
    if not _NUMBER.fullmatch(word):
        raise BadValue(f"'{word}' is not a number")
    if int(word) % unit:
        raise BadValue(f"money goes in steps of {unit}")
    return INT.parse(int(word) // unit, None)
