"""Chooses a piece's frame from which of its sides join a neighbour of its own kind."""

SIDES = {"up": (0, -1), "right": (1, 0), "down": (0, 1), "left": (-1, 0)}

ALONG_X, ALONG_Y, JUNCTION = 0, 1, 6
DEAD_ENDS = {"up": 8, "right": 9, "down": 10, "left": 11}  # a road that joins on one side only, by that side
BENDS = {frozenset({"left", "up"}): 2, frozenset({"right", "up"}): 3,
         frozenset({"left", "down"}): 4, frozenset({"right", "down"}): 5}

# By row and column of the lot. The middle row is the lane.
_PARKING_FRAMES = ((2, 3, 4), (1, 5, 5), (0, 7, 6))


def road(joined):
    if joined <= {"left", "right"}:
        return ALONG_X
    if joined <= {"up", "down"}:
        return ALONG_Y
    return BENDS.get(frozenset(joined), JUNCTION)


def street(joined):
    """A road, which ends in a turning head where it joins only one neighbour."""
    if len(joined) == 1:
        return DEAD_ENDS[next(iter(joined))]
    return road(joined)


def shore(joined):
    """A bit for each side with a bank."""
    return sum(1 << bit for bit, side in enumerate(SIDES) if side not in joined)


def parking(joined):
    def third(before, after):
        return 0 if before not in joined else 1 if after in joined else 2

    return _PARKING_FRAMES[third("up", "down")][third("left", "right")]


TILINGS = {"road": street, "shore": shore, "parking": parking}
