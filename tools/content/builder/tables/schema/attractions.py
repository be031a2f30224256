"""Rides, zones, parades and shows."""

from ..kinds import (BY_SEASON, COUNT, INT, PAIR, TEXT, UNSET, Enum, Int, ListOf, Pair, Ref, Spread, counted, picture,
                     sheet)
from ..model import NONE, Cells, Column, Table, given, unread
from ..vocabulary import ATTRACTION_TYPES, PARADE_ELEMENT_TYPES, POINTS, RIDER_FACINGS, SEASONS, VEHICLE_TYPES, numbered
from .common import NO_FLAGS, OWN_KEY, conditions, flags, pack_id, text, twin

_CLOSING_HOUR = Int(UNSET, 23)
_WORN_BY_RIDER = ("attraction", "shovel_car", "panda_car", "bulldozer")


def _moving_pack(row):
    return row["pack"]


def _waiting_pack(row):
    return row["pack"] if row["waiting_sheet"] == UNSET else "vehicle"


TABLES = [
    Table("attraction", "How a ride runs. Pairs are for level 1 and the top level.", [
        Column("type", Enum(ATTRACTION_TYPES)),
        twin("facility", optional=False),
        Column("vehicles", ListOf(Ref("vehicle", optional=False)), [], "The player's choices; the first is the default."),
        Column("vehicle_height", INT, 0, "Pixels above the track or floor."),
        Column("vehicle_setting_offset", INT, 0, "Of the vehicle's picture on screens."),
        Column("loops", Pair(Int(1)), 1),
        Column("departure_interval", Pair(Int(1)), 120, "In steps."),
        Column("min_height", COUNT, 0, "In steps of height; it is built this high."),
        Column("max_height", PAIR, lambda row: row["min_height"], "Without and with the height power."),
        Column("closing_hour", _CLOSING_HOUR, 18, "With -1, it closes with the park."),
        unread(0),
        given("pivot", Pair(INT), doc="The cell that the camera aims at, from the bottom right cell."),
        Cells(lambda row: counted(row["pivot"])),
        unread(0),
        Column("queue_length", Int(1), 12),
        Column("effect_group", Ref("effect_group"), NONE),
        unread(UNSET, UNSET, UNSET, UNSET),
        flags("remove_vehicle_at_closing change_all_heights change_velocity has_passage_around"),
    ]),

    Table("vehicle", "A ride's car, a machine, a float or traffic.", [
        Column("type", Enum(VEHICLE_TYPES), "attraction"),
        Column("name", TEXT, doc="<m> is the mascot's name."),
        pack_id("vehicle"),
        Column("picture", picture("vehicle")),
        pack_id(_waiting_pack),
        Column("waiting_sheet", sheet("vehicle"), NONE, "The first of four facings, with nobody aboard."),
        given("pack", Enum(numbered("chara vehicle")), lambda row: "chara" if row["type"] in _WORN_BY_RIDER else "vehicle",
              "Of the moving sheets. By default, chara for what a rider is drawn with."),
        pack_id(_moving_pack),
        Column("sheets", Spread(sheet(_moving_pack), 4, least=1), doc="A rider gets one at random."),
        conditions("when", "Finds a ride's vehicle when a research ends."),
        Column("speed", COUNT, 100, "Percent of a walk."),
        Column("capacity", COUNT, 1, "Seats in a car."),
        Column("cars", Int(1), 1),
        Column("rider_facing", Enum(RIDER_FACINGS), "fixed"),
        Column("extra_depth", INT, 0),
        Column("mascot", Ref("mascot"), NONE),
        flags("""animation night_light link pull smoke set_alpha_to_rider swing_up_and_down rider_translucent init_found
                 light_interlock""", first=1),
    ]),

    Table("course", "The track of a ride.", [
        twin("chip", optional=False),
        pack_id("building"),
        Column("pillar", picture("building"), NONE),
        NO_FLAGS,
    ]),

    Table("zone", "A walled or rimmed piece of land that the player can reshape.", [
        OWN_KEY,
        Column("mascot_chara", Ref("chara"), NONE, "The character of the main mascot who lives here."),
        unread(UNSET),
        Column("icon_frame", COUNT, 0, "Of the icon sheet ICO16X16_FACILITY."),
        twin("chip", optional=False),
        Column("passage", Ref("chip"), NONE),
        twin("chip_group", "What may be placed in it."),
        twin("effect_group"),
        Column("closing_hour", _CLOSING_HOUR, UNSET, "With -1, it closes with the park."),
        Column("min_size", Pair(Int(1)), 3),
        flags("special_layer_rule can_place_entrance as_attraction no_wall has_goal"),
    ], fixed={"souvenir_shop": 11}, padded={"chip": "empty"}),

    Table("effect_group", "Pictures, one of which pops up when a visitor feels something at a ride or in a zone.", [
        pack_id("effect"),
        Column("pictures", ListOf(picture("effect"), least=1)),
    ]),

    Table("scatter", "Something that mascots, dancers and seasonal events throw to visitors.", [
        pack_id("charapart"),
        Column("picture", picture("charapart")),
        Column("emotion", Ref("emotion", optional=False)),
        Column("emotion_value", COUNT),
        unread(0),
        Column("happiness", Int(high=0), 0, "Counts down, so it is negative."),
        flags("spring_only summer_only autumn_only winter_only"),
    ]),

    Table("parade", "A size of parade, shortest first.", [
        Column("length", COUNT, doc="Of the route, in cells."),
        Column("capacity", COUNT),
        unread(0),
        NO_FLAGS,
    ]),

    Table("parade_element", "Something that marches.", [
        Column("name", TEXT),
        Column("type", Enum(PARADE_ELEMENT_TYPES)),
        Column("volume", Int(1), 1, "Of the parade's capacity."),
        Column("element", Ref(lambda row: "vehicle" if row["type"] == "float" else "chara", optional=False),
               lambda row: row.key, "A float's vehicle row, or else a chara row. By default, the one of this row's name."),
        Column("scatter", Ref("scatter"), NONE),
        Column("scatter_frequency", Int(1), 1, "On every so many rounds of dancing."),
        Column("scatter_speed", COUNT, 6),
        Column("scatter_radius", COUNT, 3),
        Column("scatter_count", COUNT, 1),
        Column("order", INT, 0, "Lower marches first."),
        Column("wage", COUNT, 0),
        Column("season", Enum(SEASONS, optional=True), NONE, "Shown on its card."),
        flags("init_found firework"),
        text("explain"),
    ]),

    Table("show", "A programme for the stage.", [
        Column("wage", COUNT),
        Column("popularity", BY_SEASON, doc="For each member of the cast who is found."),
        Column("point", Enum(POINTS)),
        Column("min_blocks", COUNT, 1, "Cells of stage that it needs."),
        Column("star", Ref("chara", optional=False), doc="A mascot's show is found once the mascot is signed."),
        Column("cast", ListOf(Ref("chara", optional=False), most=9)),
        Column("name", TEXT),
        text("description"),
        flags("init_found"),
    ]),
]
