"""The hubs of the rides that turn. Their cars are vehicles, which circle anticlockwise at a radius of 27."""
import math

from builder.art import artwork

from ..kit import props
from ..kit.paints import checks, planks, stripes, wedges, where
from ..kit.solids import arc, ball, block, box, bulb, cone, cylinder, dome, group, light, ring, rod, tube, wire
from .catalogue import Catalogue
from .figures import breadth_turned, horse, wind_up_robot
from .motifs import MOON, STAR, emblem, faced
from .parts import FESTIVE, canopy, flame, frond, onion, smoke, snow_cap, wave

pieces = Catalogue()


def chasing(radius, z, count, t, colours=("gold.light*", "red.base*")):
    """A ring of bulbs whose colours chase each other."""
    step = round(t * 2 * len(colours) - 0.2)
    return group(
        bulb(*point, colours[(i + step) % len(colours)]) for i, point in enumerate(arc(radius, steps=count, z=z)[:-1])
    )


def pedestal(paint, t, radius=11, height=5):
    return group(cone(0, 0, 0, height, radius + 1, radius, paint), chasing(radius + 0.8, height / 2, 16, t))


TENT_PANELS = 24


SEAM_BULBS = (0.22, 0.46, 0.7)  # how far up each lit seam of the tent its bulbs stand, from the rim to the peak


def seam_bulbs(radius, low, high, t):
    """Strings of bulbs up every other seam of the tent, lit by night, in turn gold and red."""
    colours = ("gold.light*", "red.light*")
    step = round(t * 2 * len(colours) - 0.2)
    seams = []
    for seam in range(0, TENT_PANELS, 2):
        angle = math.radians(360 * seam / TENT_PANELS)
        for rise, share in enumerate(SEAM_BULBS):
            reach = (radius + 0.4) * (1 - share) + share
            paint = colours[(seam // 2 + rise + step) % len(colours)]
            seams.append(bulb(reach * math.cos(angle), reach * math.sin(angle), low + share * (high - low) + 0.6, paint))
    return group(seams)


def carousel_top(radius, z, turned, t=0):
    crest = group(
        cylinder(0, 0, z - 1, z + 4, radius, wedges(TENT_PANELS, "blue", "gold")),
        chasing(radius + 0.3, z + 1.5, 24, t),
        canopy(radius - 0.2, z - 1, 1, "gold", "cream", slices=24),
    )
    peak = z + 4 + radius * 0.6
    tent = cone(0, 0, z + 4, peak, radius - 1, 1, wedges(TENT_PANELS, "red", "cream")).snowy(snow_cap(z + 4, peak))
    return group(
        (crest + tent + seam_bulbs(radius - 1, z + 4, peak, t)).turn(turned),
        ball(0, 0, peak + 1, 2.5, "gold*"),
        props.flag(11, "blue").move(z=peak + 2),
        light(0, 0, z - 8, radius + 14),  # the lamps under the canopy light the column and the whole tent evenly
    )


@pieces.moving("OBJ_1_1_MERRY_GO_ROUND_0", flood=True)
def carousel(t):
    """A mirrored column under a turning striped canopy."""
    column = group(
        cylinder(0, 0, 0, 52, 7, wedges(12, "sky*", "gold")),
        cylinder(0, 0, 0, 7, 9, wedges(12, "red", "cream")),
        cylinder(0, 0, 26, 29, 7.8, "red"),
    )
    return column.turn(-60 * t) + carousel_top(31, 52, -30 * t, t).shadowless()


@pieces.large("OBJ_2_2_MERRY_GO_ROUND", (2, 2), flood=True)
def little_carousel():
    """A toddlers' carousel that stands still."""
    def mount(coat, place):
        turned = -90 + place
        return (
            (horse(coat, breadth=breadth_turned(turned), tack="red").scale(0.6).turn(-90).move(z=6) + cylinder(0, 0, 3, 34, 0.6, "gold"))
            .move(17)
            .turn(place)
        )

    mounts = group(mount(coat, 60 * i + 15) for i, coat in enumerate(("white", "pink", "sky") * 2))
    return group(
        cylinder(0, 0, 0, 3, 23, wedges(16, "gold", "cream")),
        cylinder(0, 0, 3, 36, 4, wedges(8, "sky*", "gold")),
        mounts,
        carousel_top(22, 38, 0).shadowless(),
    )


@pieces.moving("OBJ_1_1_COFFEE_CUP_0", flood=True)
def teapot(t):
    """A steaming teapot with a rattling lid."""
    china = faced(
        where(lambda s: abs(s.z - 12) < 1.5, wedges(20, "pink", "white"), where(lambda s: s.z > 27.5, "pink", "white")),
        (8, 8, 21),
    )
    spout = wire([(9, 0, 15), (15, 0, 18), (17, 0, 27)], 2.2, "white") + ball(17.3, 0, 27.5, (2.5, 2.5, 1.2), "pink")
    lid = group(
        dome(0, 0, 30, (6.5, 6.5, 4), "white").snowy(),
        cylinder(0, 0, 29.5, 30.7, 7, "gold"),
        chasing(7.3, 30.1, 12, t, ("gold.light*", "pink.light*")),
        ball(0, 0, 35.5, 1.8, "red*"),
    ).move(z=max(0, 2 * wave(t)))
    return group(
        pedestal("pink", t),
        ball(0, 0, 18, (11.5, 11.5, 13), china),
        chasing(11.9, 18, 20, 1 - t, ("pink.light*", "gold.light*", "sky.light*")),  # a string of lights about its belly
        light(0, 0, 20, 21),
        (spout + ring(-13, 0, 20, 6, 1.3, "gold", "y")).turn(-45),
        lid,
        smoke(12, -12, 31, t),
    )


@pieces.moving("OBJ_1_1_AIRPLANE_0", flood=True)
def control_tower(t):
    """A chequered control tower with a turning radar."""
    cabin = group(
        cone(0, 0, 34, 38, 5, 10, "white"),
        cone(0, 0, 38, 46, 8, 9.5, wedges(16, "window+1", "window+1", "window+1", "white")),
        cone(0, 0, 46, 50, 10.5, 4, "red").snowy(snow_cap(46, 50)),
    )
    radar = box(-1, -7, 55, 1, 7, 60, stripes("y", 2, "white", "steel")).turn(-180 * t)
    tower = cone(
        0, 0, 4, 35, 7.5, 5, where(lambda s: s.z // 6 % 2 == 0, wedges(8, "red", "white"), wedges(8, "white", "red"))
    )
    return group(
        pedestal("steel", t),
        tower,
        cabin,
        cylinder(0, 0, 50, 56, 0.9, "slate"),
        radar,
        bulb(0, 0, 62, "red.light*" if t < 0.5 else "wine", 1.3),
    )


SAUCER_SNOW_FROM = 0.9  # the saucer holds snow on its flat top, and its rim stays bare


@pieces.moving("OBJ_1_1_UFO_0", flood=True)
def mother_ship(t):
    """A saucer that hovers on a pulsing beam."""
    beam = cone(0, 0, 5, 36, 9, 3, stripes("z", 3, "lime.light*", "teal.base*", offset=6 * t)).plain().shadowless()
    pilot = faced("lime*", (4, 4, 46), "##...## ##...## ....... ...#...")
    saucer = group(
        ball(0, 0, 39, (17, 17, 4.5), "steel").snowy(lambda s: s.nz > SAUCER_SNOW_FROM),
        chasing(16.8, 39.5, 18, t, ("pink.base*", "gold.light*", "sky.light*")),
        dome(0, 0, 42, 7.5, pilot),
        cylinder(0, 0, 50, 56, 0.5, "steel"),
        bulb(0, 0, 57, "pink.base*", 1.4),
    )
    return group(pedestal("slate", t), beam, saucer.move(z=round(1.4 * wave(t))))


@pieces.moving("OBJ_1_1_BALLOON_0", flood=True)
def great_balloon(t):
    """A tethered hot-air balloon with its burner going."""
    silk = wedges(15, *FESTIVE)
    envelope = group(ball(0, 0, 52, (14, 14, 16), silk).snowy(), cone(0, 0, 29, 43, 4, 11.5, silk)).turn(-120 * t)
    basket = group(
        block(9, 9, 8, 15, checks(2, "straw", "wood")),
        block(10, 10, 15, 16.5, "bark+1"),
        rod((4, 4, 16), (3, 3, 30), 0.45, "cream.shade").plain().around(4),
    )
    return group(
        pedestal("sky", t), props.bush(7, "snow").move(z=3), basket, flame(0, 0, 17, 3 + wave(2 * t)), envelope
    )


LAMP_SNOW_FROM = 0.8  # the lamp holds a cap of snow on its crown, and its gold shows below it


@pieces.moving("OBJ_1_1_CARPET_0", flood=True)
def wishing_lamp(t):
    """A golden lamp on a palace tower, puffing violet smoke."""
    lamp = group(
        cone(0, 0, 0, 4, 4.5, 1.5, "gold"),
        ball(0, 0, 8, (9, 6.5, 5), "gold").snowy(lambda s: s.nz > LAMP_SNOW_FROM),
        rod((6, 0, 8), (16, 0, 13), 2.8, "gold", 1),
        ring(-11, 0, 10, 3.5, 0.9, "gold", "y"),
        onion(2.6, 11.5, "red"),
    )
    tower = group(
        cylinder(0, 0, 4, 25, 7.5, where(lambda s: abs(s.z - 13) < 5.5, wedges(16, "teal*", "cream"), "cream")),
        cone(0, 0, 21, 26, 7.5, 10, wedges(20, "purple", "gold")).snowy(),
    )
    return group(
        pedestal("purple", t),
        tower,
        lamp.turn(-45).move(z=26),
        smoke(0, 0, 0, t, "lilac*").scale(1.5).move(11, -11, 41),
    )


@pieces.moving("OBJ_1_1_BROOM_0", flood=True)
def witch_hat(t):
    """A great witch's hat circled by stars."""
    hat = group(
        cone(0, 0, 17, 20, 17, 9, "purple").snowy(),
        cone(0, 0, 19, 46, 9.5, 3.4, where(lambda s: s.z < 26, "orange", "purple")),
        rod((0, 0, 45), (5, -5, 54), 3.5, "purple", 1.6),
        rod((5, -5, 54), (10, -10, 51), 1.7, "purple", 0.4),
    )
    buckle = box(0, -3, 20, 1, 3, 26, "gold*").cut(box(-1, -1.5, 21.5, 2, 1.5, 24.5)).move(9).turn(45)
    stars = group(
        emblem("..#.. ##### .###. .#.#.", "gold.base*").move(*point)
        for point in arc(15, -90 * t, 360 - 90 * t, 4, 34)[:-1]
    )
    return group(
        pedestal("slate", t),
        ball(0, 0, 11, (9, 9, 8), wedges(12, "orange", "orange-1")),
        hat,
        buckle,
        stars,
        emblem(MOON, "gold.light*").move(10.5, -10.5, 44),
    )


@pieces.moving("OBJ_1_1_FLOWER_0", flood=True)
def giant_daisy(t):
    """A giant smiling flower whose petals turn."""
    petals = (
        group(ball(0, 11, 0, (1.2, 6, 3.6), ("pink", "white")[i % 2]).roll(36 * i + 72 * t) for i in range(10))
        .scale(1, 0.8, 1)
        .pitch(20)
        .turn(45)
    )
    head = petals + ball(1.5, 1.5, 1, 6, faced("gold", (5, 5, 3.5)))
    return group(
        pedestal("lime", t),
        cone(0, 0, 4, 13, 6, 8, "clay"),
        cylinder(0, 0, 12, 15, 8.7, "clay"),
        cylinder(0, 0, 15, 15.2, 7, "bark"),
        cylinder(-2, -2, 14, 44, 1.7, "green"),
        frond(16, 20 + 8 * wave(t), 4).move(z=21).around(2, -45),
        head.move(z=46),
    )


@pieces.moving("OBJ_1_1_VELMOKUN_0", flood=True)
def toy_drum(t):
    """A wind-up robot waving from a toy drum."""
    drum = group(
        cylinder(0, 0, 4, 17, 10, wedges(16, "red", "cream")),
        tube(0, 0, 16, 18.5, 10.8, 9, "gold").snowy(),
        cylinder(0, 0, 17, 17.5, 9, "white"),
    )
    return group(pedestal("blue", t), drum.turn(-45 * t), wind_up_robot(t).move(z=18))


@pieces.moving("OBJ_1_1_SLED_0", flood=True)
def festive_fir(t):
    """A snowy fir with twinkling lights, presents and a star."""
    tiers = group(
        cone(0, 0, z, z + 19, radius, 0.5, where(lambda s, z=z: s.z > z + 8, "snow", "green-1"))
        for z, radius in ((11, 15), (23, 12), (35, 8.5))
    )
    lights = [
        chasing(radius, z, count, t, ("red.base*", "gold.light*", "sky.light*"))
        for radius, z, count in ((14, 13.5, 15), (11.2, 25.5, 12), (8, 37.5, 9))
    ]
    return group(
        pedestal(wedges(16, "red", "white"), t),
        cylinder(0, 0, 5, 12, 3, planks("bark+1", 2, "u")),
        tiers,
        lights,
        emblem(STAR, "gold.base*").scale(1.4).move(z=53),
    )


@artwork("building")
def hubs(building):
    pieces.publish(building)
