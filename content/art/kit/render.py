"""Turns a model into sprites: one ray a pixel, three tones, cast shadows and outlines, by day, night and season."""
import numpy as np
from builder.art import Grid, Sprite

from . import paints, palette
from .palette import BASE, DEEP, INDEX, LIGHT, OUTLINE, PALETTE, SHADE
from .raycast import first_hit, normals_at
from .solids import CELL, Model, group
from .stamp import Stamp, common_bounds

VIEW = np.array([-1.0, -1, -1, 0])  # from a point on the ground, t = -z
SUN = np.array([-0.25, 0.55, 0.8, 0])
SKY = np.array([0.0, 0, 1, 0])
BASE_FROM, LIGHT_FROM = 0.2, 0.76  # how squarely a surface faces the sun
OUTLINE_GAP = 4  # a step in depth that earns a line inside the picture
SNOW_FROM = 0.55  # how level a surface must be to hold snow
SNOW_BASE_FROM, SNOW_LIGHT_FROM = 0.6, 0.78  # how squarely snow faces the sun
# How a lamp lights what it reaches: steps of reach (distance over the lamp's radius), each with how far it moves a day
# colour from the night's colours towards warm light. Where two steps meet they alternate pixel by pixel over a band of
# DITHER of the reach, so that a pool of light on the ground fades into the night instead of ending at a ring.
LAMPLIGHT = ((1.0, 0.3), (0.93, 0.6), (0.86, 0.95))
WARM_LIGHT = np.array((1.0, 0.88, 0.56))  # what a lamp's full light makes of a day colour: gold, not pink, on paving
DITHER = 0.05
FLOODLIGHT = (0.66, 0.6, 0.54)  # a lit ride, well above the night around it and well below its day colours
# What a lamp leaves dark on a lit chip or building, which the game draws in grey, its night picture shades so that it
# comes out in the night's colours as the map around it does. The shade is translucent, so that the seasons show
# through it: exactly so for the plain picture, and nearly for the others. This is the least alpha that can darken
# the grey's red down to the night's.
NIGHT = np.array(palette.NIGHT_TINT) / 255
NIGHT_SHADE_ALPHA = int(np.ceil(255 * (1 - min(palette.NIGHT_TINT) / palette.LIT_GREY)))
NIGHT_SHADE = (NIGHT - (1 - NIGHT_SHADE_ALPHA / 255) * palette.LIT_GREY / 255) / (NIGHT_SHADE_ALPHA / 255)  # of the day
GROUND_SHADOW = palette.colour("slate.deep")  # violet, so that it reads as shade on grass and paving alike
NEIGHBOURS = ((1, 0), (-1, 0), (1, 1), (-1, 1))  # shift, axis


def anchor(cells):
    """The centre of a footprint's nearest cell, which is a sheet's origin, in the model's coordinates."""
    return (cells[0] - 1) * CELL / 2, (cells[1] - 1) * CELL / 2


def project(point, cells=(1, 1)):
    """The offset of a model's (x, y, z) from the sheet's origin, in whole pixels: a seat, a hub, a chimney."""
    x, y = np.subtract(point[:2], anchor(cells))
    return round(x - y), round((x + y) / 2 - point[2])


def footprint_grid(cells, height, columns=8):
    """Cells exactly as wide as a footprint, reaching `height` pixels above its far corner."""
    width, depth = cells
    return Grid(
        (CELL * (width + depth), height + CELL // 2 * (width + depth)),
        (CELL * width, height + CELL // 2 * (width + depth - 1)),
        columns,
    )


def _screen(corners):
    return corners[:, 0] - corners[:, 1], (corners[:, 0] + corners[:, 1]) / 2 - corners[:, 2]


def _along(points, direction):
    """Where lines through the points meet the ground."""
    return (points[:, :2] - points[:, 2:3] * direction[:2] / direction[2]).T


def _blocked(solids, points, direction):
    """Whether a solid stands between each point and the far distance."""
    blocked = np.zeros(len(points), bool)
    x, y = _along(points, direction)
    for solid in solids:
        if solid.casts_shadow:
            xs, ys = _along(solid.shape.corners, direction)
            under = np.flatnonzero((x >= xs.min()) & (x <= xs.max()) & (y >= ys.min()) & (y <= ys.max()) & ~blocked)
            if len(under):
                blocked[under] = first_hit(solid, points[under], direction, start=0.6) < np.inf
    return blocked


class _Trace:
    """What each pixel sees. Every array is [row, column], and an outline pixel belongs to the thing it surrounds."""

    def __init__(self, solids, casters, shadow_area):
        self.solids, self.casters = solids, casters
        self._cast(shadow_area)
        self._shade()
        self._outline()

    def _cast(self, shadow_area):
        extents = [_screen(solid.shape.corners) for solid in self.solids]
        boxes = np.array(
            [
                (np.floor(x.min()), np.floor(y.min()), np.ceil(x.max()), np.ceil(y.max()))
                for x, y in extents + [_screen(shadow_area)]
            ],
            int,
        )
        (self.left, self.top), (right, bottom) = boxes[:, :2].min(0) - 1, boxes[:, 2:].max(0) + 1
        # The nudge keeps rays off the edges of boxes with round coordinates.
        column, row = np.meshgrid(np.arange(self.left, right) + 0.5003, np.arange(self.top, bottom) + 0.5007)
        self.ground = np.dstack([row + column / 2, row - column / 2, np.zeros_like(row), np.ones_like(row)])
        distance, self.owner = np.full(row.shape, np.inf), np.full(row.shape, -1)
        for index, (solid, (x0, y0, x1, y1)) in enumerate(zip(self.solids, boxes - (self.left, self.top) * 2)):
            area = np.s_[y0:y1, x0:x1]
            hit = first_hit(solid, self.ground[area].reshape(-1, 4), VIEW).reshape(y1 - y0, x1 - x0)
            nearer = hit < distance[area] + 1e-4
            np.copyto(distance[area], hit, where=nearer)
            self.owner[area][nearer] = index
        self.point = self.ground + np.where(self.owner >= 0, distance, 0)[..., None] * VIEW

    def _shade(self):
        self.normal, codes = np.zeros((*self.owner.shape, 3)), np.zeros(self.owner.shape, int)
        seen = self.owner >= 0
        self.holds_snow = np.zeros(self.owner.shape, bool)
        for index in np.unique(self.owner[seen]):
            solid, mine = self.solids[index], np.nonzero(self.owner == index)
            points = self.point[mine]
            self.normal[mine] = normals = normals_at(solid, points)
            painted = isinstance(solid.paint, str) and not callable(solid.snowy)
            surface = None if painted else self._surface(solid, points, normals)
            codes[mine] = paints.ink(solid.paint) if isinstance(solid.paint, str) else surface(solid.paint)
            self.holds_snow[mine] = solid.snowy(surface) if callable(solid.snowy) else bool(solid.snowy)
        facing = self.normal @ SUN[:3]
        lit = seen & (facing > BASE_FROM)
        shadowed = np.zeros_like(seen)
        shadowed[lit] = _blocked(self.casters, self.point[lit], SUN)
        self.daylight = SHADE + lit + (facing > LIGHT_FROM) - shadowed
        self.shadowed = shadowed
        low = codes & paints.TONE_MASK
        self.shift = np.where(codes & paints.PINNED, 0, low - paints.NO_SHIFT)
        self.tone = np.where(codes & paints.PINNED, low, np.clip(self.daylight + self.shift, DEEP, LIGHT))
        self.ramp, self.glows = codes >> paints.RAMP_SHIFT, codes & paints.GLOWS > 0

    def _snow_tone(self):
        """Snow is lit in narrower bands than paint, since its tones are close, so that a snowy roof keeps its shape;
        the darker strokes of a pattern under it show as hollows."""
        facing = self.normal @ SUN[:3]
        lit = SHADE + (facing > SNOW_BASE_FROM) + (facing > SNOW_LIGHT_FROM)
        return np.clip(lit - self.shadowed + np.minimum(self.shift, 0), SHADE, LIGHT)

    @staticmethod
    def _surface(solid, points, normals):
        """The points and normals in the coordinates in which the solid was painted."""
        turned = normals @ np.linalg.inv(solid.to_paint[:3, :3])
        turned /= np.linalg.norm(turned, axis=1)[:, None]
        return paints.Surface((points @ solid.to_paint.T)[:, :3] + 1e-5, turned)

    def _outline(self):
        seen = self.owner >= 0
        lined = self.of_solids(lambda solid: solid.outlined)
        depth = np.where(seen, self.point[..., 2], -np.inf)
        nearest = depth + OUTLINE_GAP
        source = here = np.arange(depth.size).reshape(depth.shape)
        edge_depth = np.where(lined, depth, -np.inf)
        for shift, axis in NEIGHBOURS:
            beside = np.roll(edge_depth, shift, axis)
            source = np.where(beside > nearest, np.roll(here, shift, axis), source)
            nearest = np.maximum(nearest, beside)
        self.line = source != here
        self.owner, self.ramp = self.owner.ravel()[source], self.ramp.ravel()[source]
        self.point = self.point.reshape(-1, 4)[source]
        self.tone[self.line] = OUTLINE

    def of_solids(self, test):
        """Where the solid seen passes the test."""
        return np.array([test(solid) for solid in self.solids] + [False])[self.owner]

    def of_ramps(self, *names):
        return np.isin(self.ramp, [INDEX[name] for name in names])

    def colours(self, season):
        swaps = np.arange(len(INDEX))
        for old, new in palette.SEASONAL_RAMPS.get(season, {}).items():
            swaps[INDEX[old]] = INDEX[new]
        ramp, tone = swaps[self.ramp], self.tone
        if season == "winter":
            level = (self.normal[..., 2] > SNOW_FROM) & ~self.line
            settled = level & self.holds_snow
            settled[settled] = ~_blocked(self.casters, self.point[settled], SKY)
            settled |= level & self.of_ramps(*palette.CATCHES_SNOW)
            # Where snow ends on a surface that goes on, its edge casts a line, so that the snow has a thickness.
            lip = level & ~settled & np.roll(settled, 1, 0) & (np.roll(self.owner, 1, 0) == self.owner)
            ramp = np.where(settled, INDEX["snow"], ramp)
            tone = np.where(settled, self._snow_tone(), np.where(lip, np.minimum(tone, DEEP), tone))
        return PALETTE[ramp, tone]


class Rendering:
    """A model seen by the camera. It is traced once, or once a season if some of its solids are seasonal."""

    def __init__(self, model, cells=(1, 1), shadow=False, tile=False, stacked=False, flood=False, crop=False):
        """
        cells    the footprint (along x, along y), centred on the model's origin
        shadow   casts a stippled shadow on the bare ground of the footprint
        tile     the model runs on into the neighbouring cells: only this cell's part is kept, with no line at the joins
        stacked  the same for the storeys below z = 0 and above z = 24
        flood    at night the whole model is floodlit
        crop     drops what sticks out beside or below the footprint, so that it fits a `footprint_grid`
        """
        self.model, self.cells = group(model), tuple(cells)
        self.shadow, self.tile, self.stacked, self.flood, self.crop = shadow, tile, stacked, flood, crop
        self._half = np.multiply(cells, CELL / 2)
        self._traces = {}

    def _trace(self, season):
        present = tuple(solid for solid in self.model.solids if not solid.seasons or season in solid.seasons)
        if present not in self._traces:
            drawn = Model(present)
            if self.tile:
                drawn = drawn.clip(x=(None, self._half[0]), y=(None, self._half[1]))
            if self.stacked:
                drawn = drawn.clip(z=(None, CELL))
            footprint = np.array([(x, y, 0, 1) for x in (-1, 1) for y in (-1, 1)]) * (*self._half, 1, 1)
            self._traces[present] = _Trace(drawn.solids, present, footprint)
        return self._traces[present]

    def _shown(self, trace, only):
        shown = trace.owner >= 0
        if self.tile:
            shown &= (trace.point[..., :2] >= -self._half).all(-1)
        if self.stacked:
            shown &= trace.point[..., 2] >= -0.02
        if isinstance(only, str):
            shown &= trace.of_solids(lambda solid: solid.tag == only)
        elif only:
            shown &= only(*np.moveaxis(trace.point[..., :3], -1, 0))
        return shown

    def _stamp(self, trace, image):
        x, y = project((0, 0, 0), self.cells)
        if self.crop:
            columns = np.arange(image.shape[1]) + trace.left + x
            image[:, (columns < -CELL * self.cells[0]) | (columns >= CELL * self.cells[1])] = 0
            image[max(CELL // 2 - trace.top - y, 0) :] = 0
        return Stamp(image, int(trace.left) + x, int(trace.top) + y).trimmed()

    def day(self, season=None, only=None):
        """The day picture. `only` keeps the visible pixels of one tag, or those where only(x, y, z) holds."""
        trace = self._trace(season)
        image = _rgba(trace.colours(season), self._shown(trace, only))
        if self.shadow and not only:
            image[self._cast_shadow(trace)] = palette.colour("snow.deep") if season == "winter" else GROUND_SHADOW
        return self._stamp(trace, image)

    def _cast_shadow(self, trace):
        """Where the stippled shadow lies on the bare ground of the footprint."""
        bare = (trace.owner < 0) & (np.abs(trace.ground[..., :2]) < self._half).all(-1)
        bare &= _checkered(trace) == 0
        bare[bare] = _blocked(trace.casters, trace.ground[bare], SUN)
        return bare

    def night(self, only=None, shaded=False):
        """What the game draws over the darkened day picture: lamps, windows, glowing inks and what they light; and if
        `shaded`, the night's shade over the rest."""
        trace = self._trace(None)
        day = trace.colours(None)
        lit = np.full(trace.owner.shape, self.flood)
        rgb = day * FLOODLIGHT
        reach = np.full(lit.shape, np.inf)
        for lamp in self.model.lights:
            reach = np.minimum(reach, np.linalg.norm(trace.point - lamp.position, axis=-1) / lamp.radius)
        # One night picture serves all seasons, so lamps leave alone what changes with them.
        constant = ~trace.of_ramps(*palette.SEASONAL_RAMPS["winter"], *palette.CATCHES_SNOW)
        reach *= 1 - DITHER * _checkered(trace)
        for limit, share in LAMPLIGHT[2 if self.flood else 0 :]:
            rgb[reach < limit] = day[reach < limit] * (NIGHT + share * (WARM_LIGHT - NIGHT))
        lit = (lit | (reach < 1)) & constant
        lamps = trace.of_ramps("lamp", "window") & ~trace.line
        glowing = trace.glows & ~trace.line
        # A lamp shines white where it faces the light and gold where it turns away, like a bulb.
        rgb[lamps] = PALETTE[INDEX["lamp"], np.clip(trace.tone[lamps], SHADE, LIGHT)]
        panes = lamps & trace.of_ramps("window")  # however pale by day, a lit window glows amber
        rgb[panes] = PALETTE[INDEX["lamp"], np.clip(trace.tone[panes] - 1, SHADE, BASE)]
        rgb[glowing] = PALETTE[trace.ramp[glowing], np.clip(trace.tone[glowing] + 1, BASE, LIGHT)]
        halo = trace.of_ramps("lamp") & trace.line  # a lamp's outline glows too, so its light spills past its edge
        rgb[halo] = PALETTE[INDEX["lamp"], SHADE]
        shown, bright = self._shown(trace, only), lit | lamps | glowing | halo
        image = _rgba(rgb, shown & bright)
        if shaded:
            dark = shown & ~bright
            if self.shadow and not only:
                shadow = self._cast_shadow(trace)
                dark |= shadow
                day[shadow] = GROUND_SHADOW[:3]
            image[dark] = np.dstack([day * NIGHT_SHADE, np.full(dark.shape, NIGHT_SHADE_ALPHA)])[dark].round()
        return self._stamp(trace, image)

    def sprite(self, only=None, night=True, seasons=True, shaded=True):
        """For the builder: the day picture with those of its variants that are wanted and differ from it. Something
        with lights gets a night picture, `shaded` unless the game tints it by night itself, as it does vehicles."""
        day = self.day(only=only)
        variants = {season: self.day(season, only) for season in palette.SEASONS if seasons}
        variants = {name: stamp for name, stamp in variants.items() if not np.array_equal(stamp.image, day.image)}
        if night and (glow := self.night(only)).image.any():
            variants["night"] = self.night(only, shaded) if shaded else glow
        bounds = common_bounds([day, *variants.values()])
        return Sprite(
            day.window(*bounds).image,
            (-bounds[0], -bounds[1]),
            **{name: stamp.window(*bounds).image for name, stamp in variants.items()},
        )



def _remade(sprite, anchor, change):
    return Sprite(change(sprite.image), anchor, **{name: change(image) for name, image in sprite.variants.items()})


def moved(sprite, x, y):
    """The sprite with its pictures `x` right and `y` down of its origin."""
    return _remade(sprite, (sprite.anchor[0] - x, sprite.anchor[1] - y), np.copy)


def columns(sprite, left=None, right=None):
    """Only the sprite's columns from `left` up to, but not including, `right`, counted from its origin."""
    x = np.arange(sprite.size[0]) - sprite.anchor[0]
    kept = (x >= (-np.inf if left is None else left)) & (x < (np.inf if right is None else right))
    return _remade(sprite, sprite.anchor, lambda image: image * kept[None, :, None])


def overlaid(below, above):
    """One sprite of two that share an origin, `above` drawn over `below` in every variant. At night each pixel keeps
    the night picture of the one whose day picture shows there, as the game would draw them one after the other."""
    left = min(-below.anchor[0], -above.anchor[0])
    top = min(-below.anchor[1], -above.anchor[1])
    right = max(sprite.size[0] - sprite.anchor[0] for sprite in (below, above))
    bottom = max(sprite.size[1] - sprite.anchor[1] for sprite in (below, above))

    def placed(sprite, variant):
        image = sprite.image if variant is None else sprite.variant(variant)
        return Stamp(image, -sprite.anchor[0], -sprite.anchor[1]).window(left, top, right, bottom).image

    def combined(variant):
        covered = placed(above, None if variant == "night" else variant)[..., 3:] > 0
        return np.where(covered, placed(above, variant), placed(below, variant))

    day = combined(None)
    variants = {name: combined(name) for name in set(below.variants) | set(above.variants)}
    variants = {name: image for name, image in variants.items() if name == "night" or not np.array_equal(image, day)}
    return Sprite(day, (-left, -top), **variants)


def _checkered(trace):
    """1 on every other pixel of the screen, as a checkerboard that lines up across neighbouring pictures."""
    rows, columns = np.indices(trace.owner.shape)
    return (rows + columns + trace.left + trace.top) % 2


def _rgba(rgb, shown):
    return (np.dstack([rgb, np.full(shown.shape, 255)]) * shown[..., None]).astype(np.uint8)


def render(model, cells=(1, 1), **options):
    """A `Rendering` of a model, or of a list of them."""
    return Rendering(model, cells, **options)


def facings(model, cells=(1, 1), **options):
    """Renderings of a model built facing RIGHT, for UP, RIGHT, DOWN and LEFT."""
    return [
        render(group(model).facing(direction), cells if direction % 2 else cells[::-1], **options)
        for direction in range(4)
    ]


def motion(pose, frames, cells=(1, 1), **options):
    """Renderings of pose(t), with t going from 0 up to, but not reaching, 1."""
    return [render(pose(frame / frames), cells, **options) for frame in range(frames)]
