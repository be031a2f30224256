"""The illustrations of the three building guides."""
from builder.art import Grid, artwork, hold

from ..interface import motifs
from ..interface.parts import button
from ..interface.shapes import poly
from .brush import bordered, over
from .diorama import STOREY, Diorama, area

SIZE = (192, 192)
SHOWN = 172  # The advice bar covers what is below.
# The first two guides draw their animation 3 rows below the window's top, and the third its pictures 14 below, over
# the same bar.
GARDEN_SHOWN = SHOWN - (14 - 3)
CELLS = Grid(SIZE, columns=3)
TRACK = "JET_COASTER_COURSE_00"
# The garden is seen from a little above and to the right of its middle, so that the windmill's cap and the sunflowers
# stand whole inside the border.
GARDEN_CENTRE = (24, -21)
# Where the garden's pointing hand is laid as it presses on the path and, a little lower, just before: either way its
# cuff stands inside the border.
GARDEN_HAND_PRESSING = 85, 125
GARDEN_HAND_RAISED = 85, 131
# Where the guide writes Place over the marked garden, clear of the windmill's door and the flowers round its foot.
PLACE_WORD = 150, 60


def loop(diorama, length, raised=0):
    """A ring of track that reaches `length` cells along x, its far side `raised` storeys up."""
    right = length - 2
    corners = {(-1, -1): 5, (right, -1): 4, (-1, 1): 3, (right, 1): 2}
    for x, y in area(range(-1, right + 1), range(-1, 2)):
        if y or x in (-1, right):
            for storey in range(1 + raised):
                diorama.put(
                    diorama.layer("building", "JET_COASTER_COURSE_PILLAR", frame=min(storey, 1)), x, y, storey * STOREY
                )
            diorama.put(diorama.layer("building", TRACK, corners.get((x, y), int(y == 0))), x, y, (1 + raised) * STOREY)
    return diorama


def illustration(diorama, centre, *marks, shown=SHOWN):
    picture = diorama.view(SIZE, centre)
    for mark, x, y in marks:
        over(picture, mark, x, y)
    picture[shown:] = 0
    bordered(picture[:shown], "navy.outline", "white.light")
    return picture


def highlight(x, y):
    """A mark for the cell whose centre is at (x, y) in the picture."""
    rim = poly(24, 0, 48, 12, 24, 24, 0, 12) - poly(24, 3, 42, 12, 24, 21, 6, 12)
    return (rim @ "gold.light").draw(48, 24, outline=False), x - 24, y - 12


def pointing_hand():
    return motifs.HAND.turn(-90).icon(28)


def publish(ev, name, before, after):
    first, second = ev.cells(f"{name}_A", CELLS, before), ev.cells(f"{name}_B", CELLS, after)
    ev.sheet(name, [hold(first + second + second[-1:], 3)])


@artwork("ev", reads=("chip", "building"))
def guides(ev, stock):
    hand = pointing_hand()

    def widened(length, pressed):
        x, y = 24 * length + 22, 12 * length + 38
        marks = [highlight(x, y), (motifs.UP.turn(117).icon(22), x + 18, y + 2)] * pressed
        return illustration(loop(Diorama(stock), length), (26, -2), *marks, (hand, x - 11, y + (0 if pressed else 8)))

    def lifted(storeys, pressed):
        y = 112 - STOREY * storeys
        marks = [highlight(120, y), (motifs.UP.icon(22), 140, y - 26)] * pressed
        return illustration(loop(Diorama(stock), 3, storeys), (0, -28), *marks, (hand, 109, y + (0 if pressed else 8)))

    publish(ev, "EV_GUID_00", [widened(3, False), widened(3, True)], [widened(4, True), widened(5, True)])
    publish(ev, "EV_GUID_01", [lifted(0, False), lifted(0, True)], [lifted(1, True), lifted(2, True)])

    garden = Diorama(stock)
    for x, y in area(range(-5, 6), range(-5, 6)):
        garden.lay(garden.layer("chip", "FLOWER_GARDEN_00", 12), x, y)
    for x in range(-5, 6):
        garden.lay(garden.layer("chip", "PASSAGE_00", picture="FLOWER_GARDEN_PASSAGE_0"), x, 0)
    for name, x, y in (
        ("OBJ_2_2_FLOWER_GARDEN_0", -1, -1),
        ("OBJ_1_1_FLOWER_GARDEN_0", -1, 1),
        ("OBJ_1_1_FLOWER_GARDEN_1", 3, -1),
    ):
        garden.build(name, x, y)
    ev.picture("EV_GUID_02_B", illustration(garden, GARDEN_CENTRE, (hand, *GARDEN_HAND_RAISED), shown=GARDEN_SHOWN))
    garden.build("OBJ_1_1_FLOWER_GARDEN_2", 1, 0)
    # The guide writes Place in white at font 10, centred on PLACE_WORD: the picture gives it the button that the player
    # will press, whose face holds the word's line in either language.
    place = button(38, 16, "green", "shade")
    ev.picture(
        "EV_GUID_02_A",
        illustration(
            garden,
            GARDEN_CENTRE,
            highlight(96, 129),
            (hand, *GARDEN_HAND_PRESSING),
            (place, PLACE_WORD[0] - 19, PLACE_WORD[1] - 8),
            shown=GARDEN_SHOWN,
        ),
    )
