"""The thumbnails of facilities and areas, and the photos of the feed."""
from builder.art import artwork

from ..interface import motifs
from ..interface.parts import panel, whole
from .brush import confetti, over
from .cast import SPEAKERS
from .diorama import STOREY, Diorama, area
from .facilities import DOWN, diorama_of, plant_around
from .rooms import stage, studio

THUMBNAIL, PHOTO = (78, 58), (56, 42)
# A thumbnail is stored one and a half times finer than the screen shows it (the pack's `shown_as`), so that the
# closest view keeps every pixel of the map's pictures, which a window three times the game's screen draws two
# pixels wide. Farther views shrink by whole numbers of pixels, so that every pixel is shrunk alike.
FINENESS = 1.5
STORED = tuple(round(side * FINENESS) for side in THUMBNAIL)
REDUCTIONS = (1, 2, 3)
EMPTY_PLOT, NEWS_STUDIO, MORE_LAND = 99, 58, 50
# The screens lay a facility's level and its research stars on the thumbnail's top right, so the facility sits as far
# towards the lower left as the room about it allows, in stored pixels, and the view draws back until it leaves that
# corner to the lawn when it stands alone on it: the build list's level plate and the gauge under it cover 20 x 28 of
# the shown thumbnail there, as the lock and its key do on a ride still to be unlocked.
CLEAR_OF_THE_LEVEL = (-6, 9)
LEVEL_CORNER = tuple(round(side * FINENESS) for side in (20, 28))

# For the pictures that no row names.
SIGHTS = (
    "OBJ_2_2_CASTLE_0",
    "OBJ_2_2_FLOWER_GARDEN_0",
    "OBJ_2_2_MERRY_GO_ROUND",
    "OBJ_2_2_SNOW_ZONE_0",
    "OBJ_2_2_DESERT_0",
    "OBJ_2_2_HAUNTED_HOUSE_0",
    "OBJ_2_2_SPACE_ZONE_0",
    "OBJ_2_2_ROCKY_ZONE_1",
    "OBJ_2_2_TOWN_0",
    "OBJ_2_2_VELMOKUN_ZONE_0",
    "OBJ_2_2_POOL_0",
    "OBJ_4_4_01",
    "OBJ_2_2_00_TICKET_OFFICE",
)
MASCOT_HOMES = (
    "TOWN",
    "FLOWER_GARDEN",
    "HAUNTED",
    "SNOW_ZONE",
    "ROCKY_ZONE",
    "DESERT",
    "SPACE_ZONE",
    "CASTLE",
    "VELMOKUN_ZONE",
)
COUNTERS = {"SNS_FOOD_00": "OBJ_1_1_07", "SNS_FOOD_01": "OBJ_1_1_16", "SNS_GOODS_00": "OBJ_1_1_SOUVENIR_SHOP_ZONE_1"}
CURTAINS = ("red", "blue", "pink", "purple", "sky", "orange", "teal", "navy", "wine", "green")
# Who takes each stage, and how, so that no two shows' photos look alike.
PERFORMERS = (
    (26, "cheer"),
    (19, "point"),
    (34, "wave"),
    (33, "explain"),
    (12, "clap"),
    (11, "cheer"),
    (22, "talk"),
    (3, "wave"),
    (29, "point"),
    (9, "clap"),
)


def sight(stock, building):
    diorama = Diorama(stock)
    diorama.build(building)
    plant_around(diorama)
    return diorama


def car_park(stock, ground, sheet, pictures, centre, reduction):
    diorama = Diorama(stock)
    for y, frames in enumerate(((2, 3, 3, 3, 4), (1, 5, 8, 5, 5), (0, 7, 7, 7, 6)), -1):
        for x, frame in enumerate(frames, -2):
            diorama.lay(diorama.layer("chip", ground, frame=frame), x, y)
    for picture, (x, y) in zip(pictures, ((-1, -1), (0, -1), (1, -1), (0, 1))):
        diorama.put(diorama.vehicle(sheet, picture), x, y)
    return diorama.view(STORED, centre, reduction)


def bus_stop(stock):
    diorama = Diorama(stock)
    for y in range(-4, 4):
        diorama.lay(diorama.layer("chip", "BUS_STOP_00", frame=int(y == 0)), 0, y)
        diorama.lay(diorama.layer("chip", "BUS_STOP_00", frame=6), -1, y)
    diorama.put(diorama.layer("building", "OBJ_1_1_BUS_STOP"), -1, 0.6)
    diorama.put(diorama.vehicle("BUS_00", "VE_BUS_00", DOWN))
    return diorama.view(STORED, (-8, -12))


def railway(stock):
    diorama = Diorama(stock)
    for y in range(-4, 4):
        diorama.put(diorama.layer("chip", "RAILWAY_00", frame=2), -1, y, nearer=-9)
        for x in (0, 1):
            diorama.lay(diorama.layer("chip", "RAILWAY_00"), x, y)
    for y in (-1, 0):
        diorama.put(diorama.vehicle("TRAIN_00", "VE_TRAIN_00", -y), 0, y)
    return diorama.view(STORED, (0, -14))


def monorail(stock):
    diorama = Diorama(stock)
    for y in range(-4, 4):
        diorama.put(diorama.layer("building", "JET_COASTER_COURSE_PILLAR", picture="MONORAIL_01"), 0, y)
        diorama.put(diorama.layer("building", "MONORAIL_00", 1), 0, y, STOREY)
    diorama.put(diorama.vehicle("TRAIN_00", "VE_MONORAIL"), height=STOREY, nearer=9)
    return diorama.view(STORED, (0, -30))


def more_land(stock):
    diorama = Diorama(stock, ground="TUCHI00")
    for x, y in area(range(-3, 0), range(-3, 3)):
        diorama.put(diorama.layer("chip", "UNDEVELOPED_1_1", frame=x + 3 * y), x, y)
    diorama.person("WORKER_00", 0.5, 0.2, "cheer", DOWN)
    return diorama.view(STORED, (-4, -10))


def unknown_plot(stock):
    mark = motifs.QUESTION.icon(round(32 * FINENESS))
    left, top = ((stored - side) // 2 for stored, side in zip(STORED, mark.shape[1::-1]))
    return over(Diorama(stock, ground="TUCHI00").view(STORED), mark, left, top)


def first_users(rows, column):
    """The first row that names each picture, by its index."""
    return {row[column]: row for row in reversed(rows)}


@artwork("thumbnail", reads=("chip", "building", "vehicle", "xls"))
def thumbnails(thumbnail, stock):
    fixed = {
        45: car_park(
            stock, "CY_PARKING_00", "BICYCLE_00", ("VE_BICYCLE_00", "VE_BICYCLE_01", "VE_BICYCLE_03"), (18, -20), 1
        ),
        46: bus_stop(stock),
        47: car_park(stock, "PARKING_00", "CAR_00", [f"VE_CAR_0{number}" for number in range(4)], (10, -12), 1),
        48: railway(stock),
        61: monorail(stock),
        MORE_LAND: more_land(stock),
        NEWS_STUDIO: studio(*STORED, FINENESS),
        EMPTY_PLOT: unknown_plot(stock),
    }
    facilities = first_users(stock.database["facility"], "thumbnail")
    for index in (entry.index for entry in stock.entries("thumbnail")):
        if index in fixed:
            picture = fixed[index]
        elif index in facilities:
            diorama = diorama_of(stock, facilities[index])
            # A zone's floor or a room's walls under the plate still read as such; a ride's own parts may not.
            corner = LEVEL_CORNER if diorama.stands_alone else None
            picture = diorama.framed(STORED, REDUCTIONS, towards=CLEAR_OF_THE_LEVEL, corner=corner)
        else:
            picture = sight(stock, SIGHTS[index % len(SIGHTS)]).framed(STORED, REDUCTIONS)
        thumbnail.picture(index, picture)
    thumbnail.sheet("THUMB", [whole(EMPTY_PLOT, *THUMBNAIL)])


def parade(stock, number, review):
    """The review's float, or else the one of the picture's number."""
    element = review["target"]["element"] if review and review["type"] == "parade" else None
    is_float = element and element.table.name == "vehicle"
    diorama = Diorama(stock)
    diorama.put(
        diorama.vehicle("PARADE_FLOAT_00_RIGHT", element["picture"] if is_float else f"VE_PARADE_FLOAT_{number:02}")
    )
    diorama.is_subject = False
    for x in range(-4, 4):
        diorama.lay(diorama.layer("chip", "PARADE_COURSE_00"), x, 0)
    diorama.person(f"PARADE_STAFF_0{number % 4}", 1.4, 0, "kick")
    return confetti(diorama.framed(PHOTO), 24)


def show(number):
    """A stage in its own curtains, with its own performer in the middle of the boards."""
    picture = stage(*PHOTO, CURTAINS[number])
    speaker, pose = PERFORMERS[number]
    figure = SPEAKERS[speaker].draw(pose)
    return over(picture, figure, (PHOTO[0] - figure.shape[1]) // 2, PHOTO[1] - figure.shape[0] - 3)


def photo(stock, entry, review):
    _, family, number = entry.name.split("_")
    number = int(number)
    if family == "PARADE":
        return parade(stock, number, review)
    if family == "SHOW":
        return confetti(show(number), 10)
    if family == "MASCOT":
        return sight(stock, f"OBJ_2_2_{MASCOT_HOMES[number]}_MASCOT_HOUSE_0").framed(PHOTO)
    if entry.name in COUNTERS:
        return sight(stock, COUNTERS[entry.name]).framed(PHOTO)
    if review and review["facility"]:
        return diorama_of(stock, review["facility"]).framed(PHOTO, (1, 1.5, 2, 3, 4, 5))
    return sight(stock, SIGHTS[entry.index % len(SIGHTS)]).framed(PHOTO)


@artwork("sns", reads=("chip", "building", "vehicle", "xls"))
def photos(sns, stock):
    reviews = first_users(stock.database["sns"], "picture")
    for entry in stock.entries("sns"):
        if entry.name.startswith("SNS_"):
            sns.picture(entry.index, photo(stock, entry, reviews.get(entry.index)))
    sns.sheet("SNS_BG", [whole(0, *PHOTO)])
    sns.picture("CIRCLE", panel(38, 38, "blue.shade", "white.light", "white.light", "sky.base", "sky.light", radius=19))
