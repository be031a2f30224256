"""Icons drawn pixel by pixel, at the one size where a motif drawn small runs its parts together."""
from art.kit.pixels import grid

# A guest seen whole, with a face, arms and legs. The motif's bust alone, at 12 pixels, is hair over a face over a
# broad shirt, and reads as a padlock.
GUEST_12 = grid(
    """
    ...oooooo...
    ..ohhhhhho..
    ..ohssssho..
    ..osksskso..
    ...osssso...
    ..oorrrroo..
    .orrrrrrrro.
    .ororrrroro.
    .osorrrroso.
    ..oobbbboo..
    ...oboobo...
    ...oo..oo...
    """,
    {"o": "black.outline", "k": "black.outline", "h": "wood.shade", "s": "skin.base", "r": "red.base", "b": "wood.base"},
)

# A guest with a worker in a hard hat behind, each with a face. The motif at 12 pixels shows the worker as a sliver of
# face at its right edge. The top left stays clear, where the side button's new mark stands.
CROWD_12 = grid(
    """
    ......oooo..
    .....oyyyyo.
    .....oyyyyyo
    ..ooooosksoo
    .ohhhhhosso.
    ohsssshoobbo
    oskssksobbbo
    .ossssoobbbo
    oorrrroobbbo
    orrrrrrrobbo
    orrrrrrroooo
    ooooooooo...
    """,
    {
        "o": "black.outline",
        "k": "black.outline",
        "h": "wood.shade",
        "s": "skin.base",
        "r": "red.base",
        "y": "gold.base",
        "b": "blue.base",
    },
)

# A zigzag with a bar across its middle. The motif at 14 pixels fills its notches and shows a red flag.
BOLT_14 = grid(
    """
    ......oooooo..
    .....olrrrro..
    .....olrrro...
    ....olrrro....
    ....olrro.....
    ...olrrroooo..
    ..olrrrrrrro..
    ..ooooorrro...
    ......orrro...
    .....orrro....
    .....orro.....
    ....orro......
    ....oro.......
    ...oo.........
    """,
    {"o": "red.outline", "l": "red.light", "r": "red.base"},
)

# A delivery lorry, its load in colour, its cab with a windscreen, and round wheels: the motif's pale load vanished on
# the information screens' cream.
LORRY_16 = grid(
    """
    ................
    ................
    oooooooooo......
    ollllllllo......
    occccccccooooo..
    occccccccoggwwo.
    occccccccoggwwwo
    occccccccogggggo
    occccccccogggggo
    oddddddddogggggo
    oooooooooooooooo
    ..ooo.....ooo...
    .okkko...okkko..
    .okhko...okhko..
    .okkko...okkko..
    ..ooo.....ooo...
    """,
    {
        "o": "black.outline",
        "l": "orange.light",
        "c": "orange.base",
        "d": "orange.shade",
        "g": "green.base",
        "w": "sky.light",
        "k": "slate.shade",
        "h": "stone.light",
    },
)

# A heart small enough for the feed button's counting telephone, under the count of new posts: the motif drawn this
# small lost its two lobes and read as a heart's tip only.
HEART_7 = grid(
    """
    .oo.oo.
    orlorro
    orrrrro
    .orrro.
    ..oro..
    ...o...
    """,
    {"o": "red.outline", "l": "pink.light", "r": "red.base"},
)

# Three bars rising to the right, each with its own outline. The motif drawn at 12 pixels bevels its narrow bars into
# slanted stones.
CHART_12 = grid(
    """
    ........SSSS
    ........SLrS
    ........SLrS
    ....QQQQSLrS
    ....QGgQSLrS
    ....QGgQSLrS
    PPPPQGgQSLrS
    PBbPQGgQSLrS
    PBbPQGgQSLrS
    PBbPQGgQSLrS
    PBbPQGgQSLrS
    PPPPQQQQSSSS
    """,
    {
        "P": "blue.outline",
        "B": "blue.light",
        "b": "blue.base",
        "Q": "green.outline",
        "G": "green.light",
        "g": "green.base",
        "S": "red.outline",
        "L": "red.light",
        "r": "red.base",
    },
)
