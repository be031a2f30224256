"""Coasters, the flume, the sky cycle, the park train and the monorail; their pillars; a zip line and a footbridge."""
from builder.art import artwork

from ..chips.pieces import ALONG_Y, HALF, JOINS, cut_layers, piece
from ..chips.surfaces import grit, turf
from ..chips.tracks import Track
from ..kit import props
from ..kit.paints import bricks, checks, planks, spiral, stripes, topped
from ..kit.render import footprint_grid, render
from ..kit.solids import CELL, ball, block, box, bulb, cone, cylinder, gable, group, light, rod, vault
from .motifs import STAR, emblem, marked
from .parts import at_corners, board, clock_face, door, lantern, masonry, walls, window

PILLARS = footprint_grid((1, 1), 24)
STRAIGHT_Y = Track(ALONG_Y)


def strip(track, inner, outer, low, high, paint):
    """A pair of bars that follow the track, so far from its centre line. Vehicles run at height 0."""
    return track.kerbs(inner, outer, high - low, paint).move(z=low)


def ties(track, reach, spacing, paint, low=-2.5, high=-1):
    """Cross pieces."""
    left, right = track.spots(-reach, 0.5), track.spots(reach, 0.5)
    count = round((CELL if track.straight else 19) / spacing)
    ends = [[side[int((i + 0.5) / count * len(side))] for side in (left, right)] for i in range(count)]
    return group(
        rod((*a, (low + high) / 2), (*b, (low + high) / 2), (high - low) / 2 + 0.2, paint) for a, b in ends
    ).plain()


def bracket(track, z, radius, paint):
    """On a bend, an arm from the pillar, which stands in the middle of the cell, out to the centre line."""
    if track.straight:
        return group()
    return rod((0, 0, z), (*track.elbow, z), radius, paint)


def steel_track(track):
    return group(
        strip(track, 0, 1.5, -5, -2.5, "gold"),
        ties(track, 5, 4, "white"),
        strip(track, 4, 5.5, -1.5, 0, "red"),
        bracket(track, -3.8, 1.2, "steel"),
        track.lined_with(6, 12, bulb(0, 0, -1)),
    )


def flume(track):
    water = track.zones(
        (1.5, track.dashes(3, "water.light", "water.base", "water.base")),
        (5, "water.base"),
        track.dashes(4, "water.light", "sky.base"),
    )
    return group(
        strip(track, 0, 6.5, -4, -0.5, topped(water, "blue")),
        strip(track, 6.5, 8, -4, 2, topped("white", track.dashes(6, "blue", "sky"))),
        track.lined_with(7.3, 12, bulb(0, 0, 2.3, "sky.light*")),
    )


def mine_track(track):
    return group(
        strip(track, 3, 5.5, -5, -2.5, "bark+1"),
        ties(track, 8, 4.8, "wood", -3, -1),
        strip(track, 3.8, 4.8, -1.2, 0, topped("steel.light", "slate")).plain(),
        bracket(track, -4, 1.4, "wood-1"),
        track.lined_with(8, 24, bulb(0, 0, 0, "orange.light*", 1.2)),
    )


def cycle_rail(track):
    return group(
        strip(track, 0, 2, -3, 0, topped(track.dashes(3, "lime", "white"), "green")),
        bracket(track, -1.5, 1.2, "green"),
        track.lined_with(2.4, 12, bulb(0, 0, -1.5)),
    )


def railway(track):
    return group(
        strip(track, 0, 8, -4.5, -1.5, topped(grit("stone"), "brick")).snowy(),
        ties(track, 6, 4, "wood-1", -2, -1),
        strip(track, 3.5, 4.5, -1.2, 0, topped("steel.light", "slate")).plain(),
        strip(track, 8, 9, -4.5, 0, "green"),
        track.lined_with(8.5, 12, bulb(0, 0, 0.8)),
    )


def beam(track):
    return group(
        strip(track, 0, 3, -5, 0, topped(track.zones((1, "steel"), "white"), stripes("z", 2.5, "teal", "white"))),
        bracket(track, -3, 1.8, "white"),
    )


def zip_line(track):
    """The cable hangs from a gallows, whose post stands clear of the rider."""
    x, y = track.spots(0, 24 if track.straight else 19)[0]
    post_x, post_y = ((-10, 0) if track.along_y else (0, -10)) if track.straight else track.spots(10, 34)[0]
    gallows = group(
        cylinder(post_x, post_y, 0, 38, 1.1, "wood"),
        rod((post_x, post_y, 36), (x, y, 36), 0.9, "wood"),
        bulb(post_x, post_y, 39.5, "orange.light*", 1.3),
    )
    return group(
        track.surface((6, grit("soil")), turf()),
        strip(track, 0, 0.5, 33, 34, "straw.shade").plain().shadowless(),
        gallows,
    )


def gantry(post, banner, top=None):
    """A station's arch over a track that runs along y, with a boarding step on each side."""
    return group(
        group(
            box(8, -11, -4, 12, 11, 0, topped(planks("cream", 4, "y"), post)).snowy(),
            cylinder(10.5, 0, 0, 34, 1.2, post),
            bulb(10.5, 0, 35.5, radius=1.5),
        ).both("x"),
        box(-10, -0.8, 27, 10, 0.8, 34, banner),
        group(top).move(z=34),
        light(0, 5, 24, 16),
    )


def gates(post, banner, top):
    return gantry(post, banner, top), gantry(post, checks(2.34, "white.light", "black"))


def lettered(paint, art, ink="white.light*"):
    return marked(paint, art, ink, (0, 0, 30.5), "y")


def little_roof(paint):
    return gable(-12, -5, 0, 12, 5, 6, paint).snowy()


# How tightly each raised course bends: as tight as its widest part allows, so that a bend passes close over the
# pillar in the middle of its cell, where the cars turn.
BEND_RADII = {steel_track: 6, flume: 8, mine_track: 8, cycle_rail: 3, railway: 9, beam: 3}


# A climbing course stands on a girder under its slopes: (half its width, its top, its depth, its paint). A slope of
# one cell a cell that falls away from the viewer lies edge-on to the camera, so without the girder's side it would
# show as a sliver.
SLOPE_GIRDERS = {
    steel_track: (3, -5, 6, "red-1"),
    flume: (6.5, -4, 6, "blue"),
    mine_track: (4, -5, 6, planks("bark+1", 3, "u")),
}


def slope_girder(style, axis):
    """The girder under a straight slope along x (axis 0) or y (axis 1), running on into the neighbours."""
    if style not in SLOPE_GIRDERS:
        return group()
    half_width, top, depth, paint = SLOPE_GIRDERS[style]
    girder = box(-3 * HALF, -half_width, top - depth, 3 * HALF, half_width, top, paint)
    return girder.mirror("xy") if axis else girder


def raised_course(building, sheet, pictures, style, gate_models):
    """Layers 0-11 of a course. Frame 1 differs only in having no track under the start gate."""
    level_picture, slope_picture, gate_picture = pictures
    level = [style(Track(joins, BEND_RADII[style])) for joins in JOINS]
    slopes = [
        (level[axis] + slope_girder(style, axis)).shear(**{"xy"[axis]: rise}).move(z=HALF)
        for axis in (0, 1)
        for rise in (-1, 1)
    ]
    layers = {
        layer: (level_picture if layer < len(level) else slope_picture, [piece(model)])
        for layer, model in enumerate(level + slopes)
    }
    start, goal = gate_models
    layers[10] = gate_picture, [piece(style(STRAIGHT_Y), start), piece(start)]
    layers[11] = gate_picture, [piece(goal)]
    building.sheet(sheet, list(cut_layers(building, layers, 2).values()))


@artwork("building")
def raised_courses(building):
    bolt = "....##..... ..####..##. ######.###. ...######.. ...##..#..."
    waves = ".##...##...##. #..#.#..#.#..# ....#....#...."
    pick = ".#####. #..#..# ...#... ...#... ...#..."
    bicycle = "..#...##.. ..#####... .##.#.###. #..#..#..# .##....##."
    drop = group(ball(0, 0, 3, 2.8, "water*"), cone(0, 0, 4.5, 10, 2.4, 0.1, "water*"))
    for stem, has_slope_picture, style, gate_models in (
        (
            "JET_COASTER",
            True,
            steel_track,
            gates("red", lettered("navy", bolt, "gold.base*"), emblem(STAR, "gold.base*")),
        ),
        ("WATER_SLIDER", True, flume, gates("white", lettered("blue", waves), drop)),
        (
            "MINECART_COASTER",
            True,
            mine_track,
            gates("bark+1", lettered(planks("wood"), pick), little_roof(planks("clay", 3, "x"))),
        ),
        (
            "SKY_CYCLE",
            False,
            cycle_rail,
            gates("white", lettered("green", bicycle), props.flag(9, "gold").at((-6, 0), (4, 0))),
        ),
        (
            "PARK_TRAIN",
            False,
            railway,
            gates(
                "green", "cream", little_roof(stripes("x", 3, "red", "cream")) + clock_face(-3, 3.6).turn(90).move(y=5)
            ),
        ),
    ):
        pictures = f"{stem}_COURSE_00", f"{stem}_COURSE_0{int(has_slope_picture)}", f"{stem}_GATE"
        raised_course(building, f"{stem}_COURSE_00", pictures, style, gate_models)


@artwork("building")
def zip_line_course(building):
    level = [zip_line(Track(joins)) for joins in JOINS]

    def frame(top):
        legs = rod((10, 5, 0), (9, 0, 38), 1.1, "wood").both("y").both("x")
        return group(level[1], legs, rod((-11, 0, 37), (11, 0, 37), 1.2, "bark+1"), top.move(z=38))

    sprites = [
        piece(model) for model in (*level, frame(little_roof(planks("straw", 2, "u"))), frame(props.flag(10, "red")))
    ]
    cuts = building.frames("OBJ_1_1_TARZAN_ROPE_00", sprites)
    building.sheet("TARZAN_ROPE_COURSE_00", [*cuts[:6], cuts[0], cuts[0], cuts[1], cuts[1], *cuts[6:]])


def braced(reach, radius, post, brace):
    """One storey of a lattice tower."""
    face = group(
        rod((reach, -reach, 0), (reach, reach, 12), 0.5, brace),
        rod((reach, reach, 12), (reach, -reach, 24), 0.5, brace),
        rod((reach, -reach, 12), (reach, reach, 12), 0.5, brace),
    )
    return group(face.around(4).plain(), at_corners(cylinder(0, 0, 0, CELL, radius, post), reach)).shadowless()


def storeys(storey, foot, **options):
    """The lowest storey and one above it, drawn so that they stack without a line."""
    column = group(storey).move(z=-CELL).row(3, z=CELL)
    return [render(model, stacked=True, **options).sprite() for model in (column.clip(z=(0, None)) + foot, column)]


@artwork("building")
def pillars(building):
    def footing(size):
        return block(size, size, 0, 2.5, "stone").snowy()

    cloud = group(ball(1.5 * (-1) ** i, -1.5 * (-1) ** i, 3 + 6 * i, 2.6, "snow") for i in range(4))
    designs = {
        "JET_COASTER_COURSE_PILLAR": (braced(2.5, 0.7, "white", "steel"), footing(9)),
        "WATER_SLIDER_COURSE_PILLAR": (cylinder(0, 0, 0, CELL, 2, stripes("z", 6, "white", "sky")), footing(7)),
        "MINECART_COASTER_COURSE_PILLAR": (braced(3, 0.8, "wood-1", "wood"), footing(9)),
        "SKY_CYCLE_COURSE_PILLAR": (cylinder(0, 0, 0, CELL, 1.3, spiral(12, "white", "gold")), footing(5)),
        "PARK_TRAIN_COURSE_PILLAR": (block(8, 8, 0, CELL, bricks("brick", 4, 3)), footing(10)),
        "CLOUD_ZONE_00_PILLAR": (cloud, props.bush(5, "snow")),
        "MONORAIL_01": (block(4, 4, 0, CELL, "white"), footing(7)),
        "GATE_PILLAR": (braced(9.5, 1.1, "steel", "white"), at_corners(footing(4), 9.5)),
    }
    for name, (storey, foot) in designs.items():
        lowest, upper = storeys(storey, foot)
        under_slope = render(group(storey).move(z=-CELL).row(2, z=CELL).clip(z=(None, 8)), stacked=True).sprite()
        building.cells(name, PILLARS, [lowest, upper, upper, under_slope])
    building.sheet("JET_COASTER_COURSE_PILLAR", [PILLARS.cuts("JET_COASTER_COURSE_PILLAR", range(4))])


def monorail_hall(colour, has_door):
    """A station cell on the ground. The trains run into its upper floor, where they are hidden."""
    fittings = (
        [door(0, "window+1", 9, 15, colour), lantern(8, 12), lantern(-8, 12)] if has_door else window(0, 6, 13, 8)
    )
    glass = stripes("u", 1, "white", *["window+1"] * 5)
    portal = vault(-7, 0, 19, 7, 0.4, 42, "navy.deep", "y").move(y=12).plain()
    return group(
        walls(20, 24, 19, masonry("white"), fittings, window(0, 6, 9, 8)),
        block(23, 24, 19, 28, colour),
        block(22, 24, 28, 39, glass),
        vault(-12, -12, 39, 12, 12, 49, stripes("y", 4, colour, "white"), "y").snowy(),
        portal,
        beam(STRAIGHT_Y).clip(y=(10, 12.6)).move(z=CELL),
        has_door and board(0, 23.5, 16, 7, "navy", ".#########. #.#.#.#.#.# ########### ...#####...").move(11.5),
    )


@artwork("building")
def monorail(building):
    runs = building.frames("MONORAIL_00", [piece(beam(Track(joins, BEND_RADII[beam]))) for joins in JOINS])
    halls = [monorail_hall(colour, has_door) for colour in ("teal", "orange") for has_door in (True, False)]
    stations = building.frames("MONORAIL_02", [render(hall).sprite() for hall in halls])
    building.sheet("MONORAIL_00", [*runs, *runs[:2], *runs[:2], *stations])


@artwork("building")
def footbridge(building):
    rail = group(props.railing(-11.4, 11.4, 6, "red", 5.7, "white"), bulb(0, 0, 8)).move(y=8).both("y")
    girder = box(-12, 7.5, -3, 12, 9, 0.5, "red").both("y")
    span = group(block(24, 16, -2, 0, planks("cream", 3, "x")).snowy(), girder, rail)
    treads = (
        group(box(x, -7.5, x + 11, x + 3, 7.5, x + 15, topped("cream", "wood")) for x in range(-12, 12, 3))
        .clip(z=(0, None))
        .snowy()
    )
    stair = group(
        treads,
        (girder + rail).shear(x=1).move(z=13.5).clip(z=(0, None)),
        cylinder(10.5, 8, 0, 22, 1, "white").both("y"),
    )
    along_x = (stair, span, stair.mirror("x"))
    cuts = building.frames(
        "OVERPASS_00", [render(model.turn(angle)).sprite() for angle in (-90, 0) for model in along_x]
    )
    building.sheet("OVERPASS_00", [cuts[:3], cuts[3:]])
