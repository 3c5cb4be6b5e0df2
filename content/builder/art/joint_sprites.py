"""A figure as the game plays it: a sheet of its parts, and a description of every joint's course in every motion.

The game moves in straight lines between key frames, in design units with y up, so each curve is sampled at every
frame and then thinned to the keys that matter.
"""

import itertools
import json
import math

from ..registry import kind
from ..source import check_keys
from . import raster
from .figure import load_figure
from .sheets import sheet_files

GAME_MOTIONS = (
    "stand run jumpBegin jump jumpDouble jumpEnd jumpAttack attack fallFront fallBack die ride rideAttack rideJumpDouble fly"
).split()

_PIXELS_PER_UNIT = 2
# Clear pixels around a part. Without them a straight outline along its edge turns jagged when the part rotates.
_MARGIN = 2
_TOLERANCE_UNITS = 0.2
_TOLERANCE_DEGREES = 0.7
# The game turns a joint the short way round, so no key may ask for half a turn.
_LONGEST_TURN_DEGREES = 170


@kind("figures")
def _joint_sprite(name, entry, sources):
    check_keys(entry, ("figure", "skin", "side"))
    figure = load_figure(entry["figure"], entry.get("skin", 0), sources)
    motions = [motion for motion in GAME_MOTIONS if motion in figure.motion_names]
    description = {motion: describe(figure, motion, entry.get("side")) for motion in motions}
    uses = [
        (motion, joint["ski"]["n"]) for motion in description for joint in description[motion]["p"].values() if joint["ski"]
    ]
    pictures = {part: _picture(figure, part) for part in {part for _, part in uses}}
    files = sheet_files(f"{name}-sprite", {f"{name}-sprite-{motion}-{part}.png": pictures[part] for motion, part in uses})
    return {**files, f"{name}-sprite-info.json": json.dumps(description, separators=(",", ":")).encode()}


def describe(figure, name, side=None):
    motion = figure.motion(name)
    length = motion.frames * motion.repeat
    poses = [figure.pose_at(motion, frame) for frame in range(length + 1)]
    shown = [figure.parts_at(motion, frame) for frame in range(length)]
    if side:
        shown = [figure.on_side(parts, side) for parts in shown]
    carriers = {joint for parts in shown for joint in parts}
    needed = carriers.union(*(figure.ancestors(joint) for joint in carriers))
    bones = [joint for joint in figure.order(motion) if joint in needed]
    joints, spares = [], []
    for depth, bone in enumerate(bones):
        parent = figure.joints[bone].get("parent")
        x, y = figure.joints[bone]["pivot"]
        from_x, from_y = figure.joints[parent]["pivot"] if parent else (0, 0)
        places = [(x - from_x + pose[bone].x, from_y - y - pose[bone].y) for pose in poses]
        skeleton = {
            "pi": bones.index(parent) if parent else -1,
            "po": _track([[pixels / _PIXELS_PER_UNIT for pixels in place] for place in places], _TOLERANCE_UNITS),
            "ro": _track([[pose[bone].angle] for pose in poses], _TOLERANCE_DEGREES, _LONGEST_TURN_DEGREES),
        }
        parts = [frame.get(bone) for frame in shown]
        first, *others = [_skin(figure, bone, part, depth, parts) for part in dict.fromkeys(parts) if part] or [{}]
        joints.append({"ske": skeleton, "ski": first})
        # A joint carries one picture, so each further variant gets a joint of its own at the same place.
        spares += [{"ske": {"pi": depth, **_at_rest(length)}, "ski": other} for other in others]
    return {"fps": motion.fps, "fc": length, "p": dict(enumerate(joints + spares))}


def _picture(figure, part):
    # The game draws the parts whose names begin with "effect" at twice their size.
    picture = raster.render(figure.part(part).scaled(0.5 if part.startswith("effect") else 1))
    return picture.crop((-_MARGIN, -_MARGIN, picture.width + _MARGIN, picture.height + _MARGIN))


def _skin(figure, joint, part, depth, part_by_frame):
    box = figure.part(part).box
    rounding = 4 if part.startswith("effect") else 2
    width, height = ((math.ceil(side / rounding) + _MARGIN) * rounding for side in (box.width, box.height))
    (x, y), (middle_x, middle_y) = figure.joints[joint]["pivot"], box.point()
    # A change of opacity by the full 255 is a cut at the start of its key.
    spells = itertools.groupby(255 if shown == part else 0 for shown in part_by_frame)
    return {
        "n": part,
        "z": depth,
        "ap": f"{0.5 + (x - middle_x) / width:.4f},{0.5 - (y - middle_y) / height:.4f}",
        **_at_rest(len(part_by_frame)),
        "op": [{"fd": len(list(frames)), "v": opacity} for opacity, frames in spells],
    }


def _at_rest(length):
    return {"po": [{"fd": length, "v": "0,0"}], "ro": [{"fd": length, "v": "0"}]}


def _track(samples, tolerance, longest_step=math.inf):
    """Keys whose straight lines stay within the tolerance of one sample for each frame."""

    def key(frames, sample):
        return {"fd": frames, "v": ",".join(f"{round(value, 2) + 0:g}" for value in sample)}

    def is_straight(start, end):
        return math.dist(samples[start], samples[end]) <= longest_step and all(
            abs(a + (b - a) * (frame - start) / (end - start) - value) <= tolerance
            for frame in range(start + 1, end)
            for a, b, value in zip(samples[start], samples[end], samples[frame])
        )

    last = len(samples) - 1
    if all(sample == samples[0] for sample in samples):
        return [key(last, samples[0])]
    keys, start = [key(0, samples[0])], 0
    for end in range(1, last + 1):
        if end == last or not is_straight(start, end + 1):
            keys.append(key(end - start, samples[end]))
            start = end
    return keys
