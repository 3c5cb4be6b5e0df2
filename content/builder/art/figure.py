"""Jointed figures: parts cut from SVG files, hung on a skeleton, dressed in a skin and posed by a motion."""

import functools
import json
import math
import os
from pathlib import Path

import cairo

from ..source import SourceError, check_keys, read_json
from ..tween import overlay
from . import drawing, svg
from .motion import Bend, read_motion

_SECTIONS = ("like", "drawings", "palette", "colors", "joints", "motions", "skins")
SIDES = ("back", "front")


class Figure:
    """One figure in one skin. A pose is {joint: Bend}; a part is named "joint" or "joint-variant"."""

    def __init__(self, entry, sources):
        self.joints = entry["joints"]
        self._motions = entry["motions"]
        self._sources = sources
        palette = entry.get("palette", {})
        self._recolor = {palette.get(name, name): color for name, color in entry.get("colors", {}).items()}
        for color in self._recolor:
            if not color.startswith("#"):
                raise SourceError(f'the palette has no colour "{color}"')
        for joint in self.joints.values():
            check_keys(joint, ("parent", "pivot", "variant", "angleFrom", "fixed", "front"))
        self._files = {}
        for path in entry["drawings"]:
            for part, is_drawn in svg.top_groups(Path(path)).items():
                if part.split("-")[0] not in self.joints:
                    raise SourceError(f'{path}: no joint carries the part "{part}"')
                self._files[part] = path if is_drawn else None
        self._drawings = {}

    @property
    def motion_names(self):
        return list(self._motions)

    def motion(self, name):
        motion = read_motion(name, self._motions)
        check_keys({**motion.tracks, **motion.show, **motion.behind}, self.joints)
        return motion

    def part(self, name):
        """The part's drawing, where it lies in the figure at rest."""
        if name not in self._drawings:
            entry = {"svg": f"{self._files[name]}#{name}", "inPlace": True, "recolor": self._recolor}
            self._drawings[name] = drawing.load(entry, self._sources)
        return self._drawings[name]

    def parts_at(self, motion, frame, show=None):
        """{joint: the part that it shows}, back to front."""
        variants = {**{joint: track.word(frame) for joint, track in motion.show.items()}, **(show or {})}
        parts = {}
        for joint in self.order(motion):
            variant = variants.get(joint, self.joints[joint].get("variant"))
            part = f"{joint}-{variant}" if f"{joint}-{variant}" in self._files else joint
            if variant != "none" and self._files.get(part):
                parts[joint] = part
        return parts

    def on_side(self, parts, side):
        """Those of a mount's parts that lie on one side of its rider, "back" or "front"."""
        if side not in SIDES:
            raise SourceError(f'a side is "back" or "front", not "{side}"')
        return {joint: part for joint, part in parts.items() if self.joints[joint].get("front", False) == (side == "front")}

    def order(self, motion):
        """The joints, back to front."""
        order = [joint for joint in self.joints if joint not in motion.behind]
        for joint, cover in motion.behind.items():
            order.insert(order.index(cover), joint)
        return order

    def pose_at(self, motion, frame, changes=None):
        """Every joint's bend against its parent."""
        keyed = {name: track.bend(frame) for name, track in motion.tracks.items() if not self.joints[name].get("fixed")}
        keyed.update(changes or {})

        def bend(name):
            own = keyed.get(name, Bend())
            if "angleFrom" not in self.joints[name]:
                return own
            between = self.ancestors(name)
            between = between[: between.index(self.joints[name]["angleFrom"])]
            return own._replace(angle=own.angle - sum(bend(joint).angle for joint in between))

        return {name: bend(name) for name in self.joints}

    def ancestors(self, name):
        """From the joint's parent up to the root."""
        parent = self.joints[name].get("parent")
        return [parent, *self.ancestors(parent)] if parent else []

    def posed(self, pose, parts):
        return drawing.stack([self.part(part).transformed(self._matrix(joint, pose)) for joint, part in parts.items()])

    def _matrix(self, name, pose):
        matrix = cairo.Matrix()
        for joint in reversed([name, *self.ancestors(name)]):
            x, y = self.joints[joint]["pivot"]
            matrix.translate(x + pose[joint].x, y + pose[joint].y)
            matrix.rotate(math.radians(pose[joint].angle))
            matrix.translate(-x, -y)
        return matrix


def load_figure(file, skin, sources):
    path = sources.find(file)
    entry = _read(path, sources)
    skins = entry.pop("skins", [{}])
    if not 0 <= skin < len(skins):
        raise SourceError(f"{file} has no skin {skin}")
    if "like" in skins[skin]:
        entry = _dress(entry, _read(_beside(path.parent, skins[skin]["like"], sources), sources), path.parent, sources)
    entry = _dress(entry, skins[skin], path.parent, sources)
    # A sheet asks for one figure in many poses, and its parts need cutting out only once.
    return _figure(json.dumps(entry), sources)


def skin_count(file, sources):
    return len(_read(sources.find(file), sources).get("skins", [{}]))


@functools.lru_cache(maxsize=4)
def _figure(text, sources):
    return Figure(json.loads(text), sources)


def _read(path, sources):
    entry = read_json(path)
    base = _read(_beside(path.parent, entry["like"], sources), sources) if "like" in entry else {}
    base.pop("skins", None)
    return _dress(base, entry, path.parent, sources)


def _dress(base, changes, folder, sources):
    check_keys(changes, _SECTIONS)
    drawings = [str(_beside(folder, file, sources)) for file in changes.get("drawings", [])]
    return {**overlay(base, changes), "drawings": base.get("drawings", []) + drawings}


def _beside(folder, file, sources):
    return sources.find(os.path.abspath(folder / file))


@drawing.shape("figure", "skin", "motion", "frame", "show", "bend", "only", "rider")
def _posed_figure(entry, scope):
    figure = load_figure(entry["figure"], entry.get("skin", 0), scope.sources)
    check_keys([*entry.get("bend", {}), *entry.get("show", {}), *entry.get("only", [])], figure.joints)
    motion, frame = figure.motion(entry.get("motion", "stand")), entry.get("frame", 0)
    pose = figure.pose_at(motion, frame, {joint: Bend.parse(text) for joint, text in entry.get("bend", {}).items()})
    parts = figure.parts_at(motion, frame, entry.get("show"))
    if "only" in entry:
        parts = {joint: part for joint, part in parts.items() if {joint, *figure.ancestors(joint)} & set(entry["only"])}
    posed = figure.posed(pose, parts)
    if "rider" in entry:
        back, front = (figure.posed(pose, figure.on_side(parts, side)) for side in SIDES)
        rider = drawing.load({"motion": "ride", "frame": frame, **entry["rider"]}, scope.sources)
        posed = drawing.stack([back, rider, front])
    return drawing.Drawing(drawing.covered_box(posed), posed.paint)
