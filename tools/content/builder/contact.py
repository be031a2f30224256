"""Contact sheets: every drawn picture of a pack, enlarged and labelled."""

from PIL import Image, ImageDraw, ImageFont

from .art import PICTURE
from .packs import variant_pack
from .pictures import ENGLISH, NIGHT, encode_png
from .shelves import shelve

PAGE = (1560, 1100)
DAY_GROUND, NIGHT_GROUND = (122, 138, 146, 255), (24, 26, 52, 255)
LABEL_HEIGHT = 12
GAP = 8
_PAPER = (52, 56, 66, 255)
_LETTER_WIDTH = 6


def contact_files(library, name, render):
    """The pages of a pack and of its variants, by file name."""
    pack_list = library.lists[name]
    drawn = [(entry, work) for entry in pack_list.entries[PICTURE] if (work := library.work(name, PICTURE, entry.index))]
    pages = {}
    for variant in (None, *pack_list.variants):
        shown = [(entry.label, work.variants[variant] if variant else work.value)
                 for entry, work in drawn if variant is None or variant in work.variants]
        if variant is None:
            shown += [(f"{entry.index} en", work.variants[ENGLISH])
                      for entry, work in drawn if ENGLISH in work.variants]
        ground = NIGHT_GROUND if variant == NIGHT else DAY_GROUND
        for number, page in enumerate(_paginate(shown), 1):
            key = ground, [(label, picture.digest) for label, picture in page]
            pages[f"{variant_pack(name, variant)}-{number}.png"] = render(key, _draw_page, page, ground)
    return {file: page.result() for file, page in pages.items()}


def lay_out(tiles):
    """One image of (label, image) tiles in rows."""
    sizes = [_tile_size(label, *image.size) for label, image in tiles]
    places = shelve(sizes, PAGE[0], gap=GAP)
    page = Image.new("RGBA", (max(x + w for (_, x, _), (w, _) in zip(places, sizes)) + 2 * GAP,
                              max(y + h for (_, _, y), (_, h) in zip(places, sizes)) + 2 * GAP), _PAPER)
    pen, font = ImageDraw.Draw(page), ImageFont.load_default()
    for (label, image), (_, x, y) in zip(tiles, places):
        pen.text((GAP + x, GAP + y), label, font=font, fill="white")
        page.paste(image, (GAP + x, GAP + y + LABEL_HEIGHT))
    return page


def enlarged(image, scale):
    return image.resize((image.width * scale, image.height * scale), Image.NEAREST)


def _scale(picture):
    if max(picture.size) <= 64:
        return 3
    return 2 if picture.width * 2 <= PAGE[0] and picture.height * 2 <= PAGE[1] else 1


def _tile_size(label, width, height):
    return max(width, len(label) * _LETTER_WIDTH), height + LABEL_HEIGHT


def _paginate(shown):
    sizes = [_tile_size(label, p.width * _scale(p), p.height * _scale(p)) for label, p in shown]
    pages = {}
    for tile, (page, _, _) in zip(shown, shelve(sizes, *PAGE, gap=GAP)):
        pages.setdefault(page, []).append(tile)
    return pages.values()


def _draw_page(page, ground):
    tiles = [(label, enlarged(Image.alpha_composite(Image.new("RGBA", p.size, ground), p.image()), _scale(p)))
             for label, p in page]
    return encode_png(lay_out(tiles).convert("RGB"), compression=1)
