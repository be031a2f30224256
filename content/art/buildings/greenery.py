"""Trees, flower beds, topiary and the festival displays."""
from builder.art import SEASONS, artwork

from ..kit import props
from ..kit.paints import bricks, mottle, spiral, stripes, wedges
from ..kit.render import render
from ..kit.solids import arc, ball, block, bulb, clump, cone, cylinder, dome, group, light, rod
from . import figures
from .catalogue import Catalogue
from .figures import SIDEWAYS
from .fittings import TWO_POSES, glint
from .motifs import BAT, STAR, emblem
from .parts import FESTIVE, blossoms, canopy, flowering, palm, toadstool

pieces = Catalogue()
CLIPPED = mottle("green", 1.6)


@pieces.fixed("OBJ_1_1_00")
def round_tree():
    """A round broadleaf tree."""
    return props.tree(1.3)


@pieces.fixed("OBJ_1_1_01")
def fir():
    """A fir."""
    return props.fir(1.25)


@pieces.fixed("OBJ_1_1_02")
def cherry_tree():
    """A spreading cherry, in blossom in spring and red in autumn."""
    boughs = group(rod((0, 0, 10), (x, -x, 22), 1.4, "bark+1") + clump(x, -x, 26, 8, "cherry", x) for x in (-5, 5))
    return group(cone(0, 0, 0, 14, 3, 1.8, "bark+1"), boughs, clump(-1, -1, 35, 9.5, "cherry", 2))


@pieces.fixed("OBJ_1_1_11")
def palm_tree():
    """A coconut palm."""
    return palm(38, 3).move(-1, 1)


@pieces.fixed("OBJ_1_1_03")
def flower_bed():
    """A brick bed of flowers in rows."""
    spots = [(x, y, 7) for x in (-6, -2, 2, 6) for y in (-6, -2, 2, 6)]
    return group(
        block(21, 21, 0, 3, bricks("brick", 5, 3)).snowy(),
        block(18, 18, 3, 4, mottle("leaf", 2)),
        blossoms(spots, "red", "gold", "pink", "white"),
    )


def tub(paint="cream"):
    return group(
        cone(0, 0, 0, 4, 9.5, 10.5, paint).snowy(),
        cylinder(0, 0, 4, 4.6, 9, flowering("pink", "gold")),
        light(8, 8, 4, 22),
    )


@pieces.fixed("OBJ_1_1_TOPIARY_00")
def ball_topiary():
    """Topiary: three balls."""
    return group(
        tub(),
        cylinder(0, 0, 4, 36, 1, "bark+1"),
        group(ball(0, 0, z, radius, CLIPPED) for z, radius in ((14, 6.5), (28, 5), (39, 3.5))).snowy(),
    )


@pieces.fixed("OBJ_1_1_TOPIARY_01")
def heart_topiary():
    """Topiary: a flowering heart."""
    roses = flowering("pink", "red", leaves="green", share=0.3)
    lobe = ball(0, 4.8, 28, (3.5, 5.5, 6.5), roses) + rod((0, 4.6, 26), (0, 0, 11), 4.8, roses, 0.8).scale(0.65, 1, 1)
    return group(tub(), cylinder(0, 0, 4, 14, 1, "bark+1"), lobe.both("y").turn(45).paint(roses).snowy())


@pieces.fixed("OBJ_1_1_TOPIARY_02")
def bear_topiary():
    """Topiary: a bear."""
    return tub() + figures.bear(CLIPPED, "lime").snowy().move(z=4)


TOPIARY_ANIMALS = (
    figures.rabbit,
    figures.elephant,
    figures.giraffe,
    figures.swan,
    figures.dinosaur,
    figures.dolphin,
    figures.horse,
)


def animal_topiary(animal):
    """Topiary: an animal."""
    return tub() + animal(CLIPPED).turn(SIDEWAYS).snowy().move(z=4)


for number, animal in enumerate(TOPIARY_ANIMALS, 3):
    pieces.fixed(f"OBJ_1_1_TOPIARY_0{number}", animal)(animal_topiary)

STAND_HEIGHT = 7  # the game's festival dancers stand this high


@pieces.fixed("SEASON_OBJ_STAND_1_1_00")
def stand():
    """The empty stand for festival displays and dancers: a round stage with a sunburst floor, so that it reads as a
    stage even when nothing stands on it."""
    return group(
        cylinder(0, 0, 0, STAND_HEIGHT - 1, 11, wedges(20, "red", "white")),
        cylinder(0, 0, STAND_HEIGHT - 1.5, STAND_HEIGHT, 11.6, "gold"),
        cylinder(0, 0, 6, STAND_HEIGHT + 0.1, 10, wedges(16, "cream", "gold+1")).snowy(),
        bulb(11.6, 0, 5).around(12),
    )


def present(x, y, z, size, paper, ribbon="gold"):
    wrapped = block(size, size, 0, size, paper) + group(
        block(size + 0.4, 1.6, 0, size + 0.2, ribbon), block(1.6, size + 0.4, 0, size + 0.2, ribbon)
    )
    return (wrapped + ball(1.3, -1.3, size + 1.2, 1.3, ribbon).around(2)).move(x, y, z)


def festival_displays(beat):
    """Three displays for each season; `beat` is 0 or 1."""
    sway = 5 - 10 * beat
    egg = ball(0, 0, 11, (8, 8, 12), stripes("z", 3, "pink", "white", "teal", "gold", "white"))
    maypole = group(
        cylinder(0, 0, 0, 38, 1, spiral(8, "white", "pink")),
        ball(0, 0, 39, 3, flowering("pink", "gold", share=0.7)),
        [
            rod((0, 0, 35), point, 0.7, FESTIVE[i % 5]).plain()
            for i, point in enumerate(arc(10, 18 * beat, 360 + 18 * beat, 10, 3)[:-1])
        ],
    )
    melon = group(
        ball(-2, -2, 8, 7.5, wedges(16, "green", "green-2", centre=(-2, -2))),
        emblem(
            "rrrrrrrrrrrrr rr#rrr#rrr#rr wrrr#rrr#rrrw gwrrrrrrrrrwg .gwwrrrrrwwg. ..ggwwwwwgg.. ....ggggg....",
            {"r": "red.base", "#": "black", "w": "cream.light", "g": "green.base"},
        ).move(7, 7, beat),
    )
    beach = group(
        dome(0, 0, 0, (9, 9, 3), "sand"),
        group(cylinder(0, 0, 0, 24, 0.6, "white"), canopy(11, 24, 6, "blue", "white")).turn(15 * beat),
        ball(7, 1, 5 + 3 * beat, 3.2, wedges(6, "red", "white", "gold", centre=(7, 1))),
    )
    fir = group(
        props.fir(1, "green"),
        [
            bulb(*point, f"{FESTIVE[(i + beat) % 5]}.light*", 1.3)
            for radius, z in ((9, 11), (7, 20), (4.5, 29))
            for i, point in enumerate(arc(radius, steps=8, z=z))
        ],
        emblem(STAR, "gold.base*").move(z=38),
    )
    return {
        "spring": (
            figures.rabbit("white").turn(SIDEWAYS).move(z=2 * beat),
            egg.roll(sway) + blossoms(arc(9, -40, 130, 5, 3), "gold", "pink"),
            maypole,
        ),
        "summer": (figures.dolphin("blue").turn(SIDEWAYS).move(z=2 * beat) + props.bush(5, "water"), melon, beach),
        "autumn": (
            figures.pumpkin(9) + emblem(BAT, "purple").move(z=24 + 2 * beat),
            figures.ghost().move(z=2 + 2 * beat),
            toadstool(14, 9).roll(sway / 2) + toadstool(5, 4, "orange").move(7, 2),
        ),
        "winter": (
            figures.snowman().roll(sway / 2),
            fir,
            group(
                present(-3, 2, 0, 11, "red"),
                present(6, -3, 0, 7, "blue", "white"),
                present(-3, 2, 12 + 2 * beat, 7, "green", "red"),
            ),
        ),
    }


@artwork("building")
def festivals(building):
    beats = [festival_displays(beat) for beat in (0, 1)]
    for number in range(3):
        poses = []
        for beat, displays in enumerate(beats):
            sparkle = glint(2 - beat).move(-6, 9, 26) + glint(1 + beat).move(9, -6, 32)
            shown = [
                displays[season][number].only(*((season, None) if season == "spring" else (season,)))
                for season in SEASONS
            ]
            poses.append(render([stand(), group(shown).move(z=STAND_HEIGHT), sparkle], crop=True).sprite())
        building.cells(f"SEASON_OBJ_1_1_0{number}", TWO_POSES, poses)


@artwork("building")
def plants(building):
    pieces.publish(building)
