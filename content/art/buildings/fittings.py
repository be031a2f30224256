"""A ride's arches, ticket machine, flags and point boards, and what the game puts on a cell by itself."""
import math

import numpy as np
from builder.art import Cut, Grid, Sprite, artwork, hold

from ..chips.paths import with_festivals
from ..kit import pixels, props
from ..kit.paints import planks, spiral, stripes, where
from ..kit.palette import colour
from ..kit.render import footprint_grid, render
from ..kit.solids import ball, block, box, bulb, cylinder, group, light, rod, vault
from .catalogue import LARGE, Catalogue
from .motifs import CROWN, HEART, MOON, SMALL_STAR, STAR, cutout, emblem, marked
from .parts import at_corners, board, door, hipped, masonry, turret, walls, wave

pieces = Catalogue()
ARCHES = footprint_grid((1, 1), 48, columns=4)


def ride_arch(colour, crest):
    """Over a lane along x, on the cell's near edge, since the game draws it in front of whoever is in the cell."""
    bow = vault(-1, -11, 24, 1, 11, 36, colour).cut(vault(-2, -8.5, 20, 2, 8.5, 31))
    bulbs = group(bulb(1.3, 9.8 * math.cos(a), 25 + 8.8 * math.sin(a)) for a in np.linspace(0, math.pi, 7))
    post = group(cylinder(0, 10, 0, 25, 1.1, spiral(8, colour, "white")), block(3.4, 3.4, 0, 2.5, "gold").move(y=10))
    return group(post.both("y"), bow.snowy(), bulbs, cutout(crest, "gold.base*").move(z=36)).move(10)


@artwork("building")
def arches(building):
    crests = (("red", STAR), ("blue", HEART), ("purple", MOON), ("wood", CROWN))
    for number, (everyday, crest) in enumerate(crests):
        along_x = with_festivals(lambda paint: ride_arch(paint, crest), everyday)
        along_y = with_festivals(lambda paint: ride_arch(paint, crest).mirror("xy"), everyday)
        building.cells(f"ATTRACTION_ENTRANCE_0{number}", ARCHES, [along_y, along_x])
    building.sheet("OBJ_1_1_ATTRACTION_ENTRANCE_00", ARCHES.cuts("ATTRACTION_ENTRANCE_00", (0, 1, 0, 1)))

    def gate(paint):
        pole = group(cylinder(0, 0, 0, 30, 0.8, "white"), ball(0, 0, 31.5, 1.8, f"{paint}*"))
        return pole.move(0, 10.5) + props.bunting(
            (0, -10.5, 30), (0, 10.5, 30), 5, 2, (paint, "gold", "white")
        ), pole.move(0, -10.5)

    def halves(turned):
        return [with_festivals(lambda paint: turned(gate(paint)[half]), "teal") for half in range(2)]

    lamps = [with_festivals(lambda paint: props.lamp_post(22, paint).move(x, y), "teal") for x, y in ((9, 9), (9, -9))]
    cuts = building.frames(
        "ATTRACTION_ENTRANCE_99", [*halves(lambda model: model.mirror("xy")), *halves(group), *lamps]
    )
    building.sheet("OBJ_1_1_ATTRACTION_ENTRANCE_99", [cuts[:2], cuts[2:4], cuts[:2], cuts[4], cuts[5]])


@artwork("building")
def ticket_machine(building):
    def machine(paint):
        panel = [
            board(0, 13, 6, 4, "sky.light*"),
            board(0, 8, 4, 1, "black"),
            bulb(0.6, 2, 5.5, "gold.base*"),
            box(0, -1, 6.5, 2.2, 1, 7.5, "white.light").plain(),
        ]
        return group(
            walls(5, 8, 17, paint, panel, base="slate"),
            vault(-3, -4.5, 17, 3.5, 4.5, 22, marked("cream", SMALL_STAR, f"{paint}.shade", (0, 0, 19))).snowy(),
        ).move(-9, -7)

    facing_right, facing_down = with_festivals(machine, "blue"), with_festivals(
        lambda paint: machine(paint).mirror("xy"), "blue"
    )
    building.sheet("MINIGATE_1_1", building.frames("MINIGATE_1_1", [facing_right, facing_down] * 2))


@pieces.fixed("MINIGATE_1_2", shadow=False)
def recommended_badge():
    """The rosette that floats over a recommended ride's gate."""
    medal = ball(0, 0, 0, 6.3, "red") + emblem(STAR, "white.light").scale(1.6).plain().move(8, 8, 2.4)
    frill = ball(0, 8, 0, (1, 2.4, 2.4), "gold")
    tails = rod((0, 2, -6), (0, 5, -18), 1.8, "blue").both("y")
    backing = group([frill.roll(30 * i).scale(1, 1, 1.15) for i in range(12)], tails).turn(45)
    return (backing + medal.move(1, 1, 1)).move(4, -4, 46)


RATING_FLAGS = {
    "OPTION_HATA_00": ("white", None),
    "OPTION_HATA_01": ("lime", "... .#. ..."),
    "OPTION_HATA_02": ("blue", ".#. ### .#."),
    "OPTION_HATA_04": ("pink", HEART),
    "OPTION_HATA_05": ("red", SMALL_STAR),
    "OPTION_HATA_06": ("purple", STAR),
    "OPTION_HATA_07": ("gold", "#..#..# ##.#.## ####### ####### ....... #######"),
}
FLAG_CELL, FLAG_POSES = Grid((24, 52), (-14, 50)), 4


def rating_flag(ramp, motif, size, t):
    """A flag on the right-hand corner of a cell, a little larger for each rating."""
    width, height = 9 + size, 7 + (size + 1) // 2
    cloth = pixels.blank(width, height)
    cloth[:] = colour(ramp)
    if motif:
        mark = pixels.grid(motif, {"#": "red.shade" if ramp == "gold" else "white.light"})
        pixels.paste(cloth, mark, (width - mark.shape[1]) // 2, (height - mark.shape[0] + 1) // 2)
    flying = pixels.blank(width, height + 2)
    for x in range(width):
        lift = round(wave(t, -x / 11) * min(x / 3, 1))
        column = cloth[:, x : x + 1]
        pixels.paste(flying, pixels.tinted(column, (215, 205, 230)) if lift > 0 else column, x, 1 + lift)
    picture = pixels.paste(pixels.blank(*FLAG_CELL.cell), pixels.outlined(flying, f"{ramp}.outline"), 4, 5)
    pole = pixels.grid(["gg", "gg"] + ["ws"] * 44, {"g": "gold.base", "w": "white.light", "s": "white.shade"})
    return pixels.paste(picture, pixels.outlined(pole, "white.outline"), 1, 3)


@artwork("building")
def rating_flags(building):
    for size, (name, (ramp, motif)) in enumerate(RATING_FLAGS.items()):
        building.cells(
            name, FLAG_CELL, [rating_flag(ramp, motif, size, pose / FLAG_POSES) for pose in range(FLAG_POSES)]
        )
    building.sheet("OPTION_HATA_00", [hold(FLAG_CELL.cuts("OPTION_HATA_00", range(FLAG_POSES)), 4)])


POINT_BOARD = """
.cccccccccccccccccccc.
clllllllllllllllllllcs
cl.......wwwwwwwwwwwws
cl.......w##########ws
cl.......w##########ws
cl.......w##########ws
cl.......w##########ws
cl.......wwwwwwwwwwwws
clccccccccccccccccccss
.ssssssssssssssssssss.
"""
BOARD_AT = (-24, -32)
GAUGE_IN_BOARD, GAUGE_SIZE = (11, 4), (10, 4)
POINT_KINDS = (
    ("pink", HEART),
    ("gold", "..#.. ..#.. ##### .###. .#.#."),
    ("blue", "..#.. .###. ##### .###. ..#.."),
    ("green", ".###. .###. ##### ##### ..#.."),
)


@artwork("building")
def point_boards(building):
    """Each picture is the board with its full gauge below it."""
    gauge_top = 13
    for number, (ramp, motif) in enumerate(POINT_KINDS):
        inks = {"c": ramp, "l": f"{ramp}.light", "s": f"{ramp}.shade", "w": "white.light", "#": "navy.shade"}
        face = pixels.grid(POINT_BOARD, inks)
        face[2:8, 2:9] = colour("white.light")
        pixels.paste(face, pixels.grid(motif, {"#": f"{ramp}.shade"}), 3, 2)
        picture = pixels.paste(
            pixels.blank(24, gauge_top + GAUGE_SIZE[1]), pixels.outlined(face, f"{ramp}.outline"), 0, 0
        )
        pixels.paste(picture, pixels.grid([tone * GAUGE_SIZE[0] for tone in "lccs"], inks), 0, gauge_top)
        building.picture(f"DEGUCHI_POINT_KANBAN{number}", picture, night=picture)
    x, y = BOARD_AT
    building.sheet("OBJ_1_1_POINT_BOARD", [Cut("DEGUCHI_POINT_KANBAN0", 0, 0, 24, 12, x, y)])
    building.sheet(
        "OBJ_1_1_POINT_BOARD_GAUGE",
        [Cut("DEGUCHI_POINT_KANBAN0", 0, gauge_top, *GAUGE_SIZE, x + GAUGE_IN_BOARD[0], y + GAUGE_IN_BOARD[1])],
    )


@pieces.fixed("DEGUCHI_POINT")
def point_post():
    """The post of a ride's point board, with a box for the visitors' feelings."""
    return group(
        cylinder(0, 0, 0, 24, 0.9, "white"),
        block(6, 6, 0, 2, "stone"),
        block(6, 6, 6, 13, marked("red", HEART, "white.light", (0, 0, 9.5))),
        block(7, 7, 13, 14, "gold").snowy(),
    ).move(-9, 3)


SOLD_OUT = """
..rrrrrrr..
.rrwwwwwrr.
rrrrwwwwwrr
rwrrrbbbwwr
rwwrrrbbwwr
rwwbrrrbwwr
rwwbbrrrwwr
rwwbbbrrrwr
rrwwwwwrrrr
.rrwwwwwrr.
..rrrrrrr..
"""


@artwork("building")
def sold_out_mark(building):
    mark = pixels.outlined(
        pixels.grid(SOLD_OUT, {"r": "red.base", "w": "white.light", "b": "wood.shade"}), "red.outline"
    )
    # Over the counter, by facing: on a stall that faces the front, high enough over it to clear the heads of the guests
    # served there and of those in line before it, a magician's hat too, since it is drawn in front of them.
    centres = ((10, -24), (10, -30), (-10, -30), (-10, -24))
    building.sheet(
        "OUT_OF_STOCK_MARK", building.frames("OUT_OF_STOCK_MARK", [Sprite(mark, (6 - x, 6 - y)) for x, y in centres])
    )


@pieces.fixed("CONSTRUCTION_1_1_00", shadow=False)
def scaffolding():
    """Sheeted scaffolding, which covers each cell of a building site."""
    sheeting = block(
        20, 20, 0, 27, where(lambda s: s.z > 23, stripes("u", 3, "gold", "black+1"), planks("cream", 5, "u"))
    )
    frame = group(
        at_corners(cylinder(0, 0, 0, 33, 0.6, "steel"), 10.6),
        rod((10.6, -11, 11), (10.6, 11, 11), 0.5, "steel").row(2, z=10).around(4),
    )
    return group(
        sheeting,
        hipped(20, 20, 27, 7, planks("blue", 5, "u"), 0),
        frame.plain(),
        board(0, 16, 7, 7, "gold", "# # # . #", "black").move(10.6),
    )


def chest(lid_angle=0, hoard=0.0):
    """`hoard` is how high the treasure has risen, from 0 to 1."""
    banded = where(lambda s: (abs(abs(s.y) - 5) < 1) & (abs(s.y) < 7.9), "gold", planks("red-1", 3, "z"))
    lid = group(
        vault(-6, -8, 8, 6, 8, 14, ridge="y").paint(banded),
        box(-6.2, -8.2, 8, 6.2, 8.2, 9, "gold"),
        box(6, -1.5, 6, 7, 1.5, 11, "gold+1"),
    )
    gems = group(
        bulb(x, y, 9 + z * hoard, f"{ramp}.light*", 1.5)
        for x, y, z, ramp in ((2, 4, 3, "pink"), (3, -3, 4, "teal"), (-1, 0, 7, "sky"))
    )
    treasure = lid_angle > 0 and group(ball(0, 0, 7, (5, 7, 2 + 4 * hoard), stripes("px", 2, "gold*", "gold+1*")), gems)
    return group(
        block(12, 16, 0, 8, banded), block(12.4, 16.4, 0, 1.2, "gold"), treasure, lid.pitch(lid_angle, (-6, 0, 8))
    )


def glint(size):
    arm = "." * size + "#" + "." * size
    return emblem([arm] * size + ["#" * (2 * size + 1)] + [arm] * size, "gold.light*").plain()


TWO_POSES = footprint_grid((1, 1), 60)  # of OBJ_1_1_ANIM_2


@artwork("building")
def treasure(building):
    """The picture starts with the two glints of a buried chest, which the game shows with the two-pose sheet."""
    buried = [glint(size).move(9, 9, 20 - size) + glint(4 - size).move(12, 5, 13 + size) for size in (3, 1)]
    opening = [
        chest(),
        chest().roll(7).move(z=2),
        chest().roll(-7).move(z=2),
        chest(25),
        chest(60, 0.3),
        chest(100, 0.7),
    ]
    open_wide = [chest(105, 1) + glint(size).move(9, 2, 22) + glint(4 - size).move(2, 9, 18) for size in (3, 2)]
    cuts = building.cells(
        "TREASURE_CHEST_00", TWO_POSES, [render(model).sprite(seasons=False) for model in buried + opening + open_wide]
    )
    shut, left, right, ajar, half, wide, shining, twinkling = cuts[2:]
    timeline = (
        [shut] * 2
        + hold([left, right, left, right, shut, ajar, half, wide], 2)
        + hold([shining, twinkling] * 2, 3)
        + [shining]
    )
    building.sheet("OBJ_1_1_TREASURE_CHEST_00", [timeline])
    building.sheet("OBJ_1_1_ANIM_2", [hold(cuts[:2], 8)])


ARCH_AT = (21, 12)  # The middle of the anchor cell's +x edge, a little inside the footprint.


@artwork("building")
def parade_gate(building):
    """Marchers set out from the anchor cell along +x, under an arch on its +x edge, onto the start of the route.
    Frame 1 is the arch's span, drawn again in front of them."""
    span = box(
        -3, -12, 44, 3, 12, 58, marked("red", "#..#..# ##.#.## ####### #######", "gold.light", (0, 0, 53), "x")
    ).cut(vault(-4, -10, 30, 4, 10, 49))
    valance = group(span, box(-4, -13, 58, 4, 13, 60, "gold").snowy(), props.bunting((4, -10, 46), (4, 10, 46), 6, 2))
    posts = turret(2.6, 62, "cream", "red", "blue").at((0, -11), (0, 11))
    arch = group(posts, valance.tag("front")).move(*ARCH_AT)
    lodge = group(
        walls(
            14, 18, 20, masonry("cream"), door(0, "red", trim="gold"), board(0, 11, 9, 11, "purple", STAR, "gold.base*")
        ),
        hipped(14, 18, 20, 9, stripes("u", 3, "red", "cream")),
    )
    view = render([arch, lodge.move(-11, -9), light(14, 12, 24, 30)], (2, 2), crop=True)
    building.cells("PARADE_COURSE_GATE_BACK_00", LARGE[2, 2], [view.sprite(), view.sprite(only="front")])


@artwork("building")
def small_fittings(building):
    pieces.publish(building)
