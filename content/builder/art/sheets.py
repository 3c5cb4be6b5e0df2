"""Sprite sheets: many frames in one picture, and the table that finds them."""

import json

from ..manifest import unfold
from ..registry import kind
from ..source import SourceError
from . import drawing, packing, raster


def sheet_files(name, pictures, density=1):
    """NAME.png and NAME.json for {frame name: picture}. With a density, the table counts that many pixels as one."""

    def measured(lengths):
        return lengths if density == 1 else [length / density for length in lengths]

    trimmed = {frame: packing.trim(picture) for frame, picture in pictures.items()}
    sheet, rects = packing.pack({frame: picture for frame, (picture, _) in trimmed.items()})
    frames = {
        frame: {"rect": measured(rects[frame]), "offset": measured(trimmed[frame][1]), "source": measured(picture.size)}
        for frame, picture in pictures.items()
    }
    table = json.dumps({"size": measured(sheet.size), "frames": frames}, separators=(",", ":"))
    return {f"{name}.png": raster.encode_png(sheet), f"{name}.json": table.encode()}


@kind("sheets")
def _sheet(name, entry, sources):
    pictures, frames = {}, dict(entry)
    density = frames.pop("density", 1)
    for frame, frame_entry in unfold(frames).items():
        try:
            pictures[frame] = raster.render(drawing.load(frame_entry, sources))
        except SourceError as error:
            raise SourceError(f"{frame}: {error}") from error
    return sheet_files(name, pictures, density)
