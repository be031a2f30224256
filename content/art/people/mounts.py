"""How the pictures of vehicles that are drawn with their rider must be laid out. The README explains it."""
from builder.art import Grid

MOUNT = Grid(cell=(52, 62), anchor=(26, 46), columns=4)  # The anchor is the vehicle's position.

# Pixels from the vehicle's position up to the rim that hides the rider's waist, or to the seat of one who sits astride.
SEAT_HEIGHTS = {
    "DRIVING": 9, "RIDING_WATER_SLIDER": 5, "DRIVING_GO_KART": 4, "RIDING_SKY_CYCLE": 8, "RIDING_SHIP": 6, "RIDING_AIRSHIP": 5,
    "SWIM_RING": 2, "RIDING_SWAN_BOAT": 6, "RIDING_SUBMARINE": 7, "RIDING_SHOVEL_CAR": 11, "TOWER": 5,
}
ROPE_LIFT = 5  # How far off the ground the feet of somebody on the zip line hang.
DOWNHILL_CELL, UPHILL_CELL = 4, 8  # The log flume's, plus the direction.
ARM_CELL, ARM_POSES = 4, 3  # A machine's arm or blade: ARM_CELL + 4 * pose + direction; raised, half way, in the ground.
