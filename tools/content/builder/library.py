"""Everything that the jobs made, matched to the lists and checked."""

from dataclasses import replace

from .art import PICTURE, SHEET, SameSheet
from .errors import SourceError
from .jobs import find_jobs, run_jobs
from .pictures import ENGLISH
from .stock import Stock


class Library:
    """The works of some packs. A faulty one is left out, and its fault is in `errors`."""

    def __init__(self, lists, works, errors=()):
        self.lists = lists
        self.errors = list(errors)
        self._works = {}
        for work in works:
            self._checked(self._add, work)
        sheets = [key for key in self._works if key[1] == SHEET]
        for step in (self._resolve_sheet, self._check_sheet):
            for key in sheets:
                if key in self._works and not self._checked(step, key):
                    del self._works[key]

    @staticmethod
    def make(content, lists, cache, workers, packs=None):
        """Runs the jobs of `packs` (None is all)."""
        jobs, unreadable = find_jobs(content, cache, packs)
        composed = [job for job in jobs if job.reads]
        if packs is not None and composed:
            jobs, unreadable = find_jobs(content, cache, {*packs, *(pack for job in composed for pack in job.packs_read)})
        works, failed = run_jobs([job for job in jobs if not job.reads], cache, workers)
        if composed:
            more_works, more_failed = run_jobs(composed, cache, workers, Stock(content, Library(lists, works)))
            works, failed = works + more_works, failed + more_failed
        return Library(lists, [work for work in works if packs is None or work.pack in packs], unreadable + failed)

    def work(self, pack, kind, name):
        """What was made for an entry, or None."""
        entry = self.lists[pack].find(kind, name)
        return entry and self._works.get((pack, kind, entry.index))

    def locate(self, pack, picture):
        """The pack and the entry (or None) that a cut means by "NAME", an index or "pack:NAME"."""
        if isinstance(picture, str) and ":" in picture:
            pack, picture = picture.split(":", 1)
            picture = int(picture) if picture.isdigit() else picture
        return pack, self.lists[pack].find(PICTURE, picture) if pack in self.lists else None

    def undrawn(self, pack):
        """The (kind, entry) pairs of a pack for which nothing was made."""
        return [(kind, entry) for kind, entries in self.lists[pack].entries.items() for entry in entries
                if not self.work(pack, kind, entry.index)]

    def _checked(self, step, argument):
        try:
            step(argument)
            return True
        except SourceError as error:
            self.errors.append(error)
            return False

    def _add(self, work):
        if work.pack not in self.lists:
            raise SourceError(work.place, f"there is no pack '{work.pack}'")
        pack_list = self.lists[work.pack]
        entry = pack_list.find(work.kind, work.name)
        if entry is None:
            raise SourceError(work.place, f"{work.pack}.toml lists no {work.kind} {work.name}")
        key = work.pack, work.kind, entry.index
        if key in self._works:
            raise SourceError(work.place, f"{work.kind} {work.name} is also made at {self._works[key].place}")
        for variant in work.variants:
            if variant != ENGLISH and variant not in pack_list.variants:
                raise SourceError(work.place, f"{work.pack} has no {variant} pack")
        if entry.size and work.value.size != entry.size:
            raise SourceError(work.place, f"{work.name} is {work.value.size}, but the game needs {entry.size}")
        self._works[key] = work

    def _resolve_sheet(self, key):
        work = self._works[key]
        if isinstance(work.value, SameSheet):
            original = self.work(work.pack, SHEET, work.value.original)
            if original is None or isinstance(original.value, SameSheet):
                raise SourceError(work.place, f"sheet {work.value.original} has no layers of its own to share")
            self._works[key] = replace(work, value=original.value.mirrored() if work.value.mirrored else original.value)

    def _check_sheet(self, key):
        work = self._works[key]
        for layer, frame, cut in work.value.cuts():
            if fault := self._cut_fault(work.pack, cut):
                raise SourceError(work.place, f"sheet {work.name}, layer {layer}, frame {frame} {fault}")

    def _cut_fault(self, pack, cut):
        numbers = cut.u, cut.v, cut.w, cut.h, cut.x, cut.y
        if not all(hasattr(number, "__index__") and -32768 <= number <= 32767 for number in numbers):
            return f"needs whole 16-bit numbers, not {numbers}"
        if cut.is_shape:
            return None
        pack, entry = self.locate(pack, cut.picture)
        if entry is None:
            return f"shows the unlisted picture {cut.picture}"
        if drawn := self.work(pack, PICTURE, entry.index):
            width, height = drawn.value.size
            if min(cut.u, cut.v, cut.w, cut.h) < 0 or cut.u + cut.w > width or cut.v + cut.h > height:
                return f"cuts {numbers[:4]} outside {cut.picture}, which is {width} x {height}"
        return None
