"""Tests of the jointed figures: what the builder hands to the game, and whether the heroes have all that a run asks for."""

import functools
import json
import math
import os
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

from builder import pipeline, review
from builder.art import drawing, joint_sprites, raster
from builder.source import SourceError, Sources

PARTS = """<svg xmlns="http://www.w3.org/2000/svg">
  <g id="arm" transform="translate(0 -40)"><rect x="-2" y="-2" width="24" height="4" fill="#00f"/></g>
  <g id="lamp-on"><rect x="26" y="-50" width="8" height="8" fill="#f00"/></g>
  <g id="lamp-off" display="none"><rect x="26" y="-50" width="8" height="8" fill="#000"/></g>
</svg>"""
CRANE = {
    "drawings": ["parts.svg"],
    "palette": {"light": "#f00"},
    "joints": {
        "mast": {"pivot": [0, -10]},
        "lamp": {"parent": "arm", "pivot": [20, -40], "variant": "on", "angleFrom": "mast"},
        "arm": {"parent": "mast", "pivot": [0, -40]},
    },
    "motions": {
        "run": {"frames": 8, "loop": True, "tracks": {"mast": "0:0 4:30,6,-8", "arm": "2:-40 6:50"}},
        "attack": {"like": "run", "frames": 16, "tracks": {"arm": "0:0 2:100 8:400 14:700 16:800"}, "show": {"lamp": "0:on 5:off 9:on"}},
    },
    "skins": [{}, {"colors": {"light": "#0f0"}}],
}


def numbers(text):
    return [float(number) for number in str(text).split(",")]


def play(track, frame, is_angle=False):
    """A track's value as the game finds it: straight lines between keys, and the short way round."""
    value = numbers(track[0]["v"])
    for key in track:
        steps = [end - start for start, end in zip(value, numbers(key["v"]))]
        share = min(frame / key["fd"], 1) if key["fd"] else 1
        value = [start + (math.remainder(step, 360) if is_angle else step) * share for start, step in zip(value, steps)]
        frame = max(frame - key["fd"], 0)
    return value


def locate(joints, number, point, frame):
    """Where a point of a joint lies in the figure, in design units with y up."""
    while number >= 0:
        bone = joints[str(number)]["ske"]
        turn = math.radians(-play(bone["ro"], frame, is_angle=True)[0])
        point = point * complex(math.cos(turn), math.sin(turn)) + complex(*play(bone["po"], frame))
        number = bone["pi"]
    return point


class JointSpriteTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art = self.root / "art"
        self.art.mkdir()
        (self.art / "parts.svg").write_text(PARTS)
        (self.art / "manifest.json").write_text(json.dumps({"figures": {"crane": {"figure": "crane.json", "skin": 1}}}))

    def build(self, **changes):
        (self.art / "crane.json").write_text(json.dumps({**CRANE, **changes}))
        pipeline.build(self.root, self.root / "build")
        output = pipeline.resource_folder(self.root / "build")
        self.pictures = dict(review.built_pictures(output, ["crane-sprite"]))
        return json.loads((output / "crane-sprite-info.json").read_text())

    def test_the_game_puts_a_part_where_the_artist_sees_it(self):
        for name, motion in self.build().items():
            number, skin = next((int(n), joint["ski"]) for n, joint in motion["p"].items() if joint["ski"].get("n") == "lamp-on")
            width, height = self.pictures[f"crane-sprite-{name}-lamp-on.png"].size
            across, up = numbers(skin["ap"])
            middle = complex((0.5 - across) * width, (0.5 - up) * height) / 2
            for frame in range(motion["fc"] + 1):
                pose = {"figure": "crane.json", "motion": name, "frame": frame, "only": ["lamp"], "box": [-100, -100, 200, 200]}
                left, top, right, bottom = raster.render(drawing.load(pose, Sources([self.art]))).getbbox()
                seen = complex((left + right) / 2 - 100, 100 - (top + bottom) / 2) / 2
                self.assertLess(abs(locate(motion["p"], number, middle, frame) - seen), 0.8, f"{name} {frame}")

    def test_variants_take_turns_in_the_colours_of_the_skin(self):
        skins = {joint["ski"]["n"]: joint["ski"] for joint in self.build()["attack"]["p"].values() if joint["ski"]}
        spells = {part: [(key["fd"], key["v"]) for key in skin["op"]] for part, skin in skins.items()}
        self.assertEqual(spells["lamp-on"], [(5, 255), (4, 0), (7, 255)])
        self.assertEqual(spells["lamp-off"], [(5, 0), (4, 255), (7, 0)])
        self.assertLess(skins["lamp-off"]["z"], skins["arm"]["z"])
        self.assertEqual(self.pictures["crane-sprite-attack-lamp-on.png"].getpixel((4, 4)), (0, 255, 0, 255))

    def test_a_loop_closes_and_all_its_tracks_keep_step(self):
        for joint in self.build()["run"]["p"].values():
            for track in (joint["ske"]["po"], joint["ske"]["ro"]):
                self.assertEqual(sum(key["fd"] for key in track), 8)
                self.assertEqual(track[0]["v"], track[-1]["v"])

    def test_mistakes_are_named(self):
        for changes, word in [
            ({"motions": {"run": {"tracks": {"elbow": "0:1"}}}}, "elbow"),
            ({"motions": {"run": {"frames": 4, "loop": True, "tracks": {"arm": "0:1 4:1"}}}}, "length of a loop"),
            ({"colors": {"lihgt": "#fff"}}, "lihgt"),
            ({"joints": {"arm": {"pivot": [0, 0]}}}, "lamp-on"),
        ]:
            with self.assertRaisesRegex(SourceError, word):
                self.build(**changes)


class BuiltContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        build = Path(os.environ.get("QUENFALL_BUILD", ROOT / "build"))
        cls.config = json.loads((build / "content" / "config.json").read_text())
        cls.read = staticmethod(functools.cache(lambda name: json.loads((pipeline.resource_folder(build) / name).read_text())))
        cls.playable = cls.config["character"][:-1]


class HeroTest(BuiltContent):
    def hero(self, character):
        return self.config["Team"][character["teamIndex"]]["Hero"][0]

    def test_every_skin_has_every_motion_and_a_place_in_the_wardrobe(self):
        for character in self.config["character"]:
            self.assertEqual(len({skin["priority"] for skin in character["skin"]}), len(character["skin"]))
            for skin in range(len(character["skin"])):
                description = self.read(f"team-{character['teamIndex']}-hero-0-skin-{skin}-sprite-info.json")
                self.assertCountEqual(description, joint_sprites.GAME_MOTIONS)

    def test_attack_lists_reach_the_top_level(self):
        lengths = {character["teamIndex"]: len(self.hero(character)["Attack"]) for character in self.playable}
        self.assertEqual(lengths, {0: 19, 1: 19, 2: 26, 5: 17})

    def test_every_attack_has_the_frames_it_counts_and_a_hit_box_inside_them(self):
        for hero in map(self.hero, self.playable):
            for attack in hero["Attack"] + hero["Attack (vehicle)"]:
                kind = self.config["Attack"][attack["Type ID"]]
                frames, prefix = self.read(kind["Sprite Sheet Prefix"] + ".json")["frames"], kind["Image File Prefix"]
                for phase, count in kind["Frame"].items():
                    self.assertEqual(sum(name.startswith(f"{prefix}-{phase.lower()}") for name in frames), count, prefix)
                x, y, width, height = numbers(kind["Effective Rect"])
                for phase in ("move", "finish"):
                    right, top = (side / 2 * kind["Sprite Scale"] for side in frames[f"{prefix}-{phase}0.png"]["source"])
                    self.assertTrue(0 <= x < x + width <= right and 0 <= y < y + height <= top, prefix)

    def test_no_pose_of_a_story_character_is_cut_off(self):
        for character in self.config["character"]:
            for name, frame in self.read(self.hero(character)["Sprite"]["Image File Prefix"] + ".json")["frames"].items():
                for start, length, side in zip(frame["offset"], frame["rect"][2:], frame["source"]):
                    self.assertTrue(0 < start and start + length < side, name)


class MountTest(BuiltContent):
    # A mount vanishes when its rider falls, and flies in its jumping pose.
    MOTIONS = ("stand", "run", "jumpBegin", "jump", "jumpDouble", "jumpEnd", "jumpAttack", "attack")

    def sides(self, vehicle):
        names = (f"team-4-hero-{vehicle['sprite'][side]}-skin-{vehicle['skinIndex']}-sprite" for side in ("back", "front"))
        return [self.read(f"{name}-info.json") for name in names]

    def test_every_type_is_its_own_and_its_two_sides_keep_step_without_sharing_a_part(self):
        vehicles = self.config["vehicle"]
        for key in ("name", "description", "skinIndex"):
            self.assertEqual(len({vehicle[key] for vehicle in vehicles}), len(vehicles))
        for vehicle in vehicles:
            back, front = self.sides(vehicle)
            for motion in self.MOTIONS:
                behind, before = ({joint["ski"]["n"] for joint in side[motion]["p"].values() if joint["ski"]} for side in (back, front))
                self.assertTrue(behind and before and behind.isdisjoint(before), (vehicle["name"], motion))
                self.assertEqual(back[motion]["fc"], front[motion]["fc"])

    def test_the_rider_stays_in_the_saddle(self):
        def course(motion, part, frames):
            number = next(int(n) for n, joint in motion["p"].items() if joint["ski"].get("n") == part)
            return [locate(motion["p"], number, 0, frame % motion["fc"]) for frame in range(frames)]

        mount, _ = self.sides(self.config["vehicle"][0])
        for character in self.playable:
            ride = self.read(f"team-{character['teamIndex']}-hero-0-skin-0-sprite-info.json")["ride"]
            for name in self.MOTIONS:
                frames = mount[name]["fc"]
                self.assertEqual(frames % ride["fc"], 0, name)
                for waist, saddle in zip(course(ride, "torso", frames), course(mount[name], "saddle", frames)):
                    self.assertLess(abs(waist - saddle - 10j), 4, name)

    def test_a_set_bonus_names_the_mount_that_gives_it(self):
        for bonus in (bonus for character in self.playable for skin in character["skin"] for bonus in skin.get("set", [])):
            self.assertIn(self.config["vehicle"][bonus["vehicleType"]]["name"], bonus["description"])
            self.assertEqual("best stat" in bonus["description"], bonus["isVehicleBonus"])

    def test_own_attacks_have_their_frames(self):
        for attack in (attack for vehicle in self.config["vehicle"] for attack in vehicle.get("attack", {}).values()):
            for kind in (self.config["Attack"][index] for index in (attack["typeId"], attack["overlay"]) if index >= 0):
                self.assertIn(f"{kind['Image File Prefix']}-move0.png", self.read(kind["Sprite Sheet Prefix"] + ".json")["frames"])


if __name__ == "__main__":
    unittest.main()
