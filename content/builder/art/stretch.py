"""Resizes a drawing without distorting its corners or its outlines.

Every coordinate moves away from the origin by half of the growth, and 0 stays where it is.
"""

import re

from ..source import SourceError

_TOKEN = re.compile(r"[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)")
_PATH_AXES = {"M": "xy", "L": "xy", "Q": "xy", "T": "xy", "C": "xy", "S": "xy", "H": "x", "V": "y", "Z": ""}


def stretch(figure, growth):
    """Changes the rectangles, paths, circles and uses of an SVG element in place; `growth` is (width, height)."""
    shift = dict(zip("xy", (length / 2 for length in growth)))

    def moved(value, axis):
        value = float(value)
        return value + shift[axis] * ((value > 0) - (value < 0))

    for element in figure.iter():
        tag = element.tag.rpartition("}")[2]
        if tag == "rect":
            _stretch_rect(element, moved)
        elif tag == "path":
            element.set("d", _stretch_path(element.get("d"), moved))
        else:
            for name in {"x", "y", "cx", "cy"} & set(element.attrib):
                element.set(name, str(moved(element.get(name), name[-1])))


def _stretch_rect(rect, moved):
    radius = float(rect.get("rx", 0))
    for axis, side in (("x", "width"), ("y", "height")):
        start = float(rect.get(axis, 0))
        start, end = moved(start, axis), moved(start + float(rect.get(side)), axis)
        rect.set(axis, str(start))
        rect.set(side, str(max(end - start, 0)))
        radius = min(radius, max(end - start, 0) / 2)
    rect.set("rx", str(radius))


def _stretch_path(data, moved):
    tokens, axes, count = [], "", 0
    for token in _TOKEN.findall(data):
        if token.isalpha():
            if token not in _PATH_AXES:
                raise SourceError(f'a stretched path cannot have the command "{token}"')
            axes, count = _PATH_AXES[token], 0
            tokens.append(token)
        else:
            tokens.append(str(moved(token, axes[count % len(axes)])))
            count += 1
    return " ".join(tokens)
