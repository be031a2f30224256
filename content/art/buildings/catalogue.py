"""The sheets that many pictures share, and the list in which a module enters its models."""
from dataclasses import dataclass

from builder.art import Grid

from ..kit.render import facings, footprint_grid, motion, render

POSES, TICKS_A_POSE = 6, 3  # of OBJ_1_1_ANIM_3

ONE_CELL = footprint_grid((1, 1), 72, columns=4)
MOVING = Grid(cell=(96, 108), anchor=(48, 96), columns=3)  # a roundabout's canopy overhangs its cell
LARGE = {
    (1, 2): footprint_grid((1, 2), 60),
    (2, 1): footprint_grid((2, 1), 60),
    (2, 2): footprint_grid((2, 2), 88),
    (4, 4): footprint_grid((4, 4), 120),
}


@dataclass(frozen=True)
class Entry:
    """How to make one picture: `views()` gives the rendering for each cell of the grid."""

    model: object
    grid: Grid
    views: object

    def sprites(self):
        views = self.views()
        made = {view: view.sprite() for view in dict.fromkeys(views)}
        return [made[view] for view in views]


class Catalogue:
    """Its decorators take a picture's name, any arguments for the model's function, and options for `render`."""

    def __init__(self):
        self.entries = {}

    def _entering(self, name, grid, views):
        def enter(model):
            self.entries[name] = Entry(model, grid, lambda: views(model))
            return model

        return enter

    def turning(self, name, *arguments, **options):
        """One cell, built facing RIGHT and shown from four sides."""
        options = {"shadow": True, "crop": True} | options
        return self._entering(name, ONE_CELL, lambda model: facings(model(*arguments), **options))

    def fixed(self, name, *arguments, **options):
        """One cell that looks the same whichever way it is said to face."""
        options = {"shadow": True, "crop": True} | options
        return self._entering(name, ONE_CELL, lambda model: [render(model(*arguments), **options)] * 4)

    def moving(self, name, **options):
        """One cell whose model is a function of the time, 0 to 1."""
        return self._entering(name, MOVING, lambda pose: motion(pose, POSES, **options))

    def large(self, name, cells, *arguments, **options):
        """Several cells, facing RIGHT."""
        options = {"shadow": True, "crop": True} | options
        return self._entering(name, LARGE[cells], lambda model: [render(model(*arguments), cells, **options)])

    def publish(self, pack):
        for name, entry in self.entries.items():
            try:
                pack.cells(name, entry.grid, entry.sprites())
            except ValueError as error:
                raise ValueError(f"{name}: {error}") from error
