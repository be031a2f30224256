"""Assembles a list and its works into the files of a pack, with magenta for what is not drawn."""

import functools
from dataclasses import dataclass

from . import container
from .art import PICTURE, SHEET, SOUND
from .packlists import Entry
from .pictures import ENGLISH, ENGLISH_FOLDER, NIGHT, Picture, blank
from .sheets import Cut, Sheet

# More than any code asks of a sheet, so that nothing trips over one that is not drawn.
_PLACEHOLDER_LAYERS = 16
_PLACEHOLDER_FRAMES = 48
_PLACEHOLDER_CUT = 16
_MAGENTA = (255, 0, 255, 255)
_DECODE_ON_FIRST_USE = "bin"


@dataclass(frozen=True)
class PackedPicture:
    """A picture under its file name.

    The game finds a picture in an atlas by name and size alone. The name therefore carries the digest: equal
    pictures share a place, and an atlas that is out of date is never used.
    """

    entry: Entry
    picture: Picture
    is_blank: bool = False
    english: Picture | None = None

    @property
    def file(self):
        stem = "blank" if self.is_blank else self.entry.name.lower() or self.entry.index
        return f"{stem}_{self.picture.digest[:10]}.png"


@functools.cache
def _filled(size, colour):
    pixels = blank(*size)
    pixels[:] = colour
    return Picture.of(pixels)


def pictures_of(library, name, variant=None):
    """Every picture of a pack, or of its night or seasonal pack."""
    pack_list = library.lists[name]
    entries = list(pack_list.entries[PICTURE])
    if any(kind == SHEET for kind, _ in library.undrawn(name)):
        entries.append(Entry(_spare_index(pack_list), "UNDRAWN", "", size=(_PLACEHOLDER_CUT, _PLACEHOLDER_CUT)))
    packed = []
    for entry in entries:
        work = library.work(name, PICTURE, entry.index)
        plain = work.value if work else _filled(entry.size or pack_list.placeholder, _MAGENTA)
        if work and variant in work.variants:
            packed.append(PackedPicture(entry, work.variants[variant]))
        elif variant == NIGHT:
            packed.append(PackedPicture(entry, _filled(plain.size, 0), is_blank=True))
        else:
            packed.append(PackedPicture(entry, plain, english=work.variants.get(ENGLISH) if work else None))
    return packed


def pack_files(library, name, key):
    """The files under Data/ of a pack and of its night and seasonal packs."""
    pack_list = library.lists[name]
    if pack_list.form == "folder":
        entries = _sound_entries(library, name) if pack_list.entries[SOUND] else _named_pictures(library, name)
        return {f"{name}/{file}": data for file, data in entries.items()}
    if pack_list.form == "files":
        return {f"{name}.dat": container.scramble(container.pack(_named_pictures(library, name)), key)}
    sheets = _sheet_entries(library, name)
    files = {}
    for variant in (None, *pack_list.variants):
        pictures = _picture_entries(
            pictures_of(library, name, variant), pack_list.form == "embedded", pack_list.shown_as
        )
        data = container.pack(pictures | sheets)
        if pack_list.form == "embedded":
            files[name] = data
        else:
            files[f"{variant_pack(name, variant)}.dat"] = container.scramble(data, key)
    return files


def variant_pack(name, variant):
    return f"{name}_{variant}" if variant else name


def _spare_index(pack_list):
    return max((entry.index for entry in pack_list.entries[PICTURE]), default=-1) + 1


def _line(entry, file, *options):
    return f"{entry.index}\t" + ",".join(filter(None, (file, entry.options, *options)))


def _list_file(name, lines):
    # No final line feed and no empty list: an empty line would take an index.
    return {name: "\n".join(lines).encode()} if lines else {}


def _picture_entries(pictures, expiring, shown_as=()):
    # A picture that expires is gone for good unless the game has kept its bytes to decode it again.
    # A size option tells the game the screen size that a finer picture stands for.
    standard = "{}x{}".format(*shown_as) if shown_as else ""
    lines = [_line(packed.entry, packed.file, (expiring or packed.is_blank) and _DECODE_ON_FIRST_USE, standard)
             for packed in pictures]
    english = {f"{ENGLISH_FOLDER}/{packed.file}": packed.english.png for packed in pictures if packed.english}
    return _list_file("img.inf", lines) | {packed.file: packed.picture.png for packed in pictures} | english


def _sheet_entries(library, name):
    pack_list = library.lists[name]

    def index_of(picture):
        # A layer that the game fills from another pack only needs an index that is valid here.
        pack, entry = library.locate(name, picture)
        return entry.index if pack == name else pack_list.entries[PICTURE][0].index

    lines, files = [], {}
    for entry in pack_list.entries[SHEET]:
        if work := library.work(name, SHEET, entry.index):
            file = f"{entry.name.lower() or entry.index}.seb"
            files[file] = work.value.encode(index_of)
        else:
            file = "-undrawn.seb"
            files[file] = _placeholder_sheet(_spare_index(pack_list))
        lines.append(_line(entry, file))
    return _list_file("seb.inf", lines) | files


@functools.cache
def _placeholder_sheet(picture):
    cut = Cut(picture, 0, 0, _PLACEHOLDER_CUT, _PLACEHOLDER_CUT)
    return Sheet([cut] * _PLACEHOLDER_LAYERS, _PLACEHOLDER_FRAMES).encode(lambda index: index)


def sound_file(entry):
    return f"{entry.name.lower()}.ogg"


def _named_pictures(library, name):
    return {f"{packed.entry.name.lower()}.png": packed.picture.png for packed in pictures_of(library, name)}


def _sound_entries(library, name):
    made = [(entry, work) for entry in library.lists[name].entries[SOUND]
            if (work := library.work(name, SOUND, entry.index))]
    lines = [_line(entry, sound_file(entry)) for entry, _ in made]
    return _list_file("snd.txt", lines) | {sound_file(entry): work.value for entry, work in made}
