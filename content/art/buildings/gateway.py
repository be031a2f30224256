"""The park's front: the ticket office, the turnstiles and what stands about them, the station and the bus stop."""
from builder.art import artwork

from ..chips.paths import FESTIVAL_COLOURS
from ..chips.surfaces import setts
from ..kit import props
from ..kit.paints import bricks, mottle, planks, stripes
from ..kit.render import render
from ..kit.solids import ball, block, box, bulb, clump, cone, cylinder, gable, group, light, rod, sag, vault, wire
from .catalogue import LARGE, ONE_CELL, Catalogue
from .motifs import ARROW, MOON, STAR, TICKET, marked
from .parts import (
    arch,
    at_corners,
    awning,
    board,
    chimney,
    clock_face,
    door,
    flowering,
    hipped,
    ladder,
    lantern,
    paving,
    pitched,
    potted,
    shrub,
    spire,
    tiles,
    walls,
    window,
)

pieces = Catalogue()
COUNTERS = (-12, 0, 12)  # y of the ticket windows
COUNTER_WALL = 10
SHUTTER = planks("steel", 2, "z")


@pieces.large("OBJ_2_2_00_TICKET_OFFICE", (2, 2))
def ticket_office():
    """The ticket office, with three windows under an awning and a clock turret."""
    hatch = group(arch(0, 8, 7, 11, "window+1", "gold"), box(0, -4.5, 7, 2.5, 4.5, 8.5, "wood"), light(5, 0, 10, 13))
    front = [hatch.at(*((0, y) for y in COUNTERS)), awning(42, 27, "red", "white", reach=4, drop=2)]
    side = [window(y, 10, 7, 10, shutters="teal", flowers="pink") for y in (-7, 7)]
    sign = group(
        board(0, 34, 22, 11, "gold"), board(0, 34, 20, 9, "red", TICKET).move(0.3), bulb(1, -10, 40).row(6, y=4)
    )
    belfry = group(
        walls(11, 11, 17, "cream", clock_face(11, 3.8), clock_face(11, 3.8), base=None),
        hipped(11, 11, 17, 12, tiles("red")),
        props.flag(11, "gold").move(z=28),
    )
    office = group(
        walls(30, 42, 28, bricks("cream", 8, 4), front, side, base="brick"),
        hipped(30, 42, 28, 13, tiles("teal"), inset=12),
        sign.move(16),
        belfry.move(z=39),
    )
    return group(paving(setts("cream"), 47), office.move(COUNTER_WALL - 15), potted(14, 21), potted(14, -21))


@pieces.large("OBJ_2_2_00_TICKET_OFFICE_SHUTTER", (2, 2), shadow=False)
def ticket_shutters():
    """The blinds over the ticket windows, which the game adds while the park is closed."""
    blind = box(0.5, -4, 8.5, 0.8, 4, 19, marked(SHUTTER, MOON, "navy.base", (0, 0, 13.5)))
    return blind.plain().at(*((COUNTER_WALL, y) for y in COUNTERS))


def turnstile(is_open, colour):
    """One lane along x. Its piers stand on the cell's edges, so that neighbouring lanes share them."""
    pier = group(
        block(7, 3, 0, 36, bricks("cream", 8, 4)),
        block(8, 4, 0, 4, "brick"),
        block(8, 4, 31, 33, colour),
        lantern(0, 25, 16).move(3.5),
    )
    cabinet = group(
        box(-9, -1.5, 0, 9, 1.5, 8, "steel"),
        box(-9.5, -2, 8, 9.5, 2, 9, colour),
        bulb(7, 0, 9.5, "lime.base*" if is_open else "red.base*"),
    )
    flap = box(-0.5, 0, 3, 0.5, 7.5, 9, stripes("y", 2, colour, "white")).turn(80 if is_open else 0).move(y=-8)
    head = box(-3, -12, 29, 3, 12, 37, "cream").cut(vault(-4, -9, 20, 4, 9, 34))
    return group(
        paving(setts("cream"), 48, 24, 0.3),
        box(
            -23,
            -5,
            0,
            23,
            5,
            0.4,
            marked(f"{colour}-1", " ".join(row[::-1] for row in ARROW.split()), "cream.light", (16, 0, 0), "z"),
        ).plain(),
        group(cabinet.move(y=-9.5), pier.move(y=-10.5), flap).both("y"),
        head,
    )


def dressed_turnstile(is_open):
    """In each season's festival colour, with bunting."""
    garland = props.bunting((4.5, -11, 33), (4.5, 11, 33), 5, 3)
    festive = [(turnstile(is_open, colour) + garland).only(season) for season, colour in FESTIVAL_COLOURS.items()]
    return group(turnstile(is_open, "red").only(None), festive)


def gate_roof():
    dormer = group(
        vault(0, -6, 37, 8.5, 6, 50, "gold").snowy(),
        arch(0, 38, 10, 11, marked("red", STAR, "gold.light", (0, 0, 43))).move(8.5),
    )
    return group(
        gable(-8.5, -12, 37, 8.5, 12, 48, tiles("teal"), "y").snowy(),
        block(17, 24, 36, 38, "white"),
        dormer,
        props.flag(13, "red").move(z=47),
    )


@pieces.fixed("ENTRANCE_TREE_1_1_00")
def forecourt_tree():
    """A clipped tree in a white tub, hung with fairy lights."""
    lights = group(bulb(reach, 0, z).around(7, z * 9) for reach, z in ((8.6, 23), (8.4, 30)))
    return group(
        block(12, 12, 0, 6, planks("white", 3, "u")),
        block(10, 10, 6, 7, flowering("pink", "gold")),
        cylinder(0, 0, 6, 20, 1.4, "bark+1"),
        clump(0, 0, 26, 9.5, "leaf"),
        lights,
    )


@pieces.turning("ENTRANCE_ROPE_1_1_00")
def rope_line():
    """Brass posts and a red rope, along x when it faces Right."""
    post = group(
        cone(0, 0, 0, 1.5, 2, 1, "gold"), cylinder(0, 0, 0, 9, 0.6, "gold").plain(), ball(0, 0, 10, 1.1, "gold")
    )
    return group(
        post.at((-11, 0), (0, 0), (11, 0)), wire(sag((0, 0, 8.5), (11, 0, 8.5), 3), 0.7, "red").plain().both("x")
    )


@pieces.fixed("ENTRANCE_LIGHT_1_1_00")
def forecourt_lamp():
    """A three-globe lamp in a flower bed; it marks where another turnstile can go."""
    arm = (
        group(wire([(0, 0, 27), (4, 0, 25), (6, 0, 28)], 0.6, "teal-1"), ball(6, 0, 31, 2.2, "lamp"))
        .both("x")
        .turn(-45)
    )
    return group(
        block(20, 22, 0, 4, bricks("brick", 6, 2)),
        block(17, 19, 4, 5.5, flowering("red", "gold", "white")),
        cone(0, 0, 4, 12, 2.2, 1, "teal"),
        cylinder(0, 0, 4, 35, 0.9, "teal"),
        arm,
        ball(0, 0, 37, 2.6, "lamp"),
        light(0, 0, 14, 24),
    )


@pieces.fixed("BORDER_1_1_00")
def boundary():
    """A block of the boundary: a clipped hedge on a brick wall. It joins its neighbours on every side."""
    return group(
        block(23, 23, 0, 6, bricks("brick", 6, 3)),
        block(23.5, 23.5, 6, 7, "cream"),
        block(20, 20, 7, 13, mottle("leaf", 2)),
        shrub(0, 0, 6, "pink", "white").move(z=11),
    )


@pieces.turning("ARCADE_1_1")
def arcade():
    """A covered way with a glass roof, along x when it faces Right."""
    glass = stripes("x", 1, "white", *["sky"] * 5)
    roof = vault(-12, -11, 32, 12, 11, 40, glass).cut(vault(-13, -10, 31, 13, 10, 38.5)).snowy().shadowless()
    return group(
        cylinder(0, 10.5, 0, 32, 0.9, "teal").both("y"),
        box(-12, 10, 31, 12, 11.5, 33, "teal").both("y"),
        roof,
        bulb(-8, 11, 30).row(3, x=8).both("y"),
        light(0, 0, 28, 18),
    )


def bus_shelter():
    timetable = stripes("z", 1, "white", "white", "slate")
    stop = group(
        cylinder(0, 0, 0, 24, 0.6, "steel"),
        rod((-0.5, 0, 26), (0.5, 0, 26), 4).paint(marked("red", "##### #.#.# ##### .#.#.", "white.light*", (0, 0, 26))),
        board(0, 15, 5, 7, timetable),
    )
    return group(
        box(-10, -8, 2, -9, 10, 22, stripes("y", 1, "teal", *["sky"] * 5)),
        at_corners(cylinder(0, 0, 0, 23, 0.6, "teal"), 3.5, 9).move(-6.5, 1),
        box(-9, -6, 5, -5, 8, 6.5, planks("wood", 2, "x")),
        vault(-12, -10, 22, 0, 12, 27, stripes("y", 4, "teal", "white"), "y").snowy(),
        stop.move(7, -9),
        bulb(-2, 1, 20),
        light(-3, 0, 12, 15),
    )


def station_pieces():
    """The booking hall, a waiting room, a news stand and the signal box."""
    brick, slates = bricks("brick", 6, 3), tiles("slate")
    hall = group(
        walls(20, 24, 38, brick, [clock_face(32), lantern(9.5, 18), lantern(-9.5, 18)]).cut(
            vault(-12, -7, -1, 12, 7, 24)
        ),
        pitched(20, 24, 38, 11, slates, "cream", eave=1),
        group(block(5, 5, 48, 55, "white"), spire(4.5, 55, 8, "green")),
    )
    windows = [arch(y, 7, 5, 11, "window+1", "cream") for y in (-6, 6)]
    waiting_room = group(
        walls(
            18,
            24,
            23,
            brick,
            [windows, awning(24, 23, "green", "cream", reach=3, drop=1.5)],
            arch(0, 7, 6, 11, "window+1", "cream"),
        ),
        pitched(18, 22, 23, 9, slates, brick, "y", 1.4),
        chimney(-2, 0, 28, 37),
    )
    papers = stripes("y", 2, "white", "red", "white", "sky", "gold")
    stand = group(
        walls(
            14,
            20,
            20,
            planks("green", 3, "u"),
            [board(0, 13, 15, 8, "window"), box(0, -8, 3, 3, 8, 9, papers), awning(21, 21, "gold", "cream")],
            window(0, 9, 7),
        ),
        hipped(14, 20, 20, 7, slates),
    ).move(-2)
    cabin = group(
        walls(15, 15, 13, planks("cream"), window(0, 4, 11), window(0, 4, 11), base="green"),
        hipped(15, 15, 13, 7, slates),
    )
    signal = group(
        cylinder(0, 0, 0, 40, 0.7, "white"),
        box(-0.5, -1, 35, 0.5, 7, 37.5, stripes("y", 3, "red", "white")),
        bulb(1, 0, 32, "lime.base*", 1.3),
    )
    return (
        hall,
        waiting_room,
        stand,
        group(
            walls(13, 13, 16, brick, door(0, "green", 6, 12)),
            cabin.move(z=16),
            ladder((0, 0), (0, 17)).turn(90).move(y=8),
            signal.move(10, -9),
        ),
    )


@artwork("building")
def front_of_park(building):
    pieces.publish(building)
    lane = LARGE[2, 1]

    def lane_sprite(model):
        return render(model, (2, 1), crop=True).sprite()

    building.cells("OBJ_2_1_00_ENTRANCE", lane, [lane_sprite(dressed_turnstile(is_open)) for is_open in (False, True)])
    building.cells("OBJ_2_1_00_ENTRANCE_ROOF", lane, [lane_sprite(gate_roof())] * 2)
    shutter = vault(3, -8.5, 0, 3.5, 8.5, 32, marked(SHUTTER, MOON, "navy.base", (0, 0, 18), scale=2)).clip(
        y=(None, 7.5)
    )
    building.cells("OBJ_2_1_00_ENTRANCE_ROOF_SHUTTER", lane, [lane_sprite(shutter.plain())] * 2)
    building.sheet(
        "OBJ_1_1_BUS_STOP", building.frames("OBJ_1_1_BUS_STOP", [render(bus_shelter(), shadow=True).sprite()])
    )
    station = [render(model, crop=True, shadow=True).sprite() for model in station_pieces()]
    building.sheet(
        "STATION_00", [[building.cells(f"STATION_1_1_0{i}", ONE_CELL, [sprite])[0] for i, sprite in enumerate(station)]]
    )
