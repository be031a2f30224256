"""The themed lands: their walls, gates, floors and passages."""
import numpy as np
from builder.art import artwork

from ..kit import props
from ..kit.palette import BLOOM
from ..kit.paints import bricks, decal, mottle, planks, speckle, spiral, stripes, topped, where
from ..kit.solids import (
    arc, ball, block, boulder, box, bulb, clump, cone, cylinder, dome, gable, group, hip, lathe, light, prism, ring,
    rod, vault, wire,
)
from .paths import PASSAGE_JOINS
from .pieces import FLAT
from .surfaces import (
    PEBBLE, chequers, crazy_paving, decking, flowering, grit, inset_flags, marks, play_mats, setts, slabs, turf,
    turf_maze,
)
from .zones import Walled, walled_zone

STOREY = 24


def slab(paint, thickness=7, z0=0, z1=STOREY):
    """A cell's length of wall."""
    return block(24, thickness, z0, z1, paint)


def pane(x, z0, z1, width=5, paint="window", thickness=7.4):
    """An arched window through a wall."""
    return vault(x - width / 2, -thickness / 2, z0, x + width / 2, thickness / 2, z1, paint, "y")


def archway(paint, height=27, thickness=10):
    return block(24, thickness, 0, height, paint).cut(vault(-7.5, -12, -1, 7.5, 12, 21, ridge="y"))


def sconces(z=14, y=5.8, paint="lamp"):
    return group(bulb(9.7, y, z, paint, 1.3).both("x"), light(0, y + 2, z, 16))


def castle():
    masonry = bricks("white", 8, 4, odd="lilac+1", odds=0.15)
    banner = prism(
        [(-3, 20), (3, 20), (3, 10), (0, 7), (-3, 10)],
        -3.9,
        3.9,
        decal("red", ".#. ### .#.", {"#": "gold"}, (0, 0, 15)),
        "y",
    )
    battlements = group(slab("white", 9, 0, 2), box(-9, -4.5, 2, -3, 4.5, 6, "white").both("x")).snowy()
    tower = (
        cylinder(0, 0, 0, STOREY, 8, masonry)
        + block(2, 16.2, 11, 18, "window").around(2, 45).clip(z=(0, None))
        + block(16.2, 2, 11, 18, "window").turn(45)
    )
    crown = cylinder(0, 0, 0, 3, 9, "white") + box(6, -2, 3, 9, 2, 6, "white").around(6, 15)
    spire = group(
        cylinder(0, 0, 0, 3, 9, "white"), cone(0, 0, 3, 24, 10, 0.4, planks("blue", 3, "z")), props.flag(9).move(z=23)
    )
    gate = group(archway(masonry), battlements.move(z=27), box(-2.5, 4, 22, 2.5, 5.6, 27, "gold"), sconces())
    return Walled(
        inset_flags("stone", "red-1", odd="white-1"),
        group(slab(masonry), slab("stone-1", 8, 0, 3), banner),
        tower,
        gate,
        [(slab(masonry) + pane(0, 8, 18), tower), (battlements, crown.snowy()), (battlements, spire)],
    )


def haunted_house():
    boards = planks("purple-1", 4, "u")
    window = group(
        pane(0, 7, 20, 9, "black"),
        pane(0, 8, 19, 7, where(lambda s: (abs(s.x) < 0.5) | (abs(s.z - 13) < 0.5), "black", "lime-1*"), 7.6),
    )
    pier = block(10, 10, 0, STOREY, bricks("slate", 6, 4))
    roof = gable(-12, -5, 0, 12, 5, 5, planks("slate-1", 2)).snowy() + cone(-9, 0, 4, 10, 0.9, 0.2, "black").row(4, x=6)
    bat = "#...#.#...# ##..###..## ########### .####.####. .#..###..#."
    # A slate roof over the way through, with the bat on its boarded gable ends.
    gable_end = decal(boards, bat, {"#": "black.outline"}, (0, 0, 29))
    gate_roof = gable(-12, -7, 24, 12, 7, 38, where(lambda s: abs(s.ny) > 0.5, gable_end, planks("slate-1", 2)), "y")
    gate = group(
        archway(bricks("slate", 6, 4), 25),
        gate_roof.snowy(),
        ball(0, 0, 38.5, 1.8, "orange*"),
        sconces(paint="lime.light*"),
    )
    return Walled(
        crazy_paving("slate", seed=2),
        group(slab(boards), slab("slate", 8, 0, 4), window),
        pier,
        gate,
        [
            (slab(boards) + window, pier),
            (roof, props.hip_roof(-6.5, -6.5, 0, 6.5, 6.5, 16, planks("wine", 3)) + ball(0, 0, 17, 1.6, "orange*")),
        ],
    )


def cliff(paint, seed):
    """A storey of rock, and the stones that top it."""
    stones = [
        boulder(x, 0, z, (6.5, 6.5, 9), paint, seed + x + z)
        for x, z in ((-8, 6), (0, 5), (8, 7), (-4, 17), (5, 18), (12, 16))
    ]
    wall = group(slab(paint, 7), stones).clip(z=(0, STOREY))
    corner = group(
        cylinder(0, 0, 0, STOREY, 6, paint), [boulder(0, 0, z, (9.5, 9.5, 11), paint, seed + z) for z in (5, 18)]
    ).clip(z=(0, STOREY))
    top = (
        group(boulder(x, 0, 0, (7, 5.5, height), paint, seed + x) for x, height in ((-7, 5), (1, 7), (8, 4)))
        .clip(z=(0, None))
        .snowy()
    )
    return wall, corner, top, boulder(0, 0, 0, (8.5, 8.5, 11), paint, seed).clip(z=(0, None)).snowy()


def pit_frame():
    return group(box(7, -6, 0, 9.5, 6, 21, "wood").both("x"), box(-11, -6.5, 21, 11, 6.5, 24, "wood"))


def cave():
    wall, corner, top, peak = cliff(speckle("slate", "slate+1", 0.06), 1)

    def crystals(colour):
        return group(rod((0, 0, 0), (lean, 1.5, 8 - abs(lean)), 1.5, f"{colour}*", 0.2) for lean in (-3, 0, 3))

    wall += crystals("teal").move(-3, 5, 2).both("y")
    gate = group(box(9, -5, 0, 12, 5, 24, "slate").both("x"), top.move(z=24), pit_frame(), sconces(17, 7))
    return Walled(
        marks(grit("slate"), "teal.light*", PEBBLE, 2),
        wall,
        corner,
        gate,
        [(wall, corner), (top, peak + crystals("lilac").move(1, 1, 7))],
    )


def canyon():
    strata = stripes("z", 3, "clay", "clay", "sand-1", "clay", "brick", "clay", "clay", "brick")
    wall, corner, top, peak = cliff(strata, 7)
    horns = wire([(0, 7, 23), (4, 7, 24), (6, 7, 28)], 0.8, "cream").both("x") + ball(
        0, 7, 22.5, (2, 1.5, 2.8), "cream"
    )
    gate = group(box(9, -5, 0, 12, 5, 24, strata).both("x"), pit_frame().snowy(), horns, sconces(15, 7))
    return Walled(grit("soil"), wall, corner, gate, [(wall, corner), (top + props.bush(2.5).move(-6, 0, 3), peak)])


def desert():
    blocks = bricks("sand", 12, 6)
    frieze = slab(stripes("x", 2, "teal", "gold", "red", "gold"), 7.3, 19, 22)
    eye = decal(blocks, "..####.. .#.##.#. ######## ...#..#. ..#....#", {"#": "navy.base"}, (0, 0, 12))
    column = cylinder(0, 0, 0, STOREY, 6.5, stripes("z", 2, *["sand"] * 9, "teal", "gold", "teal"))
    pylon = prism([(7, 0), (12, 0), (12, 28), (8, 28)], -5.5, 5.5, blocks, "y").both("x")
    sun = group(ball(0, 5.5, 26, 2.4, "red*"), box(-9, 5, 25, 9, 6, 27.5, stripes("x", 1.5, "gold", "teal")))
    gate = group(
        pylon, block(20, 10, 22, 30, "sand"), block(24, 12, 30, 32, "sand+1"), sun, sconces(14, 6.2, "orange.light*")
    )
    dunes = where(lambda s: (s.y + 1.6 * np.sin(s.x * np.pi / 6)) % 12 < 1, "sand-2", grit("sand", share=0.03))
    return Walled(
        dunes,
        slab(eye) + frieze,
        column,
        gate,
        [
            (slab(blocks) + pane(0, 7, 16, 4) + frieze, column),
            (
                slab("sand", 9, 0, 2),
                hip(-7.5, -7.5, 0, 7.5, 7.5, 12, where(lambda s: s.z > 8, "gold*", planks("sand", 3))),
            ),
        ],
    )


def town():
    def timbered(s):
        return (np.abs(s.u) > 11) | (np.abs(s.u) < 0.8) | (s.z > 22) | (s.z < 2)

    def casement(x):
        glazing = where(lambda s: abs(s.x - x) < 0.5, "white", "window")
        return group(
            box(x - 3, -3.8, 9, x + 3, 3.8, 18, glazing),
            box(x - 3.5, -5, 7, x + 3.5, 5, 9, topped(speckle("green", "pink.base", 0.5, (1, 1)), "wood")),
        )

    shopfront = group(
        slab(bricks("brick", 6, 3)),
        casement(-6),
        pane(6, 0, 16, 7, planks("teal-1", 2, "u")),
        gable(-11, -7, 18, -1, 7, 24, stripes("x", 2, "red", "cream")),
    )
    upstairs = group(slab(where(timbered, "bark", "cream")), casement(-6), casement(6))
    pier = block(11, 11, 0, STOREY, bricks("cream", 6, 4))
    roof = gable(-12, -6, 0, 12, 6, 7, planks("red", 2)).snowy() + box(3, -1.5, 3, 7, 1.5, 10, "brick")
    clock = rod((0, 4, 29), (0, 5.8, 29), 3.6, decal("lamp", "#.. #.. ###", {"#": "black"}, (1, 0, 30)))
    gate = group(
        archway(bricks("cream", 6, 4), 25),
        gable(-12, -5, 25, 12, 5, 38, where(lambda s: s.nz > 0.1, planks("teal", 2), "cream"), "y").snowy(),
        clock,
        sconces(),
    )
    return Walled(
        setts("stone", 6, 4),
        shopfront,
        pier,
        gate,
        [(upstairs, pier), (roof, props.hip_roof(-7, -7, 0, 7, 7, 12, planks("teal", 3)))],
    )


def space_port():
    hull = bricks("white", 12, 12, "steel", 0)
    porthole = rod((0, -3.9, 13), (0, 3.9, 13), 4.6, "steel-1") + rod((0, -4.1, 13), (0, 4.1, 13), 3.3, "blue-1*")
    wall = group(slab(hull), slab("teal.base*", 7.3, 3, 4.5), porthole)
    silo = cylinder(0, 0, 0, STOREY, 7, stripes("z", 3, "navy+1", "teal*", *["white"] * 4, "orange", "white"))
    mast = group(dome(0, 0, 0, 7, "blue"), cylinder(0, 0, 7, 15, 0.6, "steel"), ball(0, 0, 16, 1.4, "red*"))
    planet = ball(0, 0, 0, 4, stripes("z", 2, "orange*", "gold*")) + ring(0, 0, 0, 6.5, 0.6, "lilac*").pitch(15).plain()
    gate = group(
        vault(
            -12, -5, 0, 12, 5, 28, stripes("y", 2, "white", "navy+1", "teal*", "navy+1", "white", offset=-5), "y"
        ).cut(vault(-8, -9, -1, 8, 9, 22, ridge="y")),
        planet.move(z=33),
        sconces(8, 5.5, "teal.light*"),
    )
    deck = bricks(speckle("navy", "white.light*", 0.012, (1, 1)), 12, 12, "navy-1", 0)
    return Walled(
        deck,
        wall,
        silo,
        gate,
        [(wall, silo), (vault(-12, -4, 0, 12, 4, 3, stripes("x", 3, "steel", "steel", "steel", "gold*")), mast)],
    )


def snow_land():
    ice = bricks("ice", 8, 4, "white")
    drift = group(ball(x, 0, 10, (5, 4.4, 2.6), "snow") for x in (-9, -3, 3, 9))
    icicles = cone(-8, 3.8, 5, 9, 0.1, 1, "ice.light*").plain().row(3, x=8).both("y")
    face = group(
        bulb(2.9, 0.8, 21.5, "black.outline", 0.6).plain() + bulb(0.8, 2.9, 21.5, "black.outline", 0.6),
        rod((2, 2, 20), (4.5, 4.5, 20), 0.9, "orange", 0.2),
    )
    snowman = group(
        block(9, 9, 0, 9, ice),
        ball(0, 0, 13, 4.4, "snow"),
        ball(0, 0, 20.5, 3.2, "snow"),
        cylinder(0, 0, 16.5, 18, 3.4, "red"),
        cone(0, 0, 23, 27, 2.6, 1.9, "blue"),
        face,
    )
    igloo = vault(-12, -5, 0, 12, 5, 26, bricks("snow", 6, 4, "ice-1"), "y").cut(vault(-8, -9, -1, 8, 9, 21, ridge="y"))
    return Walled(
        grit("snow", share=0.03),
        group(slab(ice, 6, 0, 10), drift, icicles),
        snowman,
        igloo + sconces(10, 5.5, "sky.light*"),
    )


def maze():
    def hedge(width, depth, height):
        return hip(-width / 2, -depth / 2, height - 2, width / 2, depth / 2, height, mottle("pine", 2), 1.5) + block(
            width, depth, 0, height - 2, mottle("pine", 2)
        )

    wall = group(slab(mottle("pine", 2), 8, 0, 13), slab(mottle("pine", 2), 6, 13, 14))
    query = decal("gold", ".##. #..# ..#. .... ..#.", {"#": "wine.shade"}, (0, 0, 25))
    gate = group(
        vault(-12, -4, 0, 12, 4, 27, mottle("pine", 2), "y").cut(vault(-7.5, -9, -1, 7.5, 9, 20, ridge="y")),
        box(-4, 4, 21.5, 4, 5, 28.5, query),
        sconces(10, 4.6),
    )
    # A walk of gravel runs round inside the hedge; the maze's low hedges fill the cells within.
    walks, on_hedge = turf_maze("path", mottle("green-1", 2))
    corner = hedge(10, 10, 15) + clump(0, 0, 18, 4.5, "pine")
    return Walled(
        grit("path"), wall, corner, gate, snowy_ground=True, inner_ground=(walks, lambda s: ~on_hedge(s))
    )


def flower_garden():
    def blooms(points, *colours):
        return group(ball(*point, 1.2, colours[i % len(colours)]).plain() for i, point in enumerate(points)).only(*BLOOM)

    bed = group(
        slab(bricks("brick", 6, 3), 8, 0, 3),
        [props.bush(3.8, "green", x).move(x, 0, 2).snowy() for x in (-9, -3, 3, 9)],
        blooms(
            [(x, y, 8 - abs(y) * 0.6) for x in range(-10, 12, 4) for y in (-2, 2.6)],
            "pink",
            "gold",
            "red",
            "white",
            "lilac",
        ),
    )
    urn = group(
        block(9, 9, 0, 6, bricks("brick", 6, 3)),
        lathe(0, 0, [(2, 6), (1.5, 8), (4, 12)], "white"),
        props.bush(4, "green").move(z=11).snowy(),
        blooms(arc(2.8, steps=6, z=16), "red", "pink"),
    )
    bow = [(x, 0, 14 + z) for x, z, _ in arc(10, 0, 180, 8)] + [(x, 0, z) for x in (-10, 10) for z in (2, 6, 10)]
    arbour = group(
        [clump(*point, 2.9, "green", i, 4).snowy() for i, point in enumerate(bow)],
        blooms([(x + 0.5, 2.4, z + 1) for x, _, z in bow], "red*", "pink*"),
    )
    return Walled(flowering(turf(), "white.light", 2, 3), bed, urn, arbour, snowy_ground=True, winter_ground=turf())


def toy_land():
    colours = ("red", "gold", "blue", "lime")
    toy_bricks = group(
        box(
            x,
            -3.5,
            z,
            x + 6,
            3.5,
            z + 6,
            decal(
                colours[(i + z // 3) % 4],
                ".##. #..# #..# .##." if (i + z) % 2 else ".##. #### #### .##.",
                {"#": "white"},
                (x + 3, 0, z + 3),
            ),
        )
        for i, x in enumerate(range(-12, 12, 6))
        for z in (0, 6)
        if z == 0 or i % 2
    ).snowy()
    crayon = group(
        cylinder(0, 0, 0, 16, 4.5, spiral(8, "teal", "white")),
        cone(0, 0, 16, 24, 5, 0.5, "orange"),
        bulb(0, 0, 25, radius=1.5),
    )
    bow = [(x, 0, 14 + z) for x, z, _ in arc(9.5, 0, 180, 7)] + [(x, 0, z) for x in (-9.5, 9.5) for z in (3, 8.5)]
    balloons = group(ball(*point, 2.6, f"{props.FESTIVE[i % 5]}*") for i, point in enumerate(bow))
    return Walled(play_mats((("cream", "teal"), ("pink", "cream"))), toy_bricks, crayon, balloons)


@artwork("chip")
def built_lands(chip):
    walled_zone(chip, "CASTLE", castle(), ("red-2", "gold-1"))
    walled_zone(chip, "HAUNTED_HOUSE", haunted_house(), (decking("bark"), "purple-1"))
    walled_zone(chip, "TOWN", town(), (setts("brick", 8, 4), "cream"))
    walled_zone(chip, "SPACE_ZONE", space_port(), (slabs("steel", 6), "teal.base*"))
    chip.sheet("PASSAGE_00", FLAT.cuts("TOWN_PASSAGE_0", range(len(PASSAGE_JOINS))))


@artwork("chip")
def wild_lands(chip):
    walled_zone(chip, "CAVE_ZONE", cave(), (decking(), "bark"))
    walled_zone(chip, "ROCKY_ZONE", canyon(), (crazy_paving("clay"), "soil-2"))
    walled_zone(chip, "DESERT", desert(), (slabs("cream", 6), "teal-1"))


@artwork("chip")
def low_walled_lands(chip):
    walled_zone(chip, "SNOW_ZONE", snow_land(), (slabs("ice", 6), "ice.shade"))
    walled_zone(chip, "MAZE", maze())
    walled_zone(chip, "FLOWER_GARDEN", flower_garden(), (crazy_paving("path"), "brick"))
    walled_zone(chip, "VELMOKUN_ZONE", toy_land(), (chequers(4, "gold", "gold-1"), "orange-1"))
