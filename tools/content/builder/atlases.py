"""The prepared atlases: pictures that are drawn together share a page, and so a batch."""

import numpy as np

from .free_rectangles import pack_one_page, pack_pages
from .packs import pictures_of
from .pictures import AlphaType, blank, encode_png

PAGE_COUNT = 14  # The game loads exactly this many.
PAGE_SIZE = 2048  # The largest texture that every OpenGL ES 3 device has.
_SMALLEST_PAGE = 32
_BORDER = 1  # The edge pixels are repeated outwards, so that scaling shows no seam.
_LARGEST_AREA = 512 * 512
_TRANSLUCENT_INTERFACE = "interface translucent"  # The interface's pictures with pixels neither clear nor opaque.

# The runs of pages, in the order in which they get pages. Each entry of a run is a group, or a tuple of groups whose
# pictures are packed together, tallest first, into the room that the entries before it left. The pictures of every
# hour and season share one run, so that the pages that are always on the GPU are as few as their pictures allow; the
# interface's come first, so that they lie together on its first page and draw in one batch as before, and the
# people's and the map's, all cut out, are packed together. The pictures of the night and of each season lie on pages
# of their own, so that only those of the present hour and season are drawn from and need be on the GPU. The few
# pictures of the interface with translucent pixels come last, on a small page of their own: a page whose pixels are
# all clear or opaque is held on the GPU in half the memory, and the interface's first page is drawn at every hour.
# What is left over keeps a texture of its own.
PAGE_RUNS = (("interface", ("people", "map")), ("map night",), ("map spring",), ("map summer",), ("map autumn",),
             ("map winter",), (_TRANSLUCENT_INTERFACE,))


def _groups_of(run):
    return [group for entry in run for group in ((entry,) if isinstance(entry, str) else entry)]


# When the pictures of a group can be drawn, written beside each page so that the game keeps a page while it can be
# drawn and lets it go otherwise: a line of hours and a line of seasons. The night's pictures are drawn over the
# day's; a season's replace the plain ones.
_HOURS = ("day", "night")
_SEASONS = ("spring", "summer", "autumn", "winter")
_ALWAYS = (_HOURS, _SEASONS)
_GROUP_TIMES = {"map night": (("night",), _SEASONS)} | {f"map {season}": (_HOURS, (season,)) for season in _SEASONS}


def atlas_files(library, render):
    """The files of the atlas folder. `render(key, function, *arguments)` gives a future of a cached result."""
    groups = _grouped(library)
    runs = [(page, _groups_of(run)) for run in PAGE_RUNS
            for page in _paginate([_pictures_of(groups, entry) for entry in run])][:PAGE_COUNT]
    runs += [([], ())] * (PAGE_COUNT - len(runs))
    images = [render([(file, x, y) for file, _, x, y in page], _draw_page, page) for page, _ in runs]
    files = {}
    for number, ((page, run), image) in enumerate(zip(runs, images)):
        files[f"image_atlas/ImageAtlas{number}.png"] = image.result()
        files[f"image_atlas/ImageAtlas{number}.txt"] = _hint(page)
        files[f"image_atlas/ImageAtlas{number}_times.txt"] = _times(run)
    return files


def _times(run):
    """The hours and seasons at which any group of the run can be drawn; an empty page says every time."""
    times = [_GROUP_TIMES.get(group, _ALWAYS) for group in run] or [_ALWAYS]
    hours = [hour for hour in _HOURS if any(hour in group_hours for group_hours, _ in times)]
    seasons = [season for season in _SEASONS if any(season in group_seasons for _, group_seasons in times)]
    return "\n".join([",".join(hours), ",".join(seasons)]).encode()


def _pictures_of(groups, entry):
    """The pictures of a group, or of a tuple of groups, by file name."""
    return groups[entry] if isinstance(entry, str) else {file: picture for group in entry
                                                         for file, picture in groups[group].items()}


def _grouped(library):
    """The pictures of each group, by file name."""
    groups = {group: {} for run in PAGE_RUNS for group in _groups_of(run)}
    seen = set()
    for name, pack_list in library.lists.items():
        for variant in (None, *pack_list.variants) if pack_list.atlas else ():
            group = pack_list.atlas if variant is None else f"map {variant}"
            for packed in pictures_of(library, name, variant):
                # An atlas would answer for both languages.
                if packed.file not in seen and not packed.is_blank and not packed.english and _fits(packed.picture):
                    seen.add(packed.file)
                    translucent = group == "interface" and not _clear_or_opaque(packed.picture)
                    groups[_TRANSLUCENT_INTERFACE if translucent else group][packed.file] = packed.picture
    return groups


def _clear_or_opaque(picture):
    """Whether every pixel is fully clear or fully opaque, as the game asks of a page that it holds in fewer bits."""
    if picture.alpha_type == AlphaType.OPAQUE:
        return True
    alpha = np.asarray(picture.image())[..., 3]
    return bool(((alpha == 0) | (alpha == 255)).all())


def _fits(picture):
    return picture.width * picture.height <= _LARGEST_AREA and max(picture.size) + 2 * _BORDER <= PAGE_SIZE


def _paginate(groups):
    """Pages, each a list of (file, picture, x, y), of each group's pictures in turn, each group's tallest first, where
    each group is a dictionary of pictures by file name; each page is packed again as small as it can be."""
    ordered = [item for pictures in groups for item in sorted(pictures.items(), key=lambda item: -item[1].height)]
    pages = {}
    for item, (page, x, y) in zip(ordered, pack_pages(_bordered_sizes(ordered), PAGE_SIZE, PAGE_SIZE)):
        pages.setdefault(page, []).append((item, (x, y)))
    return [_placed(*zip(*_shrunk(page))) for page in pages.values()]


def _shrunk(page):
    """The (item, place) of a page's pictures packed again onto the smallest page smaller than a whole one that holds
    them all, or as they are when none does."""
    items = [item for item, _ in page]
    for width, height in _SMALLER_PAGES:
        places = pack_one_page(_bordered_sizes(items), width, height)
        if places is not None:
            return list(zip(items, places))
    return page


def _placed(items, places):
    return [(file, picture, x + _BORDER, y + _BORDER) for (file, picture), (x, y) in zip(items, places)]


def _bordered_sizes(items):
    return [(picture.width + 2 * _BORDER, picture.height + 2 * _BORDER) for _, picture in items]


# The page sizes below a whole page, down to the smallest, smallest first; of two of the same area, the wider.
_HALVINGS = range((PAGE_SIZE // _SMALLEST_PAGE).bit_length())
_SMALLER_PAGES = sorted(((PAGE_SIZE >> wide, PAGE_SIZE >> tall) for wide in _HALVINGS for tall in _HALVINGS
                         if wide + tall > 0), key=lambda size: (size[0] * size[1], -size[0]))


def _power_of_two(ends):
    return 1 << (max([_SMALLEST_PAGE, *ends]) - 1).bit_length()


def _draw_page(page):
    pixels = blank(_power_of_two(x + picture.width + _BORDER for _, picture, x, _ in page),
                   _power_of_two(y + picture.height + _BORDER for _, picture, _, y in page))
    for _, picture, x, y in page:
        bordered = np.pad(np.asarray(picture.image()), ((_BORDER, _BORDER), (_BORDER, _BORDER), (0, 0)), "edge")
        pixels[y - _BORDER:y + picture.height + _BORDER, x - _BORDER:x + picture.width + _BORDER] = bordered
    return encode_png(pixels, compression=3)


def _hint(page):
    no_skyline = "0"
    regions = [f"{file},{x},{y},{p.width},{p.height},{p.alpha_type:d}" for file, p, x, y in page]
    return "\n".join([no_skyline, str(len(regions)), *regions]).encode()
