"""Zones with a low rim: waters, the stage, the shops and services, and the animal-car pen."""

from builder.art import artwork

from ..kit import props
from ..kit.paints import bricks, checks, decal, mottle, planks, speckle, spiral, stripes, topped, wedges, where
from ..kit.render import footprint_grid, render
from ..kit.solids import (
    ball, block, box, bulb, cone, cylinder, dome, floor, gable, group, light, prism, rod, sag, vault, wire,
)
from .pieces import FLOOR_LAYER, RIM_GATES, ZONE_LAYERS, cut_layers, flat, publish
from .surfaces import chequers, decking, emblem, ripples, slabs, turf
from .zones import Rimmed, rim_models, rimmed_layers

STAGE_HEIGHT = 5  # where the game stands its performers


def run(paint, height, thickness=3, z0=0):
    return block(24, thickness, z0, height, paint)


def signed_gate(post, board, art=None, ink="white.light*"):
    """Two posts under a sign."""
    face = decal(board, art, {"#": ink}, (0, 0, 26)) if art else board
    return group(
        block(2.5, 2.5, 0, 24, post).move(10.2).both("x"),
        block(23, 2, 21.5, 30.5, face).snowy(),
        bulb(10.2, 0, 32, radius=1.3).both("x"),
    )


def pool():
    deck = run(topped(bricks("cream", 6, 8, stagger=0), "sky-1"), 2, 8)
    fence = props.railing(-12, 11, 7, "white").move(3, -3)
    parasol = group(
        block(8, 8, 0, 2, "cream"),
        cylinder(0, 0, 2, 18, 0.8, "orange-1"),  # darker than the deck and the rail, or the shade seems to hover
        cone(0, 0, 16, 21, 7, 0.4, wedges(8, "orange", "white")),
    )
    steps = box(-7, 4, 0, 7, 7, 1, "sky").plain()
    gate = group(
        deck,
        steps,
        signed_gate("white", "blue", ".##...##...##. #..#.#..#.#..# ....#....#.... .##...##...##. #..#.#..#.#..#").move(
            y=-2
        ),
    )
    tiles = where(lambda s: ((s.x + 12) % 12 < 1) | ((s.y + 12) % 12 < 1), "pond.light", ripples())
    return Rimmed(tiles, deck + fence, parasol, gate, inset=4)


def pond():
    bank = group(
        run(topped(turf(), "soil"), 1.5, 7).plain(),
        [dome(x, 3, 0, size, "stone-1").snowy() for x, size in ((-9, 2.4), (-3, 1.9), (3, 2.6), (9, 2))],
    )
    rushes = group(
        rod((0, 0, 1), (lean, -lean, 10 - abs(lean)), 0.5, "green")
        + ball(lean, -lean, 10 - abs(lean), (0.9, 0.9, 1.8), "bark+1")
        for lean in (-2, 0, 2)
    ).plain()
    jetty = box(-8, -3.5, 0, 8, 12, 2, planks("wood", 3, "y"))
    swan = ".##........ ###........ ..#........ ..#...##.#. ..#######.. ..########. ...######.."
    lilies = cylinder(3, 4, 0, 0.3, 2.6, "green").plain() + bulb(3, 4, 1, "pink")
    return Rimmed(
        ripples("lake", seed=3),
        bank,
        props.bush(4) + rushes.move(3, 3),
        group(bank, jetty, signed_gate("wood", "teal-1", swan).move(y=-1)),
        inset=3.5,
        furniture={0: lilies, 7: lilies.turn(180)},
    )


def rest_zone():
    pickets = group(
        run("white", 5, 0.8, 3.5).plain(),
        prism([(-1, 0), (1, 0), (1, 7), (0, 8.5), (-1, 7)], -0.5, 0.5, "white", "y").move(-10).row(6, x=4),
    )
    pergola = group(
        block(2, 2, 0, 23, "wood").move(10).both("x"),
        run("wood", 24, 2, 22),
        box(-10.7, -3, 24, -9.3, 6, 25.5, "wood").row(5, x=5),
        [props.bush(3, seed=x).move(x, 1, 24) for x in (-8, -3, 7)],
        bulb(0, 1.5, 20, radius=1.4),
    )
    return Rimmed(decking(), pickets, props.lamp_post(14, "green"), pergola)


def stage():
    """The left side is the stage, which faces the audience on the floor."""
    drapes = stripes("u", 1.5, "wine", "wine+1")
    boards = group(
        box(-12, -36, 0, 11, 36, STAGE_HEIGHT, topped(decking(), stripes("y", 3, "red", "cream"))),
        box(-12, -36, 0, -9, 36, 36, drapes),
        box(-12, -36, 34, -8, 36, 38, "gold"),
        bulb(10, -8, STAGE_HEIGHT + 0.5).row(3, y=8),
        light(0, 0, 12, 30),
    )
    speaker = block(8, 9, 0, 18, "black") + [
        rod((3, 0, z), (4.4, 0, z), size, "slate+1") for z, size in ((5, 3), (13, 2))
    ]
    rope = group(
        wire(sag((-12, 0, 7), (0, 0, 7), 2, 4), 0.7, "red").plain().both("x"),
        (cylinder(0, 0, 0, 8, 0.8, "gold") + ball(0, 0, 8.5, 1.2, "gold")).at((0, 0), (12, 0)),
    )
    cushions = cylinder(0, 0, 0, 1, 3.2, "red-1").plain().at((-5, -6), (-5, 6), (6, -6), (6, 6))
    note = "..#### ..#..# ..#..# ###.## ###.##"
    return Rimmed(
        slabs("lilac"),
        rope,
        cylinder(0, 0, 0, 9, 1.2, "gold"),
        signed_gate("gold", "wine", note, "gold.light*"),
        furniture={1: boards, 3: speaker.move(-2, -3), 5: speaker.move(-2, 3), FLOOR_LAYER: cushions},
    )


def proscenium():
    """Drawn in front of a performer during the show, from an origin four pixels below the cell's centre."""
    swags = ball(0, -9, 35, (1, 3.2, 4), "red").clip(z=(None, 35)).row(4, y=6)
    canopy = box(-12, -12, 38, 0, 12, 39.5, stripes("y", 3, "red", "cream"))
    return group(canopy, swags, box(-1, -12, 35, 1, 12, 39.5, "gold"), bulb(1.3, -9, 37).row(4, y=6)).move(z=4)


def souvenir_shop():
    def shelf(z, shift):
        wares = [
            (
                ball(x, 3, z + 2.6, 1.5, colour)
                if (i + shift) % 2
                else box(x - 1.5, 2, z + 1, x + 1.5, 4.5, z + 4.5, colour)
            )
            for i, x in enumerate((-8, -3, 3, 8))
            for colour in [props.FESTIVE[(i + shift) % 5]]
        ]
        return group(box(-12, 1, z, 12, 5, z + 1, "wood"), wares)

    back = group(
        run(stripes("u", 3, "pink+1", "cream"), 22),
        run("teal", 24, 3, 22),
        shelf(2, 0),
        shelf(9, 1),
        shelf(16, 3),
        light(0, 8, 12, 22),
    )
    # A present with a bow, raised a pixel by two blank rows so that the awning under the sign leaves it whole.
    gift = "..##.##.. ...###... ######### ####.#### .###.###. .###.###. .###.###. ......... ........."
    gate = signed_gate("teal", "pink-1", gift) + gable(-11, -1.5, 18, 11, 4, 22, stripes("x", 2.75, "teal", "white"))
    return Rimmed(
        chequers(6, "cream", "path-1"),
        run("cream", 5) + run("teal", 6.5, 3, 5),
        block(3, 3, 0, 8, "teal"),
        gate,
        back_wall=back,
    )


def restaurant():
    """The left side is the counter; each floor cell is a table, with a stool where the game seats a diner."""
    back = group(
        run(where(lambda s: s.z < 8, planks("wood", 3, "u"), "cream"), 22),
        run("red", 24, 3, 22),
        vault(-4, -1.6, 11, 4, 1.7, 19, "window", "y"),
        light(0, 8, 12, 22),
    )
    counter = group(
        box(-7, -12, 0, -1, 12, 8, stripes("y", 3, "red", "white")),
        box(-8, -12, 8, 0, 12, 9.5, "wood+1"),
        cylinder(-4, -6, 9.5, 13, 2.2, "steel"),
        dome(-4, 5, 9.5, 2.4, "gold"),
        cylinder(-4, 5, 9.5, 10, 3.2, "white"),
    )
    # The top stands high enough on its foot and leg that the floor shows under it, so it does not seem to lie flat.
    top = 7
    table = group(
        cylinder(-4, -6, 0, 3, 2.5, "red"),
        cylinder(-3, 3, 0, 1, 2.4, "bark"),
        cylinder(-3, 3, 1, top, 1, "bark"),
        cylinder(-3, 3, top, top + 1.5, 4.5, checks(2, "red", "white")),
        cylinder(-3, 2, top + 1.5, top + 2, 2, "white").plain(),
        bulb(-3, 2, top + 2.5, "orange"),
    )
    # A fork, a plate and a knife, tall enough to read on the sign at the map's zoom.
    cutlery = (
        "#.#....###.....# #.#...#...#...## ###..#.....#..## .#...#.....#..## .#...#.....#...# .#....#...#....#"
        " .#.....###.....#"
    )
    planter = run(planks("wood", 2), 4) + run(mottle("green"), 6.5, 2.6, 4)
    return Rimmed(
        chequers(12, "cream", "clay"),
        planter,
        block(3, 3, 0, 9, "red"),
        signed_gate("wood", "red-1", cutlery),
        back_wall=back,
        furniture={1: counter, FLOOR_LAYER: table},
    )


def toilets(colour, figure):
    tiling = where(lambda s: s.z < 8, bricks("sky", 4, 4, stagger=0), "white")
    back = run(tiling, 19) + run("steel", 20.5, 3, 19)

    def cubicle(height):
        door = box(-5, 3, 1, 5, 3.6, height - 1.5, decal("teal", "##", {"#": "gold"}, (3, 0, height / 2)))
        return group(box(-9, -10, 0, 9, 3, height, "cream").cut(box(-8, -9, 1, 8, 2, height + 1)), door)

    basin = group(
        box(-9, -9, 0, 9, -3, 7, "white").cut(dome(-4.5, -5.7, 7.2, 2.3).scale(1, 1, -1).move(z=14.4).both("x")),
        box(-8, -9, 10, 8, -8.6, 17, where(lambda s: (s.x - s.z) % 8 < 1.5, "white", "sky")),
        cylinder(4.5, -8.4, 7, 9, 0.6, "steel").both("x"),
    )
    facing_right = cubicle(17).mirror("xy")
    pot = cone(0, 0, 0, 4, 2.2, 3, "clay") + props.bush(3.5, "green").move(z=4)
    return Rimmed(
        bricks("white", 6, 6, "sky-1", 0),
        run(tiling, 6) + run("steel", 7, 3, 6),
        block(3, 3, 0, 8, "steel"),
        signed_gate("white", colour, figure),
        back_wall=back,
        furniture={
            0: basin,
            1: facing_right,
            3: facing_right,
            5: facing_right,
            6: cubicle(12).mirror("y"),
            4: pot,
            2: pot,
        },
    )


def car_pen():
    bumper = rod((-12, 0, 2), (12, 0, 2), 2, stripes("x", 6, "gold", "red"))
    post = cylinder(0, 0, 0, 7, 2, spiral(6, "blue", "white")) + ball(0, 0, 8.5, 1.8, "gold*")
    spots = emblem(speckle("lime-1", "lime", 0.05), "lime", lambda r, a: (r > 7) & (r < 8.2))
    return Rimmed(spots, bumper, post, post.move(9.8).both("x"), inset=2.2)


@artwork("chip")
def leisure(chip):
    for stem, style, ground in (
        ("POOL", pool(), "POOL_WATER_00"),
        ("POND", pond(), "POND_WATER_00"),
        ("REST_ZONE", rest_zone(), None),
        ("STAGE", stage(), None),
    ):
        publish(chip, f"{stem}_00", rimmed_layers(stem, style, ground), frames=2)
    chip.sheet("SHOW_CURTAIN", chip.frames("OBJ_1_1_SHOW_CURTAIN", [render(proscenium()).sprite()]))


@artwork("chip")
def shops(chip):
    for stem, style in (("SOUVENIR_SHOP_ZONE", souvenir_shop()), ("RESTAURANT_ZONE", restaurant())):
        publish(chip, f"{stem}_00", rimmed_layers(stem, style), frames=2)


@artwork("chip")
def lavatories(chip):
    """Two sheets that share all but their gates."""
    styles = {
        "M": toilets("blue-1", "..#.. ..... .###. .###. .###. .#.#. .#.#."),
        "W": toilets("red", "..#.. ..... .###. .###. ##### .#.#. .#.#."),
    }
    shared = {
        layer: entry for layer, entry in rimmed_layers("TOILET_ZONE", styles["M"]).items() if layer not in RIM_GATES
    }
    cuts = cut_layers(chip, shared, frames=2)
    for who, style in styles.items():
        layers = rimmed_layers("TOILET_ZONE", style, gate_picture=f"TOILET_ZONE_GATE_{who}")
        gates = cut_layers(chip, {layer: layers[layer] for layer in RIM_GATES}, frames=2)
        chip.sheet(f"TOILET_ZONE_{who}_00", [(cuts | gates).get(layer) for layer in range(ZONE_LAYERS)])


@artwork("chip")
def animal_cars(chip):
    """The game draws each layer again from a second picture, in front of the cars behind it; so one grid serves all."""
    style, grid = car_pen(), footprint_grid((1, 1), 14, columns=4)
    models = rim_models(style)
    renderings = [
        render([floor(style.ground), models.get(layer, models[FLOOR_LAYER]).tag("rim")], tile=True, crop=True)
        for layer in range(ZONE_LAYERS)
    ]
    chip.sheet(
        "PANDACAR_ZONE_00", chip.cells("PANDACAR_ZONE_00", grid, [rendering.sprite() for rendering in renderings])
    )
    chip.cells("PANDACAR_ZONE_01", grid, [rendering.sprite(only="rim") for rendering in renderings])
    chip.frames("PANDACAR_ZONE_GROUND_00", [flat(style.ground)])
