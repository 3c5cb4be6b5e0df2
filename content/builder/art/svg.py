"""Drawings from SVG files: a whole file or one element of it, posed and recoloured."""

import copy
import functools
import re
import xml.etree.ElementTree as ElementTree

import cairo
import gi

from ..source import SourceError, check_keys
from . import raster
from .drawing import Box, Drawing, covered_box, pair, shape
from .stretch import stretch

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

_SVG = "{http://www.w3.org/2000/svg}"
_NOT_INHERITED = {"id", "transform", "display", "x", "y", "width", "height", "viewBox", "version", "clip-path"}
_REFERENCE = re.compile(r'(?:url\(#|href="#)([^)"]+)')
_COLOR = re.compile(r'(?<!url\()(?<!href=")#[0-9a-fA-F]{3,8}\b')

ElementTree.register_namespace("", _SVG[1:-1])


class _Document:
    def __init__(self, path):
        try:
            self.root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise SourceError(f"{path}: {error}") from error
        self.path = path
        self.parents = {child: parent for parent in self.root.iter() for child in parent}
        self.by_id = {}
        for element in self.root.iter():
            if "id" in element.attrib and self.by_id.setdefault(element.get("id"), element) is not element:
                raise SourceError(f'{path}: the id "{element.get("id")}" is used twice')

    def element(self, name):
        if name not in self.by_id:
            raise SourceError(f'{self.path} has no element "{name}"')
        return self.by_id[name]

    def cut_out(self, element, in_place):
        """A copy of the element in its own coordinates (or its parent's), with the styles that it inherits in the file."""
        figure = copy.deepcopy(element)
        if element is self.root or element.tag == _SVG + "symbol":
            figure.tag = _SVG + "g"
        for name in ("display",) if in_place else ("transform", "display"):
            figure.attrib.pop(name, None)
        figure = _wrap(figure, {})
        while element in self.parents:
            element = self.parents[element]
            figure = _wrap(figure, {key: value for key, value in element.items() if key not in _NOT_INHERITED})
        return figure

    def referenced_by(self, figure):
        """Copies of the style sheets, and of whatever the figure refers to outside itself."""
        found = [copy.deepcopy(style) for style in self.root.iter(_SVG + "style")]
        known = {element.get("id") for element in figure.iter()}
        waiting = [figure, *found]
        while waiting:
            for name in _REFERENCE.findall(_text(waiting.pop())):
                if name not in known:
                    found.append(copy.deepcopy(self.element(name)))
                    waiting.append(found[-1])
                    known.update(element.get("id") for element in found[-1].iter())
        return found


@functools.lru_cache(maxsize=None)
def _document(path):
    return _Document(path)


def drawing_ids(path, pattern):
    """The ids that `pattern` may mean: any one by its full name, else the groups that are not inside a named one."""
    document = _document(path)

    def is_outermost(element):
        parent = document.parents.get(element)
        return parent is None or ("id" not in parent.attrib and is_outermost(parent))

    if pattern in document.by_id:
        return [pattern]
    return [name for name, element in document.by_id.items() if element.tag == _SVG + "g" and is_outermost(element)]


def top_groups(path):
    """{id: whether it holds anything} for the named groups at the top of a file."""
    return {group.get("id"): len(group) > 0 for group in _document(path).root.findall(_SVG + "g[@id]")}


@shape("svg", "stretch", "inPlace")
def _svg(entry, scope):
    file, _, name = entry["svg"].partition("#")
    document = _document(scope.sources.find(file))
    element = document.element(name) if name else document.root
    figure = document.cut_out(element, entry.get("inPlace", False))
    box = _declared_box(element)
    if "stretch" in entry:
        if not box:
            raise SourceError(f"{entry['svg']} needs a data-box to be stretched")
        width, height = pair(entry["stretch"])
        stretch(figure, (width - box.width, height - box.height))
        box = Box.centred(width, height, box.point())
    definitions = ElementTree.Element(_SVG + "defs")
    definitions.extend(document.referenced_by(figure))
    figure.insert(0, definitions)
    _pose(figure, scope)
    markup = _COLOR.sub(lambda match: scope.recolor.get(match[0].lower(), match[0]), _text(figure))
    paint = functools.partial(_paint, markup)
    return Drawing(box or _ink_box(markup, paint, entry["svg"]), paint)


def _text(element):
    return ElementTree.tostring(element, encoding="unicode")


def _wrap(element, attributes):
    group = ElementTree.Element(_SVG + "g", attributes)
    group.append(element)
    return group


def _numbers(text):
    return [float(number) for number in text.replace(",", " ").replace("px", "").split()]


def _pose(figure, scope):
    for element in figure.iter():
        name = element.get("data-name", element.get("id"))
        if name not in scope.pose:
            continue
        scope.posed.add(name)
        pose = scope.pose[name]
        pose = {"show": pose} if isinstance(pose, bool) else pose
        check_keys(pose, ("show", "opacity", "move", "rotate", "scale", "skew", "pivot"))
        if "show" in pose:
            element.set("display", "inline" if pose["show"] else "none")
        if "opacity" in pose:
            element.set("opacity", str(pose["opacity"]))
        x, y = pose.get("pivot") or _numbers(element.get("data-pivot", "0 0"))
        (dx, dy), (sx, sy) = pose.get("move", (0, 0)), pair(pose.get("scale", 1))
        element.set(
            "transform",
            f'{element.get("transform", "")} translate({x + dx} {y + dy}) rotate({pose.get("rotate", 0)}) '
            f'skewX({pose.get("skew", 0)}) scale({sx} {sy}) translate({-x} {-y})'.strip(),
        )


def _handle(markup, width, height, matrix):
    # The matrix goes into the document: librsvg sizes the surfaces of translucent groups wrongly on a turned context.
    document = (
        f'<svg xmlns="{_SVG[1:-1]}" width="{width}" height="{height}">'
        f'<g transform="matrix({" ".join(map(str, matrix))})">{markup}</g></svg>'
    )
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    return Rsvg.Handle.new_from_data(document.encode()), viewport


def _paint(markup, context):
    handle, viewport = _handle(markup, *raster.device_size(context), context.get_matrix())
    context.save()
    context.identity_matrix()
    handle.render_document(context, viewport)
    context.restore()


def _declared_box(element):
    for attribute in ("data-box", "viewBox"):
        if attribute in element.attrib:
            return Box(*_numbers(element.get(attribute)))
    if element.tag == _SVG + "svg":
        return Box(0, 0, *_numbers(f'{element.get("width")} {element.get("height")}'))
    return None


def _ink_box(markup, paint, name):
    """The pixels that the drawing covers. librsvg's own figure is only near enough to say where to look."""
    handle, viewport = _handle(markup, 1000, 1000, cairo.Matrix())
    _, ink, _ = handle.get_geometry_for_layer(None, viewport)
    box = covered_box(Drawing(Box(ink.x, ink.y, ink.width, ink.height).grown(24), paint))
    if not box:
        raise SourceError(f"{name} draws nothing")
    return box
