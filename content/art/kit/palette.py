"""The one palette: four-step ramps whose shades lean to violet and whose lights lean to yellow."""
from pathlib import Path

import numpy as np

from builder.errors import SourceError, caller_place

_KIT = Path(__file__).resolve().parent

# Outline, shade, base, light.
RAMPS = {
    # Paint
    "red": "5a1a38 b8304a ea5455 ff8f78", "orange": "70302c d8602c ff9440 ffc880",
    "gold": "70401e d88c22 ffc83c fff09a", "lime": "2c5838 6cac38 a4dc48 e0f890",
    "green": "163c3c 1e8458 38b868 8ce48c", "teal": "174450 1f8c8c 3cc4ac a0f0cc",
    "sky": "34508c 70b0e4 a4dcf8 e0f8ff", "blue": "232c66 3866c4 52a0ee 9cdcff",
    "navy": "14142e 242c60 384890 5870bc", "purple": "2c1c50 6040a4 9064d4 c8a0f4",
    "lilac": "54407c a488d0 ccb4ec f0e0ff", "pink": "6c2858 d860a0 ff9cc4 ffd8e4",
    "wine": "34142c 6c2044 9c3050 c85864", "cream": "6e5470 d2b8b0 f7e8cf fffdf2",
    "white": "54547c bcc0dc e8ecf4 ffffff", "black": "14101e 282438 403c54 625e78",
    # Building materials
    "wood": "44242c 8a5238 b87c48 e2ac6c", "bark": "2c1824 54342e 7c4e38 a47048",
    "straw": "6c4c30 c09c4c e4c86c f8eca4", "brick": "50202e 9c4844 c86c54 e89c78",
    "clay": "60282c b85c3c e08850 f4b878", "stone": "403c58 8888a4 b8bccc e4e8ee",
    "slate": "24203c 4c4c70 707494 9ca0b8", "steel": "283450 5c7498 90acc4 d0e4ec",
    "rock": "3c2c3c 786068 a48c84 ccb8a0", "glass": "20284c 34508c 5884c0 a8d4f0",
    "window": "20284c 34508c 5884c0 a8d4f0", "lamp": "70401e ffd870 fff0b0 ffffff",
    # Ground
    "path": "80605c d4b08c eed2a4 f8e6c0", "soil": "4c3034 9c7050 bc9060 d8b078",
    "sand": "846048 dcb470 f0d48c fcecb4", "asphalt": "2c2c44 5c6078 74788c 8c90a0",
    "water": "1e4884 3c94d8 62c0f0 c4f2ff", "sea": "142c64 2060b0 3488d4 70c4f0",
    "ice": "4068a0 94c8ec c0e8f8 f0fcff", "snow": "505c8c b0c4e8 e4f0fc ffffff",
    # Open water, which follows the seasons as the plants do; "water" and "sea" stay as they are for fountains and rides.
    "pond": "1e4884 3c94d8 62c0f0 c4f2ff", "lake": "142c64 2060b0 3488d4 70c4f0",
    # Plants. The first five follow the seasons; use "green" or "lime" for what must not.
    "grass": "2c6040 68b450 80c858 98d862", "meadow": "24503c 4c9448 60a84c 78bc54",
    "leaf": "1a4238 2f8040 58b448 a4dc60", "cherry": "1a4238 3c8c44 68bc4c b0e068",
    "pine": "12343c 1e6450 32905c 70c070",
    # What the plants turn into
    "spring_grass": "2c6040 74bc58 8cd060 a4e070", "spring_leaf": "24503c 489c48 7ccc54 c4ec78",
    "summer_grass": "245838 54a848 6cbc50 84d058", "summer_meadow": "1c4838 3c8840 509c44 68b04c",
    "autumn_grass": "585034 a0a448 b4b854 c8c864", "autumn_meadow": "504030 8c8c40 a4a048 bcb058",
    "autumn_leaf": "5c2c28 c0602c ec9c34 ffd860", "winter_leaf": "203840 3c6458 588868 88ac84",
    # Cold grey water with skins of ice at its edges and in its glints: still open, for the boats.
    "winter_pond": "1c3050 4a7494 6c94b0 e0f0f8", "winter_lake": "182c4c 3c6488 5a84a4 d8ecf6",
    # People
    "skin": "6c3838 e8a078 ffcfa4 ffe8cc", "tan": "542c2c b87450 dc9c68 f0c08c",
    "umber": "301c24 70442e 985f40 b88058",
}
NAMES = tuple(RAMPS)
INDEX = {name: index for index, name in enumerate(NAMES)}

# DEEP is mixed from the outline and the shade, so that a pattern still shows on a shaded wall.
OUTLINE, DEEP, SHADE, BASE, LIGHT = range(5)
TONES = {"outline": OUTLINE, "deep": DEEP, "shade": SHADE, "base": BASE, "light": LIGHT}

SEASONS = ("spring", "summer", "autumn", "winter")
BLOOM = ("spring", "summer", "autumn", None)  # flowers are out in these and in the plain picture
SEASONAL_RAMPS = {
    "spring": {"grass": "spring_grass", "leaf": "spring_leaf", "cherry": "pink"},
    "summer": {"grass": "summer_grass", "meadow": "summer_meadow"},
    "autumn": {"grass": "autumn_grass", "meadow": "autumn_meadow", "leaf": "autumn_leaf", "cherry": "red"},
    "winter": {
        "grass": "snow", "meadow": "snow", "leaf": "winter_leaf", "cherry": "winter_leaf",
        "pond": "winter_pond", "lake": "winter_lake",
    },
}
CATCHES_SNOW = ("leaf", "cherry", "pine")

# The game multiplies the map and the people on it by this at night, then draws the night pictures over it as they
# are. A lit chip or building it draws in a neutral grey instead, of 150 (a facility) or 160 (anything else) of 255.
NIGHT_TINT = (95, 125, 150)
LIT_GREY = 150


def _five_tones(ramp):
    outline, shade, base, light = (np.array(list(bytes.fromhex(step))) for step in ramp.split())
    return [outline, (2 * outline + 3 * shade) // 5, shade, base, light]


PALETTE = np.array([_five_tones(ramp) for ramp in RAMPS.values()], np.uint8)  # [ramp, tone] -> RGB


def colour(name):
    """RGBA of "red" (its base), "red.light" or "#rrggbb"."""
    if name.startswith("#"):
        try:
            return (*bytes.fromhex(name[1:]), 255)
        except ValueError:
            raise unknown_colour(name) from None
    ramp, _, tone = name.partition(".")
    if ramp not in INDEX or (tone and tone not in TONES):
        raise unknown_colour(name)
    return (*PALETTE[INDEX[ramp], TONES[tone or "base"]].tolist(), 255)


def ramp_index(name):
    if name not in INDEX:
        raise unknown_colour(name)
    return INDEX[name]


def unknown_colour(name):
    """The fault, placed at the row of the picture's source that wrote the name rather than in this kit."""
    return SourceError(caller_place(outside=[_KIT], holding=name), f"unknown colour {name!r}")
