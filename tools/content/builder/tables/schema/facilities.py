"""What the player builds, researches and sells."""

from ...art import PICTURE
from ..kinds import (BY_POINT, BY_SEASON, BY_STATUS, COUNT, INT, PAIR, PERCENT, TEXT, UNSET, Amounts, Enum, Int, ListOf,
                     Pair, Ref, Spread, counted, id_of, picture)
from ..model import NONE, Cells, Column, Table, given, unread
from ..vocabulary import (GENDERS, GOODS_CATEGORIES, GOODS_TYPES, GRADES, IMAGE_SLOTS, ITEM_EFFECTS, POINTS,
                          POWER_TYPES, SEASONS, TABS, numbered)
from .common import NO_FLAGS, NO_TEXT, OWN_KEY, cells_of, conditions, flags, pack_id, script, text, twin

_SIZE_BONUSES = ("height", "range", "zone_facilities")


def _shop_research(row):
    return [id_of(row["facility"]["research"])]


def _goods_icon(row):
    entry = row.database.lists["charapart"].find(PICTURE, row["picture"])
    return f"{entry.name}_ICON" if entry else NONE


def _goods_slot(row):
    return "headgear" if row["category"].endswith("hat") or row["category"] in ("crown", "star", "reviewer") else "goods"


TABLES = [
    Table("facility", "The name, costs and effects of something that can be built.", [
        Column("name", TEXT, doc="<m> is the mascot's name."),
        Column("rank", Int(UNSET, 5), UNSET, "The park rank at which it is found."),
        conditions("when", "Finds it, if it has no rank."),
        Column("season_rates", Amounts(SEASONS, 100), {}, "Percent of its popularity."),
        Column("recovery", BY_STATUS, {}, "What a use restores. photo and happiness count down: negative helps."),
        Column("decrease", BY_STATUS, {}, "What a use takes away. For photo and happiness, positive helps."),
        Column("point", Enum(POINTS, optional=True), NONE, "The kind of point that it earns."),
        given("point_capacity", PAIR, 100, "Emotion needed for a point, at level 1 and at the top level."),
        Cells(lambda row: row["point_capacity"][::-1]),
        Column("gender", Enum(GENDERS), "any"),
        Column("build_time", COUNT, 0, "Steps of work for each cell."),
        Column("build_cost", COUNT, 0),
        Column("build_add_cost", COUNT, 0, "Added for each one that already stands."),
        Column("extend_cost", COUNT, 0, "For each cell."),
        Column("height_cost", COUNT, 0, "For each step."),
        unread(0),
        Column("price_rate", COUNT, 0, "Percent of its price tier that it charges."),
        Column("upkeep_rate", COUNT, 0, "Percent of its price tier that it costs a day."),
        Column("popularity", COUNT, 0, "Visitors use nothing whose popularity is below 1."),
        Column("research_popularity", COUNT, 0, "Added at the top level."),
        *(given(f"{bonus}_popularity", PAIR, [0, 1], f"The most that its {bonus.replace('_', ' ')} can add, and at how much.")
          for bonus in _SIZE_BONUSES),
        Cells(lambda row: [row[f"{bonus}_popularity"][0] for bonus in _SIZE_BONUSES]),
        Cells(lambda row: [cell for bonus in _SIZE_BONUSES for cell in (0, row[f"{bonus}_popularity"][1])]),
        Column("range_effect", PAIR, 0, "A radius in cells, and the popularity that attractions within it gain."),
        Column("emotion", Ref("emotion"), NONE, "Felt by a user."),
        Column("emotion_condition", Ref("emotion_condition"), NONE),
        Column("emotion_value", PAIR, 0, "At level 1 and at the top level; without levels, a random range."),
        Column("stock", Int(0, 999), 0, "Pieces in hand at the start."),
        Column("rank_stocks", ListOf(COUNT, 5, 5), [0] * 5, "Pieces added at ranks 1 to 5."),
        text("explain"),
        script("on_built", "Runs when the first one is finished."),
        script("on_first_use", "Runs at its first use."),
        Column("first_use_post", Ref("wish_text"), NONE),
        twin("chip", optional=False),
        twin("attraction"),
        twin("zone", "The zone that it is, or belongs in."),
        Column("mascot", Ref("mascot"), NONE),
        twin("course"),
        Column("related_chip", Ref("chip"), NONE, "The chip that conditions count in place of a command chip."),
        twin("chip_group", "What a chip_group command offers."),
        twin("research", "With one, it is in the build list."),
        twin("shop"),
        pack_id("thumbnail"),
        Column("thumbnail", picture("thumbnail"), NONE),
        Column("build_commands", ListOf(Ref("build_command", optional=False), least=1), ["single"]),
        unread(0),
        flags("""init_found goods - not_extendable action_record hide_ticket_fee for_stop_by goods_shared
                 unavailable_zone_facility vending_machine""", "Without action_record a visitor may use it for ever."),
    ], fixed={"entrance_expansion": 4}),

    Table("facility_group", "Facilities that a return reason, a seasonal event or a condition names as one.", [
        OWN_KEY,
        Column("facilities", ListOf(Ref("facility", optional=False))),
    ]),

    Table("price_range", "A tier of prices. The last tier that is reached applies.", [
        Column("price", COUNT),
        Column("popularity", COUNT, doc="That a facility needs."),
        Column("facilities", COUNT, doc="That the park needs, for the entrance fee."),
        NO_FLAGS,
    ]),

    Table("popularity_rating", "A grade of popularity.", [
        Cells(lambda row: [row.id]),
        Column("popularity", COUNT),
        pack_id("building"),
        Column("flag_picture", picture("building")),
        Column("happiness_rate", COUNT, 100, "Percent of a ride's happiness recovery."),
        Column("excite_rate", PERCENT, 0, "The chance, every third step, that riders get excited."),
        NO_FLAGS,
    ], fixed=GRADES),

    Table("research", "A facility's entry in the build list, with its levels and subjects.", [
        cells_of("facility"),
        twin("facility", optional=False),
        Column("tab", Enum(TABS), "facility"),
        Column("max_level", Int(UNSET), UNSET, "With -1, it cannot be researched."),
        Column("release_cost", BY_POINT, {}),
        unread(0, 0),
        Column("subjects", ListOf(Ref("subject", optional=False), most=5), [], "Offered from level 1, 1, 2, 3 and 4."),
        unread(*[UNSET, 0] * 4),
        flags("init_unlocked", first=1),
        Column("initial_range", COUNT, 0, "Stock lost when the whole course or zone is demolished."),
        unread(0, 0),
    ]),

    Table("subject", "A power with its curve of stars.", [
        Column("power", Ref("power", optional=False)),
        Cells(lambda row: [len(row["effects"])]),
        Column("chance", Pair(PERCENT), doc="Of gaining a star, with none and with all."),
        Column("effects", ListOf(INT, 1, 3), doc="The effect at each star."),
    ]),

    Table("power", "A special power of facilities.", [
        Cells(lambda row: [row.id, row.id]),
        Column("icon_frame", COUNT, lambda row: row.id),
        Column("short_name", TEXT),
        given("wish_name", TEXT, lambda row: vars(row["short_name"]), "In the titles of wishes."),
        cells_of("wish_name"),
        NO_TEXT,
        Column("name", TEXT),
        Column("description", TEXT, doc="<0> is the effect."),
        Column("cost", BY_POINT, doc="Of the first star; each further one costs 3.5 times as much. Two kinds are shown."),
        flags("init_found"),
    ], fixed=POWER_TYPES),

    Table("shop", "What a facility that sells goods holds and suits.", [
        twin("facility", optional=False),
        Cells(_shop_research),
        Column("stock", Int(0, 1000), 20),
        Column("upkeep_ratio", Int(1, 100), 100),
        Column("slots", Int(1, 9), 3),
        unread(UNSET),
        Column("goods_types", Spread(Enum(GOODS_TYPES), 4, least=1), doc="Its own type, then up to three that suit it."),
        Column("goods", Ref("goods", optional=False), doc="Always in its first slot."),
        unread("", UNSET, UNSET),
        NO_FLAGS,
    ]),

    Table("goods", "Something that shops sell, or an item that improves a shop. Pairs are for levels 1 and 99.", [
        Column("category", Enum(GOODS_CATEGORIES)),
        unread(UNSET),
        Column("name", TEXT),
        Column("type", Enum(GOODS_TYPES), "all"),
        Column("item_effect", Enum(ITEM_EFFECTS, optional=True), NONE),
        text("explain"),
        Column("season_stock", BY_SEASON, {}, "Pieces that the point shop offers."),
        unread(0),
        Column("price", PAIR, 0),
        Column("popularity", COUNT, 0, "Added to a shop that carries it."),
        Column("point", Enum(POINTS), "point1", "What the point shop charges in."),
        Column("point_price", COUNT, 0),
        unread(0),
        Column("upkeep", COUNT, 0),
        Column("shop_stock", COUNT, 0, "Added to the stock of a shop that carries it."),
        Column("emotion", Ref("emotion"), NONE),
        Column("emotion_value", PAIR, 0),
        Column("emotion2", Ref("emotion"), NONE),
        Column("emotion2_value", PAIR, 0),
        Column("recovery", BY_STATUS, {}, "At level 1. photo and happiness count down: negative helps."),
        Column("top_recovery", Amounts(BY_STATUS.names, "recovery"), {}, "At level 99."),
        Column("cosplay_rate", PERCENT, 0),
        pack_id("chara"),
        Column("cosplay_picture", picture("chara"), NONE),
        given("cosplay_post", Ref("wish_text"), NONE),
        given("level_up_post", Ref("wish_text"), NONE),
        Cells(lambda row: counted([id_of(row["cosplay_post"]), id_of(row["level_up_post"])])),
        pack_id("charapart"),
        Column("picture", picture("charapart"), doc="As it is held or worn."),
        Column("icon", picture("charapart"), _goods_icon,
               "By default, the picture's name with _ICON."),
        Column("slot", Enum(IMAGE_SLOTS), _goods_slot, "By default, headgear for hats and goods for the rest."),
        Column("stock", COUNT, 0, "Pieces in hand at the start."),
        flags("init_found complete_target", "complete_target: counts towards goods_percent."),
    ]),

    Table("point", "A kind of point. Row 0 is never used.", [
        Cells(lambda row: [row.id]),
        NO_FLAGS,
    ], fixed=POINTS, padded={}),

    Table("worker", "A budget for the year's construction workers, cheapest first.", [
        Column("name", TEXT, doc="<0> is the number of workers."),
        Column("workers", COUNT),
        Column("cost", Amounts(numbered("rammer shovel_car bulldozer")), {}),
        NO_FLAGS,
    ]),
]
