"""The modelling vocabulary.

A cell is 24 x 24 units and z is pixels up. +x runs to the lower right of the screen and +y to the lower left.
Every function here gives a `Model`; models never change, so each method gives a new one. Angles are degrees.
"""
import itertools
import math
from dataclasses import dataclass, replace

import numpy as np

from .paints import mottle, noise

CELL = 24
UP, RIGHT, DOWN, LEFT = range(4)  # the game's directions: -y, +x, +y, -x
ROUND = 1.2  # a ball must be this much taller than wide to look round from the camera
_SAME = np.eye(4)


@dataclass(frozen=True, eq=False)
class Convex:
    """The points p = (x, y, z, 1) with planes @ p <= 0 and p @ quadric @ p <= 0, all within the hull of `corners`."""

    planes: np.ndarray
    quadric: np.ndarray | None
    corners: np.ndarray

    def transformed(self, matrix, inverse):
        quadric = None if self.quadric is None else inverse.T @ self.quadric @ inverse
        return Convex(self.planes @ inverse, quadric, self.corners @ matrix.T)


@dataclass(frozen=True, eq=False)
class Solid:
    shape: Convex
    paint: object
    to_paint: np.ndarray  # from the world to the coordinates in which it was painted
    holes: tuple = ()
    tag: str = ""
    seasons: tuple = ()  # empty: always there
    snowy: object = False  # True, or where(surface) for the part of it that holds snow
    outlined: bool = True
    casts_shadow: bool = True
    vane: np.ndarray | None = None  # (x, y, z, 1) on the upright line about which it keeps its heading on the screen

    def transformed(self, matrix, inverse):
        return replace(
            self,
            shape=self.shape.transformed(matrix, inverse),
            to_paint=self.to_paint @ inverse,
            holes=tuple(hole.transformed(matrix, inverse) for hole in self.holes),
            vane=None if self.vane is None else matrix @ self.vane,
        )

    def turned_about_vane(self, degrees):
        about = self.vane[:3]
        matrix = _translation(*about) @ _rotation(0, 1, degrees) @ _translation(*np.negative(about))
        return self.transformed(matrix, np.linalg.inv(matrix))


@dataclass(frozen=True, eq=False)
class Light:
    position: np.ndarray
    radius: float


def _translation(x, y, z):
    matrix = np.eye(4)
    matrix[:3, 3] = x, y, z
    return matrix


def _rotation(first, second, degrees):
    """Turns axis `first` towards axis `second`; quarter turns are exact."""
    cos, sin = round(math.cos(math.radians(degrees)), 12), round(math.sin(math.radians(degrees)), 12)
    matrix = np.eye(4)
    matrix[[first, first, second, second], [first, second, first, second]] = cos, -sin, sin, cos
    return matrix


class Model:
    """Solids and night lights that move as one. Where two surfaces coincide, the later solid shows."""

    def __init__(self, solids=(), lights=()):
        self.solids, self.lights = tuple(solids), tuple(lights)

    def __add__(self, other):
        return group(self, other)

    def _changed(self, **fields):
        return Model((replace(solid, **fields) for solid in self.solids), self.lights)

    def transformed(self, matrix, about=(0, 0, 0)):
        if any(about):
            matrix = _translation(*about) @ matrix @ _translation(*np.negative(about))
        inverse = np.linalg.inv(matrix)
        return Model(
            (solid.transformed(matrix, inverse) for solid in self.solids),
            (Light(matrix @ light.position, light.radius) for light in self.lights),
        )

    # Placing

    def move(self, x=0, y=0, z=0):
        return self.transformed(_translation(x, y, z))

    def turn(self, degrees, about=(0, 0, 0)):
        """About the upright axis, +x towards +y: clockwise on the screen."""
        return self.transformed(_rotation(0, 1, degrees), about)

    def pitch(self, degrees, about=(0, 0, 0)):
        """About the y axis, lifting +x."""
        return self.transformed(_rotation(0, 2, degrees), about)

    def roll(self, degrees, about=(0, 0, 0)):
        """About the x axis, lifting +y."""
        return self.transformed(_rotation(1, 2, degrees), about)

    def scale(self, x, y=None, z=None):
        return self.transformed(np.diag([x, x if y is None else y, x if z is None else z, 1.0]))

    def shear(self, x=0, y=0):
        """Raises each point by so much a unit of x and of y: a ramp whose posts stay upright."""
        matrix = np.eye(4)
        matrix[2, :2] = x, y
        return self.transformed(matrix)

    def mirror(self, axis):
        """Negates "x" or "y"; "xy" swaps the two, which mirrors the picture but keeps the light."""
        return self.transformed(
            {"x": np.diag([-1.0, 1, 1, 1]), "y": np.diag([1.0, -1, 1, 1]), "xy": _SAME[[1, 0, 2, 3]]}[axis]
        )

    def facing(self, direction):
        """A model built facing RIGHT (+x), turned to face `direction`. Its vanes keep their heading on the screen."""
        degrees = 90 * (direction - RIGHT)
        turned = self.turn(degrees)
        return Model(
            (solid if solid.vane is None else solid.turned_about_vane(-degrees) for solid in turned.solids),
            turned.lights,
        )

    # Repeating

    def both(self, axis):
        """With its mirror image."""
        return self + self.mirror(axis)

    def around(self, count, start=0):
        """Copies spaced evenly about the upright axis."""
        return group(self.turn(start + 360 * i / count) for i in range(count))

    def at(self, *points):
        """A copy at each (x, y) or (x, y, z)."""
        return group(self.move(*point) for point in points)

    def row(self, count, x=0, y=0, z=0):
        """Copies a step apart, starting here."""
        return group(self.move(x * i, y * i, z * i) for i in range(count))

    # Carving

    def cut(self, *cutters):
        """With the cutters' solids hollowed out; the new faces keep this model's paint."""
        holes = tuple(solid.shape for solid in group(cutters).solids)
        return Model((replace(solid, holes=solid.holes + holes) for solid in self.solids), self.lights)

    def clip(self, x=None, y=None, z=None):
        """Only what lies within the given (low, high) ranges; None leaves an end open."""
        planes = [
            (*(sign * _SAME[axis, :3]), -sign * limit)
            for axis, limits in enumerate((x, y, z))
            if limits
            for sign, limit in zip((-1, 1), limits)
            if limit is not None
        ]
        return self.keep(*planes)

    def keep(self, *planes):
        """Only where a x + b y + c z + d <= 0 for each plane (a, b, c, d)."""
        planes = np.array(planes, float).reshape(-1, 4)
        kept = []
        for solid in self.solids:
            beyond = solid.shape.corners @ planes.T > 0
            if not beyond.all(0).any():
                shape = replace(solid.shape, planes=np.vstack([solid.shape.planes, planes[beyond.any(0)]]))
                kept.append(replace(solid, shape=shape))
        return Model(kept, self.lights)

    # Looks

    def paint(self, paint):
        """Repainted, with one pattern laid over all its solids where they now stand."""
        return self._changed(paint=paint, to_paint=_SAME)

    def tag(self, name):
        """Named, so that `Rendering.sprite(only=name)` can pick it out."""
        return self._changed(tag=name)

    def only(self, *seasons):
        """Present in these seasons alone; None stands for the plain picture."""
        return self._changed(seasons=seasons)

    def snowy(self, where=None):
        """Snow lies on it in winter: all over its level parts, or only where `where(s)` holds, as paints see it."""
        return self._changed(snowy=where or True)

    def plain(self):
        """Without an outline: floors, wires, spray and other thin things."""
        return self._changed(outlined=False)

    def vane(self, x=0, y=0):
        """Keeps its heading on the screen, whichever way the model is faced, by turning about the upright line
        through (x, y): a pennant that flies the same way over every facing of a house."""
        return self._changed(vane=np.array([x, y, 0, 1.0]))

    def shadowless(self):
        return self._changed(casts_shadow=False)


def group(*things):
    """One model from models and nested lists or generators of them; None and False are skipped."""
    solids, lights = [], []
    for thing in things:
        if thing:
            model = thing if isinstance(thing, Model) else group(*thing)
            solids += model.solids
            lights += model.lights
    return Model(solids, lights)


def _corners(low, high):
    return np.array([(*corner, 1) for corner in itertools.product(*zip(low, high))], float)


def _model(shape, paint):
    return Model([Solid(shape, paint, _SAME)])


def _placed(shape, matrix, paint):
    return _model(shape.transformed(matrix, np.linalg.inv(matrix)), paint)


def box(x0, y0, z0, x1, y1, z1, paint="stone"):
    """Between two opposite corners."""
    (x0, x1), (y0, y1), (z0, z1) = sorted((x0, x1)), sorted((y0, y1)), sorted((z0, z1))
    planes = [(-1, 0, 0, x0), (1, 0, 0, -x1), (0, -1, 0, y0), (0, 1, 0, -y1), (0, 0, -1, z0), (0, 0, 1, -z1)]
    return _model(Convex(np.array(planes, float), None, _corners((x0, y0, z0), (x1, y1, z1))), paint)


def block(width, depth, z0, z1, paint="stone"):
    """A box centred on the upright axis, `width` along x and `depth` along y."""
    return box(-width / 2, -depth / 2, z0, width / 2, depth / 2, z1, paint)


def floor(paint, width=1, depth=1):
    """Flat ground over a footprint of so many cells; it tiles exactly."""
    return block(CELL * width, CELL * depth, -0.01, 0, paint).plain().shadowless()


def ball(x, y, z, radius, paint="stone"):
    """A sphere that looks round, or with three radii an ellipsoid."""
    radii = (radius, radius, radius * ROUND) if np.isscalar(radius) else radius
    unit = Convex(np.empty((0, 4)), np.diag([1.0, 1, 1, -1]), _corners((-1, -1, -1), (1, 1, 1)))
    return _placed(unit, _translation(x, y, z) @ np.diag([*radii, 1.0]), paint)


def dome(x, y, z, radius, paint="stone"):
    return ball(x, y, z, radius, paint).clip(z=(z, None))


def rod(start, end, radius, paint="stone", end_radius=None):
    """A cylinder between any two points; with `end_radius` it tapers."""
    axis = np.subtract(end, start, dtype=float)
    length = math.hypot(*axis)
    end_radius = radius if end_radius is None else end_radius
    slope, widest = (end_radius - radius) / length, max(radius, end_radius)
    quadric = np.diag([1.0, 1, -slope * slope, -radius * radius])
    quadric[2, 3] = quadric[3, 2] = -radius * slope
    upright = Convex(
        np.array([(0, 0, -1, 0), (0, 0, 1, -length)], float),
        quadric,
        _corners((-widest, -widest, 0), (widest, widest, length)),
    )
    aim = _rotation(0, 1, math.degrees(math.atan2(axis[1], axis[0]))) @ _rotation(
        2, 0, math.degrees(math.atan2(math.hypot(*axis[:2]), axis[2]))
    )
    return _placed(upright, _translation(*start) @ aim, paint)


def cylinder(x, y, z0, z1, radius, paint="stone"):
    return rod((x, y, z0), (x, y, z1), radius, paint)


def cone(x, y, z0, z1, radius, top_radius, paint="stone"):
    return rod((x, y, z0), (x, y, z1), radius, paint, top_radius)


def tube(x, y, z0, z1, radius, inner_radius, paint="stone"):
    """A hollow upright cylinder: a basin's rim, a round fence."""
    return cylinder(x, y, z0, z1, radius, paint).cut(cylinder(x, y, z0 - 1, z1 + 1, inner_radius))


def capsule(start, end, radius, paint="stone"):
    """A rod with round ends: a limb, a body, a sausage."""
    return rod(start, end, radius, paint) + [ball(*point, (radius,) * 3, paint) for point in (start, end)]


def wire(points, radius, paint="stone"):
    """Rods through the points: a rail, a rope, a hose."""
    joints = [ball(*point, (radius,) * 3, paint) for point in points[1:-1]] if radius > 1 else []
    return group([rod(a, b, radius, paint) for a, b in itertools.pairwise(points)], joints)


def arc(radius, start=0, end=360, steps=16, z=0, centre=(0, 0)):
    """`steps` + 1 points along a level circle, for `wire` and `at`."""
    return [
        (centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle), z)
        for angle in np.radians(np.linspace(start, end, steps + 1))
    ]


def sag(start, end, drop, steps=6):
    """Points along a rope that hangs `drop` below the line between its ends."""
    return [
        tuple(np.add(start, np.subtract(end, start) * t) - (0, 0, 4 * drop * t * (1 - t)))
        for t in np.linspace(0, 1, steps + 1)
    ]


def ring(x, y, z, radius, thickness, paint="stone", axis="z"):
    """A hoop about "x", "y" or "z"; `thickness` is the radius of its wire."""
    steps = 4 * max(3, round(math.sqrt(radius) * 1.3))
    hoop = wire(arc(radius, end=360 + 360 / steps, steps=steps + 1), thickness)
    return {"x": hoop.pitch(90), "y": hoop.roll(90), "z": hoop}[axis].move(x, y, z).paint(paint)


def prism(outline, low, high, paint="stone", axis="z"):
    """A convex polygon drawn out along an axis. Its points are (x, y), or (y, z) for "x", or (x, z) for "y"."""
    order = {"z": [0, 1, 2, 3], "y": [0, 2, 1, 3], "x": [2, 0, 1, 3]}[axis]
    points = np.array(outline, float)
    planes = [(0, 0, -1, low), (0, 0, 1, -high)]
    for a, b in zip(points, np.roll(points, -1, 0)):
        normal = np.array([b[1] - a[1], a[0] - b[0]])
        normal *= np.sign(normal @ (a - points.mean(0)))
        planes.append((*normal, 0, -normal @ a))
    corners = np.array([(*point, level, 1) for point in points for level in (low, high)])
    return _model(Convex(np.array(planes)[:, order], None, corners[:, order]), paint)


def gable(x0, y0, z0, x1, y1, z1, paint="red", ridge="x"):
    """A pitched roof that fills the box, its ridge along "x" or "y"."""
    (low, high), (left, right) = ((x0, x1), (y0, y1)) if ridge == "x" else ((y0, y1), (x0, x1))
    return prism([(left, z0), (right, z0), ((left + right) / 2, z1)], low, high, paint, ridge)


def hip(x0, y0, z0, x1, y1, z1, paint="red", inset=None):
    """A roof that slopes in by `inset` on all four sides; by default as far as a ridge or a point."""
    slope = (inset or min(x1 - x0, y1 - y0) / 2) / (z1 - z0)
    lean = -slope * z0
    return box(x0, y0, z0, x1, y1, z1, paint).keep(
        (-1, 0, slope, x0 + lean), (1, 0, slope, lean - x1), (0, -1, slope, y0 + lean), (0, 1, slope, lean - y1)
    )


def vault(x0, y0, z0, x1, y1, z1, paint="stone", ridge="x"):
    """A box with a round top along "x" or "y": a barrel roof, an arched door, or the cutter of an archway."""
    if ridge == "y":
        return vault(y0, x0, z0, y1, x1, z1).mirror("xy").paint(paint)
    radius = (y1 - y0) / 2
    rise = min(radius, z1 - z0)
    barrel = rod((x0, 0, 0), (x1, 0, 0), radius).clip(z=(0, None)).scale(1, 1, rise / radius)
    walls = z1 - rise > z0 and box(x0, y0, z0, x1, y1, z1 - rise + 0.01)
    return group(walls, barrel.move(0, y0 + radius, z1 - rise)).paint(paint)


def lathe(x, y, profile, paint="stone"):
    """A turned shape through (radius, z) points from the bottom up: a vase, an onion dome."""
    return group(cone(x, y, z0, z1, r0, r1, paint) for (r0, z0), (r1, z1) in itertools.pairwise(profile) if z1 > z0)


def clump(x, y, z, radius, paint="leaf", seed=0, lumps=14):
    """A lumpy ball: foliage, a cloud. A plain ramp name is mottled."""
    paint = mottle(paint, 2, seed) if isinstance(paint, str) else paint
    balls = [ball(x, y, z, radius * 0.78, paint)]
    for i in range(lumps):
        height = 1 - 1.6 * (i + 0.5) / lumps
        reach, angle = 0.62 * radius * math.sqrt(1 - height * height), 2.4 * i + seed
        size = radius * (0.34 + 0.12 * noise(i, seed=seed))
        balls.append(
            ball(x + reach * math.cos(angle), y + reach * math.sin(angle), z + 0.7 * radius * height, size, paint)
        )
    return group(balls)


def boulder(x, y, z, radii, paint="rock", seed=0):
    """A faceted stone within the three radii."""
    facets = []
    for i in range(14):
        height, angle = 0.95 - i / 12, 2.4 * i + seed
        reach = math.sqrt(1 - height * height)
        facets.append((reach * math.cos(angle), reach * math.sin(angle), height, -0.72 - 0.2 * noise(i, seed=seed)))
    return block(2, 2, -1, 1).keep(*facets).scale(*radii).move(x, y, z).paint(paint)


def light(x, y, z, radius):
    """At night, lights the model's own surfaces within `radius` of the point."""
    return Model(lights=[Light(np.array([x, y, z, 1.0]), radius)])


def bulb(x, y, z, paint="lamp", radius=1):
    """A small light without an outline."""
    return ball(x, y, z, radius, paint).plain().shadowless()
