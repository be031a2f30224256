"""Paints for the ground. Each joins itself across the edges of a cell."""
import random

import numpy as np

from ..kit.paints import bricks, cycle, noise, planks, shifted, speckle, where


def marks(paint, mark, shape, count, seed=0):
    """`count` copies of a few pixels, given as (right, down) offsets, well inside the cell."""
    spots = [
        (x - y, (x + y) // 2)
        for i in range(count)
        for x, y in [[int(noise(i, axis, seed=seed) * 17) - 8 for axis in (0, 1)]]
    ]
    return where(
        lambda s: np.any([(s.px == x + dx) & (s.py == y + dy) for x, y in spots for dx, dy in shape], axis=0),
        mark,
        paint,
    )


TUFT = ((-1, -1), (0, 0), (1, -1))
BLOSSOM = ((-1, 0), (1, 0), (0, -1), (0, 1))
PEBBLE = ((0, 0), (1, 0))


def turf(ramp="grass", seed=0, tufts=3):
    return marks(speckle(f"{ramp}-1", ramp, 0.07, seed=seed), f"{ramp}-2", TUFT, tufts, seed)


def flowering(paint, petals, count=2, seed=0):
    return marks(marks(paint, petals, BLOSSOM, count, seed), "gold.base", ((0, 0),), count, seed)


def grit(ramp, seed=0, share=0.06):
    return speckle(speckle(f"{ramp}-1", ramp, share, seed=seed), f"{ramp}-2", share, seed=seed + 50)


def slabs(ramp, size=12):
    return bricks(f"{ramp}-1", size, size, stagger=0, odd=ramp, odds=0.3)


def setts(ramp, length=12, width=6):
    return bricks(f"{ramp}-1", length, width, odd=ramp, odds=0.25)


def decking(ramp="wood", width=4):
    return bricks(f"{ramp}-1", 24, width, odd=ramp, odds=0.3)


def chequers(size, *paints):
    return cycle(lambda s: s.x // size + s.y // size, *paints)


def crazy_paving(ramp, joint=None, stones=9, seed=0):
    """Irregular flagstones."""
    side = round(stones**0.5)
    centres = np.array(
        [
            [(index + 0.15 + 0.7 * noise(i, j, axis, seed=seed)) * 24 / side for axis, index in enumerate((i, j))]
            for i in range(side)
            for j in range(side)
        ]
    )

    def lay(s):
        apart = (np.stack([s.x, s.y], 1)[:, None] - centres + 12) % 24 - 12
        distances = np.linalg.norm(apart, axis=2)
        nearest, second = np.sort(distances, 1)[:, :2].T
        face = np.where(distances.argmin(1) % 4 == 0, s(ramp), s(f"{ramp}-1"))
        return np.where(second - nearest < 1.1, s(joint or f"{ramp}-2"), face)

    return lay


def _from_joint(value, size):
    """How far a coordinate lies from the nearest joint of tiles `size` wide, whose joints fill [0, 1) as bricks' do."""
    return np.abs((value - 0.5 + size / 2) % size - size / 2)


def inset_flags(ramp, inset, size=12, odd=None, radius=2.6, twinkle=0):
    """Square flags with a small square of `inset` set in where four of them meet, as in a great hall; with `twinkle`,
    a star in its place, with four points that many pixels long running up, down and across the screen."""
    flags = bricks(ramp, size, size, stagger=0, odd=odd, odds=0.3)

    def inset_at(s):
        if not twinkle:
            return _from_joint(s.x, size) + _from_joint(s.y, size) < radius
        # The star is drawn on the screen's pixels about the point where the joint lands, so that it stays upright.
        joint_x, joint_y = np.round(s.x / size) * size, np.round(s.y / size) * size
        across = np.abs(s.px - np.floor(joint_x - joint_y))
        down = np.abs(s.py - np.floor((joint_x + joint_y) / 2 - s.z))
        return ((across == 0) & (down <= twinkle)) | ((down == 0) & (across <= twinkle))

    return where(inset_at, inset, flags)


def sweets(size, grout, rows):
    """Square tiles like boiled sweets, each with a glint in its far corner, between lines of grout. `rows` gives the
    ink of each tile of a cell, row by row along y: 24 // size of them a side, so that they join across cells."""

    def lay(s):
        column, row = (s.x // size % len(rows[0])).astype(int), (s.y // size % len(rows)).astype(int)
        inks = np.array([[s(paint) for paint in line] for line in rows])
        face = inks[row, column, np.arange(s.x.size)]
        across, down = s.x % size, s.y % size
        glint = (across >= 1) & (across < 2.5) & (down >= 1) & (down < 2.5)
        return np.where((across < 1) | (down < 1), s(grout), np.where(glint, s("white.light"), face))

    return lay


def play_mats(inks, size=12, tab=1.9):
    """Foam mats that lock together by round tabs, as on a nursery floor. `inks` colours the four mats of a cell, row
    by row. Each mat sends a tab into the next along x on rows of one parity and into the one before on the others, and
    likewise along y by columns, so that every mat has two tabs and two sockets. A darker seam runs where mats meet."""

    def owner(x, y):
        """The column and row of the mat that covers each point."""
        column, row = np.floor(x / size), np.floor(y / size)
        middle_x, middle_y = (column + 0.5) * size, (row + 0.5) * size
        mat_x, mat_y = column.copy(), row.copy()
        for before in (column - 1, column):  # the seams on either side of this mat, across x
            giver = np.where(row % 2 == 0, before, before + 1)
            into = 2 * before + 1 - giver
            tab_x = (before + 1) * size + (into - giver) * tab * 0.6
            mat_x = np.where((column == into) & (np.hypot(x - tab_x, y - middle_y) < tab), giver, mat_x)
        for before in (row - 1, row):  # and across y
            giver = np.where(column % 2 == 1, before, before + 1)
            into = 2 * before + 1 - giver
            tab_y = (before + 1) * size + (into - giver) * tab * 0.6
            mat_y = np.where((row == into) & (np.hypot(x - middle_x, y - tab_y) < tab), giver, mat_y)
        return mat_x, mat_y

    def lay(s):
        mat_x, mat_y = owner(s.x, s.y)
        seam = np.zeros(s.x.shape, bool)
        for dx, dy in ((-1, 0), (0, -1)):
            other_x, other_y = owner(s.x + dx, s.y + dy)
            seam |= (other_x != mat_x) | (other_y != mat_y)
        shades = np.array([[s(paint) for paint in line] for line in inks])
        face = shades[(mat_y % len(inks)).astype(int), (mat_x % len(inks[0])).astype(int), np.arange(s.x.size)]
        return np.where(seam, shifted(lambda _: face, -2)(s), face)

    return lay


def tread_plate(ramp, pitch=6, panel=24):
    """Steel decking in panels, with raised bars that turn a quarter from each to the next, as on a gangway."""

    def raised(s):
        across, along = s.x % pitch - pitch / 2, s.y % pitch - pitch / 2
        turned = (s.x // pitch + s.y // pitch) % 2 == 0
        rising, falling = across + along, across - along
        length, width = np.where(turned, rising, falling), np.where(turned, falling, rising)
        return (np.abs(length) < 2.6) & (np.abs(width) < 0.9)

    return where(raised, f"{ramp}+1", bricks(ramp, panel, panel, stagger=0))


def gingham(ground, thread, size=6):
    """A checked cloth woven of bands of `thread` that cross: one shade where a band runs, a deeper one where two cross."""

    def paint(s):
        crossings = (s.x // (size / 2) % 2 == 0).astype(int) + (s.y // (size / 2) % 2 == 0)
        return np.choose(crossings, [s(ground), s(thread), s(shifted(thread, -1))])

    return paint


def doily(cloth, lace, inner, outer, scallops=24):
    """A round lace mat on `cloth` from radius `inner` out to a scalloped edge at about `outer`, pierced with a ring of
    holes, one a scallop, as under a cake or a cup."""

    def paint(s):
        radius, angle = np.hypot(s.x, s.y), np.arctan2(s.y, s.x)
        turn = angle * scallops / (2 * np.pi)
        edge = outer - 2 * (1 - np.abs(np.cos(turn * np.pi)))
        middle = (inner + outer) / 2 - 0.5
        along = (turn % 1 - 0.5) * 2 * np.pi * middle / scallops
        hole = np.hypot(radius - middle, along) < 0.8
        on_mat = (radius >= inner) & (radius < edge) & ~hole
        return np.where(on_mat, s(lace), s(cloth))

    return paint


def cogs(plate, inks, size=12, teeth=8, body=0.4, tip=0.5):
    """A train of cog wheels let into a plate, one a square of `size`, as in a clockwork's works. The wheels alternate
    `inks` like a chequer, and each meshes with the four beside it: its teeth stand in their gaps, since a wheel's
    teeth are turned half a tooth from its neighbours'. Body and tip are radii in shares of `size`; a tip past a half
    reaches into the next square, so each point tests its own wheel and the four around it."""

    def paint(s):
        column, row = np.floor(s.x / size), np.floor(s.y / size)
        codes, taken = s(plate), np.zeros(s.x.shape, bool)
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            i, j = column + dx, row + dy
            odd = (i + j) % 2
            off_x, off_y = s.x - (i + 0.5) * size, s.y - (j + 0.5) * size
            radius = np.hypot(off_x, off_y) / size
            tooth = np.cos(teeth * np.arctan2(off_y, off_x) + np.pi * odd) > 0
            wheel = (radius < body) | ((radius < tip) & tooth)
            face = np.where(odd == 1, s(inks[1]), s(inks[0]))
            face = np.where(radius < 0.1, shifted(lambda _: face, -2)(s), face)
            codes = np.where(wheel & ~taken, face, codes)
            taken |= wheel
        return codes

    return paint


def apron(ramp, line, hatch, kerb_radius, hatch_radius):
    """A turning floor's ground as an airfield's: a guide line round it and hatching in the corners, on panels."""

    def paint(s):
        radius = np.hypot(s.x, s.y)
        hatched = (radius > hatch_radius) & ((s.x + s.y) % 5 < 2)
        return np.where(
            np.abs(radius - kerb_radius) < 0.8, s(line), np.where(hatched, s(hatch), s(bricks(ramp, 12, 12, stagger=0)))
        )

    return paint


def herringbone(ramp, other):
    """Bricks laid in a basket weave of two colours."""
    return chequers(6, planks(f"{ramp}-1", 3, "x"), planks(f"{other}-1", 3, "y"))


def ripples(ramp="pond", phase=0.0, seed=0):
    """Open water; `phase` runs from 0 to 1 as the glints come and go."""

    def glints(s):
        row = s.py + 12
        along = s.px + 24 + noise(row, seed=seed) * 16
        life = (noise(along // 12, row, seed=seed + 1) + phase) % 1
        lit = (noise(along // 12, row, seed=seed + 2) < 0.3) & (np.abs(along % 12 - 6) < 3.2 * np.sin(life * np.pi))
        return np.where(lit, np.where(row % 3 == 0, s(f"{ramp}.light"), s(f"{ramp}.shade")), s(f"{ramp}.base"))

    return glints


def emblem(paint, figure, inside):
    """`figure` where inside(radius, angle) holds about the centre of the cell."""
    return where(lambda s: inside(np.hypot(s.x, s.y), np.arctan2(s.y, s.x)), figure, paint)


def star(points, inner, outer):
    return lambda radius, angle: radius < inner + (outer - inner) * np.abs(angle * points / np.pi % 2 - 1) ** 1.5


def gridded(paint):
    """With a faint dotted line on the far edges, by which a player counts cells."""
    return where(lambda s: (np.minimum(s.x, s.y) < -11) & (s.py % 2 == 0), shifted(paint, -1), paint)


ASPHALT = speckle("asphalt-1", "asphalt", 0.04, (1, 1))
PAVING = setts("path")


MAZE_ROOMS = 4  # a cell's walks run between this many rooms a side
MAZE_HEDGE = 2  # how wide a low hedge between two rooms is
MAZE_SHADOW = 1  # how far a low hedge's shadow reaches from its side away from the light
CELL_SIZE = 24


def _looped_maze(rooms, seed):
    """A maze dug by a seeded depth-first walk through rooms that wrap round at the cell's edges, so that it runs on into
    the neighbouring cells: where a wall stands on the -x side of room [i, j], and where one stands on its -y side."""
    dig = random.Random(seed)
    west, north = np.ones((rooms, rooms), bool), np.ones((rooms, rooms), bool)
    seen, trail = {(0, 0)}, [(0, 0)]
    while trail:
        i, j = trail[-1]
        steps = [(di, dj) for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)) if ((i + di) % rooms, (j + dj) % rooms) not in seen]
        if not steps:
            trail.pop()
            continue
        di, dj = dig.choice(steps)
        after = ((i + di) % rooms, (j + dj) % rooms)
        if di:
            west[after if di > 0 else (i, j)] = False
        else:
            north[after if dj > 0 else (i, j)] = False
        seen.add(after)
        trail.append(after)
    return west, north


def turf_maze(ramp, hedge, seed=0):
    """Low hedges that wind a maze over the ground, each casting a thin shadow on the walk; and a test that holds on the
    hedges, for keeping snow off them."""
    west, north = _looped_maze(MAZE_ROOMS, seed)
    # A corner post stands where any wall meets it, so that no hedge ends short of its neighbour.
    posts = west | np.roll(west, 1, 1) | north | np.roll(north, 1, 0)
    room = CELL_SIZE / MAZE_ROOMS

    def place(s):
        u, v = (s.x + CELL_SIZE / 2) % CELL_SIZE, (s.y + CELL_SIZE / 2) % CELL_SIZE
        i, j = (u // room).astype(int) % MAZE_ROOMS, (v // room).astype(int) % MAZE_ROOMS
        return i, j, u % room, v % room

    def on_hedge(s):
        i, j, across, along = place(s)
        return ((across < MAZE_HEDGE) & west[i, j]) | ((along < MAZE_HEDGE) & north[i, j]) | (
            (across < MAZE_HEDGE) & (along < MAZE_HEDGE) & posts[i, j]
        )

    def in_shadow(s):
        i, j, across, along = place(s)
        def beside(offset):
            return (offset >= MAZE_HEDGE) & (offset < MAZE_HEDGE + MAZE_SHADOW)

        return (beside(across) & west[i, j]) | (beside(along) & north[i, j])

    return where(on_hedge, hedge, where(in_shadow, f"{ramp}-2", grit(ramp))), on_hedge
