"""Ranks, rankings, seasonal events and the final score."""

from ..kinds import BY_POINT, COUNT, INT, PAIR, PERCENT, REWARD, TEXT, UNSET, Enum, Int, ListOf, Ref
from ..model import NONE, Cells, Column, Table, given, unread
from ..vocabulary import SEASONS, numbered
from .common import NO_FLAGS, NO_TEXT, conditions, flags, script, text

RANK_CONDITIONS = 5
_UNIT = "<0> is the number. With '0,000' in it, the number is in tens of thousands."

TABLES = [
    Table("rank", "What it takes to leave a rank. rank5 lists what is left to complete.", [
        unread(0),
        script("on_rank_up", ""),
        conditions("goals", "Exactly five."),
        Column("texts", ListOf(TEXT, RANK_CONDITIONS, RANK_CONDITIONS), doc="One a goal; <v0> is its target."),
        Column("hints", ListOf(Ref("talk"), RANK_CONDITIONS, RANK_CONDITIONS), [NONE] * RANK_CONDITIONS),
    ], fixed={f"rank{number}": number for number in range(6)}),

    Table("season_event", "A festival that the player can hold.", [
        Column("season", Enum(SEASONS)),
        Column("name", TEXT),
        Column("venues", Ref("facility_group", optional=False)),
        Column("emotion", Ref("emotion", optional=False), lambda row: row["season"], "By default, the season's."),
        Column("points", BY_POINT),
        unread(0),
        Column("bonus", PAIR, 0, "Points at the lowest score and at the top rating's."),
        Column("popularity", COUNT, 0),
        Column("difficulty", Int(1), 100, "Percent of each rating's score."),
        Column("cost", COUNT),
        Column("cost_rise", COUNT, 0),
        Column("cost_rises_every", COUNT, 1),
        Column("max_cost", COUNT, lambda row: row["cost"]),
        script("on_start", "<0> is its name."),
        script("on_end", "<0> is its name."),
        conditions("when", "Finds it, after a construction or an event. With none, the first of those does."),
        script("on_found", ""),
        text("explain"),
        text("difficulty_text"),
        script("on_top_rating", "Runs the first time."),
        flags("init_found add_gate season_stand zone"),
    ]),

    Table("event_reward", "One of the six ratings of a seasonal event, worst first.", [
        Column("name", TEXT),
        Column("frame", Int(0, 6), doc="Of the rating letters."),
        Column("score", COUNT),
        text("comment"),
        Column("reward", REWARD, NONE),
        NO_TEXT,
        script("on_awarded", ""),
        NO_FLAGS,
    ]),

    Table("ranking", "A category of the yearly ranking.", [
        Column("name", TEXT),
        Column("unit", TEXT, "<0>", _UNIT),
        Column("weight", COUNT, 0, "In the overall score."),
        given("scores", PAIR, 0, "Of rivals rated 0 and 100. Sales are in tens of thousands."),
        Cells(lambda row: [row["scores"][0], 0, row["scores"][1], 0]),
        NO_FLAGS,
    ], fixed=numbered("visitors sales popularity overall")),

    Table("rival", "Another park.", [
        Column("name", TEXT),
        Column("location", TEXT),
        Column("ratings", ListOf(PERCENT, 3, 3), doc="For visitors, sales and popularity."),
        flags("competitor", "competitor: stays close to the player."),
    ]),

    Table("reward", "The prize money of the yearly ranking, worst place first.", [
        Column("place", Int(1), doc="The best place that gets it."),
        Column("money", COUNT),
        script("before", ""),
        script("after", ""),
        NO_FLAGS,
    ]),

    Table("high_score", "An item of the final score. The unit of reviews is also the mail box's footer.", [
        Column("name", TEXT),
        Column("unit", TEXT, "<0>", _UNIT),
        Column("base", INT, 0, "Taken off the value."),
        Column("limit", Int(UNSET), UNSET, "Caps what is left."),
        Column("rate", COUNT, doc="Percent of it that is scored."),
        unread(0, 0),
        NO_FLAGS,
    ], fixed=numbered("best_yearly_sales best_ranking total_visitors reviews wishes")),

    Table("high_score_rank", "A title for the final score, lowest first.", [
        Column("name", TEXT),
        Column("frame", Int(0, 6), doc="Of the rating letters."),
        Column("score", INT),
        text("comment"),
        NO_FLAGS,
    ]),
]
