"""The widgets that all screens share, put together from the drawings in art/kit."""

from ..registry import kind
from ..source import SourceError, read_json
from . import drawing, raster
from .drawing import Box, build, pair, shape, stack

_PANEL_COLORS = {"dialog": "aqua", "card": "gold", "slot": "aqua", "row": "cream", "wallpaper": "aqua"}
_LABEL_OPTIONS = ("text", "icon", "height", "fill", "stacked")
_LIP = 8
_PRESS_DEPTH = 5
_RIBBON_HEIGHT = 80


def _widget(name, size, color, scope, **options):
    palette = read_json(scope.sources.find("kit/palette.json"))
    if isinstance(color, str) and color not in palette:
        raise SourceError(f'unknown colour "{color}" (known: {", ".join(palette)})')
    shades = palette[color] if isinstance(color, str) else color
    entry = {"svg": f"kit/widgets.svg#{name}", "recolor": dict(zip(palette["rose"], shades)), **options}
    return build({**entry, "stretch": size} if size else entry, scope)


def _word(text, height, width, entry, scope):
    style = {key: entry[key] for key in ("height", "fill") if key in entry}
    height /= 1 + 0.7 * str(text).count("\n")
    return build({"text": text, "height": height, "width": width, "leading": 1, **style}, scope)


def _label(entry, width, height, scope):
    """The entry's icon and word, side by side or stacked, centred on the origin and no larger than the given room."""
    icon, text = entry.get("icon"), entry.get("text")
    if icon:
        icon = build({"icon": icon} if isinstance(icon, str) and ".svg" not in icon else icon, scope)
    if text is None:
        return [icon.fitted(min(width, height), min(width, height)).placed((0, 0))] if icon else []
    if not icon:
        return [_word(text, min(height * 0.68, 48), width, entry, scope).placed((0, 0))]
    if entry.get("stacked"):
        word = _word(text, max(height * 0.28, 18), width + 8, entry, scope)
        return [icon.fitted(width, height * 0.82).placed((0, -height * 0.11)), word.placed((0, height * 0.38))]
    icon = icon.fitted(height * 0.9, height * 0.9)
    indent = icon.box.width + height * 0.08
    word = _word(text, min(height * 0.62, 44), width - indent, entry, scope)
    left = -(indent + word.box.width) / 2
    return [icon.placed((left, 0), (0, 0.5)), word.placed((left + indent, 0), (0, 0.5))]


def _labelled(base, label, y=0):
    return stack([*base, *(part.placed((0, y), "origin") for part in label)], base[0].box)


@shape("icon")
def _icon(entry, scope):
    return build(f"kit/icons.svg#{entry['icon']}", scope)


@shape("button", "size", "state", *_LABEL_OPTIONS)
def _button(entry, scope):
    size, state = entry.get("size", [180, 76]), entry.get("state", "normal")
    depth = {"normal": 0, "pressed": _PRESS_DEPTH, "disabled": 0}[state]
    color = "stone" if state == "disabled" else entry["button"]
    width, height = pair(size)
    is_round = not isinstance(size, list)
    base = [_widget("round-button" if is_round else "button", size, color, scope, pose={"top": {"move": [0, depth]}})]
    if is_round:
        base.append(_widget("glint", None, color, scope, scale=width / 96).placed((0, depth)))
        label = _label(entry, width * 0.66, height * 0.64, scope)
    else:
        label = _label(entry, width - min(24, width * 0.25), (height - _LIP) * 0.8, scope)
    if state == "disabled":
        label = [raster.EFFECTS["opacity"](raster.EFFECTS["gray"](part, 1), 0.65) for part in label]
    button = _labelled(base, label, depth - _LIP / 2)
    return raster.EFFECTS["tint"](button, raster.INK + "18") if depth else button


@shape("panel", "size", "color", "title", "title-color")
def _panel(entry, scope):
    name = entry["panel"]
    width, height = pair(entry["size"])
    color = entry.get("color", _PANEL_COLORS.get(name, "rose"))
    if "title" not in entry:
        return _widget(name, (width, height), color, scope)
    # The ribbon straddles the top edge; the panel makes room, so that the picture keeps the size that was asked for.
    overhang = 24
    panel = _widget(name, (width, height - overhang), color, scope).placed((0, overhang / 2))
    word = build({"text": entry["title"], "height": 40}, scope)
    size = [min(max(word.box.width + 150, 300), width - 72), _RIBBON_HEIGHT]
    ribbon = build({"ribbon": entry["title"], "size": size, "color": entry.get("title-color", "rose")}, scope)
    return stack([panel, ribbon.placed((0, -height / 2), (0.5, 0))], Box.centred(width, height))


@shape("ribbon", "size", "color", "height", "fill")
def _ribbon(entry, scope):
    width, height = entry.get("size", (360, _RIBBON_HEIGHT))
    label = [_word(entry["ribbon"], height / 2, width - 84, entry, scope).placed((0, 0))] if entry["ribbon"] else []
    return _labelled([_widget("ribbon", (width, height), entry.get("color", "rose"), scope)], label, -7)


@shape("tab", "size", "color", *_LABEL_OPTIONS)
def _tab(entry, scope):
    width, height = entry.get("size", (160, 64))
    sunk = {"on": 0, "off": 8}[entry["tab"]]
    base = _widget(f"tab-{entry['tab']}", (width, height), entry.get("color", "gold"), scope)
    return _labelled([base], _label(entry, width - 24, (height - sunk) * 0.72, scope), 1 + sunk / 2)


@shape("checkbox", "size")
def _checkbox(entry, scope):
    side = entry.get("size", 56)
    tick = build({"icon": "check", "recolor": {"#fff": "#6fd044"}, "fit": side}, scope).placed((side * 0.04, 0))
    box = _widget("field", side - 10, "rose", scope)
    return stack([box, tick] if entry["checkbox"] else [box], Box.centred(side, side))


@shape("badge", "size", "color", "height", "fill")
def _badge(entry, scope):
    text = str(entry["badge"])
    width, height = pair(entry.get("size", (max(40, 24 + 17 * len(text)), 40)))
    label = [_word(text, height * 0.5, width - 12, entry, scope).placed((0, 0))] if text else []
    return _labelled([_widget("badge", (width, height), entry.get("color", "ember"), scope)], label)


@shape("burst", "size", "color", "height", "fill")
def _burst(entry, scope):
    side = entry.get("size", 100)
    label = [_word(entry["burst"], side * 0.38, side * 0.76, entry, scope).placed((0, 0))] if entry["burst"] else []
    return _labelled([_widget("burst", None, entry.get("color", "ember"), scope, fit=side)], label)


@shape("bar", "size")
def _bar(entry, scope):
    name, color = ("track", "rose") if entry["bar"] == "track" else ("bar", entry["bar"])
    return _widget(name, entry.get("size", (200, 28)), color, scope)


@kind("buttons")
def _buttons(name, entry, sources):
    """NAME.png and NAME-pressed.png, and NAME-disabled.png when it is asked for."""
    entry = dict(entry)
    looks = {"": "normal", "-pressed": "pressed"} | ({"-disabled": "disabled"} if entry.pop("disabled", False) else {})
    return {
        f"{name}{suffix}.png": raster.encode_png(raster.render(drawing.load({**entry, "state": state}, sources)))
        for suffix, state in looks.items()
    }
