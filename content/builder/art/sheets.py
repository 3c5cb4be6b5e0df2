"""Sprite sheets: many frames in one picture, and the table that finds them."""

import json

from ..manifest import unfold
from ..registry import kind
from ..source import SourceError
from . import drawing, packing, raster


def sheet_files(name, pictures):
    """NAME.png and NAME.json for {frame name: picture}."""
    trimmed = {frame: packing.trim(picture) for frame, picture in pictures.items()}
    sheet, rects = packing.pack({frame: picture for frame, (picture, _) in trimmed.items()})
    frames = {
        frame: {"rect": rects[frame], "offset": trimmed[frame][1], "source": picture.size}
        for frame, picture in pictures.items()
    }
    table = json.dumps({"size": sheet.size, "frames": frames}, separators=(",", ":"))
    return {f"{name}.png": raster.encode_png(sheet), f"{name}.json": table.encode()}


@kind("sheets")
def _sheet(name, entry, sources):
    pictures = {}
    for frame, frame_entry in unfold(entry).items():
        try:
            pictures[frame] = raster.render(drawing.load(frame_entry, sources))
        except SourceError as error:
            raise SourceError(f"{frame}: {error}") from error
    return sheet_files(name, pictures)
