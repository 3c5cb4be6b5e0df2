"""Single pictures."""

from ..registry import kind
from ..source import SourceError
from . import drawing, raster


@kind("pictures")
def _picture(name, entry, sources):
    if not name.endswith(".png"):
        raise SourceError("a picture's name ends in .png")
    return {name: raster.encode_png(raster.render(drawing.load(entry, sources)))}
