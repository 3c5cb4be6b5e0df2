"""Bitmap fonts: outlined, shaded letters for the numbers that change every frame."""

import math
from dataclasses import replace

from ..registry import kind
from ..source import check_keys
from . import drawing, packing, raster
from .drawing import Box
from .lettering import STYLE_OPTIONS, Style

_PRINTABLE = "".join(map(chr, range(32, 127)))


@kind("fonts")
def _font(name, entry, sources):
    check_keys(entry, (*STYLE_OPTIONS, "characters", "glyphs"))
    style = Style(entry)
    line_height = raster.even(style.size * 1.1 + 2 * style.outline)
    base = raster.even((line_height + style.cap_height) / 2 - 1)

    characters = dict.fromkeys(" " + entry.get("characters", _PRINTABLE))
    glyphs = {character: style.line(character) for character in characters}
    advances = {character: style.advance(character) for character in characters}
    # Digits share one width, so that a counter does not jitter.
    digits = [character for character in characters if character.isdigit()]
    pitch = max((advances[digit] for digit in digits), default=0)
    for digit in digits:
        glyphs[digit] = glyphs[digit].placed(((pitch - advances[digit]) / 2, 0), "origin")
        advances[digit] = pitch
    for character, picture in entry.get("glyphs", {}).items():
        glyphs[character] = drawing.load(picture, sources).placed((0, -style.cap_height / 2), (0, 0.5))
        advances[character] = glyphs[character].box.width

    boxes = {character: _on_even_pixels(glyph.box) for character, glyph in glyphs.items()}
    sheet, rects = packing.pack({c: raster.render(replace(glyph, box=boxes[c])) for c, glyph in glyphs.items()})
    lines = [
        f'info face="{name}" size={round(style.size)} unicode=1 padding=0,0,0,0 spacing=0,0',
        f"common lineHeight={line_height} base={base} scaleW={sheet.width} scaleH={sheet.height} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(glyphs)}",
    ]
    for character, (x, y, width, height) in rects.items():
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={width} height={height} xoffset={boxes[character].x} "
            f"yoffset={base + boxes[character].y} xadvance={round(advances[character])} page=0 chnl=15"
        )
    return {f"{name}.fnt": "\n".join(lines + [""]).encode(), f"{name}.png": raster.encode_png(sheet)}


def _on_even_pixels(box):
    x, y = 2 * math.floor(box.x / 2), 2 * math.floor(box.y / 2)
    return Box(x, y, raster.even(box.x + box.width - x), raster.even(box.y + box.height - y))
