"""From drawings to pixels, and the effects that work on a drawing as a whole."""

import io
import math
from dataclasses import replace

import cairo
from PIL import Image, ImageColor, ImageFilter

INK = "#3b2340"


def rgba(color):
    return [channel / 255 for channel in ImageColor.getcolor(color, "RGBA")]


def paint_source(colors, top=0, bottom=1):
    """One colour, or a list of them as a gradient from `top` to `bottom`."""
    if isinstance(colors, str):
        return cairo.SolidPattern(*rgba(colors))
    gradient = cairo.LinearGradient(0, top, 0, bottom)
    for index, color in enumerate(colors):
        gradient.add_color_stop_rgba(index / max(len(colors) - 1, 1), *rgba(color))
    return gradient


def even(length):
    """Sizes are even, so that the half-size pictures keep every edge where it was."""
    return max(2, 2 * math.ceil(round(length, 3) / 2))


def render(drawing):
    """The drawing's box as a straight-alpha picture."""
    width, height = even(drawing.box.width), even(drawing.box.height)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    x, y = drawing.box.point()
    context.translate(width / 2 - x, height / 2 - y)
    drawing.paint(context)
    return _to_image(surface)


def encode_png(picture):
    """Clear pixels take their neighbours' colour, so that no resizer can mix a dark fringe into an edge."""
    alpha = picture.getchannel("A")
    if alpha.getextrema()[0] == 0:
        solid = picture.copy()
        solid.putalpha(alpha.point(lambda value: 255 if value else 0))
        spread = solid.convert("RGBa").filter(ImageFilter.BoxBlur(1)).convert("RGBA")
        picture = Image.composite(picture, spread, solid.getchannel("A"))
        picture.putalpha(alpha)
    data = io.BytesIO()
    picture.save(data, "PNG", compress_level=3)
    return data.getvalue()


def encode_jpeg(picture):
    data = io.BytesIO()
    picture.convert("RGB").save(data, "JPEG", quality=92)
    return data.getvalue()


def device_size(context):
    context.save()
    context.identity_matrix()
    _, _, right, bottom = context.clip_extents()
    context.restore()
    return max(1, math.ceil(right)), max(1, math.ceil(bottom))


def _to_image(surface):
    surface.flush()
    size = surface.get_width(), surface.get_height()
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def _grouped(drawing, finish, margin=0):
    """`finish(context, pattern)` draws the drawing, which it gets as one pattern."""

    def paint(context):
        context.save()
        context.push_group()
        drawing.paint(context)
        finish(context, context.pop_group())
        context.restore()

    return replace(drawing, paint=paint, box=drawing.box.grown(margin))


def _opacity(drawing, opacity):
    def finish(context, pattern):
        context.set_source(pattern)
        context.paint_with_alpha(opacity)

    return _grouped(drawing, finish)


def _tint(drawing, color):
    def finish(context, pattern):
        context.push_group()
        context.set_source(pattern)
        context.paint()
        context.set_operator(cairo.OPERATOR_ATOP)
        context.set_source_rgba(*rgba(color))
        context.paint()
        context.pop_group_to_source()
        context.paint()

    return _grouped(drawing, finish)


def _filtered(drawing, change, margin=0):
    """`change(picture, scale)` works on the drawing's pixels, at the size at which they end up."""

    def paint(context):
        size = device_size(context)
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
        inner = cairo.Context(surface)
        inner.set_matrix(context.get_matrix())
        drawing.paint(inner)
        picture = change(_to_image(surface), math.hypot(*context.user_to_device_distance(1, 0)))
        data = bytearray(picture.tobytes("raw", "BGRa"))
        context.save()
        context.identity_matrix()
        context.set_source_surface(cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, *size))
        context.paint()
        context.restore()

    return replace(drawing, paint=paint, box=drawing.box.grown(margin))


def _gray(drawing, amount):
    def change(picture, _):
        return Image.blend(picture, picture.convert("LA").convert("RGBA"), float(amount))

    return _filtered(drawing, change)


def _glow(drawing, glow):
    color, radius = glow

    def change(picture, scale):
        halo = Image.new("RGBA", picture.size, color)
        strength = rgba(color)[3] * 2
        blurred = picture.getchannel("A").filter(ImageFilter.GaussianBlur(radius * scale / 2.5))
        halo.putalpha(blurred.point(lambda value: min(255, round(value * strength))))
        return Image.alpha_composite(halo, picture)

    return _filtered(drawing, change, radius)


def _rim(drawing, rim):
    color, width = rim

    def finish(context, pattern):
        context.set_source_rgba(*rgba(color))
        for step in range(24):
            context.save()
            context.translate(width * math.cos(step * math.tau / 24), width * math.sin(step * math.tau / 24))
            context.mask(pattern)
            context.restore()
        context.set_source(pattern)
        context.paint()

    return _grouped(drawing, finish, width)


# In the order in which they apply.
EFFECTS = {"gray": _gray, "tint": _tint, "rim": _rim, "glow": _glow, "opacity": _opacity}
