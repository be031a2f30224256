"""What many vehicles share. Everything is built heading +x, with its position on the origin."""
from ..kit.paints import checks, topped, where
from ..kit.render import render
from ..kit.solids import ball, block, box, bulb, cylinder, light, prism, rod

GLASS = where(lambda s: (s.u + s.z) % 7 < 1.4, "glass.light", "glass+1")
LIT_GLASS = where(lambda s: (s.u + s.z) % 7 < 1.4, "window.light", "window+1")
FIRST_SEAT_LAYER = 3
FACINGS = ("UP", "RIGHT", "DOWN", "LEFT")  # As sheets are named.


def view(model, only=None, flood=False):
    return render(model, flood=flood).sprite(only, seasons=False, shaded=False)


def four_ways(model, **options):
    """Heading Up, Right, Down and Left."""
    return [view(model.facing(direction), **options) for direction in range(4)]


def eight_ways(model, **options):
    """Heading each eighth of a turn, clockwise from Up. `model` may also be a function of the heading, in degrees."""
    made = model if callable(model) else lambda _: model
    return [view(made(heading(eighth)).turn(heading(eighth)), **options) for eighth in range(8)]


def heading(eighth):
    return 45 * eighth - 90


def with_seats(car, *seats):
    """The layers of a car that is an entity: the game draws the first, and reads seats from the markers."""
    return [car, *[None] * (FIRST_SEAT_LAYER - 1), *seats]


def same_sheets(pack, original, *others):
    for other in others:
        pack.same_sheet(other, original)


def banded(paint, *bands):
    """`paint` with level bands, each (low, high, paint)."""
    for low, high, band in bands:
        paint = where(lambda s, low=low, high=high: (s.z >= low) & (s.z < high) & ~s.flat, band, paint)
    return paint


def slab(length, width, z0, z1, paint, corner=1.5):
    """A block with its upright edges cut off."""
    limit = length / 2 + width / 2 - corner
    return block(length, width, z0, z1, paint).keep(*((i, j, 0, -limit) for i in (1, -1) for j in (1, -1)))


def profile(outline, width, paint):
    """A convex side view of (x, z) points, drawn out across the vehicle."""
    return prism(outline, -width / 2, width / 2, paint, "y")


def wheels(xs, y, radius, tyre="black", hub="stone+1", width=1.6):
    """A pair for each x, standing on the ground with their outer faces at `y`."""
    wheel = rod((0, y - width, radius), (0, y, radius), radius, tyre)
    cap = rod((0, y, radius), (0, y + 0.2, radius), radius * 0.45, hub).plain()
    return (wheel + cap).both("y").at(*((x, 0) for x in xs))


def headlamps(x, y, z, radius=1):
    return bulb(x, y, z, radius=radius).both("y") + light(x + 2, 0, z, 6)


def tail_lamps(x, y, z):
    return bulb(x, y, z, "red.base*", 0.9).both("y")


def eyes(x, y, z, radius=0.9):
    return bulb(x, y, z, "black.deep", radius).both("y")


def cockpit(body, floor, radius=4.2, lining="wine", seats=(0,)):
    """The body with a lined well for the rider at each x of `seats`."""
    places = [(x, 0) for x in seats]
    well = cylinder(0, 0, floor, floor + 30, radius).at(*places)
    return body.cut(well) + cylinder(0, 0, floor, floor + 0.6, radius, lining).plain().at(*places)


def hull(length, width, height, paint, deck="wood"):
    """A boat with a pointed bow, flaring upwards."""
    x, y = length / 2, width / 2
    outline = [(-x, -y * 0.7), (-x * 0.6, -y), (x * 0.4, -y), (x, 0), (x * 0.4, y), (-x * 0.6, y), (-x, y * 0.7)]
    flare = [(0, side, -0.3, 0.3 * height - y) for side in (1, -1)]
    return prism(outline, 0, height, topped(deck, paint)).keep(*flare, (1, 0, -0.5, 0.5 * height - x))


def ripple(length, width):
    """The foam round something afloat."""
    foam = checks(2, "water.light", "white.light")
    return ball(0, 0, 0, (length / 2 + 1.5, width / 2 + 1.5, 0.2), foam).plain().shadowless()


def fin(outline, paint, thickness=1):
    return profile(outline, thickness, paint)


def wing(outline, z, paint, thickness=1.2):
    """A pair of level wings from the (x, y) outline of one."""
    return prism(outline, z, z + thickness, paint).both("y")


def backrest(x, z0, z1, paint, width=8):
    return box(x - 1.4, -width / 2, z0, x, width / 2, z1, paint)
