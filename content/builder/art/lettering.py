"""Words as drawings, and the TrueType fonts that the game ships."""

import functools
from typing import NamedTuple

import cairo
from PIL import ImageFont

from ..registry import kind
from ..source import SourceError
from . import raster
from .drawing import Box, Drawing, shape


class Font(NamedTuple):
    family: str
    weight: int
    path: str
    licences: tuple


_FOLDER = "/usr/share/fonts"
_NOTICE = "/usr/share/doc/fonts-{}/copyright"
FONTS = {
    "display": Font(
        "Cherry Bomb",
        cairo.FONT_WEIGHT_NORMAL,
        f"{_FOLDER}/opentype/cherrybomb/CherryBomb-Regular.otf",
        (_NOTICE.format("cherrybomb"),),
    ),
    "text": Font(
        "Quicksand",
        cairo.FONT_WEIGHT_BOLD,
        f"{_FOLDER}/truetype/quicksand/Quicksand-Bold.ttf",
        (_NOTICE.format("quicksand"),),
    ),
    "fallback": Font(
        "WenQuanYi Micro Hei",
        cairo.FONT_WEIGHT_NORMAL,
        f"{_FOLDER}/truetype/wqy/wqy-microhei.ttc",
        # Its notice only points to the licence.
        (_NOTICE.format("wqy-microhei"), "/usr/share/common-licenses/Apache-2.0"),
    ),
}
FILLS = {
    "gold": ["#fff3a0", "#ffd34e", "#ffa726"],
    "rose": ["#ffc2d1", "#ff8fa8", "#ec4f7c"],
    "aqua": ["#d5f7ff", "#6fdcf0", "#2c9ddb"],
    "leaf": ["#e2ffa8", "#a2e560", "#4fb83e"],
    "cream": ["#ffffff", "#ffefcf"],
}
STYLE_OPTIONS = ("font", "height", "fill", "outline", "ink", "drop", "spacing")
_METRIC_SIZE = 1000


@functools.lru_cache(maxsize=None)
def _metrics(font):
    return ImageFont.truetype(font.path, _METRIC_SIZE, layout_engine=ImageFont.Layout.BASIC)


class Style:
    """A font at a size, with its fill and outline."""

    def __init__(self, entry):
        name = entry.get("font", "display")
        self.font = FONTS[name]
        self.size = entry.get("height", 36)
        is_display = name == "display"
        fill = entry.get("fill", "#fff" if is_display else "#2272b5")
        self.fill = FILLS.get(fill, fill) if isinstance(fill, str) else fill
        self.outline = entry.get("outline", min(2 + self.size / 18, 8) if is_display else 0)
        self.ink = entry.get("ink", raster.INK)
        self.drop = entry.get("drop", 0)
        self.spacing = entry.get("spacing", self.outline / 4)
        self.cap_height = -_metrics(self.font).getbbox("H", anchor="ls")[1] * self.size / _METRIC_SIZE

    def advance(self, text):
        return _metrics(self.font).getlength(text) * self.size / _METRIC_SIZE + self.spacing * len(text)

    def line(self, text):
        """One line that starts at the origin, on its base line; its box is what it covers."""
        # Unbounded, because Cairo leaves out the letters that lie far outside a surface.
        scratch = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
        scratch.select_font_face(self.font.family, cairo.FONT_SLANT_NORMAL, self.font.weight)
        options = cairo.FontOptions()
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        scratch.set_font_options(options)
        scratch.set_font_size(self.size)
        for index, character in enumerate(text):
            if scratch.get_scaled_font().text_to_glyphs(0, 0, character, False)[0].index == 0:
                raise SourceError(f'{self.font.family} has no "{character}"')
            scratch.move_to(self.advance(text[: index + 1]) - self.advance(character), 0)
            scratch.text_path(character)
        left, top, right, bottom = scratch.fill_extents()
        box = Box(left, top, right - left, bottom - top + self.drop).grown(self.outline + 1)
        return Drawing(box, functools.partial(self._paint, scratch.copy_path()))

    def _paint(self, path, context):
        context.save()
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.set_line_width(2 * self.outline)
        context.set_source(raster.paint_source(self.ink))
        for drop in {self.drop, self.drop / 2, 0} if self.outline or self.drop else ():
            context.save()
            context.translate(0, drop)
            context.append_path(path)
            context.stroke_preserve()
            context.fill()
            context.restore()
        context.append_path(path)
        context.set_source(raster.paint_source(self.fill, -self.cap_height, 0))
        context.fill()
        context.restore()


def _wrapped(text, style, width):
    """The text's lines, each broken between words where it would grow wider than `width`."""
    if width is None:
        return text.split("\n")
    lines = []
    for first, *words in (paragraph.split(" ") for paragraph in text.split("\n")):
        lines.append(first)
        for word in words:
            if style.advance(f"{lines[-1]} {word}") > width:
                lines.append(word)
            else:
                lines[-1] += f" {word}"
    return lines


@shape("text", *STYLE_OPTIONS, "width", "wrap", "align", "leading")
def _text(entry, scope):
    style = Style(entry)
    across = {"left": 0, "center": 0.5, "right": 1}[entry.get("align", "center")]
    pitch = style.size * entry.get("leading", 1.15)
    lines = [style.line(text) for text in _wrapped(str(entry["text"]), style, entry.get("wrap"))]
    lines = [
        line.transformed(cairo.Matrix(x0=-line.box.point(across)[0], y0=row * pitch)) for row, line in enumerate(lines)
    ]
    ink = Box.around([corner for line in lines for corner in line.box.corners()])
    # The box is centred on the capitals, so that words sit alike with and without descenders.
    middle = ((len(lines) - 1) * pitch - style.cap_height) / 2
    reach = max(middle - ink.y, ink.y + ink.height - middle)

    def paint(context):
        for line in lines:
            line.paint(context)

    drawing = Drawing(Box(ink.x, middle - reach, ink.width, 2 * reach), paint)
    return drawing.scaled(min(1, entry.get("width", ink.width) / ink.width))


@kind("truetype")
def _truetype(name, entry, sources):
    """The font, and beside it the licence that must go wherever it goes."""
    font = FONTS[entry]
    licence = b"\n".join(sources.find(path).read_bytes() for path in font.licences)
    return {name: sources.find(font.path).read_bytes(), f"{name}.licence.txt": licence}
