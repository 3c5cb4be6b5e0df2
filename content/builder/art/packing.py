"""Packs pictures into one, in a way that still holds when that one is halved."""

import math

from PIL import Image

from ..source import SourceError
from .raster import even

_BLEED = 2
_MAX_SIDE = 4096


def trim(picture):
    """The covered part with a clear pixel around it, cut at even coordinates, and its offset in the picture."""
    left, top, right, bottom = picture.getchannel("A").getbbox() or (0, 0, 1, 1)
    left, top = (max(0, edge - 1) // 2 * 2 for edge in (left, top))
    right, bottom = min(picture.width, even(right + 1)), min(picture.height, even(bottom + 1))
    return picture.crop((left, top, right, bottom)), (left, top)


def pack(pictures):
    """Gives the sheet and {name: [x, y, w, h]} for {name: picture of even size}. Equal pictures share a place."""
    keys = {name: (picture.size, picture.tobytes()) for name, picture in pictures.items()}
    distinct = {keys[name]: picture for name, picture in pictures.items()}
    order = sorted(distinct, key=lambda key: (-key[0][1], -key[0][0]))
    cells = [(width + 2 * _BLEED, height + 2 * _BLEED) for (width, height), _ in order]
    side = math.sqrt(sum(width * height for width, height in cells))
    widest = max(width for width, _ in cells)
    layouts = [_shelve(cells, max(widest, min(side * ratio, _MAX_SIDE))) for ratio in (1, 1.1, 1.2, 1.35, 1.5, 2)]
    size, corners = min(layouts, key=lambda layout: (max(layout[0]) > _MAX_SIDE, math.prod(layout[0])))
    if max(size) > _MAX_SIDE:
        raise SourceError(f"the sheet would be {size[0]}x{size[1]}, and {_MAX_SIDE} is the most; split it")
    sheet, rects = Image.new("RGBA", size), {}
    for key, (x, y) in zip(order, corners):
        sheet.paste(_with_bleed(distinct[key]), (x, y))
        rects[key] = [x + _BLEED, y + _BLEED, *key[0]]
    return sheet, {name: rects[key] for name, key in keys.items()}


def _shelve(cells, limit):
    """Puts each cell, the tallest first, on the first shelf with room for it."""
    shelves, corners, bottom = [], [], 0
    for width, height in cells:
        shelf = next((shelf for shelf in shelves if shelf[0] + width <= limit), None)
        if shelf is None:
            shelf = [0, bottom]
            shelves.append(shelf)
            bottom += height
        corners.append(tuple(shelf))
        shelf[0] += width
    return (max(shelf[0] for shelf in shelves), bottom), corners


def _with_bleed(picture):
    """Repeats the edge pixels outwards, so that filtering never reaches a neighbour and tiles meet without a seam."""
    width, height = picture.size
    cell = Image.new("RGBA", (width + 2 * _BLEED, height + 2 * _BLEED))
    cell.paste(picture, (_BLEED, _BLEED))
    for step in range(_BLEED):
        cell.paste(picture.crop((0, 0, 1, height)), (step, _BLEED))
        cell.paste(picture.crop((width - 1, 0, width, height)), (cell.width - 1 - step, _BLEED))
    for step in range(_BLEED):
        cell.paste(cell.crop((0, _BLEED, cell.width, _BLEED + 1)), (0, step))
        cell.paste(cell.crop((0, height + _BLEED - 1, cell.width, height + _BLEED)), (0, cell.height - 1 - step))
    return cell
