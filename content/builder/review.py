"""Contact sheets, for looking at the art while it is being drawn."""

import fnmatch
import json

from PIL import Image, ImageDraw, ImageFont

from . import registry
from .art import drawing, raster, svg
from .art.lettering import FONTS
from .manifest import unfold
from .source import SourceError, read_json

_WIDTH = 1600
_GAP = 10
_CAPTION_HEIGHT = 16


def built_pictures(folder, patterns):
    """(name, picture) for each matching PNG and sheet frame; a sheet that matches gives all its frames."""

    def matches(name):
        return any(fnmatch.fnmatch(name, pattern) or fnmatch.fnmatch(name, pattern + ".png") for pattern in patterns)

    for path in sorted(folder.glob("*.png")):
        table = path.with_suffix(".json")
        frames = json.loads(table.read_text()).get("frames") if table.exists() else None
        if not isinstance(frames, dict):
            if matches(path.name):
                yield path.name, Image.open(path).convert("RGBA")
            continue
        sheet = Image.open(path)
        for name, frame in frames.items():
            if matches(name) or matches(path.name):
                x, y, width, height = frame["rect"]
                picture = Image.new("RGBA", frame["source"])
                picture.paste(sheet.crop((x, y, x + width, y + height)), frame["offset"])
                yield name, picture


def previews(entries, sources, zoom):
    registry.kinds()
    for entry in entries:
        if isinstance(entry, str) and entry.endswith(".json"):
            for name, sample in unfold(read_json(sources.find(entry))).items():
                yield name, raster.render(drawing.load({"draw": sample, "scale": zoom}, sources))
            continue
        variants = [entry]
        if isinstance(entry, str) and "#" in entry:
            file, pattern = entry.split("#")
            variants = [f"{file}#{name}" for name in fnmatch.filter(svg.drawing_ids(sources.find(file), pattern), pattern)]
        for variant in variants:
            caption = variant.replace("#", "/").split("/")[-1] if isinstance(variant, str) else ""
            yield caption, raster.render(drawing.load({"draw": variant, "scale": zoom}, sources))


def contact_sheet(pictures, background, zoom=1):
    font = ImageFont.truetype(FONTS["text"].path, 12)
    placed, x, y, bottom = [], _GAP, _GAP, 0
    for name, picture in pictures:
        if zoom != 1:
            picture = picture.resize([max(1, round(side * zoom)) for side in picture.size], Image.LANCZOS)
        caption = name.removesuffix(".png")
        width = max(picture.width, round(font.getlength(caption)))
        if x + width > _WIDTH and placed:
            x, y = _GAP, bottom
        placed.append((caption, picture, x, y, x + width + _GAP))
        x += width + _GAP
        bottom = max(bottom, y + picture.height + _CAPTION_HEIGHT + _GAP)
    if not placed:
        raise SourceError("nothing matches")
    sheet = Image.new("RGBA", (max(place[-1] for place in placed), bottom), background)
    pen = ImageDraw.Draw(sheet)
    for caption, picture, x, y, _ in placed:
        pen.text((x, y), caption, font=font, fill="#3b2340")
        sheet.alpha_composite(picture, (x, y + _CAPTION_HEIGHT))
    return sheet.convert("RGB")
