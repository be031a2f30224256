"""Visitors, staff and mascots, and what they feel."""

from ..kinds import (BY_POINT, BY_STATUS, COUNT, INT, PAIR, PERCENT, TEXT, UNSET, Amounts, Enum, Int, ListOf, Pair, Ref,
                     Spread, counted, id_of, picture)
from ..model import NONE, Cells, Column, Table, given, unread
from ..vocabulary import BALLOON_SITUATIONS, CHARA_CATEGORIES, GENDERS, POINTS, SEASONS, STAFF_TYPES, numbered
from .common import NO_FLAGS, OWN_KEY, conditions, flags, pack_id, script, text, twin

EMOTIONS = numbered("""
    happy impress fun nice_view satiety quenched healed refreshed shopped excited scream timeout take_the_photo nature
    spring summer autumn winter cute handsome cool""")
RETURN_REASONS = numbered("""
    closing_time tired hungry thirsty sickness no_toilet no_trash_can no_place_to_eat no_attraction not_good satisfied
    no_money no_goods""")

_POSTS = ("first_post", "photo_post", "happy_post", "fan_post")
_STAFF_FIGURES = ("range", "effect", "salary", "contract_money")
_APPEAL_TYPES = 10
_NEUTRAL_APPEAL = 10


def _favourite_mascots(row):
    digits = "".join(str(mascot.id) for mascot in row["mascots"])
    return [digits, digits]


TABLES = [
    Table("chara", "A kind of visitor, or the figure of a staff member, worker, mascot or dancer.", [
        Column("category", Enum(CHARA_CATEGORIES), "customer"),
        Column("name", TEXT),
        Column("area", Ref("area"), NONE, "Where it arrives. It is found once that is open and `when` holds."),
        Column("spawn_rate", COUNT, 0, "Its weight among an area's arrivals; 0 for reviewers and VIPs."),
        pack_id("chara"),
        Column("picture", picture("chara")),
        Column("gender", Enum(GENDERS), "unknown"),
        conditions("when", "Finds it. With none it is found at once; 'zero == 1' leaves it to a script."),
        text("explain", "Also shown as a speech balloon: keep it short."),
        Column("favourites", Spread(Ref("emotion", optional=False), 2), []),
        Column("season", Enum(SEASONS, optional=True), NONE, "In which it dances, with the flag season_event."),
        given("mascots", ListOf(Ref("mascot", optional=False), most=5), [], "Main mascots, best loved first."),
        Cells(_favourite_mascots),
        Column("statuses", Amounts(BY_STATUS.names, 500), {}, "On arrival. photo and happiness count down to their reward."),
        Column("fan_statuses", Amounts(BY_STATUS.names, "statuses"), {}),
        Column("search_range", PAIR, [12, 16], "In cells: ordinarily, and as a fan."),
        Column("speed", Pair(Int(1)), [100, 110], "Percent: ordinarily, and as a fan."),
        unread(0),
        Column("emotion_gauge", Int(1), 100, "Emotion that makes one point to throw."),
        twin("staff"),
        twin("mascot"),
        twin("parade_element"),
        Column("rival", Ref("rival"), NONE, "The park that it leaves to become a fan; <s0> in on_fan."),
        script("on_fan", "Runs when its last wish is granted."),
        *(given(post, Ref("wish_text"), NONE) for post in _POSTS),
        Cells(lambda row: counted([id_of(row[post]) for post in _POSTS])),
        flags("instrument stage season_event reviewer draw_hand single_wish do_not_post"),
    ]),

    Table("staff", "A kind of staff.", [
        Column("profession", TEXT),
        twin("chara", optional=False),
        Column("frequency", PERCENT, 100, "The chance of applying, once its character is found."),
        Column("type", Enum(STAFF_TYPES)),
        Column("point", Enum(POINTS, optional=True), NONE, "That a point_collect kind gathers."),
        given("range", COUNT, doc="In cells from the house."),
        given("effect", COUNT, doc="speed_up: tenths of a percent more. price_up: percent of the price. point_collect: up to 200."),
        given("salary", COUNT),
        given("contract_money", COUNT),
        Cells(lambda row: counted([row[figure] for figure in _STAFF_FIGURES])),
        Column("scatter", Ref("scatter"), NONE),
        script("on_hired", "The member speaks as guest."),
        script("on_dismissed", "The member speaks as guest."),
        text("skill"),
        text("explain", "For point_collect, <0> is the point's picture."),
        NO_FLAGS,
    ]),

    Table("mascot", "A main mascot (ids 0 to 9), or a second costume of one.", [
        Column("salary", COUNT),
        Column("contract_money", PAIR, doc="In thousands: for the first, and at most."),
        Column("contract_max", Int(1), 2, "Which contract costs the most."),
        Column("draft_frequency", PERCENT, 50),
        Column("draft_friendly", COUNT, 10),
        Column("appeal_rates", ListOf(COUNT, _APPEAL_TYPES, _APPEAL_TYPES), [_NEUTRAL_APPEAL] * _APPEAL_TYPES,
               "How much each type of appeal moves it; 10 is neutral."),
        unread(0),
        Column("talents", Amounts(numbered("greeting parade show"), 1), {}, "1 to 5."),
        unread(0, 0),
        Column("popularity", PAIR, doc="At levels 1 and 10."),
        Column("level_up_uses", Pair(Int(1)), [20, 200], "Greetings to leave levels 1 and 9."),
        Column("scatter", Ref("scatter"), NONE),
        Column("house_scatter", PAIR, [1, 5], "At talent 1 and 5."),
        Column("parade_scatter", PAIR, [1, 5]),
        Column("show_scatter", PAIR, [1, 5]),
        twin("chara", optional=False),
        OWN_KEY,
        Column("parent", Ref("mascot"), NONE, "The main mascot of a second costume."),
        script("on_second_contract", "Runs when the park already has one."),
        flags("init_found"),
    ]),

    Table("appeal", "Something to say when courting a mascot. The first found row of each type is offered.", [
        Column("button", TEXT),
        text("text"),
        Column("points", COUNT),
        Column("icon_frame", COUNT, 0),
        Column("type", Int(0, _APPEAL_TYPES - 1)),
        conditions("when", "Finds it."),
        flags("init_found"),
    ]),

    Table("vip", "One of the four guests of honour.", [
        twin("chara", optional=False),
        Column("harder_by", COUNT, doc="Added to the happiness to count down, for each earlier success."),
        Column("successes", Int(1), doc="That complete the VIP."),
        script("on_first_success", ""),
        script("on_success", "Runs on later successes."),
        script("on_failure", ""),
        text("explain", "<0> is the four point pictures."),
        NO_FLAGS,
    ]),

    Table("emotion", "Something that visitors feel.", [
        Column("name", TEXT),
        Column("icon_frame", COUNT, lambda row: row.id),
        unread(UNSET),
        Column("point_rates", BY_POINT, {}, "Percent of it that each kind of point building takes."),
        Column("review", INT, 1, "Its weight in review_score."),
        Column("balloon", Enum(BALLOON_SITUATIONS, optional=True), lambda row: f"feel_{row.key}"),
        flags("season", "season: fills the gauge of a seasonal event."),
    ], fixed=EMOTIONS),

    Table("emotion_condition", "A threshold that a facility can name. Nothing tests it.", [
        Column("type", Enum(numbered("speed height"))),
        Column("value", INT),
        Column("rule", Enum(numbered("over under")), "over"),
    ]),

    Table("return_reason", "Why a visitor goes home.", [
        Column("name", TEXT),
        Column("icon_frame", COUNT, lambda row: row.id),
        Column("post", Ref("wish_text"), NONE, "Posted the first time."),
        Column("stop_by", Ref("facility_group"), NONE, "Places that may change the visitor's mind."),
        Column("stop_by_rate", PERCENT, 0),
        Column("recovery_rate", PERCENT, 0),
        Column("recovery", BY_STATUS, {}),
        text("explain"),
        flags("collect_trash"),
    ], fixed=RETURN_REASONS),
]
