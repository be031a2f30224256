"""Draws a sheet's frames as the game does, for looking at them."""

from PIL import Image, ImageChops, ImageDraw, ImageOps

from .sheets import Blend, Shape

_MARGIN = 3
_ORIGIN_COLOUR, _MARKER_COLOUR = (255, 40, 40, 255), (0, 255, 255, 255)


def bounds(sheet):
    """The (left, top, right, bottom) that holds the origin and every frame."""
    cuts = [cut for _, _, cut in sheet.cuts()]
    xs = [0, *(x for cut in cuts for x in (cut.x, cut.x + cut.w))]
    ys = [0, *(y for cut in cuts for y in (cut.y, cut.y + cut.h))]
    return min(xs) - _MARGIN, min(ys) - _MARGIN, max(xs) + _MARGIN, max(ys) + _MARGIN


def draw_frame(canvas, origin, sheet, frame, layers, image_of):
    """Draws layers of a frame. `image_of(layer, picture)` gives a PIL image, or None to skip the layer."""
    for layer in layers:
        cut = sheet.cut_at(layer, frame)
        x, y = origin[0] + cut.x, origin[1] + cut.y
        overlay = Image.new("RGBA", canvas.size)
        if cut.is_shape:
            _draw_shape(ImageDraw.Draw(overlay), cut, x, y)
        elif image := image_of(layer, cut.picture):
            overlay.paste(_piece(image, cut), (x, y))
        _blend(canvas, overlay, cut.blend)


def mark_points(image, origin, scale, sheet, frame, layers):
    """Marks the origin, and the positions that hidden layers carry, on an enlarged frame."""
    cuts = [sheet.cut_at(layer, frame) for layer in layers]
    points = [(cut.x, cut.y, _MARKER_COLOUR) for cut in cuts if cut.picture is Shape.NOTHING]
    pen = ImageDraw.Draw(image)
    for x, y, colour in [*points, (0, 0, _ORIGIN_COLOUR)]:
        x, y = (origin[0] + x) * scale, (origin[1] + y) * scale
        pen.line((x - 3, y, x + 3, y), colour)
        pen.line((x, y - 3, x, y + 3), colour)


def _rgba(argb):
    alpha, *rgb = argb.to_bytes(4, "big")
    return (*rgb, alpha)


def _piece(image, cut):
    piece = image.crop((cut.u, cut.v, cut.u + cut.w, cut.v + cut.h))
    if cut.flip_x:
        piece = ImageOps.mirror(piece)
    if cut.flip_y:
        piece = ImageOps.flip(piece)
    if cut.blend != Blend.NONE:
        piece = ImageChops.multiply(piece, Image.new("RGBA", piece.size, (255, 255, 255, _rgba(cut.colour)[3])))
    return piece


def _draw_shape(pen, cut, x, y):
    box, colour = (x, y, x + cut.w - 1, y + cut.h - 1), _rgba(cut.colour)
    if cut.picture is Shape.FILLED_RECT:
        pen.rectangle(box, fill=colour)
    elif cut.picture is Shape.RECT:
        pen.rectangle(box, outline=colour)
    elif cut.picture is Shape.LINE:
        pen.line((x, y, x + cut.w, y + cut.h), colour)


def _blend(canvas, overlay, blend):
    if blend in (Blend.ADD, Blend.SUBTRACT):
        light = Image.alpha_composite(Image.new("RGBA", canvas.size, "black"), overlay).convert("RGB")
        combine = ImageChops.add if blend == Blend.ADD else ImageChops.subtract
        canvas.paste(combine(canvas.convert("RGB"), light))
    else:
        canvas.alpha_composite(overlay)
