"""The wheel's gondolas, the lookout tower's cabin and the drop tower's seats."""
from builder.art import Grid, artwork, marker

from ..kit.paints import stripes, topped, wedges
from ..kit.solids import RIGHT, ball, block, box, bulb, cone, cylinder, dome, group, rod, tube
from ..people.mounts import MOUNT, SEAT_HEIGHTS
from .parts import LIT_GLASS, banded, cockpit, four_ways, same_sheets, view, with_seats

GONDOLAS = Grid((32, 48), (16, 24), 2)
CABINS = Grid((56, 60), (28, 43), 1)
GONDOLA_RIM, AXLE = -8, 8  # The game hangs a gondola with its origin 8 below the wheel's rim.
SHAFT = 4.5
CABIN_SEATS = ((0, 7), (8, 6), (-8, 6), (14, 4), (-14, 4), (17, 1), (-17, 1))  # In the order in which riders face.
# The drop tower's own seats, parked at its foot and rising under the riders: blue, so that they stand off its red pole.
DROP_SEAT_INKS = ("blue", "gold", "blue-1")
QUILT_SEAMS = (5, 10)  # Heights above the seat of the seams that part its back into cushions.


def gondola(tub, roof):
    body = ball(0, 0, GONDOLA_RIM, (8.6, 8.6, 9), tub).clip(z=(GONDOLA_RIM - 7, GONDOLA_RIM))
    return group(
        cockpit(body, GONDOLA_RIM - 3, 7.2, "cream-1"),
        tube(0, 0, GONDOLA_RIM - 0.5, GONDOLA_RIM + 0.5, 8.8, 7.4, "white").plain(),
        cylinder(5.6, -5.6, GONDOLA_RIM, 11, 0.6, "white").around(2).plain(),
        rod((0, -10, AXLE), (0, 10, AXLE), 0.6, "steel").plain().shadowless(),
        roof.move(z=10.5).shadowless(),
        bulb(8.4, 0, GONDOLA_RIM - 2.5).around(8),
        bulb(0, 0, 18, radius=1.3),
    )


def parasol_gondola(coat):
    return gondola(coat, cone(0, 0, 0, 7, 8.6, 0.8, wedges(8, coat, "white")))


def fruit_gondola(coat, flesh):
    roof = dome(0, 0, 0, (8, 8, 5.5), coat) + ball(3, 0, 5.5, (3.4, 1.8, 0.9), "green").around(4, 20)
    return gondola(wedges(16, coat, coat, flesh), roof)


def cabin(coat, trim, has_frieze):
    """A glazed ring. The shaft is in the model only to hide what lies behind it."""
    glass = wedges(40, *[LIT_GLASS] * 4, "white")
    walls = banded(coat, (5, 22, glass), *([(19, 22, wedges(40, trim, coat))] if has_frieze else []))
    ring = group(
        cone(0, 0, -1, 2, 13, 17, trim),
        cylinder(0, 0, 2, 23, 17, walls),
        cone(0, 0, 23, 28, 18, 7, wedges(16, coat, "white")),
        bulb(17.6, 0, 23).around(16),
    )
    return ring.tag("cabin") + cylinder(0, 0, 0, 60, SHAFT).plain().shadowless()


def drop_seat(coat, trim, seam, has_wings):
    """A padded chair; its back stands against the tower. A `seam` ink quilts the back into cushions."""
    z = SEAT_HEIGHTS["TOWER"]
    seams = [(z + low, z + low + 1, seam) for low in QUILT_SEAMS] if seam else []
    wings = has_wings and ball(-4, 8, z + 13, (0.8, 5, 2.4), "white").roll(30, (-4, 8, z + 13)).both("y")
    return group(
        block(9, 11, z - 3, z, topped("black+1", coat)),
        box(-5.5, -6, z - 3, -3, 6, z + 19, banded(coat, *seams, (z + 16, z + 18, stripes("y", 2, trim, "black")))),
        box(-4, 4.8, z, 4, 6.4, z + 4, trim).both("y"),
        bulb(-4, 4.5, z + 20).both("y"),
        wings,
    )


@artwork("vehicle")
def wheel(vehicle):
    """Gondolas take the two frames by turns. At night the game does not tell them apart, so only their bulbs shine."""
    cuts = vehicle.cells("VE_GONDOLA_00", GONDOLAS, [view(parasol_gondola(coat)) for coat in ("red", "blue")])
    vehicle.cells(
        "VE_GONDOLA_01", GONDOLAS, [view(fruit_gondola(*inks)) for inks in (("orange", "gold"), ("pink", "white"))]
    )
    seats = [marker(x, y - GONDOLA_RIM) for x, y in ((0, 4), (6, 2))]
    vehicle.sheet("GONDOLA_00", with_seats(cuts, *seats))
    same_sheets(vehicle, "GONDOLA_00", 21, "GONDOLA_00_U", 23)


@artwork("vehicle")
def towers(vehicle):
    for name, model in (("VE_TOWER_01", cabin("blue", "gold", False)), ("VE_TOWER_03", cabin("red", "white", True))):
        vehicle.cells(name, CABINS, [view(model, "cabin", flood=True)])
    vehicle.sheet("TOWER_01", with_seats(CABINS.cut("VE_TOWER_01", 0), *(marker(*seat) for seat in CABIN_SEATS)))

    for name, model in (
        ("VE_TOWER_00", drop_seat(*DROP_SEAT_INKS, False)),
        ("VE_TOWER_02", drop_seat("navy+1", "teal", None, True)),
    ):
        vehicle.cells(name, MOUNT, four_ways(model, flood=True))
    vehicle.sheet("TOWER_00", with_seats(MOUNT.cut("VE_TOWER_00", RIGHT), marker(0, -SEAT_HEIGHTS["TOWER"])))
