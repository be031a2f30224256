"""Packs rectangles in rows: for frames in a picture, pictures in an atlas and tiles on a contact sheet."""


def shelve(sizes, width, height=None, gap=0):
    """Places (w, h) sizes in the order given, left to right in rows, and returns a (page, x, y) for each.

    With no `height` there is one endless page. Sizes sorted by falling height waste the least room.
    """
    places = []
    page = x = y = row_height = 0
    for w, h in sizes:
        if x > 0 and x + w > width:
            x, y, row_height = 0, y + row_height + gap, 0
        if height is not None and y > 0 and y + h > height:
            page, x, y, row_height = page + 1, 0, 0, 0
        places.append((page, x, y))
        x += w + gap
        row_height = max(row_height, h)
    return places
