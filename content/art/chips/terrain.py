"""Lawns, soil, water and the wild land that the player has yet to clear."""
import numpy as np
from builder.art import artwork, hold

from ..kit import props
from ..kit.paints import cycle, mottle, noise, rings, speckle, stripes, topped, where
from ..kit.palette import BLOOM
from ..kit.render import render
from ..kit.solids import DOWN, LEFT, RIGHT, UP, ball, boulder, cone, cylinder, dome, floor, group, rod
from .pieces import FLAT, VARIETIES, flat, inside_of
from .surfaces import PEBBLE, chequers, flowering, gridded, grit, marks, ripples, turf

WATER_PHASES, WATER_TICKS = 6, 6


def lawn(seed):
    return floor(gridded(turf(seed=seed, tufts=2 + seed % 3)))


def mown(pattern, seed=0):
    """A lawn mown into a pattern, which snow hides in winter."""
    return group(floor(pattern).only(*BLOOM), floor(turf(seed=seed)).only("winter"))


def mown_lawn(seed):
    return mown(
        stripes("x", 6, speckle("grass-1", "grass", 0.05, seed=seed), speckle("grass", "grass-1", 0.05, seed=seed)),
        seed,
    )


def flowery_lawn(seed):
    petals = ("white.light", "pink.base", "gold.light", "lilac.base")[seed % 4]
    grass = turf(seed=seed)
    return floor(flowering(grass, petals, 2 + seed % 2, seed + 9)) + floor(grass).only("winter")


def crop_field(seed):
    rows = [(x, y) for x in (-8, 0, 8) for y in (-6, 6) if noise(x, y, seed=seed) < 0.9]
    return floor(furrows(seed)).snowy() + dome(0, 0, 0, 2.2, mottle("leaf")).plain().at(*rows)


def furrows(seed):
    return stripes("y", 2, grit("soil", seed), "soil-1", "soil-2")


def bare(ramp, share=0.06):
    return lambda seed: floor(marks(grit(ramp, seed, share), "stone.base", PEBBLE, 1 + seed % 2, seed)).snowy()


GROUNDS = {
    "JIMEN00": lawn,
    "JIMEN01": mown_lawn,
    "JIMEN02": flowery_lawn,
    "JIMEN03": lambda seed: floor(turf("meadow", seed, 5)),
    "JIMEN04": lambda seed: floor(
        marks(turf("meadow", seed, 3), "straw.base", ((0, 0), (0, -1), (2, 0), (2, -1), (1, 1)), 5, seed + 20)
    ),
    "TUCHI00": bare("soil"),
    "TUCHI01": bare("stone", 0.2),
    "TUCHI02": lambda seed: floor(furrows(seed)).snowy(),
    "TUCHI03": bare("sand"),
    "TUCHI04": crop_field,
}


@artwork("chip")
def grounds(chip):
    for name, ground in GROUNDS.items():
        chip.cells(name, FLAT, [render(ground(seed)).sprite() for seed in range(VARIETIES)])
    chip.cells("HOTEL_AREA_GROUND_00", FLAT, [render(mown(chequers(12, "grass", "grass-1"))).sprite()])
    chip.cells("TEST", FLAT, [flat(chequers(12, "grass", "grass-1"))])
    chip.cells("TEST2", FLAT, [flat(chequers(12, "stone", "stone-1"))])
    chip.sheet("CHIP_1_1", [FLAT.cut("JIMEN00", 0)])
    chip.sheet("TUCHI_00", [FLAT.cuts("JIMEN00", range(VARIETIES))])


SHORE_LIP = 2.5  # how far the wet sand at the water's edge reaches from the land


def shore(land):
    """Water with a strand of wet sand on the given sides, which meets a beach and a meadow alike and lies under snow
    with them in winter; the far banks show their sandy earth."""

    def from_land(s, sides):
        return inside_of(s, sides) + 0.7 * np.sin((s.x + s.y) * np.pi / 6) * np.sin((s.x - s.y) * np.pi / 12)

    far = [side for side in land if side in (UP, LEFT)]
    paint = where(lambda s: from_land(s, land) < 3.5, "pond.light", ripples())
    for depth, ink in ((7, "pond.shade"), (5.5, "sand.deep")):
        paint = where(lambda s, depth=depth: from_land(s, far) < depth, ink, paint)
    def strand(s):
        return from_land(s, land) < SHORE_LIP

    return where(strand, "sand-1", paint), strand


@artwork("chip")
def water(chip):
    phases = [flat(ripples(phase=i / WATER_PHASES)) for i in range(WATER_PHASES)]
    chip.sheet("CHIP_1_1_ANIME", [hold(chip.cells("MIZU00", FLAT, phases), WATER_TICKS)])
    shores = [flat(*shore([side for side in (UP, RIGHT, DOWN, LEFT) if bits >> side & 1])) for bits in range(16)]
    chip.sheet("CHIP_WATER_EDGE", [chip.cells("MIZU_EDGE", FLAT, shores)])


def weeds(x, y):
    return (
        group(
            rod((x, y, 0), (x + lean, y - lean, height), 0.7, "meadow.deep", 0.3)
            for lean, height in ((-1.5, 4), (0, 6), (1.5, 4))
        )
        .plain()
        .shadowless()
    )


def toadstool(x, y):
    return cylinder(x, y, 0, 2, 0.7, "cream") + dome(x, y, 2, 1.8, speckle("red", "white.light", 0.2, (1, 1)))


def thickets():
    stump = cone(0, 0, 0, 5, 3.8, 2.8, topped(rings(1, "wood", "wood-1"), "bark+1")).snowy()
    log = rod((-6, 0, 2.2), (6, 0, 2.2), 2.4, where(lambda s: s.nx > 0.9, "wood.light", "bark+1")).snowy()
    berries = ball(2.5, 3, 6, 0.8, "red").plain().around(5)
    return (
        [props.tree(0.8).move(-1, 1), weeds(7, 4)],
        [props.bush(5).move(-3, 4), props.bush(3.5, seed=2).move(5, -4), weeds(6, 6)],
        [props.fir(0.8).move(0, 1), weeds(-4, 8)],
        [weeds(-5, 3), weeds(4, -5), weeds(5, 5), weeds(-4, -6)],
        [props.tree(0.68, "cherry", 4).move(1, 2), props.bush(3, seed=1).move(-6, 7)],
        [stump.move(-2, -2), toadstool(3, 5), weeds(-5, 6), weeds(7, -3)],
        [(props.bush(5.5, seed=5) + berries).move(1, 1), weeds(-6, 5)],
        [log.move(0, -3), weeds(-3, 5), props.fir(0.4).move(5, 5)],
    )


def crags():
    mossy = where(
        lambda s: (s.nz > 0.75) & (noise(s.x / 3, s.y / 3) < 0.45), "meadow", speckle("stone-1", "stone", 0.08)
    )
    plain = cycle(lambda s: (s.z + s.x / 4) / 2, "rock", "rock", "rock-1")
    return [
        group(boulder(x, y, radii[2] / 3, radii, paint, seed + i) for i, (x, y, radii) in enumerate(stones))
        .clip(z=(0, None))
        .snowy()
        for seed, (paint, stones) in enumerate(
            (
                (mossy, ((-1, -1, (9, 9, 13)), (6, 6, (4, 4, 4)))),
                (plain, ((-3, 2, (7, 7, 17)), (5, -3, (5.5, 6, 9)))),
                (mossy, ((-4, -3, (6, 6, 8)), (4, 3, (6, 7, 7)), (-5, 7, (3, 3, 3)))),
                (plain, ((0, 0, (10, 9, 10)), (-2, -2, (6, 5, 18)))),
            )
        )
    ]


def wild(things, seed):
    return render([floor(turf("meadow", seed, 4)), things]).sprite()


@artwork("chip")
def wild_land(chip):
    sprites = [wild(things, seed) for seed, things in enumerate(thickets())]
    cuts = [cut for i in range(4) for cut in chip.frames(f"UNDEVELOPED_1_1_0{i}", sprites[2 * i : 2 * i + 2])]
    chip.sheet("UNDEVELOPED_1_1", [cuts])
    chip.sheet(
        "UNDEVELOPED_1_1_IWA",
        [[chip.frames(f"UNDEVELOPED_1_1_1{i}", [wild(crag, i)])[0] for i, crag in enumerate(crags())]],
    )
