"""Animals and characters for statues, topiary and rides. Side views have their head to +x; others face the camera."""
import math

from ..kit.paints import stripes, wedges, where
from ..kit.solids import ball, block, box, bulb, capsule, cone, cylinder, group, ring, rod, wire
from .motifs import FACE_INKS, faced, marked, seen
from .parts import at_corners, wave

SIDEWAYS = -45  # turns a side view square to the camera
TOWARDS_CAMERA = 45  # turns a side view's head straight at the camera
END_ON_BROADENING = 0.7  # how much broader a mount is drawn when seen from straight in front or behind


def breadth_turned(degrees):
    """The breadth at which to draw a side view turned by `degrees`. Seen end-on, a slim animal a few pixels wide is a
    sliver; broadened as it turns towards or away from the camera, it shows a face, a chest and legs apart, and its
    side views stay as they are."""
    end_on = math.cos(math.radians(degrees - TOWARDS_CAMERA)) ** 2
    return 1 + END_ON_BROADENING * end_on**2


def broadened(model, breadth):
    return model if breadth == 1 else model.scale(1, breadth, 1)


def eye(x, y, z):
    return bulb(x, y, z, "black.deep", 0.7).both("y")


def bridle(paint, coat):
    """A noseband round a darker muzzle, cheek straps up to a browband, and nostrils at its tip: what shows a horse's
    face, long and narrow, from the front."""
    cheek = rod((8.3, 1.85, 22.6), (10.4, 1.75, 20.9), 0.45, paint)
    return group(
        ring(0, 0, 0, 2.2, 0.5, paint, "x").pitch(-30).move(10.4, 0, 20.7),
        cheek.both("y"),
        rod((8.6, -1.6, 23.4), (8.6, 1.6, 23.4), 0.45, paint),
        ball(12, 0, 19.5, 1.9, f"{coat}-1"),
        bulb(12.9, 0.9, 19.7, "black.deep", 0.5).both("y"),
    )


POLL = (8, 0, 22)  # the top of a horse's head, between its ears
HEAD_BOW = 30  # degrees that an end-on horse bows its head, so that its face shows long, from forelock to muzzle
HEAD_LIFT = 4  # how much higher an end-on horse holds its head, so that it rises clear of the back behind it
BODY_BROADENING = 0.5  # the power of the breadth by which the body broadens: enough to stand on legs apart
HEAD_BROADENING = 0.25  # the power of the breadth by which the head broadens: a long face on a broad chest
EAR_SPREAD = 1.6  # how much further apart an end-on horse's ears stand, so that they rise either side of the forelock
LEG_SPREAD = 1.5  # how much further apart an end-on horse's legs stand, so that they show as legs with a gap between
MANE_SWEEP = 2.4  # how far to one side an end-on horse's mane falls, so that it shows beside the face


def horse(coat, mane="gold", breadth=1, tack=None, crest=None):
    """`tack` paints a bridle, a forelock and a muzzle; `crest`, such as a horn, is worn on the forehead. Broadened
    beyond 1, the horse also takes the pose that reads end-on: its head high and bowed, its ears and legs apart and its
    mane to one side; at 1 it is the plain side view."""
    end_on = (breadth - 1) / END_ON_BROADENING
    spread = 1.8 + LEG_SPREAD * end_on
    legs = group(
        rod((5, spread, 11), (9, spread, 4), 1.2, coat),
        rod((-5, spread, 11), (-7, spread, 0), 1.3, coat),
        rod((4, spread, 11), (4, spread, 0), 1.2, coat),
    ).both("y")
    lift = HEAD_LIFT * end_on
    sweep = MANE_SWEEP * end_on
    head = group(
        capsule((5, 0, 14), (8, 0, 21 + lift), 2.4, coat),
        group(capsule(POLL, (12, 0, 19.5), 2, coat), eye(9.5, 1.8, 22), tack and bridle(tack, coat))
        .pitch(-HEAD_BOW * end_on, POLL)
        .move(z=lift),
        cone(7.5, 1 + EAR_SPREAD * end_on, 23, 27, 1, 0.2, coat).both("y").move(z=lift),
        capsule((3, sweep, 17), (6, sweep, 23 + lift), 1.4, mane),
        tack and ball(8.6, 0, 24.2, (1.3, 1.1, 1.2), mane).move(z=lift),
        crest and crest.move(z=lift),
    )
    # Seen end-on the head broadens less than the body, so that it stands on a chest between the legs. The saddle stays
    # as it is, inside the sides of a broadened body, where it would stand out from the neck like ears.
    return group(
        legs,
        broadened(capsule((-5, 0, 13), (4, 0, 13), 3.6, coat), breadth**BODY_BROADENING),
        broadened(head, breadth**HEAD_BROADENING),
        broadened(capsule((-9, 0, 14), (-11, 0, 8), 1.3, mane), breadth),
        ball(-1, 0, 15, (3, 3.9, 2.4), "red"),
    )


def rabbit(coat):
    ears = group(ball(2, 1.5, 26, (1.7, 1.2, 6), coat), ball(5.5, -1.5, 26, (1.7, 1.2, 6), coat))
    return group(
        ball(-2, 0, 7, (7, 5.5, 7), coat),
        ball(4, 0, 17, 4.6, coat),
        ears,
        ball(-9, 0, 5, 2.4, "white"),
        ball(4, 3, 1.5, (4, 2, 1.8), coat).both("y"),
        eye(6, 3.8, 19),
        bulb(8.7, 0, 17, "pink"),
    )


def elephant(coat):
    trunk = wire([(9, 0, 16), (13, 0, 14), (15, 0, 18), (14.5, 0, 24)], 1.7, coat)
    return group(
        at_corners(cylinder(0, 0, 0, 10, 2.4, coat), 4.5, 3).move(-3),
        ball(-3, 0, 13, (9, 6, 7), coat),
        ball(6, 0, 18, 4.8, coat),
        ball(3, 5.5, 18, (3.6, 1, 5.5), coat).both("y"),
        trunk,
        rod((9, 3, 15), (13, 4, 12), 0.9, "white", 0.3).both("y"),
        eye(8.5, 3.8, 20),
    )


def giraffe(coat):
    return group(
        at_corners(cylinder(0, 0, 0, 16, 1.2, coat), 4, 2).move(-2),
        ball(-2, 0, 17, (7, 3.6, 4.5), coat),
        rod((2, 0, 18), (6, 0, 38), 2.6, coat, 1.6),
        capsule((6, 0, 39), (10, 0, 38), 2.2, coat),
        cylinder(5.5, 1, 40, 45, 0.6, coat).both("y"),
        eye(7.5, 2, 40),
    )


def swan(coat, bill="orange"):
    neck = wire([(5, 0, 6), (8, 0, 11), (5.5, 0, 17), (6.5, 0, 21)], 1.6, coat)
    return group(
        ball(-1, 0, 4.5, (8, 5, 4.5), coat),
        ball(-3, 4, 8, (6.5, 1.6, 3.6), coat).pitch(-22, (-3, 4, 8)).both("y"),
        neck,
        ball(7.5, 0, 21.5, 2.2, coat),
        rod((9, 0, 21), (13, 0, 20), 1.1, bill, 0.3),
        eye(8, 2, 22.3),
    )


def duck(coat="gold"):
    return group(
        ball(-1, 0, 5, (8, 6, 5.5), coat),
        rod((-6, 0, 7), (-11, 0, 12), 3, coat, 0.5),
        ball(4, 0, 14, 4.3, coat),
        ball(9, 0, 13, (3, 2.4, 1.2), "orange"),
        ball(-1, 5.5, 6, (4.5, 1.3, 3), coat).both("y"),
        eye(5.5, 3.7, 16),
    )


def dinosaur(coat, plates="orange"):
    spine = group(cone(x, 0, z, z + 5, 2, 0.2, plates) for x, z in ((-11, 8), (-7, 14), (-3, 16), (1, 16)))
    return group(
        at_corners(cylinder(0, 0, 0, 8, 2.2, coat), 4, 3).move(-2),
        spine,
        ball(-2, 0, 11, (8, 5, 6.5), coat),
        rod((-7, 0, 10), (-16, 0, 4), 3.6, coat, 0.5),
        rod((3, 0, 12), (8, 0, 27), 3.4, coat, 2),
        ball(10, 0, 28, (4.6, 3, 3), coat),
        eye(10, 2.7, 29.5),
    )


def dolphin(coat):
    body = group(
        ball(0, 0, 0, (10, 3.6, 4.2), coat),
        rod((8, 0, -0.5), (14, 0, -1.5), 1.8, coat, 0.9),
        rod((0, 0, 3), (-4, 0, 8.5), 2.2, coat, 0.3),
        rod((-7, 0, 0), (-14, 0, -5), 2.8, coat, 1),
        ball(-15, 0, -5, (3.5, 3, 1.3), coat),
        rod((3, 3, -2), (0, 6, -6), 1.5, coat, 0.4).both("y"),
        eye(6.5, 2.7, 1),
    )
    return body.pitch(35).move(1, 0, 15)


def camel(coat="tan"):
    return group(
        at_corners(cylinder(0, 0, 0, 14, 1.1, coat), 5, 2).move(-2),
        ball(-2, 0, 16, (8, 4, 4.5), coat),
        ball(-2, 0, 20, (4.5, 4.3, 5.5), stripes("x", 1.5, "red", "gold", "teal")),
        wire([(4, 0, 16), (9, 0, 17), (10, 0, 25)], 1.8, coat),
        capsule((10, 0, 26), (13.5, 0, 25.5), 1.9, coat),
        eye(11, 1.8, 27),
    )


def reindeer():
    antler = group(
        wire([(7.5, 1, 23), (5, 2.5, 28), (6, 3, 33)], 0.6, "cream"),
        rod((5, 2.5, 28), (2, 3, 31), 0.6, "cream"),
        rod((6, 2, 26), (9.5, 3, 30), 0.6, "cream"),
    )
    return group(horse("wood", "cream"), antler.both("y"), bulb(14, 0, 19.5, "black", 1.1))


def bear(coat, muzzle="cream", bow="red"):
    """It sits and faces the camera."""
    face = seen(coat, "#.....# #.mmm.# .mm#mm. .mmmmm. ..mmm..", FACE_INKS | {"m": f"{muzzle}.base"}, (4, 4, 22))
    limbs = group(
        ball(0, 4.8, 26, 2.3, coat),
        capsule((1, 5, 13), (4, 7, 9), 2, coat),
        capsule((2, 4, 3), (7, 6, 3), 2.7, coat),
        bulb(9.4, 6.4, 3.5, muzzle, 1.4),
        ball(5, 1.8, 15, (1, 2, 1.6), bow),
    ).both("y")
    return group(ball(0, 0, 8, 6.5, coat), ball(0, 0, 21, 5.8, face), limbs.turn(45))


def snowman(hat="black"):
    head = faced("snow", (3.5, 3.5, 23), ".#...#. .#...#. ....... ....... .#...#. ..###..")
    trim = group(
        rod((4, 0, 21.5), (10, -1.5, 21.5), 1, "orange", 0.2),
        wire([(0, 6, 11), (0, 11, 17)], 0.6, "bark").both("y"),
        bulb(7, 0, 11, "black", 0.8),
        bulb(7.5, 0, 7.5, "black", 0.8),
        box(4, 2, 10, 6.5, 4.5, 17, "red"),
    )
    return group(
        ball(0, 0, 7, 7.5, "snow"),
        cylinder(0, 0, 15, 17.5, 5, "red"),
        ball(0, 0, 21, 5, head),
        trim.turn(45),
        cylinder(-0.5, -0.5, 26, 27, 5, hat),
        cylinder(-0.5, -0.5, 27, 33, 3.3, where(lambda s: s.z < 29, "red", hat)),
    )


def penguin():
    front = seen(
        "navy",
        "..ww.ww.. .w#www#w. .wwgggww. ..wwgww.. ..wwwww.. .wwwwwww. .wwwwwww. .wwwwwww. ..wwwww..",
        FACE_INKS | {"g": "orange.base"},
        (3, 3, 8),
    )
    return group(
        ball(0, 0, 7.5, (4.4, 4.4, 7.5), front),
        group(ball(0, 4.8, 7, (1.5, 0.9, 3.5), "navy"), ball(3.5, 2, 0.7, (2, 1.4, 0.8), "orange")).both("y").turn(45),
    )


def ghost(paint="white*"):
    sheet = faced(paint, (4, 4, 17), "##...## ##...## ....... ..###.. ..#r#.. ...r...")
    return group(
        cone(0, 0, 4, 16, 7, 5.6, sheet),
        ball(0, 0, 16, 5.7, sheet),
        ball(5.6, 0, 4, 2, paint).around(8),
        capsule((1, 5, 12), (2, 9, 15), 1.5, paint).both("y").turn(45),
    )


def pumpkin(radius=7):
    grin = (
        "..g.....g.. .ggg...ggg. ........... g....g....g .ggg...ggg. ..ggggggg.."
        if radius > 5
        else "g...g ..... ggggg .g.g."
    )
    skin = faced(wedges(14, "orange", "orange-1"), (radius * 0.65, radius * 0.65, radius * 1.1), grin)
    return group(
        ball(0, 0, radius * 0.85, (radius, radius, radius * 0.9), skin).snowy(),
        rod((0, 0, radius * 1.6), (1, -1, radius * 2.2), 1, "green"),
    )


def wind_up_robot(t=0.0):
    """Its key turns and its arms wave as t runs from 0 to 1."""
    face = faced("steel+1", (0, 0, 22), ".ww...ww. .w#...#w. ......... ..ggggg..")
    arms = group(
        group(capsule((0, 0, 0), (0, 0, -8), 1.4, "steel"), ball(0, 0, -9, 1.9, "gold"))
        .roll(side * (80 + side * 45 * wave(t)))
        .move(0, side * 6, 16)
        for side in (1, -1)
    )
    key = (
        group(
            rod((0, 0, 0), (-6, 0, 0), 0.8, "gold"),
            ring(-7, 0, 3, 2.2, 0.8, "gold", "y"),
            ring(-7, 0, -3, 2.2, 0.8, "gold", "y"),
        )
        .roll(180 * t)
        .move(-4, 0, 13)
    )
    body = group(
        box(-2, 1, 0, 4, 5, 2.5, "red").both("y"),
        cylinder(0, 3, 2, 8, 1.6, "steel").both("y"),
        block(8, 9, 7, 19, marked("teal", "##.## ##.## ..... #####", "red.light*", (0, 0, 13))),
        rod((0, -7, 25), (0, 7, 25), 1.5, "red"),
    )
    head = block(7, 10, 20, 30).turn(45).paint(face).snowy()
    return group(
        group(body, arms, key).turn(45), head, cylinder(0, 0, 30, 35, 0.5, "steel"), bulb(0, 0, 36, "red.base*", 1.5)
    )


def little_person(shirt, hat, trousers="navy"):
    """At the scale of the visitors."""
    head = faced("skin", (3, 3, 14.5), ".#...#. .#...#. o.....o ..###..")
    limbs = group(cylinder(0, 1.5, 0, 4, 1.2, trousers), capsule((0, 3.4, 9), (1, 4.6, 6), 1, shirt)).both("y").turn(45)
    return group(
        limbs, cone(0, 0, 3.5, 11, 3.4, 2.6, shirt), ball(0, 0, 14.5, 4, head), group(hat).move(-0.6, -0.6, 17.5)
    )
