"""The sheets into which the game swaps a chip's own picture."""
from builder.art import artwork, hold

from .catalogue import LARGE, MOVING, ONE_CELL, POSES, TICKS_A_POSE

FACINGS = 4


@artwork("building")
def shared_sheets(building):
    building.sheet("OBJ_1_1", ONE_CELL.cuts("OBJ_1_1_00", range(FACINGS)))
    building.sheet("OBJ_1_1_ANIM_3", [hold(MOVING.cuts("OBJ_1_1_MERRY_GO_ROUND_0", range(POSES)), TICKS_A_POSE)])
    # Cutting a building into strips needs a record for its very layer, so these repeat for every facing.
    for sheet, cells, picture in (
        ("OBJ_1_2", (1, 2), "OBJ_1_2_SHOOTING_00"),
        ("OBJ_2_2", (2, 2), "OBJ_2_2_00_TICKET_OFFICE"),
        ("OBJ_4_4", (4, 4), "HOTEL_4_4_00"),
    ):
        building.sheet(sheet, [LARGE[cells].cut(picture, 0)] * FACINGS)
    for sheet, cells, picture in (
        ("OBJ_2_1", (2, 1), "OBJ_2_1_00_ENTRANCE"),
        ("OBJ_2_2_ROOFED", (2, 2), "PARADE_COURSE_GATE_BACK_00"),
    ):
        building.sheet(sheet, [LARGE[cells].cuts(picture, range(2))] * FACINGS)
