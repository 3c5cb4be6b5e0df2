"""Drawings: what a manifest entry looks like, before it becomes pixels.

An entry names one shape (an SVG, some layers, a word, a button ...) and any of the options that every shape takes.
Drawings stay vectors until the last moment, so that a scaled or turned layer is as crisp as any other.
"""

import math
from dataclasses import dataclass, field, replace
from typing import Callable, NamedTuple

import cairo

from ..source import SourceError, Sources, check_keys
from . import raster


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def around(points):
        xs, ys = zip(*points)
        return Box(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))

    @staticmethod
    def centred(width, height, centre=(0, 0)):
        return Box(centre[0] - width / 2, centre[1] - height / 2, width, height)

    def point(self, across=0.5, down=0.5):
        return self.x + self.width * across, self.y + self.height * down

    def corners(self):
        return [self.point(across, down) for across in (0, 1) for down in (0, 1)]

    def grown(self, margin):
        return Box(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)


@dataclass(frozen=True)
class Drawing:
    """`paint(context)` draws in the drawing's own coordinates (y down); `box` is the part that makes the picture."""

    box: Box
    paint: Callable

    def transformed(self, matrix):
        def paint(context):
            context.save()
            context.transform(matrix)
            self.paint(context)
            context.restore()

        return Drawing(Box.around([matrix.transform_point(*corner) for corner in self.box.corners()]), paint)

    def placed(self, at, anchor=(0.5, 0.5)):
        """Moved so that its anchor (fractions of the box, or "origin") lies at `at`."""
        x, y = (0, 0) if anchor == "origin" else self.box.point(*anchor)
        return self.transformed(cairo.Matrix(x0=at[0] - x, y0=at[1] - y))

    def scaled(self, x, y=None):
        return self.transformed(cairo.Matrix(xx=x, yy=x if y is None else y))

    def fitted(self, width, height):
        return self.scaled(min(width / self.box.width, height / self.box.height))


@dataclass(frozen=True)
class Scope:
    """What a drawing hands down to the drawings inside it."""

    sources: Sources
    recolor: dict = field(default_factory=dict)
    pose: dict = field(default_factory=dict)
    posed: set = field(default_factory=set)


_shapes = {}
_OPTIONS = ("recolor", "pose", "box", "fit", "scale", "flip", "rotate", "pad", "size", "at", "anchor")


def shape(key, *options):
    """Registers `make(entry, scope)`, which returns a Drawing, for the entries that have `key`."""

    def register(make):
        _shapes[key] = (make, options)
        return make

    return register


def load(entry, sources):
    """The drawing of a manifest entry."""
    return build(entry, Scope(sources))


def build(entry, scope):
    """The drawing of an entry inside another."""
    if isinstance(entry, str):
        entry = {"svg": entry}
    # Some shapes are also options of others: a button may have an "icon" and a "text".
    present = [key for key in entry if key in _shapes]
    keys = [key for key in present if not any(key in _shapes[other][1] for other in present)]
    if len(keys) != 1:
        raise SourceError(f"a drawing needs exactly one of {', '.join(sorted(_shapes))}: {entry}")
    make, options = _shapes[keys[0]]
    check_keys(entry, (*keys, *options, *_OPTIONS, *raster.EFFECTS))

    recolor = {old.lower(): new for old, new in entry.get("recolor", {}).items()}
    recolor = {**scope.recolor, **{old: scope.recolor.get(new.lower(), new) for old, new in recolor.items()}}
    scope = replace(scope, recolor=recolor, pose={**entry.get("pose", {}), **scope.pose})
    drawing = make(entry, scope)
    missing = set(entry.get("pose", {})) - scope.posed
    if missing:
        raise SourceError(f"the pose names {', '.join(sorted(missing))}, which the drawing does not have")
    return _apply_options(drawing, {key: value for key, value in entry.items() if key not in options})


def stack(drawings, box=None):
    """The drawings one above the other, the first at the back."""

    def paint(context):
        for drawing in drawings:
            drawing.paint(context)

    return Drawing(box or Box.around([corner for drawing in drawings for corner in drawing.box.corners()]), paint)


def covered_box(drawing):
    """The pixels that a drawing covers within its box, which may be a generous one; None when it draws nothing."""
    box = drawing.box
    rough = Box(math.floor(box.x), math.floor(box.y), raster.even(box.width + 1), raster.even(box.height + 1))
    covered = raster.render(replace(drawing, box=rough)).getchannel("A").getbbox()
    if not covered:
        return None
    left, top, right, bottom = covered
    return Box(rough.x + left, rough.y + top, raster.even(right - left), raster.even(bottom - top))


def pair(value):
    return tuple(value) if isinstance(value, (list, tuple)) else (value, value)


def _apply_options(drawing, options):
    if "box" in options:
        drawing = replace(drawing, box=Box(*options["box"]))
    if "fit" in options:
        drawing = drawing.fitted(*pair(options["fit"]))
    if "scale" in options:
        drawing = drawing.scaled(*pair(options["scale"]))
    if options.get("flip"):
        drawing = drawing.scaled(*{"x": (-1, 1), "y": (1, -1), "xy": (-1, -1)}[options["flip"]])
    if options.get("rotate"):
        drawing = drawing.transformed(cairo.Matrix.init_rotate(math.radians(options["rotate"])))
    for name, effect in raster.EFFECTS.items():
        if name in options:
            drawing = effect(drawing, options[name])
    if "pad" in options:
        drawing = replace(drawing, box=drawing.box.grown(options["pad"]))
    if "size" in options:
        drawing = replace(drawing, box=Box.centred(*pair(options["size"]), drawing.box.point()))
    return drawing


@shape("draw")
def _draw(entry, scope):
    return build(entry["draw"], scope)


@shape("layers", "size")
def _layers(entry, scope):
    layers = []
    for layer in entry["layers"]:
        place = layer if isinstance(layer, dict) else {}
        layers.append(build(layer, scope).placed(place.get("at", (0, 0)), place.get("anchor", (0.5, 0.5))))
    return stack(layers, Box.centred(*pair(entry["size"])) if "size" in entry else None)
