"""The homes, shops and hotels around the park."""
from builder.art import artwork

from ..chips.surfaces import setts, slabs
from ..kit import props
from ..kit.paints import bricks, mottle, planks, stripes, topped, where
from ..kit.solids import ball, block, box, bulb, cone, cylinder, dome, group, light, vault
from .catalogue import Catalogue
from .motifs import CROWN, CUP, HEART, STAR, emblem, marked
from .parts import (
    WATER,
    arch,
    at_corners,
    awning,
    basin,
    battlements,
    board,
    canopy,
    chimney,
    clock_face,
    door,
    flat_roof,
    glazing,
    hipped,
    lantern,
    lawn,
    masonry,
    palm,
    paving,
    pitched,
    porthole,
    shrub,
    spire,
    tiles,
    timbered,
    turret,
    walls,
    window,
)

pieces = Catalogue()


@pieces.fixed("HOME_1_1_00", "red", "cream")
@pieces.fixed("HOME_1_1_01", "blue", "white")
def cottage(roof, wall):
    """A cottage with a chimney and window boxes."""
    side = [window(y, 6, flowers="red") for y in (-4, 4)]
    return group(
        walls(17, 16, 16, wall, [door(2, height=12), lantern(-4, 10), porthole(0, 18, 1.5)], side),
        pitched(17, 16, 16, 9, tiles(roof), wall),
        chimney(-4, -3, 20, 29),
        shrub(10, -8, 2.8, "pink"),
    )


@pieces.fixed("HOME_1_1_02")
def thatched_cottage():
    """A half-timbered cottage under thatch."""
    return group(
        walls(
            16,
            18,
            14,
            timbered(storey=13),
            [door(3, "green", 6, 11, "bark"), window(-4, 5)],
            window(0, 5, 7, flowers="gold"),
        ),
        hipped(16, 18, 13, 15, planks("straw", 2, "u"), 3, 9),
        chimney(0, -4, 22, 31, "stone"),
    )


@pieces.fixed("HOME_1_1_04", "pink", "slate")
@pieces.fixed("HOME_1_1_05", "gold", "green")
def town_house(wall, roof):
    """A house of two storeys with shutters."""
    front = [
        door(4, roof, 6, 12),
        window(-4, 5),
        window(-4, 18),
        window(4, 18),
        awning(9, 16, roof, reach=3, drop=1).move(y=4),
    ]
    side = [window(0, z, shutters=roof, flowers=z > 9 and "red") for z in (5, 18)]
    return group(
        walls(17, 18, 28, planks(wall), front, side),
        pitched(17, 18, 28, 9, tiles(roof), wall, "y"),
        chimney(-2, -5, 32, 42),
    )


@pieces.fixed("HOME_1_1_06", "brick", "red", HEART)
@pieces.fixed("HOME_1_1_07", "cream", "teal", CUP)
def corner_shop(wall, trim, sign):
    """A shop with two floors of flats over it."""
    shop = [window(-3, 3, 11, 9, trim), door(6, trim, 5, 12), awning(21, 17, trim, "white", reach=3, drop=2)]
    flats = [window(y, z) for y in (-5, 5) for z in (20, 31)]
    return group(
        walls(19, 20, 41, bricks(wall, 6, 3), [shop, flats], [flats, board(0, 10, 9, 9, trim, sign)]),
        flat_roof(19, 20, 41),
        chimney(-4, -4, 42, 47),
    )


@pieces.fixed("HOME_1_1_08")
def barn():
    """A red barn with a silo."""
    doors = box(
        0,
        -4,
        0,
        0.4,
        4,
        12,
        where(lambda s: (abs(abs(s.y) - abs(s.z - 6) * 0.66) < 0.6) | (abs(s.y) > 3.2) | (s.z > 11), "white", "red-1"),
    ).plain()
    shed = group(
        walls(15, 14, 14, planks("red", 3, "u"), [doors, porthole(0, 17, 1.3)], window(0, 6), base=None),
        pitched(15, 14, 14, 8, planks("slate", 3, "x"), "red"),
    )
    return group(
        shed.move(2, 3),
        group(cylinder(0, 0, 0, 30, 4.5, planks("steel", 4, "z")), dome(0, 0, 30, 4.8, "red").snowy()).move(-4, -8),
    )


@pieces.fixed("HOME_1_1_09")
def slim_flats():
    """A slim block of flats with balconies."""
    balconies = box(0, -7, 13, 2.5, 7, 16, "orange").snowy().row(4, z=12)
    return group(
        walls(18, 18, 60, glazing("white", 6), [balconies, door(0, "glass", 6, 10)]),
        flat_roof(18, 18, 60, "orange"),
        cylinder(-2, -2, 61, 68, 3, "steel").snowy(),
    )


@pieces.fixed("HOME_1_1_10")
def glass_offices():
    """A glass office tower with a mast."""
    return group(
        walls(19, 19, 48, glazing("sky-1", 4, 8, 3, 5), door(0, "glass", 7, 10, "navy")),
        flat_roof(19, 19, 48, "navy"),
        block(12, 12, 49, 64, glazing("sky-1", 4, 8, 3, 5)).snowy(),
        cylinder(0, 0, 64, 76, 0.5, "white"),
        bulb(0, 0, 77, "red.base*", 1.2),
    )


def garden(fence="white"):
    """A fenced lawn of two cells square, with a path to a gate on +x."""
    rails = props.railing(-22, 22, 5, fence, 4).move(y=22).around(4).cut(block(4, 8, -1, 9).move(22))
    return group(lawn(), box(6, -3, 0, 23, 3, 0.8, setts("path", 4, 3)).plain(), rails)


@pieces.large("HOME_2_2_00", (2, 2), "orange", "cream")
@pieces.large("HOME_2_2_01", (2, 2), "teal", "white")
def family_house(roof, wall):
    """A house with a wing, in its garden."""
    main = group(
        walls(
            20,
            34,
            26,
            planks(wall),
            [window(y, z) for y in (-11, 12) for z in (5, 16)],
            [window(0, z, 7, shutters=roof) for z in (5, 16)],
        ),
        pitched(20, 34, 26, 11, tiles(roof), wall, "y"),
        chimney(-2, 9, 30, 42),
    )
    wing = group(
        walls(12, 14, 18, wall, [door(0, roof), lantern(5.5, 11), porthole(0, 20, 1.3)], window(0, 6)),
        pitched(12, 14, 18, 8, tiles(roof), wall),
    )
    return group(
        garden(),
        main.move(-9, -2),
        wing.move(6),
        props.tree(0.65, "cherry").move(14, -16),
        shrub(15, 15, 4, "red"),
        shrub(6, 17, 3),
    )


@pieces.large("HOME_2_2_02", (2, 2))
def chapel():
    """A stone chapel with a clock steeple."""
    nave = group(
        walls(30, 22, 20, masonry("stone"), side=[arch(y, 6, 4, 10, "window+1", "white") for y in (-9, 0, 9)]),
        pitched(30, 22, 20, 13, tiles("wine"), "stone"),
    )
    steeple = group(
        walls(
            12,
            12,
            48,
            masonry("stone"),
            [door(0, "wine"), clock_face(40, 3.8), arch(0, 21, 3, 8, "window")],
            arch(0, 35, 4, 9, "navy"),
        ),
        hipped(12, 12, 48, 24, tiles("teal"), 1.5),
        ball(0, 0, 73, 1.3, "gold"),
    )
    return group(
        garden("slate"), nave.move(-6), steeple.move(10), props.fir(0.7).move(13, -16), shrub(14, 15, 3.5, "white")
    )


@pieces.large("HOME_2_2_03", (2, 2))
def terrace():
    """Three gabled houses in a row."""

    def house(wall, roof, height):
        front = [
            door(3, roof, 5, 12),
            window(-3, 5),
            window(-3, 18, flowers="red"),
            window(3, 18),
            porthole(0, height + 2, 1.3),
        ]
        return group(
            walls(30, 14, height, wall, front, [window(y, z) for y in (-8, 0, 8) for z in (5, 18)]),
            pitched(30, 14, height, 9, tiles(roof), wall, eave=0.8),
            chimney(-6, 0, height + 6, height + 14),
        )

    return group(
        paving(slabs("stone"), 46),
        house("sky", "navy", 29).move(-4, -14),
        house("gold", "red", 33).move(-4),
        house("pink", "purple", 29).move(-4, 14),
        props.lamp_post(18).move(19, 7),
    )


@pieces.large("HOME_2_2_04", (2, 2))
def school():
    """A brick school with a bell and a yard."""
    wing = group(walls(20, 42, 26, glazing(bricks("brick", 6, 3), 7, 12, 4, 7)), hipped(20, 42, 26, 9, tiles("slate")))
    porch = group(
        walls(8, 14, 34, "cream", [door(0, "green", 8), clock_face(27, 4)]),
        pitched(8, 14, 34, 7, tiles("slate")),
        ball(0, 0, 46, 2, "gold"),
        at_corners(cylinder(0, 0, 40, 49, 0.5, "white"), 2.5),
        hipped(5, 5, 49, 5, "green", 1),
    )
    return group(
        garden("green"),
        wing.move(-10),
        porch.move(2),
        props.flag(30, "blue").move(16, -15),
        props.tree(0.55).move(15, 16),
    )


@pieces.large("HOME_2_2_05", (2, 2))
def apartments():
    """A block of flats with balconies and a roof garden."""
    balcony = box(0, -6, 13, 3, 6, 16.5, stripes("y", 1.5, "teal", "white")).row(4, z=12)
    front = [balcony.at((0, -12), (0, 12)), door(0, "glass", 8, 11), awning(12, 15, "teal")]
    return group(
        paving(slabs("stone"), 46),
        group(
            walls(32, 40, 60, glazing("cream"), front),
            flat_roof(32, 40, 60, "teal", "grass-1"),
            props.tree(0.45).move(-4, 10, 61),
            block(9, 10, 61, 69, "cream").snowy().move(-6, -10),
        ).move(-3),
        shrub(19, 14),
        shrub(19, -14),
    )


@pieces.large("HOME_2_2_06", (2, 2))
def department_store():
    """A department store with a dome and an advertising balloon."""
    shops = [
        group(window(0, 2, 10, 10, "wine"), awning(12, 16, "wine", "cream", reach=3, drop=2)).move(y=y)
        for y in (-13, 0, 13)
    ]
    return group(
        paving(slabs("stone"), 46),
        walls(38, 38, 52, glazing(masonry("sand"), 6.33, 12, 3, 7, 4), shops, shops),
        flat_roof(38, 38, 52, "wine"),
        cylinder(9, 9, 53, 59, 7, "cream"),
        dome(9, 9, 59, 7.5, "teal").snowy(),
        props.flag(9).move(9, 9, 67),
        cylinder(-2, -13, 53, 76, 0.45, "white").plain(),
        ball(-2, -13, 80, 5, stripes("z", 3, "red", "white")),
    )


@pieces.large("HOME_2_2_07", (2, 2))
def skyscraper():
    """A stepped skyscraper."""
    tiers = [
        block(size, size, z0, z1, glazing("steel", 5, 8, 3, 5)) + flat_roof(size, size, z1, "navy")
        for size, z0, z1 in ((40, 0, 32), (30, 32, 64), (20, 64, 88))
    ]
    return group(
        paving(slabs("stone"), 46),
        tiers,
        door(0, "glass", 10, 13, "gold").move(20),
        cone(0, 0, 89, 106, 3, 0.3, "white"),
        bulb(0, 0, 107, "red.base*", 1.2),
    )


def porch(colour, width=18):
    """A hotel's door, carpet and canopy, on its wall."""
    return group(
        door(0, "window+1", 10, 13, "gold"),
        box(0, -4, 0, 13, 4, 1.3, "red").plain(),
        vault(0, -width / 2, 15, 10, width / 2, 20, stripes("x", 2.5, colour, "white")).snowy(),
        cylinder(9, width / 2 - 1, 0, 15, 0.6, "gold").both("y"),
        light(8, 0, 8, 16),
    )


@pieces.large("HOTEL_2_2_01", (2, 2))
def inn():
    """A half-timbered inn."""
    upper = [window(y, 19, flowers="red") for y in (-12, -4, 4, 12)]
    dormer = group(walls(8, 8, 8, "cream", window(0, 1, 5, 6), base=None), pitched(8, 8, 8, 4, "red", eave=1)).at(
        (8, -9, 31), (8, 9, 31)
    )
    house = group(
        walls(
            26,
            38,
            30,
            timbered(storey=15),
            [porch("green", 14), upper, window(-13, 5, 7), window(13, 5, 7)],
            [window(y, z) for y in (-6, 6) for z in (5, 19)],
        ),
        pitched(26, 38, 30, 16, tiles("red"), timbered(), "y"),
        dormer,
        chimney(-3, 12, 38, 52),
    )
    return group(paving(setts("path"), 46), house.move(-6), props.barrel().move(14, 18), shrub(16, -17, 4, "pink"))


@pieces.large("HOTEL_2_2_02", (2, 2))
def town_hotel():
    """A pink hotel with a mansard roof and a star."""
    return group(
        paving(slabs("cream"), 46),
        group(
            walls(28, 40, 52, glazing("pink", base=4), porch("navy")),
            block(30, 42, 51, 53, "white"),
            hipped(28, 40, 53, 10, tiles("navy"), 0.5, 4),
            emblem(STAR, "gold.base*").scale(1.6).move(6, 0, 64),
        ).move(-6),
        shrub(16, 16),
        shrub(16, -16),
    )


def grounds(paint="cream"):
    return group(
        lawn(94),
        box(0, -16, 0, 47, 16, 0.9, setts(paint)).plain().snowy(),
        block(4, 28, 0, 4, mottle("leaf", 2)).at((44, 32), (44, -32)),
        props.lamp_post(18).at((43, 15), (43, -15)),
    )


@pieces.large("HOTEL_4_4_00", (4, 4))
def grand_hotel():
    """A grand hotel with two wings, a dome and a fountain."""
    facade = glazing("cream", base=4)
    wing = group(walls(54, 24, 52, facade), block(56, 26, 51, 53, "white"), hipped(54, 24, 53, 10, tiles("teal"), 1, 6))
    centre = group(
        walls(34, 40, 76, facade, [porch("red", 22), board(0, 70, 20, 9, "red", CROWN, "gold.light*")]),
        flat_roof(34, 40, 76),
        cylinder(0, 0, 77, 86, 12, glazing("white", 5, 12, 2, 5, 76)),
        dome(0, 0, 86, 13, "teal").snowy(),
        spire(2, 100, 10, "gold"),
    )
    return group(
        grounds(),
        centre.move(-22),
        (wing + props.flag(12, "red").move(18, 0, 63)).at((-14, 32), (-14, -32)),
        basin(8).move(28),
        cone(28, 0, 3, 13, 0.6, 2, "water+1"),
        props.tree(0.7).at((30, 32), (30, -32)),
    )


@pieces.large("HOTEL_4_4_01", (4, 4))
def resort_hotel():
    """A terraced white resort with a pool and palms."""
    terraces = [
        group(
            block(50 - 9 * i, 84 - 10 * i, 24 * i, 24 * i + 24, glazing("white", 7, 12, 5, 6)),
            flat_roof(50 - 9 * i, 84 - 10 * i, 24 * i + 24, "orange", "sand"),
        ).move(-19 - 4.5 * i)
        for i in range(3)
    ]
    pool = group(block(26, 24, 0, 1.5, "white"), block(22, 20, 0, 1.6, WATER), light(0, 0, 2, 17)).plain()
    parasol = cylinder(0, 0, 0, 10, 0.5, "white").plain() + canopy(5.5, 10, 3, "orange", "white", slices=8)
    return group(
        grounds("sand"),
        terraces,
        porch("orange").move(6),
        pool.move(25, 31),
        parasol.at((20, -24), (32, -28), (1, 25, 25), (1, -22, 25)),
        palm(30).move(36, -38),
        palm(24).move(10, 44),
        emblem(STAR, "orange.base*").scale(2).move(-24, 0, 75),
    )


@pieces.large("HOTEL_4_4_02", (4, 4))
def castle_hotel():
    """A hotel built as a fairy-tale castle."""
    keep = group(
        walls(30, 36, 78, glazing("white", 9, 14, 3, 7)),
        hipped(30, 36, 78, 24, tiles("purple")),
        turret(5, 104, "white", "purple", "gold").move(10, 14),
    )
    hall = group(
        walls(54, 72, 42, glazing(masonry("lilac"), 9, 14, 3, 7), [porch("purple"), clock_face(32, 5)]),
        battlements(54, 72, 42, "white"),
        at_corners(turret(8, 56, "white", "purple", "red"), 27, 36),
    )
    return group(grounds("stone"), hall.move(-10), keep.move(-16), shrub(34, 28, 5, "pink"), shrub(34, -28, 5, "pink"))


@pieces.large("HOTEL_4_4_03", (4, 4))
def tower_hotel():
    """Twin glass towers joined by a sky garden."""
    tower = block(30, 26, 20, 110, glazing("blue", 5, 9, 4, 6)).move(-16, 23).both("y")
    deck = group(
        block(34, 80, 110, 114, topped("grass-1", "white")),
        block(12, 30, 114, 114.5, WATER).plain(),
        props.tree(0.4).at((0, 28, 114), (0, -28, 114)),
        bulb(17, -36, 112).row(13, y=6),
    )
    return group(
        grounds("stone"),
        group(walls(56, 84, 22, glazing("white", 7, 22, 5, 13), porch("blue", 26)), flat_roof(56, 84, 22, "gold")).move(
            -14
        ),
        tower,
        deck.move(-16),
        props.fir(0.7).at((30, 30), (30, -30)),
    )


@pieces.large("OBJ_4_4_01", (4, 4), flood=True)
def big_top():
    """A circus tent."""
    tent = group(
        cylinder(0, 0, 0, 26, 39).paint(where(lambda s: (s.x - s.y + 100) // 7 % 2 == 0, "red", "cream")),
        canopy(43, 26, 30, "red", "cream", slices=24),
        canopy(15, 52, 18, "blue", "gold"),
        cylinder(0, 0, 44, 52, 12, "cream"),
        props.flag(14, "gold").move(z=69),
        bulb(43, 0, 27).around(24),
    )
    entry = group(
        walls(14, 22, 22, stripes("u", 3, "blue", "white"), arch(0, 0, 13, 19, "wine.deep", "gold"), base=None),
        pitched(14, 22, 22, 9, "blue", marked("gold", STAR, "red", (7, 0, 25))),
    )
    return group(paving(setts("path"), 94), tent.move(-3), entry.move(37), at_corners(props.flag(34, "blue"), 42))


@artwork("building")
def neighbourhood(building):
    pieces.publish(building)
