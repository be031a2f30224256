"""Rides whose track lies on the ground, the airship's cloud road, and the parade route."""
from builder.art import artwork

from ..kit import props
from ..kit.paints import checks, decal, mottle, planks, speckle, stripes, topped
from ..kit.render import footprint_grid, render
from ..kit.solids import ball, block, box, bulb, cylinder, dome, floor, gable, group, light, ring, rod
from .pieces import ALONG_Y, HALF, JOINS, piece
from .surfaces import ASPHALT, emblem, grit, ripples, setts, turf
from .tracks import Track

SLOPE_LAYERS = (0, 0, 1, 1)  # a track that cannot climb shows its straights for the four slopes
PIECES = footprint_grid((1, 1), 16, columns=6)
BANKS = "banks"  # tags what stands beside a track, which the game draws again in front of the vehicles behind it


def kart_track(track):
    kerb = track.dashes(3, "red.base", "white.light")
    tyres = [
        cylinder(0, 0, 0, 3, 1.7, topped(emblem(colour, "black.deep", lambda r, a: r < 0.9), colour))
        for colour in ("black+1", "gold*")
    ]
    return group(
        track.surface((0.5, track.dashes(6, "white.base", ASPHALT)), (7, ASPHALT), (9, kerb), turf()),
        track.lined_with(10.3, 4, *tyres, tyres[0]).tag(BANKS),
    )


def jungle_river(track):
    reeds = group(rod((0, 0, 0), (lean, -lean, 7 - abs(lean)), 0.7, "green", 0.3) for lean in (-2, 0, 2)).plain()
    return group(
        track.surface((7.5, ripples("teal")), (8.5, "teal.light"), (10.5, "sand-1"), turf("meadow")),
        track.lined_with(10.2, 8, dome(0, 0, 0, 2, "rock"), reeds, dome(0, 0, 0, 2.2, mottle("leaf"))).tag(BANKS),
    )


def deep_channel(track):
    corals = [
        group(rod((0, 0, 2), (lean, -lean, 7 - abs(lean)), 0.7, f"{colour}*") for lean in (-1.3, 0, 1.3))
        for colour in ("pink", "orange")
    ]
    return group(
        track.surface((9, ripples("sea")), (12, "sea.shade"), grit("sand")),
        group(track.kerbs(9, 12, 2, mottle("sand")), track.lined_with(10.3, 12, *corals)).tag(BANKS),
    )


def ice_lane(track):
    scratched = speckle("ice.base", "ice.light", 0.15, (4, 1))
    return group(
        track.surface(
            (3, scratched), (3.8, track.dashes(8, "ice.light", "ice.shade", scratched)), (12, scratched), grit("snow")
        ),
        track.kerbs(10, 12, 4, topped("blue*", track.dashes(6, "white", "white", "red"))),
    )


def parade_route(track):
    confetti = speckle(speckle("wine", "gold.base", 0.015, (1, 1)), "pink.light", 0.015, (1, 1), seed=4)
    studs = track.dashes(2, "gold-1", "lamp", "gold-1")
    return track.surface((8, confetti), (9.5, studs), setts("cream", 6, 6))


def cloud_road(track):
    spots = [(spot, size) for aside, size in ((-6, 4.2), (0, 5.2), (6, 4.2)) for spot in track.spots(aside, 8)]
    puffs = group(ball(x, y, -2, (size, size, size), "snow") for (x, y), size in spots)
    return group(puffs, track.lined_with(7, 12, bulb(0, 0, 1.5, "gold.light*")))


def gantry(post, banner, top=None, height=24):
    """An arch over a track that runs along y."""
    return group(
        cylinder(10.3, 0, 0, height + 6, 1.3, post).both("x"),
        box(-10, -0.8, height - 1, 10, 0.8, height + 6, banner),
        bulb(10.3, 0, height + 7.5, radius=1.5).both("x"),
        light(0, 6, height, 15),
        top and group(top).move(z=height + 6),
    )


def sign(paint, art, ink):
    return decal(paint, art, {"#": ink}, (0, 0, 26.5))


def kart_gates():
    signal = group(
        block(13, 2.5, 0, 5, "black"),
        [ball(x, 1.2, 2.5, 1.3, f"{colour}*") for x, colour in ((-4, "red"), (0, "gold"), (4, "lime"))],
    )
    return gantry("red", stripes("x", 4, "red", "white"), signal), gantry(
        "white", checks(2, "white.light", "black"), props.flag(9).move(-4)
    )


def river_gates():
    thatch = gable(-12, -4, 0, 12, 4, 6, planks("straw", 2, "u")).snowy()
    anchor = "..#.. .###. ..#.. #.#.# .###."
    return gantry("bark+1", sign(planks("wood"), anchor, "cream.light"), thatch), gantry(
        "bark+1", planks("wood"), ring(0, 1, -1, 3.5, 1.2, checks(3, "red", "white"), "y")
    )


def submarine_gates():
    periscope = group(cylinder(0, 0, 0, 7, 1.2, "gold"), rod((0, 0, 7), (0, 4, 7), 1.6, "gold"))
    fish = ".###..# #.####. #####.# .###..."
    return gantry("steel", sign("navy+1", fish, "orange.base*"), periscope), gantry(
        "steel", sign("navy+1", ".#...#...#. #.#.#.#.#.# .#...#...#.", "sky.light*")
    )


def ice_gates():
    flake = "#.#.# .###. ##.## .###. #.#.#"
    snowman = group(ball(0, 0, 2, 2.8, "snow"), ball(0, 0, 7, 2, "snow"), cylinder(0, 0, 8.5, 11.5, 1.4, "red"))
    return gantry("ice", sign("blue", flake, "white.light*"), snowman), gantry(
        "ice", sign("pink-1", flake, "white.light*")
    )


def cloud_gates():
    def bow(*colours):
        return group(
            [rod((0, -1, 14), (0, 1, 14), 12 - 1.3 * i, f"{colour}.base*") for i, colour in enumerate(colours)]
        ).cut(rod((0, -2, 14), (0, 2, 14), 12 - 1.3 * len(colours))).clip(z=(14, None)) + group(
            ball(10, 0, z, 3, "snow") for z in (2, 7, 12)
        ).both(
            "x"
        )

    return bow("red", "gold", "blue"), bow("purple", "pink", "teal")


def parade_gates():
    """Lines on the road: the parade's arch is a building."""
    return [block(16, 8, 0, 0.01, checks(4, "gold", colour)).plain() for colour in ("white", "purple")]


def course(chip, sheet, pictures, style, gates, overlay=None, goal_has_track=False):
    """Layers 0-11 of a course. Frame 1 is the same, but for a start gate without the track under it."""
    track_picture, gate_picture = pictures
    renderings = [render(style(Track(joins)), tile=True, crop=True) for joins in JOINS]
    cuts = chip.cells(track_picture, PIECES, [rendering.sprite() for rendering in renderings])
    if overlay:
        chip.cells(overlay, PIECES, [rendering.sprite(only=BANKS) for rendering in renderings])
    under = style(Track(ALONG_Y))
    start, goal = gates
    whole, bare, finish = chip.frames(
        gate_picture, [piece(under, start), piece(start), piece(goal_has_track and under, goal)]
    )
    chip.sheet(sheet, [*cuts, *(cuts[layer] for layer in SLOPE_LAYERS), [whole, bare], finish])


@artwork("chip")
def ground_courses(chip):
    course(
        chip, "GO_KART_COURSE_00", ("GO_KART_COURSE_00", "GO_KART_GATE"), kart_track, kart_gates(), "GO_KART_COURSE_01"
    )
    course(
        chip,
        "ADVENTURE_SHIP_ZONE_00",
        ("ADVENTURE_SHIP_ZONE_00", "ADVENTURE_SHIP_ZONE_GATE"),
        jungle_river,
        river_gates(),
        "ADVENTURE_SHIP_ZONE_01",
    )
    chip.cells("ADVENTURE_SHIP_ZONE_GROUND_00", footprint_grid((1, 1), 0), [piece(floor(turf("meadow", tufts=6)))])
    course(
        chip,
        "SUBMARINE_ZONE_00",
        ("SUBMARINE_ZONE_00", "SUBMARINE_ZONE_GATE"),
        deep_channel,
        submarine_gates(),
        "SUBMARINE_ZONE_01",
    )
    course(chip, "SKATING_RINK_00", ("SKATING_RINK_00", "SKATING_RINK_GROUND_00"), ice_lane, ice_gates())


@artwork("chip")
def clouds(chip):
    level = [cloud_road(Track(joins)) for joins in JOINS]
    slopes = [level[axis].shear(**{"xy"[axis]: rise}).move(z=HALF) for axis in (0, 1) for rise in (-1, 1)]
    cuts = chip.frames("CLOUD_ZONE_00", [render(model).sprite() for model in level + slopes])
    start, goal = cloud_gates()
    chip.sheet(
        "CLOUD_ZONE_00",
        cuts + chip.frames("CLOUD_ZONE_GATE", [render(model).sprite() for model in (level[1] + start, goal)]),
    )


def grandstand(front):
    """A rail beside a route that runs along x, on its `front` side (-1 or 1 in y). The ground shows through."""
    rail = group(props.railing(-11, 11, 7, "gold", 11, "white"), props.bunting((-11, 0.8, 7), (11, 0.8, 7), 5, 1))
    poles = group(props.flag(22, "red").move(-11), props.flag(22, "blue").move(11))
    return (rail + poles).move(y=10.5 * front)


@artwork("chip")
def parade(chip):
    course(
        chip,
        "PARADE_COURSE_00",
        ("PARADE_COURSE_00", "PARADE_COURSE_GATE"),
        parade_route,
        parade_gates(),
        goal_has_track=True,
    )
    crossing = box(-7, -9, 0, 7, -7.5, 0.01, "white.base").plain().row(5, y=4)
    stands = (grandstand(-1), crossing, grandstand(1))
    turned = [model.turn(90) for model in stands]
    cuts = chip.frames("PARADE_COURSE_01", [render(model).sprite() for model in (*stands, *turned)])
    chip.sheet("PARADE_COURSE_01", [cuts[:3], cuts[3:]])
