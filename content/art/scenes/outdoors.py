"""Views of the park against the sky: backdrops of events, the seasons' cards and the ending."""
from builder.art import SEASONS, artwork

from ..interface import motifs
from ..interface.parts import compose, filled, gradient, strip_sheet, whole
from ..interface.shapes import line
from ..kit.palette import colour
from ..kit.pixels import blank, mirrored, paste, tinted
from .brush import (
    bordered,
    bunting,
    cloud,
    confetti,
    firework,
    glow,
    hills,
    over,
    paint,
    rays,
    resized,
    scatter,
    sky,
    stand,
)
from .cast import ASSISTANT, STEWARD
from .diorama import Diorama, lawn
from .facilities import big_wheel
from .rooms import BACKDROP

HILL_INKS = {"autumn": ("orange.light", "autumn_meadow.base"), "winter": ("snow.shade", "snow.base")}
ROUND_TREE, FIR, CHERRY, PALM = "OBJ_1_1_00", "OBJ_1_1_01", "OBJ_1_1_02", "OBJ_1_1_11"
CAROUSEL, CASTLE, WINDMILL, BIG_TOP = (
    "OBJ_2_2_MERRY_GO_ROUND",
    "OBJ_2_2_CASTLE_0",
    "OBJ_2_2_FLOWER_GARDEN_0",
    "OBJ_4_4_01",
)
WHEEL = "wheel"
DUSK = (215, 195, 225)
SEASON_ORNAMENTS = dict(zip(SEASONS, motifs.SEASONS))


class Landscape:
    """Things of the map stood on a lawn, or a paved square, under the open sky."""

    def __init__(self, stock, size, horizon, season=None, ground="JIMEN00"):
        self.diorama, self.size, self.horizon, self.season = Diorama(stock, season, ground), size, horizon, season
        self.land = hills(blank(*size), horizon, HILL_INKS.get(season, ("teal.light", "meadow.light")))
        self.land[horizon:] = lawn(self.diorama, size[0], size[1] - horizon)

    def pave(self, top, picture="PASSAGE_00"):
        tile = self.diorama.layer("chip", "CHIP_1_1", picture=picture).image
        paving = blank(self.size[0], self.size[1] - top)
        for row, y in enumerate(range(-12, len(paving), 12)):
            for x in range(-24 * (row % 2) - 24, self.size[0], 48):
                paste(paving, tile, x, y)
        paving[0], paving[1] = colour("path.deep"), colour("cream.light")
        over(self.land, paving, 0, top)
        return self

    def add(self, *things, reduction=1):
        """Each is (name, the x of its middle, the y of its foot)."""
        for name, x, y in things:
            image = (big_wheel(self.diorama).trimmed() if name == WHEEL else self.diorama.building(name)).image
            image = resized(image, [round(side / reduction) for side in image.shape[1::-1]])
            over(self.land, image, x - image.shape[1] // 2, y - len(image))
        return self

    def skyline(self, wheel_at=0.76, wheel_reduction=4):
        """The park's landmarks, far off."""
        width, foot = self.size[0], self.horizon + 6
        self.add((WHEEL, width * wheel_at, foot + 8), reduction=wheel_reduction)
        self.add((CASTLE, width * 0.26, foot), (CAROUSEL, width * 0.5, foot), reduction=2)
        return self.add(
            *(
                (name, width * x, foot)
                for name, x in ((FIR, 0.04), (ROUND_TREE, 0.12), (CHERRY, 0.38), (ROUND_TREE, 0.62), (FIR, 0.95))
            ),
            reduction=2,
        )

    def picture(self, heavens=None):
        if heavens is None:
            heavens = sky(*self.size, self.season)
            for share, y, width in ((0.03, 8, 36), (0.4, 3, 26), (0.85, 12, 30)):
                over(heavens, cloud(width), self.size[0] * share, y)
        return over(heavens, self.land)

    def at_night(self):
        heavens = scatter(sky(*self.size, "night"), [filled(1, 1, "gold.light"), filled(1, 1, "white.light")], 60)
        for x, y, size, ramp in ((0.05, 2, 36, "pink"), (0.4, 0, 30, "gold"), (0.82, 2, 34, "teal")):
            over(heavens, firework(size, ramp), self.size[0] * x, y)
        return over(heavens, tinted(self.land, DUSK))


# The today's-information screen lays the year's figures and the season's icon over the top right of a season's card:
# x, y, width and height of what they cover with the pixel round them. There the card shows only the sky, so that the
# mark reads against it: the wheel stands further left and smaller, and the trees at the sides lower.
CARD_MARK = 85, 0, 50, 21


def season_view(stock, season, size, horizon, card=False):
    width, height = size
    tree = {"summer": PALM, "winter": FIR}.get(season, CHERRY)
    landscape = Landscape(stock, size, horizon, season)
    if card:
        landscape.skyline(wheel_at=0.55, wheel_reduction=5).add(
            (tree, 14, height - 6), (tree, width - 14, height - 2), reduction=1.6
        )
    else:
        landscape.skyline().add((tree, 14, height - 6), (tree, width - 12, height - 2))
    view = landscape.picture()
    if season == "summer":
        return over(view, motifs.SUN.icon(22), 4, 2)
    flake = filled(2, 2, {"spring": "pink.light", "autumn": "red.base", "winter": "white.light"}[season])
    return scatter(view, [flake] * 5 + [SEASON_ORNAMENTS[season].icon(9)], width // 6)


def building_site(stock):
    site = Landscape(stock, (206, 117), 46, ground="TUCHI00")
    site.add(*((name, x, 52) for name, x in zip((FIR, ROUND_TREE) * 5, range(6, 206, 22))), reduction=1.5)
    paint(
        site.land,
        (line(176, 70, 176, 8, width=3) | line(128, 12, 198, 12, width=3)) @ "gold"
        + line(128, 12, 176, 3, 198, 12) @ "slate.shade"
        + line(136, 13, 136, 30) @ "slate.shade"
        + line(124, 32, 148, 32, width=3) @ "red",
        outline=True,
    )
    return site.add(
        ("CONSTRUCTION_1_1_00", 22, 84), ("CONSTRUCTION_1_1_00", 186, 88), ("OBJ_1_1_ROCKY_ZONE_3", 16, 108)
    ).picture()


def rainy_day(stock):
    view = (
        Landscape(stock, BACKDROP, 56)
        .skyline()
        .pave(68, "PASSAGE_01")
        .picture(gradient(*BACKDROP, "slate.light", "stone.light", 8))
    )
    drop = (line(3, 0, 0, 7) @ "sky.light").draw(4, 8, outline=False)
    return scatter(tinted(view, (150, 160, 205)), [drop], 70)


def gateway(stock, size):
    view = Landscape(stock, size, size[1] - 40).skyline().pave(size[1] - 28)
    view.add(("OBJ_1_1_STREET_LIGHT_00", 12, size[1] - 18), ("OBJ_1_1_STREET_LIGHT_00", size[0] - 12, size[1] - 18))
    return view


@artwork("ev", reads=("chip", "building", "vehicle"))
def backdrops(ev, stock):
    width, height = BACKDROP
    ev.picture("EVENT_BG00", over(gateway(stock, BACKDROP).picture(), bunting(width, 103, 7)))
    ev.picture("EVENT_BG02", building_site(stock))
    ev.picture("EVENT_BG03", confetti(over(rays(width, height, "gold.light", "gold.base"), glow(150, 110), 28, -8), 60))
    square = Landscape(stock, BACKDROP, 50).pave(66).add((FIR, 50, 58), (CHERRY, 160, 58), reduction=1.5)
    ev.picture(
        "EVENT_BG05",
        square.add(("OBJ_2_2_00_TICKET_OFFICE", 103, 73), reduction=1.5)
        .add((ROUND_TREE, 16, 68), ("OBJ_1_1_BALLOON_OJISAN", 188, 74))
        .picture(),
    )
    ev.picture("EVENT_BG07", rainy_day(stock))
    ev.picture("EVENT_BG08", gateway(stock, BACKDROP).at_night())
    street = Landscape(stock, BACKDROP, 46).add(
        *((f"HOME_1_1_0{number}", x, 62) for number, x in zip((0, 4, 6, 2, 5), range(18, 206, 43)))
    )
    ev.picture("EVENT_BG09", street.pave(62, "AREA_00").picture())

    cards = []
    for number, season in enumerate(SEASONS):
        ev.picture(f"EVENT_BG_SEASON0{number}", season_view(stock, season, BACKDROP, 56))
        card = season_view(stock, season, (137, 69), 50, card=True)
        ev.picture(f"SEASON0{number}", bordered(card, "cream.outline", "white.light"))
        cards.append(whole(f"SEASON0{number}", 137, 69))
    ev.sheet("SEASON00", [cards])


@artwork("ev", reads=("chip", "building", "vehicle"))
def farewells(ev, stock):
    ev.picture("ENDING_BG", gateway(stock, (206, 112)).at_night())
    blooms = [
        (motifs.BLOSSOM.recoloured(pink=ramp).icon(11), 11 * index, 1 + 3 * (index % 2))
        for index, ramp in enumerate(("pink", "gold", "white", "red"))
    ]
    ev.picture("ENDING_FLOWER", compose((44, 15), (filled(44, 8, "leaf.shade"), 0, 7), *blooms))

    def company(picture, beat, feet):
        middle = picture.shape[1] // 2
        for index, x in enumerate((-84, -62, -40, 40, 62, 84)):
            stand(
                picture,
                f"MASCOT_0{(1, 3, 0, 7, 5, 8)[index]}",
                middle + x,
                feet,
                ("wave", "cheer")[(index + beat) % 2],
                1 + (x > 0),
            )
        pose = ("wave", "cheer")[beat]
        return compose(
            picture,
            (ASSISTANT.draw(pose), middle - 29, feet - 29),
            (mirrored(STEWARD.draw(pose)), middle - 1, feet - 29),
        )

    strip_sheet(ev, "ENDING_CHARA", [company(blank(192, 48), beat, 46) for beat in range(2)])
    square = bordered(over(gateway(stock, (200, 126)).picture(), bunting(200, 100, 10)), "cream.outline")
    strip_sheet(ev, "MANUAL_LAST", [company(square.copy(), beat, 119) for beat in range(2)])
