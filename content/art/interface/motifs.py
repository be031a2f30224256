"""The things that icons, buttons and badges show."""
from .shapes import above, box, disc, line, poly, ring, star

INK = "black.shade"
WHITE = "white.light"
PAPER = "cream.light"

# Signs
HEART_SHAPE = disc(4.8, 5.8, 3.7).both() | poly(1.6, 7.6, 14.4, 7.6, 8, 14.6)
HEART = HEART_SHAPE @ "red" + box(3, 4, 5, 6, 0.6) @ "pink.light"
STAR_SHAPE = star(8, 8.7, 7.9, 0.53)
STAR = STAR_SHAPE @ "gold"
SPARKLE = star(8, 8, 7.5, 0.33, 4) @ "gold"
CHECK = line(2.8, 8.5, 6.3, 12, 13.2, 4, width=3.2) @ "green"
CROSS_SHAPE = line(3.5, 3.5, 12.5, 12.5, width=3.2).both()
CROSS = CROSS_SHAPE @ "red"
PLUS = (box(6.6, 1.4, 9.4, 14.6) | box(1.4, 6.6, 14.6, 9.4)) @ "green"
MINUS = box(1.4, 6.6, 14.6, 9.4) @ "red"
ARROW_SHAPE = poly(8, 1, 14.5, 8, 1.5, 8) | box(5, 8, 11, 14)
UP = ARROW_SHAPE @ "gold"
POINTER = poly(3, 1, 14, 8, 3, 15) @ "gold"
QUESTION = ((ring(8, 5.5, 4.5, 2.6) - box(0, 6, 7, 12)) | box(6.7, 7.4, 9.5, 11) | disc(8.1, 13.4, 1.6)) @ "gold"
BARRED = (ring(8, 8, 7, 2) | line(4, 4, 12, 12, width=2)) @ "red.base"
ROTATE = ((ring(8, 8.5, 6, 2.8) - poly(8, 8.5, 16, 3, 16, 10)) | poly(8.5, 7.5, 15, 7.5, 15, 1)) @ "gold"
U_TURN = (
    (ring(9, 9, 5.5, 3) - box(0, 0, 9, 16)) | box(5, 3.5, 9, 6.5) | box(4, 11.5, 9, 14.5) | poly(1, 5, 6, 1, 6, 9)
) @ "gold"
FOUR_WAYS = (poly(8, 0, 10.8, 3.6, 5.2, 3.6) | box(7.5, 3, 8.5, 9)).around(4) @ "gold.light"
EXPAND = box(6, 6, 10, 10) @ "lime" + poly(1, 1, 7, 1, 1, 7).around(4) @ "gold"
GOOD = (ring(8, 8, 7, 2) | ring(8, 8, 3.7, 1.9)) @ "red.base"
FAIR = ring(8, 8, 6.3, 2.5) @ "green"
TRIANGLE_SHAPE = poly(8, 1.5, 15.2, 14, 0.8, 14) - poly(8, 6.3, 11.2, 11.8, 4.8, 11.8)
POOR = TRIANGLE_SHAPE @ "blue"
NOTE = (
    disc(4.5, 12, 3, 2.4).row(2, 7, -1) | box(6, 3, 7.5, 12).row(2, 7, -1) | poly(6, 3, 14.5, 1, 14.5, 4, 6, 6)
) @ "purple"

# The four kinds of point
BALLOON = (
    line(8, 11, 7, 14.5) @ "cream.base"
    + (disc(8, 6.3, 5.4) | poly(8, 10, 10, 13, 6, 13)) @ "orange"
    + box(5, 3, 7, 6, 0.8) @ PAPER
)
BOLT = poly(7, 1, 13, 1, 9.8, 6, 14, 6, 4.5, 15.5, 6.5, 9.5, 2.5, 9.5) @ "red"
GEM = (
    poly(4, 2, 12, 2, 15, 6.5, 8, 15, 1, 6.5) @ "blue"
    + poly(6, 3, 10, 3, 11, 6, 5, 6) @ "sky.light"
    + poly(5, 7, 11, 7, 8, 13) @ "blue.light"
)
LEAF = (disc(12, 12, 10.3) & disc(4, 4, 10.3)).flip().turn(90) @ "green" + line(2, 14, 10, 6, width=1.2) @ "green.light"
POINTS = (BALLOON, BOLT, GEM, LEAF)

# Seasons and nature
BLOSSOM = disc(8, 4, 3).around(5) @ "pink" + disc(8, 8, 2) @ "gold.base"
SUN = star(8, 8, 7.8, 0.62, 8) @ "orange.base" + disc(8, 8, 4.1) @ "gold"
MAPLE = (
    box(7, 10, 9, 15) @ "wood.shade"
    + poly(8, 0.5, 10.5, 5.5, 14.8, 3.5, 13, 8.5, 15, 11, 8, 13).both() @ "red"
    + (box(7.4, 5, 8.6, 12) | line(8, 11, 11, 7.5).both()) @ "orange.base"
)
SNOWFLAKE = (line(8, 1.8, 8, 8, width=1.8) | line(6, 3, 8, 5, 10, 3, width=1.1)).around(6) @ "sky" + disc(
    8, 8, 2
) @ WHITE
SEASONS = (BLOSSOM, SUN, MAPLE, SNOWFLAKE)
TREE = box(7, 10, 9, 15) @ "wood" + (disc(8, 5, 4) | disc(5, 8, 3.5).both()) @ "leaf"
MOUNTAIN = (
    disc(12, 4, 2.6) @ "gold"
    + poly(0.5, 14, 6, 2.5, 10, 10, 12, 8, 15.5, 14) @ "teal"
    + poly(6, 2.5, 8.6, 7.5, 6, 6.5, 3.6, 7.5) @ WHITE
)
DROP = (disc(8, 10, 4.8) | poly(8, 1, 12, 8, 4, 8)) @ "water" + box(5, 9, 6, 12) @ WHITE
CACTUS = (
    line(8, 3, 8, 14, width=3.6) | line(3, 5, 3, 9, 7, 9, width=2.4) | line(13, 4, 13, 7.5, 9, 7.5, width=2.4)
) @ "green"

# People
_EYES = box(5, 6, 6, 8).both()
_BUST = box(3, 10, 13, 18, 3.5) & above(15)
_HEAD = disc(8, 6.3, 4.6) @ "skin" + box(6, 6, 7, 8).both() @ INK
GUEST = _BUST @ "red" + _HEAD + (disc(8, 5.8, 5) & above(5)) @ "bark"
WORKER = _BUST @ "blue" + _HEAD + ((disc(8, 5.5, 4.7) & above(5)) | box(2, 4, 14, 5)) @ "gold"
STAFF = _BUST @ "teal" + _HEAD + (box(4, 1, 12, 4, 1) | box(3, 4, 14, 5)) @ "teal" + box(7, 11, 9, 13) @ "gold.base"
CROWD = GUEST.recoloured(red="blue", bark="gold").small(0.8, 11, 7) + GUEST.small(0.86, 6, 9)
MASCOT = (
    disc(3.5, 4, 2.6).both() @ "wood"
    + disc(8, 9, 6.4, 5.8) @ "wood"
    + disc(8, 11.3, 3, 2.4) @ "cream.base"
    + (box(5, 7, 6, 9).both() | box(7, 10, 9, 11)) @ INK
)
ROBOT = (
    box(7.4, 2, 8.6, 5) @ "steel.shade"
    + disc(8, 2.2, 1.4) @ "red.base"
    + box(1, 8, 15, 11) @ "red.base"
    + box(2, 5, 14, 15, 2) @ "steel"
    + box(4, 7, 7, 10).both() @ WHITE
    + box(5, 8, 7, 10).both() @ INK
    + box(5, 12, 11, 13) @ "gold.base"
)
GHOST = (
    ((disc(8, 7, 5.8) | box(2.2, 7, 13.8, 15)) - disc(6, 15, 1.6).both()) @ "white"
    + box(5, 5, 7, 8).both() @ "purple.outline"
    + box(7, 9, 9, 11) @ "red.base"
)
SNOWMAN = (
    (disc(8, 11, 5, 4) | disc(8, 5.5, 3.6)) @ "snow"
    + box(4, 8, 12, 9) @ "red.base"
    + box(6, 1, 10, 3) @ "blue"
    + box(6, 5, 7, 6).both() @ INK
    + box(7, 6, 9, 7) @ "orange.base"
)
HAND = (
    (box(5, 4, 15, 7, 1.4) | box(2, 4, 10.5, 13, 2.4)) @ "white"
    + box(8, 7, 11, 8).row(2, dy=3) @ "white.shade"
    + box(1, 5, 3, 12) @ "red"
)
PALM = (
    box(4, 7, 13, 15, 3.4)
    | line(5, 3.5, 5, 8, width=2).row(2, 7)
    | line(8.5, 2, 8.5, 8, width=2.6)
    | line(2, 8, 5, 12, width=2.4)
) @ "white"

# Faces
_SMILE = (disc(8, 9, 3.3) - above(10)) @ "red.outline"
_FROWN = (box(6, 10, 10, 11) | box(5, 11, 6, 12).both()) @ INK
_SHUT = (box(4, 6, 6, 7) | box(3, 7, 4, 8) | box(6, 7, 7, 8)).both() @ INK
_CHEEKS = box(3, 9, 5, 10).both() @ "red.light"


def _face(ramp):
    return disc(8, 8, 7) @ ramp


HAPPY = _face("gold") + _SHUT + _CHEEKS + _SMILE
LAUGHING = (
    _face("orange")
    + line(3.6, 7.4, 5.2, 5.4, 6.8, 7.4, width=1.1).both() @ INK
    + (disc(8, 9, 4) - above(9)) @ "red.outline"
    + box(6, 11, 10, 13) @ "pink.base"
)
MOVED = _face("gold") + box(4, 7, 6, 13).both() @ "water.base" + box(3, 6, 7, 7).both() @ INK + box(7, 10, 9, 12) @ INK
# Wonder: eyes wide open with a shine in them, and the mouth a small round "oh". No tears, which would read as sorrow.
WONDER = (
    _face("gold")
    + box(4, 5, 7, 9, 1).both() @ INK
    + box(4.6, 5.6, 5.8, 6.8).both() @ WHITE
    + _CHEEKS
    + disc(8, 11.4, 1.8) @ "red.outline"
)
EXCITED = _face("red") + star(5, 6.2, 2.7, 0.45, 4).both() @ "gold.light" + _SMILE
SCREAMING = (
    _face("sky")
    + box(3, 4, 7, 8, 1).both() @ WHITE
    + box(5, 5, 6, 7).both() @ INK
    + disc(8, 11.3, 2.2, 2.6) @ "navy.outline"
)
SOOTHED = _face("teal") + _SHUT + _CHEEKS + box(7, 11, 9, 12) @ INK
SMITTEN = _face("pink") + (HEART_SHAPE.scale(0.36).move(-3.2, -1.3)).both() @ "red.shade" + _SMILE
DASHING = (
    _face("gold") + (box(3, 5, 7, 9, 1).both() | box(2, 5, 14, 6)) @ INK + line(6.5, 11.5, 10, 11.5, 11, 10.5) @ INK
)
TIRED = _face("lilac") + box(4, 7, 7, 8).both() @ INK + disc(8, 11, 1.6) @ INK + DROP.small(0.42, 13, 4)
QUEASY = (
    _face("lime")
    + line(4, 5, 6.5, 7.5).both() @ INK
    + line(6.5, 5, 4, 7.5).both() @ INK
    + line(4.5, 11.5, 6.5, 10.3, 9, 11.7, 11.5, 10.3) @ INK
)
GLUM = _face("steel") + _EYES @ INK + _FROWN

# Money and goods
COIN = disc(8, 8, 7) @ "gold" + ring(8, 8, 5.2, 0.9) @ "gold.shade" + star(8, 8.3, 3.6) @ "gold.light"
MONEY_BAG = (
    (disc(8, 10.3, 6, 4.7) | poly(4, 1.5, 12, 1.5, 8, 8)) @ "straw"
    + box(5.5, 4.5, 10.5, 6) @ "red.base"
    + disc(8, 10.5, 2.6) @ "gold.shade"
    + star(8, 10.7, 2) @ "gold.light"
)
PURSE = disc(7, 3, 1.4).both() @ "gold" + box(2, 4, 14, 14, 4) @ "wine" + box(3, 5, 13, 6) @ "gold.base"
PRESENT = (
    ring(5.5, 3.3, 2.5, 1.4).both() @ "gold.base"
    + box(3, 8, 13, 15) @ "red"
    + box(2, 5, 14, 8) @ "red"
    + box(7, 4, 9, 15) @ "gold.base"
)
TICKET = (
    (box(1, 4, 15, 13) - disc(1, 8.5, 1.6).both()) @ "pink"
    + box(11, 5, 12, 6).row(4, dy=2) @ "pink.outline"
    + star(6.3, 8.8, 3.3) @ WHITE
)
CRATE = box(2, 6, 14, 14) @ "wood" + poly(4, 2, 12, 2, 14, 6, 2, 6) @ "wood.light" + box(7, 2, 9, 9) @ "cream.base"
BAG = (
    ring(8, 5, 3.5, 1.2) @ "cream.base"
    + poly(3, 5, 13, 5, 14, 15, 2, 15) @ "purple"
    + HEART.small(0.45, 8, 10).recoloured(red="pink")
)
PRICE_TAG = (poly(1, 8, 5, 3.5, 15, 3.5, 15, 12.5, 5, 12.5) - disc(4.8, 8, 1.1)).turn(-35).scale(
    0.95
) @ "orange" + disc(9.3, 7, 2.2) @ "gold.light"
BURGER = (
    (disc(8, 7, 6.5, 5) & above(7)) @ "clay"
    + box(2, 11, 14, 14, 1.4) @ "clay"
    + box(2, 9, 14, 11) @ "bark.base"
    + box(1, 7, 15, 9, 1) @ "lime.base"
    + box(5, 4, 6, 5).row(3, 2.5) @ PAPER
)
CUP = (
    line(8.5, 6, 9.5, 1.8, 12, 1.8, width=1.3) @ "red.base"
    + poly(3.5, 6, 12.5, 6, 11, 15, 5, 15) @ "water"
    + box(3, 5, 13, 7) @ "white"
)
CUTLERY = (box(4, 6, 6, 15) | box(2, 4, 8, 7, 1) | box(2, 1, 3, 5).row(3, 2.5)) @ "white" + (
    box(11, 6, 13, 15) | disc(12, 4.5, 2.5, 3.5)
) @ "white"
CHEST = (
    (box(1, 3, 15, 11, 3.5) | box(1, 8, 15, 14)) @ "wood"
    + (box(3, 3, 5, 14).both() | box(1, 8, 15, 9)) @ "gold.base"
    + box(7, 7, 9, 11) @ "gold.light"
)
OPEN_CHEST = (
    box(2, 1, 14, 8, 2) @ "bark"
    + disc(8, 9, 5.5, 3.5) @ "gold"
    + box(1, 9, 15, 15) @ "wood"
    + box(3, 9, 5, 15).both() @ "gold.base"
)
CROWN = (
    poly(1, 4, 5, 8, 8, 2, 11, 8, 15, 4, 13.5, 14, 2.5, 14) @ "gold"
    + disc(8, 10.5, 1.5) @ "red.base"
    + disc(4.6, 11, 0.9).both() @ "blue.base"
)
TROPHY = (
    ring(3.5, 5, 2.7, 1.1).both() @ "gold.shade"
    + ((disc(8, 3, 4.6, 7) - above(1.5)) | box(7, 9, 9, 13)) @ "gold"
    + box(4, 12, 12, 15) @ "wood"
)

# Tools and paper
KEY = (ring(4, 8, 3.9, 2.3) | box(7, 7, 16, 9.2) | box(11, 9, 12.7, 12).row(2, 3)).turn(45).scale(0.95) @ "gold"
_LOCK_BODY = box(2.5, 7, 13.5, 15, 1.2) @ "gold" + (disc(8, 10, 1.4) | box(7.4, 10, 8.6, 13)) @ "gold.outline"
_SHACKLE = box(4, 1, 12, 12, 4) - box(6, 3, 10, 12, 2)
LOCK = _SHACKLE @ "steel" + _LOCK_BODY
OPEN_LOCK = (_SHACKLE - box(8, 5, 16, 16)) @ "steel" + _LOCK_BODY.recoloured(gold="green")
HAMMER = (box(6.8, 5, 9.2, 16) @ "wood" + box(3, 1.5, 13, 6.5, 1) @ "steel").turn(40)
PICKAXE = (box(7, 3, 9, 16) @ "wood" + (disc(8, 8, 8, 6.5) - disc(8, 10, 9.5, 5.6) & above(8)) @ "white").turn(40)
WRENCH = ((disc(8, 3.8, 4) - box(6.5, -1, 9.5, 4)) | line(8, 6, 8, 14.5, width=3)).turn(45) @ "steel"
GEAR = ((disc(8, 8, 5.2) | box(6.5, 1, 9.5, 8).around(8)) - disc(8, 8, 2.2)) @ "steel"
PENCIL = (
    poly(5.7, 12, 10.3, 12, 8, 17) @ "cream.base"
    + poly(7, 14.6, 9, 14.6, 8, 17) @ INK
    + box(5.7, 2, 10.3, 12) @ "gold"
    + box(5.7, 0, 10.3, 3, 0.8) @ "pink"
).turn(45)
FLASK = (box(6, 2, 10, 8) | poly(6, 6, 10, 6, 14.5, 15, 1.5, 15) | box(5, 1, 11, 3)) @ "white" + poly(
    5, 10, 11, 10, 13, 14, 3, 14
) @ "teal"
MAGNIFIER = (
    line(10, 10, 13.5, 13.5, width=3) @ "wood"
    + disc(6.5, 6.5, 5.5) @ "gold"
    + disc(6.5, 6.5, 3.8) @ "sky"
    + box(4.5, 4.5, 6.5, 6) @ WHITE
)
BULB = (disc(8, 6, 5) | box(5.5, 8, 10.5, 12)) @ "gold" + box(6, 12, 10, 15) @ "steel" + box(5, 3, 7, 6, 0.8) @ WHITE
_DIAL = disc(8, 8, 5) @ WHITE + (box(7, 4, 8, 9) | box(7, 8, 11, 9)) @ INK
CLOCK = disc(8, 8, 7) @ "blue" + _DIAL
STOPWATCH = (box(6, 1, 10, 3) | line(12, 5, 13.5, 3.5, width=2)) @ "gold.base" + CLOCK.recoloured(blue="red").small(
    0.88, 8, 9
)
HOURGLASS = (
    poly(4, 2, 12, 2, 12, 4, 9, 8, 12, 12, 12, 14, 4, 14, 4, 12, 7, 8, 4, 4) @ "sky.light"
    + (poly(5, 5, 11, 5, 8, 9) | poly(8, 10, 12, 14, 4, 14)) @ "gold.base"
    + box(3, 1, 13, 3).row(2, dy=12) @ "wood"
)
CAMERA = (
    (box(1, 4, 15, 14, 1.5) | box(5, 2, 11, 5, 1)) @ "slate"
    + disc(8, 9, 3.8) @ "white.base"
    + disc(8, 9, 2.5) @ "blue"
    + box(12, 5, 14, 7) @ "gold.base"
)
TELEPHONE = (
    poly(5, 6, 11, 6, 14, 14, 2, 14) @ "red"
    + (box(1, 2, 15, 8, 2.5) - box(5, 5, 11, 9)) @ "red"
    + disc(8, 10.3, 2.5) @ WHITE
    + disc(8, 10.3, 1) @ "red.shade"
)
MOBILE = (
    box(3, 1, 13, 15, 1.6) @ "slate"
    + box(4, 3, 12, 12) @ "sky.base"
    + HEART.small(0.45, 8, 7.5)
    + box(7, 13, 9, 14) @ WHITE
)
# The feed button's telephone, as wide as the one that shows the count of new posts.
WIDE_MOBILE = (
    box(1, 1, 15, 15, 1.6) @ "slate"
    + box(2, 3, 14, 12) @ "sky.base"
    + HEART.small(0.45, 8, 7.5)
    + box(7, 13, 9, 14) @ WHITE
)
# With new posts the feed button writes their count on a white plate that takes this telephone's whole screen, wide
# enough for two figures, so its heart stands below the screen, where the other has its home key (the feed button lays
# it there, drawn by hand).
COUNTING_MOBILE = box(1, 1, 15, 16, 1.6) @ "slate" + box(2, 3, 14, 10.4) @ "sky.base"
TELEVISION = (
    line(5, 1.5, 8, 4.5).both() @ "steel.base"
    + box(1, 4, 15, 14, 1.5) @ "wood"
    + box(3, 6, 11, 12, 1) @ "sky"
    + box(12, 6, 13.4, 8).row(2, dy=3) @ "bark.shade"
)
MEGAPHONE = (
    box(4, 9, 7, 14) @ "red.shade"
    + poly(1, 6, 5, 6, 13, 1.5, 13, 14.5, 5, 10, 1, 10) @ "red"
    + disc(13, 8, 2, 6.6) @ "white"
)
MAIL = box(1, 3, 15, 13) @ "cream" + line(1.5, 3.8, 8, 9).both() @ "cream.outline" + disc(8, 9, 1.7) @ "red.base"
NEWSPAPER = (
    box(1, 2, 15, 14) @ "white"
    + box(3, 4, 13, 6) @ "slate.shade"
    + box(3, 7, 7, 12) @ "blue.base"
    + box(8, 7, 13, 8).row(3, dy=2) @ "slate.light"
)
CONTRACT = box(3, 1, 13, 15) @ "cream" + box(5, 3, 11, 4).row(3, dy=2) @ "slate.base" + disc(10, 11.5, 2.2) @ "red"
_BUBBLE = box(1, 2, 15, 12, 3) | poly(4, 11, 9, 11, 3, 15.5)
CHAT = _BUBBLE @ "sky" + box(4, 6, 6, 8).row(3, 3) @ "blue.shade"
WISH = _BUBBLE @ "gold" + (box(7, 3, 9, 8) | box(7, 9, 9, 11)) @ "red.shade"
BOOK = box(2, 1, 14, 15, 1) @ "blue" + box(2, 1, 4, 15) @ "blue.shade" + box(4, 13, 14, 14.4) @ PAPER
CHART = box(2, 9, 5, 14) @ "blue" + box(6, 6, 10, 14) @ "green" + box(11, 2, 14, 14) @ "red"
DISK = (
    poly(2, 2, 12, 2, 14, 4, 14, 14, 2, 14) @ "blue"
    + box(5, 2, 11, 6) @ "white.shade"
    + box(4, 8, 12, 14) @ WHITE
    + box(5, 10, 11, 11) @ "red.light"
)
GLOBE = (
    disc(8, 8, 7) @ "blue"
    + (disc(5, 6, 3, 2.5) | disc(6.5, 9.5, 1.5, 2.5) | disc(12, 9, 2, 3) | disc(10.5, 3.5, 1.8, 1.2)) @ "lime.base"
)
SHIELD = poly(8, 1, 14, 3, 13.5, 10, 8, 15.3, 2.5, 10, 2, 3) @ "blue" + CHECK.small(0.55, 8, 7.5).recoloured(
    green="white"
)
GAMEPAD = (
    (box(1, 4, 15, 11, 3) | disc(3.6, 11, 2.6).both()) @ "white"
    + (box(3, 7, 6, 8) | box(4, 6, 5, 9)) @ INK
    + disc(12, 6.5, 1.1) @ "red.base"
    + disc(10.3, 8.6, 1.1) @ "blue.base"
)
KEYBOARD = box(1, 4, 15, 13, 1) @ "white" + (box(2.5, 6, 3.5, 7).row(6, 2).row(2, dy=2) | box(4.5, 10, 11.5, 11)) @ INK
MOUSE = (
    box(3, 1, 13, 15, 4.5) @ "white"
    + (box(3, 1, 13, 15, 4.5) & box(8, 0, 16, 7)) @ "red"
    + (box(3, 7, 13, 7.6) | box(7.7, 1, 8.3, 7)) @ "white.outline"
)

# The park
WHEEL = (
    disc(8, 7, 5.4) @ "sky.light"
    + (ring(8, 7, 5.6, 1.1) | box(7.6, 3, 8.4, 8).around(8).move(0, -1)) @ "red.shade"
    + line(8, 7, 4.5, 14.5, width=1.3).both() @ "blue.shade"
    + box(2, 14, 14, 15) @ "blue.shade"
    + disc(8, 2.8, 1.5).around(6).move(0, -0.7) @ "gold"
    + disc(8, 7, 1.3) @ "gold.base"
)
CAROUSEL = (
    box(3, 7, 4.2, 13).row(3, 4.4) @ "gold.base"
    + box(1.5, 12.5, 14.5, 15, 1) @ "blue"
    + poly(8, 1, 15.2, 7, 0.8, 7) @ "red"
    + poly(8, 1.5, 10.2, 7, 5.8, 7) @ PAPER
    + disc(2.5, 7, 1.4).row(5, 2.75) @ "gold.base"
    + box(5, 9.5, 10.5, 11.5, 1) @ "pink.base"
)
COASTER = (
    (box(2, 11, 3.2, 15) | box(6, 7, 7.2, 15) | box(10, 8, 11.2, 15) | box(1, 14, 15, 15)) @ "white.base"
    + line(1.7, 11.5, 4.5, 7.5, 7.5, 6.5, 10.5, 8, 14.3, 13, width=1.8) @ "red.base"
    + disc(6, 2.5, 1.4).row(2, 3.2) @ "skin.base"
    + box(4, 3, 11.5, 6, 1) @ "gold"
)
TENT = (
    line(8, 1.5, 8, 5) @ "gold.base"
    + poly(8, 1, 12, 2.2, 8, 3.5) @ "gold.base"
    + box(2, 9, 14, 15) @ "cream"
    + box(3, 9, 5, 15).both() @ "red.base"
    + poly(8, 3.5, 15.3, 10, 0.7, 10) @ "red"
    + poly(8, 10, 10.3, 15, 5.7, 15) @ "wine.outline"
)
BENCH = box(3, 3, 4.5, 14).both() @ "slate.base" + box(2, 3, 14, 5).row(2, dy=3) @ "wood" + box(1, 9.5, 15, 12) @ "wood"
STALL = (
    box(2, 6, 14, 15) @ "wood"
    + box(4, 7, 12, 11) @ "bark.outline"
    + poly(3, 2, 13, 2, 15, 7, 1, 7) @ PAPER
    + (poly(3, 2, 13, 2, 15, 7, 1, 7) & box(1, 0, 3, 8).row(4, 4)) @ "red.base"
)
HOUSE = (
    box(3, 7, 13, 15) @ "cream"
    + poly(8, 1, 15.5, 8, 0.5, 8) @ "red"
    + box(5, 10, 8, 15) @ "wood.shade"
    + box(9, 10, 12, 12) @ "blue.base"
)
CASTLE = (
    (box(2, 7, 6, 15).both() | box(5, 9, 11, 15) | box(6, 5, 10, 10)) @ "white"
    + (poly(4, 2.5, 7, 8, 1, 8).both() | poly(8, 0.3, 11, 6, 5, 6)) @ "blue"
    + (box(6.5, 11, 9.5, 17, 1.5) & above(15)) @ "wood.shade"
)
ROCKET = (
    poly(5, 8, 2, 13, 6, 12).both() @ "red"
    + poly(6, 12, 10, 12, 8, 15.8) @ "gold.base"
    + (disc(8, 8, 3.6, 7.4) & above(12.5)) @ "white"
    + (disc(8, 8, 3.6, 7.4) & above(4)) @ "red"
    + disc(8, 7, 1.6) @ "blue.base"
)
CAVE = (
    (disc(8, 14, 7, 12) & above(15)) @ "rock"
    + (disc(8, 15, 3.6, 7) & above(15)) @ "black.outline"
    + star(8, 12.5, 2, 0.5, 4) @ "teal.light"
)
PYRAMID = (
    poly(8, 2, 15.5, 14, 0.5, 14) @ "sand"
    + poly(8, 2, 15.5, 14, 10, 14) @ "sand.shade"
    + box(5, 11, 7, 14) @ "sand.outline"
)
MAZE = box(1, 1, 15, 15) @ "green" + (line(4, 14, 4, 4, 12, 4, 12, 12, 8, 12, 8, 8, width=1.9)) @ "path.light"
FENCE = box(1, 7, 15, 8.5).row(2, dy=4) @ "wood.shade" + poly(2, 4, 3.5, 2, 5, 4, 5, 15, 2, 15).row(3, 4.5) @ "cream"
PATH = poly(8, 3.5, 15.8, 8.5, 8, 13.5, 0.2, 8.5) @ "path" + line(4.5, 6.3, 11.5, 10.7, width=0.8).both() @ "path.shade"
STAGE = (
    box(1, 2, 15, 13) @ "navy.shade"
    + star(8, 8.7, 3.4) @ "gold.base"
    + (poly(1, 2, 7, 2, 3, 9, 3, 13, 1, 13).both() | box(1, 2, 15, 4)) @ "red"
    + box(1, 12, 15, 15) @ "wood"
)
DRUM = (
    line(2, 2, 7, 6, width=1.3).both() @ "wood.light"
    + box(2, 7, 14, 15, 2) @ "red"
    + line(3, 9, 5.5, 13, 8, 9).both() @ "gold.base"
    + disc(8, 7.3, 6, 2.2) @ WHITE
)
FLAG = box(3, 1, 5, 15) @ "white" + poly(5, 1, 15, 5, 5, 9.5) @ "red"
DOOR = box(3, 1, 13, 15) @ "cream" + box(5, 3, 11, 15) @ "wood" + box(9, 9, 10, 10) @ "gold.light"
TOILET = (
    box(2, 2, 6, 9) @ "white"
    + ((disc(8, 8, 6.3, 4.6) - above(8)) | box(5, 11, 10, 15)) @ "white"
    + box(6, 7, 15, 9) @ "sky"
)
BIN = (
    poly(3, 5, 13, 5, 12, 15, 4, 15) @ "steel"
    + (box(2, 3, 14, 5) | box(6, 1, 10, 3)) @ "steel"
    + box(6, 7, 7, 13).both() @ "steel.outline"
)
ARMCHAIR = (
    box(3, 2, 13, 11, 2.5) @ "purple"
    + box(3, 9, 13, 13) @ "lilac"
    + box(1, 7, 4.5, 13, 1.4).both() @ "purple"
    + box(3, 13, 5, 15).both() @ "wood.base"
)
RULER = (
    box(1, 1, 6, 15) @ "straw"
    + box(1, 3, 4, 4).row(4, dy=3) @ "straw.outline"
    + (poly(11, 1, 15.3, 6, 6.7, 6) | box(9.5, 6, 12.5, 15)) @ "green"
)
SPEED = line(3, 3, 7, 8, 3, 13, width=2.8).row(2, 6) @ "orange"

# Transport
_TYRES = disc(4.5, 12.5, 2).both() @ "black.base"
CAR = (box(1, 7, 15, 12, 1.5) | box(3.5, 3, 12, 9, 2)) @ "red" + box(5, 5, 7.5, 7).row(2, 3.4) @ "sky.light" + _TYRES
BUS = box(1, 3, 15, 13, 1.5) @ "gold" + box(2, 5, 5, 8).row(3, 4.4) @ "blue.shade" + _TYRES
TRAIN = (
    line(5.5, 12, 3, 14.5, width=1.4).both() @ "slate.base"
    + box(3, 1, 13, 13, 2.5) @ "green"
    + box(4, 3, 12, 7) @ "sky.light"
    + box(5, 9, 7, 11).both() @ "gold.light"
)
BICYCLE = (
    ring(4, 11, 3.3, 1.2).both() @ "slate.base"
    + line(4, 11, 6.5, 6.5, 11, 6.5, 8, 11, 4, 11, width=1.2) @ "red.base"
    + line(12, 11, 10.5, 4, 9, 4, width=1.2) @ "red.base"
    + box(5, 4, 8, 5.3) @ INK
)
