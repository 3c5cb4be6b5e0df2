"""The motions of a jointed figure: a few key frames for each joint, and the smooth curve through them."""

import bisect
from dataclasses import dataclass
from typing import NamedTuple

from ..source import SourceError, check_keys


class Bend(NamedTuple):
    """How far a joint is from its place in the drawing: clockwise degrees, and pixels along its parent's axes."""

    angle: float = 0
    x: float = 0
    y: float = 0

    @staticmethod
    def parse(text):
        return Bend(*(float(number) for number in str(text).split(",")))


class Track:
    """Keys written "frame:value frame:value ...". With a period they repeat; without, the ends are held."""

    def __init__(self, text, period):
        keys = [key.split(":") for key in text.split()]
        keys = [(float(frame), value) for frame, value in keys]
        if not keys or any(a[0] >= b[0] for a, b in zip(keys, keys[1:])) or (period and keys[-1][0] >= period):
            raise SourceError(f'the frames of "{text}" must rise, and stay below the length of a loop')
        if period:
            keys = [(frame + lap * period, value) for lap in range(-2, 3) for frame, value in keys]
        self._period = period
        self._frames, self._values = zip(*keys)

    def word(self, frame):
        """The value of the last key up to this frame."""
        return self._values[self._locate(frame)[0]]

    def bend(self, frame):
        index, frame = self._locate(frame)
        if index + 1 == len(self._frames) or frame <= self._frames[index]:
            return Bend.parse(self._values[index])
        around = [min(max(index + step, 0), len(self._frames) - 1) for step in (-1, 0, 1, 2)]
        channels = zip(*(Bend.parse(self._values[key]) for key in around))
        return Bend(*(_curve([self._frames[key] for key in around], values, frame) for values in channels))

    def _locate(self, frame):
        frame = frame % self._period if self._period else frame
        return max(bisect.bisect_right(self._frames, frame) - 1, 0), frame


@dataclass(frozen=True)
class Motion:
    frames: int
    fps: int
    repeat: int
    tracks: dict
    show: dict
    behind: dict


def read_motion(name, entries):
    """One of a figure's motions. The tracks that it takes from the motion it is "like" keep that one's rhythm."""
    if name not in entries:
        raise SourceError(f'there is no motion "{name}" (known: {", ".join(entries)})')
    entry = entries[name]
    check_keys(entry, ("like", "frames", "fps", "loop", "repeat", "tracks", "show", "behind"))
    base = read_motion(entry["like"], entries) if "like" in entry else Motion(1, 30, 1, {}, {}, {})
    frames = entry.get("frames", base.frames)

    def own(section):
        period = frames if entry.get("loop") else None
        return {joint: Track(text, period) for joint, text in entry.get(section, {}).items()}

    return Motion(
        frames,
        entry.get("fps", base.fps),
        entry.get("repeat", 1),
        {**base.tracks, **own("tracks")},
        {**base.show, **own("show")},
        {**base.behind, **entry.get("behind", {})},
    )


def _curve(frames, values, frame):
    """A cubic between the middle two of four keys. It eases wherever the movement turns, and never overshoots."""

    def slope(index):
        before, after = values[index] - values[index - 1], values[index + 1] - values[index]
        if before * after <= 0:
            return 0
        return 2 / ((frames[index] - frames[index - 1]) / before + (frames[index + 1] - frames[index]) / after)

    span = frames[2] - frames[1]
    t = (frame - frames[1]) / span
    eased = values[1] + (values[2] - values[1]) * t * t * (3 - 2 * t)
    return eased + span * t * (1 - t) * (slope(1) * (1 - t) - slope(2) * t)
