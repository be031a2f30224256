"""What a job that `reads` other packs is given: their finished pictures and sheets, and the tables."""

import functools

import numpy as np

from .art import PICTURE, SHEET
from .files import digest
from .site.layout import Site
from .tables import loader
from .tables.schema import TABLES


class Stock:
    def __init__(self, content, library):
        self._content, self._library = content, library

    @functools.cached_property
    def database(self):
        return loader.load(self._content, TABLES, self._library.lists, Site(self._content).camera_points)

    def entries(self, pack):
        """The pictures that a pack lists."""
        return self._library.lists[pack].entries[PICTURE]

    def sheet(self, pack, name):
        """None if it is not drawn."""
        work = self._library.work(pack, SHEET, name)
        return work and work.value

    @functools.cache
    def picture(self, pack, name, variant=None):
        """The pixels of a variant, or else of the plain picture. None if it is not drawn."""
        pack, entry = self._library.locate(pack, name)
        work = entry and self._library.work(pack, PICTURE, entry.index)
        return work and np.asarray(work.variants.get(variant, work.value).image())

    @functools.cache
    def digest(self, pack):
        """Changes whenever anything in the pack does."""
        parts = []
        for kind, entries in self._library.lists[pack].entries.items():
            for entry in entries:
                parts.append(entry.label)
                if work := self._library.work(pack, kind, entry.index):
                    parts.append(list(work.value.cuts()) if kind == SHEET else
                                 [picture.digest for picture in (work.value, *work.variants.values())])
        return digest(*parts)
