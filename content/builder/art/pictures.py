"""Single pictures."""

from ..registry import kind
from ..source import SourceError
from . import drawing, raster


@kind("pictures")
def _picture(name, entry, sources):
    if not name.endswith((".png", ".jpg")):
        raise SourceError("a picture's name ends in .png or .jpg")
    picture = raster.render(drawing.load(entry, sources))
    return {name: raster.encode_png(picture) if name.endswith(".png") else raster.encode_jpeg(picture)}
