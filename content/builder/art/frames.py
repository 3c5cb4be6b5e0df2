"""A frame of another manifest's sheet as a drawing, so that a screen can show an actor as the run does."""

from dataclasses import replace

from .. import manifest
from .drawing import build, covered_box, shape


@shape("frame")
def _frame(entry, scope):
    file, name = entry["frame"].split("#")
    path = scope.sources.find(file)
    drawing = build(manifest.find_frame(path, name), replace(scope, sources=scope.sources.beside(path)))
    return replace(drawing, box=covered_box(drawing) or drawing.box)
