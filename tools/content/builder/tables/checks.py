"""The rules that hold between rows. Each rule yields the faults that it finds."""

from itertools import pairwise

from ..errors import BuildFailed
from .kinds import UNSET
from .schema.progress import RANK_CONDITIONS
from .unlocks import everything_can_be_unlocked
from .vocabulary import BALLOON_SITUATIONS, ITEM_EFFECTS, SEASONS, VEHICLE_TYPES

# The code takes the first row with one of these values and does not test for there being none.
_LOOKED_UP = {
    ("chip", "type"): """ground passage pillar pillar_ground gate_pillar entrance entrance_roof ticket_office monorail
                         restaurant_zone stage undeveloped parade""".split(),
    ("goods", "type"): ("crown", "star", "reviewer"),
    ("goods", "item_effect"): ITEM_EFFECTS,
    ("vehicle", "type"): VEHICLE_TYPES,
    ("chara", "category"): ("customer", "worker"),
    ("annual_event", "category"): ("annual_ranking", "ending"),
}
_ROW_COUNTS = {"vip": 4, "event_reward": 6, "ranking": 4, "high_score": 5, "rank": 6, "popularity_rating": 7,
               "point": 4, "power": 15}
_MOST_ROWS = {"area": 20, "surrounding_area": 30}
# Ladders that are searched in id order, and whose first rung must catch everything.
_LADDERS = (("price_range", "popularity"), ("price_range", "facilities"), ("popularity_rating", "popularity"),
            ("parade", "length"), ("event_reward", "score"), ("high_score_rank", "score"))
_QUEUED_AT = ("ticket_office", "entrance", "gate_enter", "shop", "bench", "trash_can", "parasol_table", "mascot_house",
              "restaurant_zone", "pandacar_zone", "parade_grandstand")
_SHOWS_PROGRESS = ("best_popularity", "extent", "height", "level", "course_length", "facility_popularity", "stars",
                   "paths", "trees")
_COUNT_DOWNS = ("photo", "happiness")
# How many texts the screens read from a dialog row, by id, where it is more than one.
_DIALOG_TEXTS = {
    2: (5, 8, 19, 26, 32, 33, 34, 45, 47, 52, 54, 58, 62, 75, 77, 81, 85, 86, 87, 90, 99, 103, 107, 119, 120, 122, 125,
        126, 129, 131),
    3: (3, 7, 10, 25, 39, 79, 106, 112),
    4: (0, 21, 22, 31, 38, 61, 110),
    5: (20, 71, 121),
    6: (4, 6, 9, 60, 73, 88, 116, 133),
}
_MENU_TABS = 4
_DRAFT_RIVALS = 3
_MAIN_MASCOT_IDS = range(10)
_START_GATE_LAYER = 10
_LAST_CLOSING_HOUR = 23


def check(database):
    if faults := [fault for rule in RULES for fault in rule(database)]:
        raise BuildFailed(faults)


def _table_fault(database, table, message):
    return database[table][-1].fault(f"the table {message}")


def looked_up_rows_exist(database):
    for (table, column), values in _LOOKED_UP.items():
        if missing := set(values) - {row[column] for row in database[table]}:
            yield _table_fault(database, table, f"needs a row with {column} {', '.join(sorted(missing))}")
    if missing := set(SEASONS) - {row["emotion"].key for row in database["scatter"]}:
        yield _table_fault(database, "scatter", f"needs a row with emotion {', '.join(sorted(missing))}")
    if missing := set(BALLOON_SITUATIONS).difference(*(row["situations"] for row in database["balloon"])):
        yield _table_fault(database, "balloon", f"needs a row for {', '.join(sorted(missing))}")
    if sum(row.has("draft") for row in database["event_chara"]) < _DRAFT_RIVALS:
        yield _table_fault(database, "event_chara", f"needs {_DRAFT_RIVALS} rows with the flag draft")
    if all(row["when"] for row in database["appeal"]):
        yield _table_fault(database, "appeal", "needs a row without conditions, or the first draft has no answer")


def tables_have_their_sizes(database):
    for table, count in _ROW_COUNTS.items():
        if len(database[table]) != count:
            yield _table_fault(database, table, f"has exactly {count} rows")
    for table, most in _MOST_ROWS.items():
        if len(database[table]) > most:
            yield _table_fault(database, table, f"has at most {most} rows")


def ladders_are_in_order(database):
    for table, column in _LADDERS:
        rows = database[table]
        if rows[0][column] > 0:
            yield rows[0].fault(f"the first row's {column} must be 0", column)
        for lower, higher in pairwise(rows):
            if higher[column] <= lower[column]:
                yield higher.fault(f"{column} must be above that of {lower.key}", column)
    for worse, better in pairwise(database["reward"]):
        if better["place"] >= worse["place"]:
            yield better.fault(f"place must be better than that of {worse.key}", "place")
    if any((cheapest := database["worker"][0])["cost"].values()):
        yield cheapest.fault("the first budget must be free, or a penniless park is stuck", "cost")
    lowest_total = -sum(row["base"] * row["rate"] // 100 for row in database["high_score"])
    if (title := database["high_score_rank"][0])["score"] > lowest_total:
        yield title.fault(f"the first title must cover a total of {lowest_total}", "score")


def chips_are_sound(database):
    for chip in database["chip"]:
        facility = chip["facility"]
        if chip["layer"] == "lower" and chip["movement_cost"] == UNSET:
            yield chip.fault("a lower chip needs a movement cost", "movement_cost")
        if chip["type"] in _QUEUED_AT and not chip["structure"]:
            yield chip.fault("visitors queue here, so it needs a structure")
        if chip["type"] == "mascot_house" and chip["structure"] and len(chip["structure"]["usage"]) > 1:
            yield chip.fault("a mascot greets one visitor at a time", "structure")
        if chip["category"] in ("facility", "object") and chip.has("in_lot_only") and not facility:
            yield chip.fault("it counts as a facility, so it needs a facility row")
        if chip["category"] == "course" and not (facility and facility["course"]):
            yield chip.fault("a course chip needs a facility with a course row")
        if chip["type"] == "ferris_wheel" and not (facility and facility["attraction"]):
            yield chip.fault("a wheel needs a facility with an attraction row")
        if chip["layer"] == "lower" and facility and facility.has("goods") and not facility.has("goods_shared"):
            yield chip.fault("demolished ground would keep its goods: make it upper, or share the zone's goods")
    for group in database["chip_group"]:
        for chip in group["chips"]:
            if not chip["facility"]:
                yield group.fault(f"{chip.key} has no facility row", "chips")
    if (single := database.row("build_command", "single"))["right"]:
        yield single.fault("is the default of every chip, and has no pieces")
    if (monorail := database.row("area", "monorail"))["category"] != "monorail":
        yield monorail.fault("must have the category monorail", "category")


def facilities_are_sound(database):
    for facility in database["facility"]:
        for side in ("attraction", "research", "shop"):
            if (owner := facility[side] and facility[side]["facility"]) and not owner[side]:
                yield facility[side].fault(f"its facility {owner.key} does not name it")
        if facility["shop"] and not facility.has("goods"):
            yield facility.fault("a shop needs the flag goods")
        chip = facility["chip"]
        if chip["type"] == "chip_group" and facility["research"]:
            if not facility["chip_group"] or facility["chip_group"]["category"] not in ("passage", "nature"):
                yield facility.fault("a group in the build list must be of category passage or nature")
    for research in database["research"]:
        powers = [subject["power"] for subject in research["subjects"]]
        if len(set(powers)) < len(powers):
            yield research.fault("two subjects raise the same power", "subjects")
    for power in database["power"]:
        if not any(power["cost"].values()):
            yield power.fault("needs a cost", "cost")


def attractions_are_sound(database):
    for attraction in database["attraction"]:
        facility = attraction["facility"]
        pieces = [piece for command in facility["build_commands"] for piece in command["right"]]
        if not facility["research"]:
            yield attraction.fault("its facility needs a research row")
        if facility["chip"]["type"] != "parade" and not any(piece.chip["type"] == "gate_enter" for piece in pieces):
            yield attraction.fault("its facility's build commands need a gate_enter piece")
        if facility["course"] and not any(piece.chip["category"] == "course" and piece.layer == _START_GATE_LAYER
                                          for piece in pieces):
            yield attraction.fault(f"its track needs a start gate, a piece of layer {_START_GATE_LAYER}")
        if attraction["type"] in ("rotation", "coaster", "ferris_wheel") and not attraction["vehicles"]:
            yield attraction.fault("needs a vehicle")
    for row in (*database["attraction"], *database["zone"]):
        facility = row["facility"] if row.table.name == "attraction" else row["chip"]["facility"]
        subjects = facility["research"]["subjects"] if facility and facility["research"] else []
        extra_hours = [hours for subject in subjects if subject["power"].key == "lighting" for hours in subject["effects"]]
        if row["closing_hour"] + max(extra_hours, default=0) > _LAST_CLOSING_HOUR:
            yield row.fault(f"with its lighting it would close after hour {_LAST_CLOSING_HOUR}", "closing_hour")


def count_downs_go_down(database):
    for table, column in (("facility", "recovery"), ("goods", "recovery"), ("goods", "top_recovery")):
        for row in database[table]:
            for status in _COUNT_DOWNS:
                if row[column][status] > 0:
                    yield row.fault(f"{status} counts down, so its recovery must be negative to help", column)
    for subject in database["subject"]:
        if subject["power"].key == "picture" and max(subject["effects"]) > 0:
            yield subject.fault("photo counts down, so its effects must be negative to help", "effects")


def people_are_sound(database):
    wishers = {wish["chara"] for wish in database["wish"]}
    fans_to_be = [chara for chara in database["chara"]
                  if chara["category"] == "customer" and not chara["flags"] & {"reviewer", "single_wish"}]
    if not fans_to_be:
        yield _table_fault(database, "chara", "needs a kind that can become a fan")
    for chara in fans_to_be:
        if chara not in wishers:
            yield chara.fault("would be a fan at once: give it a wish or the flag single_wish")
        if not chara["rival"]:
            yield chara.fault("can become a fan, so it needs a rival")
    for chara in database["chara"]:
        if any(mascot["parent"] for mascot in chara["mascots"]):
            yield chara.fault("only main mascots can be favourites", "mascots")
        if chara["category"] in ("mascot", "sub_mascot") and not chara["mascot"]:
            yield chara.fault("needs a mascot row")
    housed = {zone["mascot_chara"] for zone in database["zone"]}
    for mascot in database["mascot"]:
        if not mascot["parent"] and mascot.id not in _MAIN_MASCOT_IDS:
            yield mascot.fault("a main mascot needs an id of one digit")
        if (mascot["parent"] or mascot)["chara"] not in housed:
            yield mascot.fault("no zone has its main mascot as mascot_chara")
    for reviewer in database["reviewer"]:
        if not reviewer["chara"].has("reviewer"):
            yield reviewer.fault("its character needs the flag reviewer")
    for staff in database["staff"]:
        if (staff["type"] == "point_collect") != bool(staff["point"]):
            yield staff.fault("point_collect, and no other type, names a point")


def feed_is_sound(database):
    for wish in database["wish"]:
        if wish.has("progress") and not (wish["when"] and wish["when"][0].word in _SHOWS_PROGRESS):
            yield wish.fault(f"progress needs a first condition of {', '.join(_SHOWS_PROGRESS)}")
        if not wish["text"]["title"]:
            yield wish.fault("its text has no title", "text")
    for text in database["wish_text"]:
        followers = database["wish_text"][text.id + 1:][:len(text["alternatives"])] if text["alternatives"] else []
        if not all(row["is_alternative"] for row in followers):
            yield text.fault("its alternatives must take the ids after it: choose no ids here")


def story_is_sound(database):
    for count, ids in _DIALOG_TEXTS.items():
        for dialog in database["dialog"]:
            if dialog.id in ids and 0 < len(dialog["texts"]) < count:
                yield dialog.fault(f"the screens read {count} texts from it", "texts")
    for rank in database["rank"]:
        if len(rank["goals"]) != RANK_CONDITIONS:
            yield rank.fault(f"needs {RANK_CONDITIONS} goals", "goals")
    opened = database.row("event", "infra_completed")
    if not any(line.word in ("talk", "talk_unblurred", "clear_flag") for line in opened["run"]):
        yield opened.fault("needs a talk, whose closing lets the area's new visitors be announced")
    for event in database["event"]:
        if _reaches_itself(event, lambda row: [line.arguments[0] for line in _before_wait(row["run"]) if line.word == "event"]):
            yield event.fault("starts itself without a wait", "run")
    roots = [menu for menu in database["menu"] if menu.has("main_menu")]
    if len(roots) != 1 or len(roots[0]["children"]) != _MENU_TABS:
        yield _table_fault(database, "menu", f"needs one main_menu row, with {_MENU_TABS} children")
    for menu in database["menu"]:
        if _reaches_itself(menu, lambda row: row["children"]):
            yield menu.fault("contains itself", "children")


def _before_wait(lines):
    words = [line.word for line in lines]
    return lines[:words.index("wait")] if "wait" in words else lines


def _reaches_itself(start, successors):
    seen, waiting = set(), list(successors(start))
    while waiting:
        if (row := waiting.pop()) not in seen:
            seen.add(row)
            waiting += successors(row)
    return start in seen


RULES = (looked_up_rows_exist, tables_have_their_sizes, ladders_are_in_order, chips_are_sound, facilities_are_sound,
         attractions_are_sound, count_downs_go_down, people_are_sound, feed_is_sound, story_is_sound,
         everything_can_be_unlocked)
