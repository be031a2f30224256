"""The boot and title screens."""
from builder.art import Grid, artwork, hold

from ..interface import motifs
from ..interface.letters import inked, tiny
from ..interface.parts import button, compose, fill, filled, gradient, panel, stacked, strip_sheet, whole
from ..interface.shapes import box, disc, line
from ..kit.pixels import blank, paste
from .brush import FESTIVE, bunting, cloud, firework, hills, over, paint, sky
from .marks import walk
from .outdoors import BIG_TOP, CAROUSEL, CHERRY, FIR, ROUND_TREE, WHEEL, WINDMILL, Landscape

PARK = (600, 240)
BACKDROP = (240, 240)
SKY_HEIGHT = 400
WALKERS = (
    ("MASCOT_00", None),
    ("MASCOT_01", None),
    ("K_02", "HOLDING_BALLOON_00"),
    ("M_01", "HOLDING_FOOD_00"),
    ("W_08", None),
    ("K_01", "HOLDING_BALLOON_06"),
    ("W_04", "ADD_SWEET_01"),
    ("M_05", None),
    ("K_16", "HOLDING_GOODS_01"),
)
WALKER = Grid((40, 42), (18, 41))


def heavens(load, name, top, bottom):
    """The screen stretches both across its width, and the plain one fills what is above the other."""
    load.picture(f"{name}_TOP", filled(8, 8, top))
    load.picture(name, stacked(filled(8, 120, top), gradient(8, SKY_HEIGHT - 120, top, bottom, 28)))


def clouds(size, places, alpha=255):
    picture = blank(*size)
    for x, y, width in places:
        over(picture, cloud(width), x, y, alpha)
    return picture


@artwork("load")
def boot(load):
    heavens(load, "BOOT_SKY", "blue.shade", "blue.light")
    pattern = blank(64, 64)
    for motif, corner in ((motifs.STAR, 8), (motifs.BALLOON, 40)):
        over(pattern, inked(motif.icon(18)[..., 3] > 0, "white.light"), corner, corner, alpha=30)
    load.picture("BOOT_PATTERN", pattern)
    load.picture("BOOT_BUNTING", compose((140, 42), (bunting(140, 140, 16, 12), 0, 0)))
    load.picture(
        "BOOT_MAKER_LOGO",
        compose(
            (80, 20), (motifs.WHEEL.icon(18), 4, 1), (inked(tiny("MERROW HILL"), "white.light", "navy.shade"), 24, 7)
        ),
    )
    load.picture(
        "BOOT_GAUGE",
        stacked(panel(132, 11, "navy.outline", "navy.base"), panel(132, 11, "navy.outline", "gold.light", "gold.base")),
    )
    sign = panel(160, 70, "wood.outline", "gold.light", "gold.base", "wood.shade", "sky.base", radius=8)
    over(sign, over(hills(sky(150, 60), 48), cloud(24), 8, 4) * box(0, 0, 150, 60, 4).mask(150, 60)[..., None], 5, 5)
    load.picture("BOOT_SIGNBOARD", over(sign, motifs.WHEEL.icon(30), 65, 12))
    load.picture(
        "BOOT_STRIP",
        (
            box(0, 0, 16, 8) @ "path.shade" + (box(0, 0, 7, 3).row(2, 8) | box(-4, 4, 3, 7).row(3, 8)) @ "path.light"
        ).draw(16, 8, outline=False),
    )
    for name, mascot in (("LOAD_VELMO", "MASCOT_01"), ("LOAD_MASCOT", "MASCOT_00"), ("LOAD_VELMOKUN", "MASCOT_08")):
        strip_sheet(load, name, walk(mascot, (44, 46), (22, 45)))
    strip_sheet(load, "LOAD_FIREWORKS", [firework(48, "gold", step / 6) for step in range(1, 7)], anchor=(24, 24))
    spokes = disc(8, 2.5, 1.5)
    strip_sheet(
        load,
        "INDICATOR_X4",
        [
            (spokes.around(8) @ "sky.shade" + spokes.turn(45 * step) @ "white.light").draw(64, 64, 4)
            for step in range(8)
        ],
        anchor=(32, 32),
    )
    load.picture("TITLE_TILE_BG00", over(filled(64, 64, "blue.base"), pattern))


@artwork("load")
def title_parts(load):
    heavens(load, "TITLE_SKY", "blue.base", "sky.light")
    load.picture("TITLE_CLOUDS_NEAR", clouds((420, 130), ((10, 50, 84), (190, 6, 60), (300, 78, 72))))
    load.picture(
        "TITLE_CLOUDS_FAR", clouds((330, 151), ((20, 14, 36), (130, 104, 44), (230, 48, 30), (280, 122, 28)), alpha=170)
    )
    strip_sheet(load, "TITLE_BUTTON", [button(92, 26, "red", "shade", radius=8)])
    load.picture(
        "TITLE_CONTINUE_BUTTON",
        compose(
            button(128, 62, "blue", "shade", radius=8), (panel(118, 32, "navy.shade", "navy.base", radius=5), None, 6)
        ),
    )

    for number, ramp in enumerate(FESTIVE[:4]):
        string = line(16, 34, 14, 44, 17, 54, width=1.5) @ "white.light"
        balloon = (disc(16, 17, 13, 15) | disc(16, 33, 2.5)) @ ramp + disc(11, 10, 2.5, 4) @ "white.light"
        load.picture(f"TITLE_BALLOON_{number}", paint(paint(blank(32, 56), string), balloon, outline=True))
    load.sheet("TITLE_BALLOON_00", [whole("TITLE_BALLOON_0", 32, 56, -16, -28)])
    for number, (name, holding) in enumerate(WALKERS):
        load.cells(f"TITLE_WALKER_{number}", WALKER, walk(name, WALKER.cell, WALKER.anchor, holding=holding))
    load.sheet("TITLE_CHARA00", [hold(WALKER.cuts("TITLE_WALKER_0", range(4)), 4)])

    load.picture("TITLE_HEDGE", _hedge())


# The hedge along the title's foot is a tile the screen repeats across its width. The version stands on its clipped
# face, 5 pixels above the foot and about 10 high, so the face is plain from a row above the version's top to the foot,
# and the blossoms stand on the hedge's top, clear of it.
HEDGE = 120, 40
HEDGE_FACE_TOP = 20
HEDGE_TUFT_PITCH = 12
BLOSSOM_RAMPS = ("pink", "white", "gold", "pink", "white")  # a blossom a tuft; ten tufts a tile, so the tile repeats


def _hedge():
    width, height = HEDGE
    hedge = blank(width, height)
    pitch = HEDGE_TUFT_PITCH
    for x in range(-pitch, width + pitch, pitch):
        paint(hedge, disc(x + pitch / 2, HEDGE_FACE_TOP + 1, pitch / 2 + 1, 5) @ "leaf", outline=True)
    face = filled(width, height - HEDGE_FACE_TOP, "leaf.base")
    fill(face, 0, 0, width, 1, "leaf.outline")
    fill(face, 0, 1, width, 1, "leaf.light")
    fill(face, 0, face.shape[0] - 3, width, 3, "leaf.shade")
    paste(hedge, face, 0, HEDGE_FACE_TOP)
    for index, x in enumerate(range(2, width, pitch)):
        blossom = motifs.BLOSSOM.recoloured(pink=BLOSSOM_RAMPS[index % len(BLOSSOM_RAMPS)]).icon(7)
        paste(hedge, blossom, x + index % 2, HEDGE_FACE_TOP - 6 - index % 2)
    return hedge


@artwork("load", reads=("chip", "building", "vehicle"))
def title_park(load, stock):
    """The screen shows the middle of the park, and the logo stands over the middle of that. The castle and the big wheel
    stand whole in a 4:3 window (the middle 352 columns) and clear of the logo; wider windows show more of the town."""
    park = Landscape(stock, PARK, 150)
    park.add(
        *(
            ((FIR, ROUND_TREE, CHERRY)[index * 2 % 3], x, 156 + index % 2 * 3)
            for index, x in enumerate(range(4, 600, 17))
        ),
        reduction=2,
    )
    park.add(("OBJ_2_2_SPACE_ZONE_0", 566, 166), reduction=1.5)
    park.add(("HOTEL_4_4_02", 174, 178), reduction=1.8)
    park.add((WHEEL, 414, 204), reduction=2)
    park.add((BIG_TOP, 300, 178), reduction=1.6)
    park.add(
        (WINDMILL, 20, 186),
        (CHERRY, 104, 190),
        (ROUND_TREE, 266, 190),
        (CHERRY, 520, 190),
        (FIR, 560, 192),
        ("OBJ_1_1_COFFEE_CUP_0", 356, 192),
        (CAROUSEL, 222, 196),
    )
    park.pave(194)
    park.add(
        ("OBJ_1_1_05", 156, 204),
        ("OBJ_1_1_BALLOON_OJISAN", 382, 204),
        ("OBJ_1_1_10", 488, 204),
        ("OBJ_1_1_12", 300, 200),
    )
    park.add(*(("OBJ_1_1_STREET_LIGHT_00", x, 202) for x in (88, 252, 340, 528)))
    load.picture("TITLE_PARK", park.land)
    load.picture("TITLE_BG00", _square(stock))


def _square(stock):
    """The park on a phone's square: the big wheel whole beside the big top, with the square in front."""
    square = Landscape(stock, BACKDROP, 150)
    square.add(
        *(
            ((ROUND_TREE, FIR, CHERRY)[index % 3], x, 156 + index % 2 * 3)
            for index, x in enumerate(range(6, BACKDROP[0], 19))
        ),
        reduction=2,
    )
    square.add((WHEEL, 164, 196), reduction=1.6)
    square.add((BIG_TOP, 56, 180), reduction=1.5)
    square.add((CHERRY, 12, 190), (FIR, 230, 192))
    square.pave(194)
    square.add(("OBJ_1_1_12", 100, 200), ("OBJ_1_1_BALLOON_OJISAN", 196, 202))
    square.add(*(("OBJ_1_1_STREET_LIGHT_00", x, 200) for x in (18, 128, 228)))
    return square.picture()
