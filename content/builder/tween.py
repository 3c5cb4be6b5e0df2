"""Laying one manifest entry over another, and finding the entries between two key frames."""

# What an option is worth in a key frame that does not mention it.
_NEUTRAL = {"rotate": 0, "skew": 0, "scale": 1, "opacity": 1, "move": [0, 0], "at": [0, 0]}


def overlay(base, top):
    if not (isinstance(base, dict) and isinstance(top, dict)):
        return top
    return {**base, **{key: overlay(base.get(key), value) for key, value in top.items()}}


def tween(keys, count, loop):
    """`count` frames spread evenly over the keys; a loop runs on from the last key back towards the first."""
    step = len(keys) / count if loop else (len(keys) - 1) / max(count - 1, 1)
    for frame in range(count):
        index, fraction = divmod(round(frame * step, 6), 1)
        key = keys[int(index)]
        yield _mix(key, keys[(int(index) + 1) % len(keys)], fraction) if fraction else key


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _mix(a, b, t):
    if _is_number(a) and _is_number(b):
        return a + (b - a) * t
    if isinstance(a, dict) or isinstance(b, dict):
        a, b = a or {}, b or {}
        if isinstance(a, dict) and isinstance(b, dict):
            mixed = {key: _mix(a.get(key, _NEUTRAL.get(key)), b.get(key, _NEUTRAL.get(key)), t) for key in {**a, **b}}
            return {key: value for key, value in mixed.items() if value is not None}
    if isinstance(a, list) or isinstance(b, list):
        a, b = ([value, value] if _is_number(value) else value for value in (a, b))
        if isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
            return [_mix(x, y, t) for x, y in zip(a, b)]
    return a if t < 0.5 else b
