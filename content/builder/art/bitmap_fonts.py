"""Bitmap fonts: outlined, shaded letters for the numbers that change every frame."""

import math
from dataclasses import replace
from typing import NamedTuple

from PIL import Image

from ..registry import kind
from ..source import check_keys
from . import drawing, packing, raster
from .drawing import Box
from .lettering import STYLE_OPTIONS, Style

_PRINTABLE = "".join(map(chr, range(32, 127)))


class _Face(NamedTuple):
    size: float
    line_height: int
    base: int
    glyphs: dict
    advances: dict


@kind("fonts")
def _font(name, entry, sources):
    return _files(name, {name: _face(entry, sources)}, density=1)


@kind("font-families")
def _family(name, entry, sources):
    """Fonts that share one picture, so that their labels go out in one draw call."""
    fonts = dict(entry)
    density = fonts.pop("density", 1)
    return _files(name, {font: _face(style, sources) for font, style in fonts.items()}, density)


def _face(entry, sources):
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

    glyphs = {character: replace(glyph, box=_on_even_pixels(glyph.box)) for character, glyph in glyphs.items()}
    return _Face(style.size, line_height, base, glyphs, advances)


def _files(page, faces, density):
    """PAGE.png and a .fnt file for each face. With a density, the tables count that many pixels as one."""
    glyphs = {(name, character): glyph for name, face in faces.items() for character, glyph in face.glyphs.items()}
    sheet, rects = packing.pack({key: raster.render(glyph) for key, glyph in glyphs.items()})
    files = {f"{name}.fnt": _table(name, face, page, sheet.size, rects) for name, face in faces.items()}
    if density != 1:
        sheet = Image.new("RGBA", (sheet.width * density, sheet.height * density))
        for key, (x, y, _, _) in rects.items():
            sheet.paste(raster.render(glyphs[key].scaled(density)), (x * density, y * density))
    return {**files, f"{page}.png": raster.encode_png(sheet)}


def _table(name, face, page, page_size, rects):
    lines = [
        f'info face="{name}" size={round(face.size)} unicode=1 padding=0,0,0,0 spacing=0,0',
        f"common lineHeight={face.line_height} base={face.base} scaleW={page_size[0]} scaleH={page_size[1]} "
        "pages=1 packed=0",
        f'page id=0 file="{page}.png"',
        f"chars count={len(face.glyphs)}",
    ]
    for character, glyph in face.glyphs.items():
        x, y, width, height = rects[name, character]
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={width} height={height} xoffset={glyph.box.x} "
            f"yoffset={face.base + glyph.box.y} xadvance={round(face.advances[character])} page=0 chnl=15"
        )
    return "\n".join(lines + [""]).encode()


def _on_even_pixels(box):
    x, y = 2 * math.floor(box.x / 2), 2 * math.floor(box.y / 2)
    return Box(x, y, raster.even(box.x + box.width - x), raster.even(box.y + box.height - y))
