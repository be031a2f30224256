"""Packs rectangles onto pages by their free rectangles, each into the one that it fits most tightly: for the atlas
pages, where every pixel of a page costs memory on the GPU."""


def pack_pages(sizes, width, height):
    """Places (w, h) sizes in the order given, each on the first page with room for it, and returns a (page, x, y) for
    each. Sizes sorted by falling height waste the least room; a size larger than a page raises ValueError."""
    pages = []
    places = []
    for size in sizes:
        if size[0] > width or size[1] > height:
            raise ValueError(f"{size} does not fit on a page of {width} x {height}")
        for number, page in enumerate(pages):
            spot = page.tightest(size)
            if spot is not None:
                break
        else:
            number, page = len(pages), _Page(width, height)
            pages.append(page)
            spot = (0, 0)
        page.take(spot, size)
        places.append((number, *spot))
    return places


def pack_one_page(sizes, width, height):
    """The (x, y) of each size, in the order given, on one page of that size; None when they do not all fit."""
    if any(w > width or h > height for w, h in sizes) or sum(w * h for w, h in sizes) > width * height:
        return None
    places = pack_pages(sizes, width, height)
    return None if any(page > 0 for page, _, _ in places) else [(x, y) for _, x, y in places]


class _Page:
    """The largest free rectangles of a page, (x, y, w, h), which may overlap one another."""

    def __init__(self, width, height):
        self._free = [(0, 0, width, height)]

    def tightest(self, size):
        """The top left corner of the free rectangle that leaves the least of its shorter side beside the size, then
        the least of its longer side; None when none has room."""
        w, h = size
        best = None
        for x, y, free_w, free_h in self._free:
            if w <= free_w and h <= free_h:
                leftover = (min(free_w - w, free_h - h), max(free_w - w, free_h - h), y, x)
                if best is None or leftover < best:
                    best = leftover
        return None if best is None else (best[3], best[2])

    def take(self, spot, size):
        """Cuts the rectangle out of every free rectangle that it overlaps, keeping the largest pieces left over."""
        x, y = spot
        w, h = size
        untouched, pieces = [], []
        for free in self._free:
            free_x, free_y, free_w, free_h = free
            if x >= free_x + free_w or x + w <= free_x or y >= free_y + free_h or y + h <= free_y:
                untouched.append(free)
                continue
            if x > free_x:
                pieces.append((free_x, free_y, x - free_x, free_h))
            if x + w < free_x + free_w:
                pieces.append((x + w, free_y, free_x + free_w - x - w, free_h))
            if y > free_y:
                pieces.append((free_x, free_y, free_w, y - free_y))
            if y + h < free_y + free_h:
                pieces.append((free_x, y + h, free_w, free_y + free_h - y - h))
        # An untouched rectangle within a piece would lie within the free rectangle that the piece was cut from, which
        # none does, so only the pieces need to be weeded.
        pieces = list(dict.fromkeys(pieces))
        self._free = untouched + [piece for piece in pieces if not any(
            _contains(other, piece) for other in (*untouched, *pieces) if other != piece)]


def _contains(outer, inner):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])
