"""The wall pack: fences on the sides of a cell, and the hoarding around building works."""
from builder.art import Grid, artwork

from ..kit import props
from ..kit.paints import bricks, cycle, decal, mottle, planks, stripes
from ..kit.render import render
from ..kit.solids import ball, block, box, bulb, cylinder, group, rod, sag, wire
from .pieces import HALF, OFFSETS, on_side

FENCE = Grid(cell=(56, 48), anchor=(28, 32), columns=4)
HOARDING = Grid(cell=(56, 64), anchor=(28, 48), columns=4)


def posts(post, count=3):
    return post.move(-HALF).row(count, x=2 * HALF / (count - 1))


def farm_fence(*trimmings):
    return group(
        box(-HALF, -0.4, 2.5, HALF, 0.4, 4, "wood+1"),
        box(-HALF, -0.4, 6, HALF, 0.4, 7.5, "wood+1"),
        posts(block(2, 2, 0, 9, "wood")),
        trimmings,
    ).snowy()


def creeper(leaves, blossom=None):
    spots = ((-7, 0.6, 7), (-4, 0.6, 4.5), (5, 0.6, 3), (7, 0.6, 6.5))
    return group(ball(0, 0, 0, 1.5, leaves).at(*spots), blossom and bulb(0.6, 0.6, 1, blossom).at(*spots)).plain()


def fences():
    """Each is one side long, along x."""
    iron = group(
        block(24, 2.5, 0, 3, bricks("brick", 6, 3)),
        cylinder(-10.5, 0, 3, 11, 0.45, "black").plain().row(8, x=3),
        block(24, 0.8, 8, 9, "black").plain(),
        posts(block(3, 3, 0, 11, "cream") + ball(0, 0, 12, 1.3, "gold"), 2),
    )
    rope = wire(sag((-HALF, 0, 6), (0, 0, 6), 2, 4), 0.6, "straw-1").plain().both("x")
    chain = wire(sag((-HALF, 0, 5), (0, 0, 5), 2, 4), 0.5, "slate").plain().both("x")
    tyres = cylinder(-10, 0, 0, 4, 2, stripes("z", 2, "black+1", "black")).row(3, x=8) + cylinder(
        -6, 0, 0, 4, 2, "red"
    ).row(3, x=8)
    return {
        "HOTEL_AREA_FENCE_00": iron,
        "HOTEL_AREA_FENCE_01": block(24, 4, 0, 8, mottle("leaf")),
        "AREA_FENCE_00": props.railing(-HALF, HALF, 8, "white"),
        "ENTRANCE_FENCE_00": props.railing(-HALF, HALF, 9, "teal", 4)
        + posts(block(2.5, 2.5, 0, 11, "cream") + ball(0, 0, 12, 1.4, "red"), 2),
        "POND_FENCE_00": rope + posts(cylinder(0, 0, 0, 7, 1.1, "wood")),
        "STATION_FRONT_PASSAGE_FENCE_00": props.railing(-HALF, HALF, 7, "green", 8),
        "PARKING_FENCE_00": block(24, 1, 3, 6.5, planks("white", 2)) + posts(block(1.5, 2, 0, 7, "steel")),
        "CY_PARKING_FENCE_00": chain + posts(cylinder(0, 0, 0, 6, 1, stripes("z", 2, "gold", "white"))),
        "GO_KART_FENCE_00": tyres,
        "UNDEVELOPED_FENCE_00": farm_fence(creeper("lime-1", "pink.base")),
        "UNDEVELOPED_FENCE_02": farm_fence(creeper("green")),
        "UNDEVELOPED_FENCE_03": farm_fence(creeper("orange")),
        "UNDEVELOPED_FENCE_04": farm_fence(block(24, 1.6, 7.5, 9, "snow"), posts(ball(0, 0, 9.5, 1.5, "snow"))),
    }


def hazard(first, second):
    return cycle(lambda s: (s.x + s.z) / 3, first, second)


def hoardings():
    """By progress. The second is also every storey below the top, so it is a full storey high."""
    poles = posts(cylinder(0, 0, 0, 24, 0.8, "steel"), 2)
    scaffold = group(
        poles,
        rod((-HALF, 0, 23), (HALF, 0, 23), 0.6, "steel"),
        rod((-HALF, 0, 8), (HALF, 0, 22), 0.6, "steel-1").plain().both("x"),
        block(24, 1, 0, 8, hazard("gold", "black")),
    )
    panels = planks("white", 6, "x")

    def boarded(paint):
        return group(
            block(24, 1, 0, 24, paint),
            block(24, 1.2, 0, 4, hazard("gold", "black")),
            block(24, 1.2, 21, 24, "teal"),
            poles,
        )

    helmet = "...###... ..#####.. .###+###. .##+++##. .###+###. #########"
    balloon = ".###. ##+## ##### ##### .###. ..|.. ..|.. .|..."
    return (
        scaffold,
        boarded(panels),
        boarded(decal(panels, helmet, {"#": "gold", "+": "green"}, (0, 0, 13))),
        boarded(decal(panels, balloon, {"#": "red", "+": "white", "|": "slate"}, (0, 0, 11)))
        + props.bunting((-HALF, 1.2, 23), (HALF, 1.2, 23), 6, 2).both("y"),
    )


def four_sides(model):
    return [render(on_side(model, side)).sprite(night=False, seasons=False) for side in OFFSETS]


@artwork("wall")
def walls(wall):
    for name, model in fences().items():
        wall.cells(name, FENCE, four_sides(model))
    wall.sheet("FENCE_00", FENCE.cuts("UNDEVELOPED_FENCE_00", range(4)))
    barrier = block(24, 1, 5, 9, hazard("red", "white")) + posts(block(1.6, 1.6, 0, 10, "slate+1"), 2)
    wall.sheet("FENCE_01", wall.cells("UNDEVELOPED_FENCE_01", FENCE, four_sides(barrier)))
    cuts = wall.cells(
        "CONSTRUCTION_WALL_00", HOARDING, [sprite for stage in hoardings() for sprite in four_sides(stage)]
    )
    wall.sheet("CONSTRUCTION_WALL_00", [cuts[side::4] for side in range(4)])
