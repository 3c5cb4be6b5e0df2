"""A map as the run lays it out, from the map's own configuration: for backgrounds, thumbnails and for judging the art."""

import bisect
import math

import cairo

from ..source import read_json
from . import drawing
from .drawing import Box, Drawing, shape

_PIXELS = 2  # for each design unit
_TILE_PITCH = 57
_CAMERA_LIFT = 30  # The world's height 0 rests this far above the window's lower edge.
_ZOOM_PIVOT = -96  # The camera zooms about this height of the window.
# A layer's share of the camera's zoom grows with its speed.
_SPEED_BANDS, _ZOOM_SHARES = (0.05, 0.15, 0.25, 0.35, 0.5), (0, 0.2, 0.4, 0.6, 0.8, 1)


def map_config(name, sources):
    """The part of the configuration that config/world/NAME.json gives."""
    return read_json(sources.find(f"../config/world/{name}.json"))


@shape("scenery", "window", "travel", "zoom", "platforms", "actors")
def _scenery(entry, scope):
    name, travel, zoom = entry["scenery"], entry.get("travel", 0), entry.get("zoom", 1)
    width, height = entry.get("window", (960, 640))
    config = map_config(name, scope.sources)["Map"][-1]

    def zoomed(parts, scale, lift=0):
        """Parts are placed from the window's lower left corner."""
        bottom = height - (lift + _ZOOM_PIVOT * (1 - scale)) * _PIXELS
        return [part.transformed(cairo.Matrix(xx=scale, yy=scale, y0=bottom)) for part in parts]

    parts = []
    for layer in config["layer"]:
        if not layer.get("type"):  # The other types come into view only later in a run.
            picture = _clipped(drawing.build(f"world/{name}/{layer['image'].removesuffix('.png')}.svg", scope))
            share = _ZOOM_SHARES[bisect.bisect(_SPEED_BANDS, layer["speed"])]
            parts += zoomed(_row(picture, layer, travel, width, width / zoom), 1 - (1 - zoom) * share)
    world = [tile for platform in entry.get("platforms", ()) for tile in _platform(name, config, *platform, scope)]
    for actor in entry.get("actors", ()):
        x, y = actor["at"]
        world.append(drawing.build(actor, scope).placed((x * _PIXELS, -y * _PIXELS), "origin"))
    return _clipped(drawing.stack(parts + zoomed(world, zoom, _CAMERA_LIFT), Box(0, 0, width, height)))


def _row(picture, layer, travel, window, reach):
    x, y = (float(number) * _PIXELS for number in layer["position"].removesuffix("/r").split(","))
    if not layer.get("xRepeat"):
        return [picture.placed((x + window * (x < 0), -y), (0, 1))]
    period = picture.box.width
    start = -(round(travel * layer["speed"] * _PIXELS) % period)
    if period < window / 10:  # A sky is the same all the way across.
        return [picture.placed((0, -y), (0, 1)).scaled(reach / period, 1)]
    return [picture.placed((start + period * n, -y), (0, 1)) for n in range(math.ceil((reach - start) / period))]


def _platform(name, config, x, y, length, scope):
    index = config["tile"][0]["image"].split("-")[1]
    middles = [f"middle-{n // 2 % 3 + 1 if n % 2 else 0}" for n in range(round(x), round(x) + length - 2)]
    for n, tile in enumerate(["left", *middles, "right"]):
        picture = _clipped(drawing.build(f"world/{name}/map-{index}-tile.svg#{tile}", scope))
        yield picture.placed(((x + n * _TILE_PITCH) * _PIXELS, -y * _PIXELS), "origin")


def _clipped(whole):
    def paint(context):
        context.save()
        context.set_antialias(cairo.ANTIALIAS_NONE)  # A soft edge would show as a seam between neighbours.
        context.rectangle(*whole.box)
        context.clip()
        context.set_antialias(cairo.ANTIALIAS_DEFAULT)
        whole.paint(context)
        context.restore()

    return Drawing(whole.box, paint)
