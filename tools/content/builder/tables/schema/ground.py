"""Chips, how they are put together, and the land around the park."""

from ..kinds import COUNT, INT, PAIR, PERCENT, TEXT, UNSET, Enum, Int, ListOf, Pair, Ref, picture, sheet
from ..model import NONE, Cells, Column, Table, given, unread
from ..shapes import Legend, Plan, Spot, spot_lines
from ..vocabulary import (AREA_CATEGORIES, CHIP_CATEGORIES, CHIP_GROUP_CATEGORIES, CHIP_LAYERS, CHIP_SUBCATEGORIES,
                          CHIP_TYPES, ROTATIONS, STRUCTURE_TYPES, numbered)
from .common import NO_FLAGS, flags, pack_id, script, twin

FIRST_SURROUNDING_AREA = 20
FIRST_AREA_CENTRE = 50
CLOSED = 9999  # The cost of a step that walkers take only when there is no other way.


def _pack(row):
    return row["pack"]


TABLES = [
    Table("chip", "Anything that stands on a cell of the map.", [
        Column("category", Enum(CHIP_CATEGORIES)),
        Column("subcategory", Enum(CHIP_SUBCATEGORIES), "dummy"),
        Column("type", Enum(CHIP_TYPES)),
        pack_id("thumbnail"),
        given("pack", Enum(numbered("chip building")), lambda row: "chip" if row["layer"] == "lower" else "building",
              "By default, chip for the lower layer and building for the upper."),
        pack_id(_pack),
        Column("picture", picture(_pack), NONE, "With none, the sheet shows its own pictures."),
        Column("evolved_picture", picture(_pack), NONE, "Replaces the picture when its surrounding area evolves."),
        Column("sheet", sheet(_pack)),
        unread(UNSET, UNSET),
        Column("sheet_layer", INT, 0),
        Column("movement_cost", Int(UNSET), CLOSED, "Of stepping onto it. With -1, the ground under a building decides."),
        Column("speed_rate", Int(1), 100, "Percent of a visitor's speed on it."),
        Column("layer", Enum(CHIP_LAYERS), "upper", "lower is the cell's ground; upper stands on it."),
        Column("size", Pair(Int(1)), 1, "Cells along x and y."),
        twin("facility"),
        Column("structure", Ref("chip_structure"), NONE, "Needed by whatever is queued at."),
        Column("search_range_bonus", INT, 0),
        Column("rotation", Enum(ROTATIONS), "fixed"),
        flags("""animation can_place range_select rect_select height_change place_fence fence_height_change overridable
                 in_lot_only no_destroy mascot_spawn night_light ambient_no_effect can_place_overpass season_change
                 available_facility emotion_when_passing light_interlock can_rotate"""),
    ], fixed={"empty": 0, "parade": 91, "grandstand": 92, "wild_land": 176, "parade_gate": 301, "rock": 389},
        padded={"category": "dummy", "type": "dummy", "layer": "lower", "sheet": "CHIP_1_1"}),

    Table("chip_group", "Chips that are offered together: the paths, the plants, or what a zone may hold.", [
        Column("category", Enum(CHIP_GROUP_CATEGORIES)),
        Column("chips", ListOf(Ref("chip", optional=False))),
    ]),

    Table("chip_structure", "Where people stand at a chip that faces right, in pixels from the centre of its last cell.", [
        Column("type", Enum(STRUCTURE_TYPES), "for_the_chip"),
        given("usage", ListOf(Spot()), [], "A place for each user at a time. With none, the centre."),
        given("queues", ListOf(Spot()), [], "The head of each line, which grows away from its facing."),
        given("staff", ListOf(Spot(Ref("chara", optional=False))), []),
        given("vehicles", ListOf(Spot(Ref("vehicle", optional=False))), [], "Placed only if there is no staff."),
        given("prizes", ListOf(Spot(COUNT)), [], "Each starts with a frame of the prize sheet."),
        Cells(lambda row: [spot_lines(row["usage"], row["queues"]),
                           spot_lines(row["staff"], row["vehicles"], row["prizes"])]),
    ]),

    Table("build_command", "The pieces that one placement lays, for each facing of the entrance.", [
        given("legend", Legend(), {}),
        given("overhang", PAIR, 0, "Columns right of the cursor's cell, and rows below it."),
        Column("right", Plan(), ""),
        Column("down", Plan(), ""),
        Column("up", Plan(), ""),
        flags("attraction_entrance"),
    ], fixed={"single": 0}),

    Table("area", "A car park, bus line or station that brings visitors. content/map/site.toml gives it its cells.", [
        Cells(lambda row: [row.id, FIRST_AREA_CENTRE + row.id]),
        Column("category", Enum(AREA_CATEGORIES), doc="The player is offered one area of a category at a time, in id order."),
        Column("name", TEXT),
        pack_id("thumbnail"),
        Column("thumbnail", picture("thumbnail")),
        Column("cost", COUNT, 0),
        Column("hours", COUNT, 0, "That the works take."),
        Column("opening_crowd", COUNT, 0, "From 8:00 to 8:59 the rate is 100 while the park holds fewer visitors."),
        Column("opening_rate", Pair(PERCENT), doc="At popularity 0 and 99,999."),
        Column("closing_rate", PERCENT, 0),
        Column("fever_opening_rate", Pair(PERCENT), 100),
        Column("fever_closing_rate", PERCENT, 50),
        Column("interval", Pair(Int(1)), doc="Steps between arrivals at each stall or stop; an hour is 900."),
        Column("fever_interval", Pair(Int(1)), lambda row: [steps * 2 // 3 for steps in row["interval"]]),
        Column("stay", Pair(Int(60)), 60, "Steps that a car or bicycle stays. Keep it within the interval."),
        Column("cars", PAIR, 1, "Of a train or monorail, at popularity 0 and 99,999."),
        flags("init_found init_unlocked spawn_all_found_customers"),
    ], fixed={"monorail": 13}),

    Table("surrounding_area", "A quarter outside the park that grows with its fame.", [
        Cells(lambda row: [FIRST_SURROUNDING_AREA + row.id]),
        Column("popularity", COUNT, doc="At which its chips show their evolved pictures."),
        NO_FLAGS,
    ]),

    Table("treasure", "Something buried in the wild land. content/map/site.toml says where.", [
        unread(UNSET, UNSET, UNSET),
        script("on_open", "Runs when the player builds on its cell."),
        NO_FLAGS,
    ]),
]
