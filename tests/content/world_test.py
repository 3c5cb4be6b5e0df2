"""The run's world as data: everything that it names was built, and nothing in it is unfair."""

import itertools
import json
import math
import os
import sys
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.path.insert(0, str(CONTENT))

from builder import config, pipeline

CONFIG = config.merge_folder(CONTENT / "config")
RESOURCES = pipeline.resource_folder(Path(os.environ.get("QUENFALL_BUILD", CONTENT.parent / "build")))

# The run's physics at speed scale 1. Lengths grow with the root of the scale.
JUMP_HEIGHT, JUMP_SPAN, SLOWEST_SCALE = 96, 304, 0.94
GROUND_LOW, GROUND_HIGH = 45, 105
# How high a body is, in units: its hit bar hangs just above, over the drawn head, and a tread lands on its upper half.
BODY_LOW, BODY_HIGH = 60, 95
GAPS = {0: 0, 1: 160, 2: 240, 3: 320, 4: 340}
# The most that a long-jump zone adds to its first gap, at the distances where each list is used.
TILE_SETS = {"tileSet": 0, "tileSetLong": 0, "tileSetJumpEasy": 204, "tileSetJumpNormal": 306, "tileSetJumpHard": 340}


def numbers(text):
    return [float(number) for number in text.split("/")[0].split(",")]


def frames(sheet):
    return json.loads((RESOURCES / f"{sheet}.json").read_text())["frames"]


def double_jump_reach(rise):
    """With the second jump made at the height of the take-off."""
    return JUMP_SPAN / 2 * (3 + math.sqrt(1 - rise / (JUMP_HEIGHT * math.sqrt(SLOWEST_SCALE))))


def can_dodge(pattern, scale, first_tap):
    """Tries every way to play on flat ground, for a player who can tap only on a beat of a tenth of a second."""
    stat = CONFIG["randomAttack"]["stat"]
    _, _, width, height = numbers(CONFIG["Attack"][stat["Type ID"]]["Effective Rect"])
    body_width, body_height, step, lead = 40, 95, 1 / 60, 1.0
    passing = (body_width + width) / ((stat["Projectile Speed"] + 380 * scale) * scale**1.5) / 2 + step
    shots = [(lead + shot["interval"] / math.sqrt(scale), shot["height"]) for shot in pattern]
    states = {(0, 0, 0)}  # height of the last take-off, frames since, jumps made

    def feet(start, age, jumps):
        return start + 480 * scale * age * step - 600 * scale**1.5 * (age * step) ** 2 if jumps else 0

    for frame in range(round((max(shots)[0] + passing) / step) + 1):
        if frame % 6 == first_tap:
            states |= {(round(feet(*state)), 0, state[2] + 1) for state in states if state[2] < 2}
        states = {(start, age + 1, jumps) for start, age, jumps in states}
        states = {state if feet(*state) > 0 else (0, 0, 0) for state in states}
        for middle in (middle for time, middle in shots if abs(frame * step - time) <= passing):
            states = {state for state in states if not -height / 2 < middle - feet(*state) < body_height + height / 2}
    return bool(states)


class MapTest(unittest.TestCase):
    def test_every_tile_set_can_be_crossed_with_room_to_spare(self):
        for world, (kind, extra) in itertools.product(CONFIG["Map"], TILE_SETS.items()):
            self.assertTrue(world[kind])
            for index, tile_set in enumerate(world[kind]):
                with self.subTest(map=world["name"], kind=kind, index=index):
                    self.assertRegex("".join(str(tile["type"]) for tile in tile_set["tiles"]), "^(01+2)+$")
                    gap, ground = numbers(tile_set["pathStartPosition"])
                    # Any set may follow any other, so each begins with a gap rather than a wall.
                    jumps = [(GAPS.get(gap, gap) + extra, ground - GROUND_LOW, ground)]
                    for tile in tile_set["tiles"][1:]:
                        self.assertEqual("distance" in tile, tile["type"] == 0)
                        if "distance" in tile:
                            rise = 30 * tile["distance"]["y"]
                            ground += rise
                            jumps.append((GAPS[tile["distance"]["x"]], rise, ground))
                    for width, rise, landing in jumps:
                        self.assertTrue(GROUND_LOW <= landing <= GROUND_HIGH, landing)
                        self.assertTrue(0 < width <= 0.9 * double_jump_reach(rise), (width, rise))

    def test_the_opening_and_the_long_sets_are_one_stretch_of_any_length(self):
        for world in CONFIG["Map"]:
            for tiles in (tile_set["tiles"] for tile_set in [world["tileSet"][0], *world["tileSetLong"]]):
                self.assertEqual([index for index, tile in enumerate(tiles) if tile.get("repeat", 1) > 1], [1])
                self.assertFalse(any("distance" in tile for tile in tiles))

    def test_tiles_exist_and_reach_below_the_window_from_the_highest_ground(self):
        for index, world in enumerate(CONFIG["Map"]):
            sheet = frames(f"map-{index}-tile")
            for tile in world["tile"]:
                (left, surface), (right, _) = map(numbers, tile["path"])
                self.assertEqual(right - left + 1, 57)
                self.assertLess(right, sheet[tile["image"]]["source"][0])
                self.assertGreater(surface, GROUND_HIGH + 30)

    def test_backdrops_exist_and_repeat_without_a_seam(self):
        for world in CONFIG["Map"]:
            self.assertTrue((RESOURCES / world["speedParticle"]).exists())
            for layer in world["layer"]:
                with self.subTest(layer["image"]), Image.open(RESOURCES / layer["image"]) as picture:
                    if layer.get("isTexture"):
                        columns = [
                            picture.crop((x, 0, x + 1, picture.height)).convert("RGBa")
                            for x in (picture.width - 2, picture.width - 1, 0, 1)
                        ]
                        before, seam, after = (
                            max(ImageStat.Stat(ImageChops.difference(*pair)).mean) for pair in itertools.pairwise(columns)
                        )
                        self.assertLessEqual(seam, 2 * max(before, after) + 1.5)


class StageTest(unittest.TestCase):
    def test_every_enemy_appears_and_has_all_its_animations(self):
        parts = [part for stage in CONFIG["Infinite Stage"]["Stage"] for part in stage["Part"]]
        for role, table in (("Minion", "Minion"), ("Boss", "Hero")):
            appearing = {(entry["Team"], entry["Index"]) for part in parts for entry in part.get(role, [])}
            units = {
                (team, index): unit
                for team, tables in enumerate(CONFIG["Team"][:3])
                for index, unit in enumerate(tables.get(table, []))
            }
            self.assertEqual(appearing, set(units))
            for unit in units.values():
                prefix = unit["Sprite"]["Image File Prefix"]
                sheet = frames(prefix)
                for motion in ("walk", "run", "knocked", "frightened", "hit"):
                    self.assertIn(f"{prefix}-{motion}0.png", sheet)
                x, _, width, height = numbers(unit["Sprite"]["Attackable Rect"])
                self.assertEqual(x + width / 2, sheet[f"{prefix}-walk0.png"]["source"][0] / 4)
                self.assertTrue(BODY_LOW <= height <= BODY_HIGH, (prefix, height))

    def test_the_endless_parts_keep_a_boss_whoever_the_player_is(self):
        # A part whose boss is the player's own princess is skipped.
        for stage in CONFIG["Infinite Stage"]["Stage"]:
            endless = stage["Part"][-stage["numRepetitiveSubstages"] :]
            self.assertTrue(any(part["Boss"][0]["Index"] > 0 for part in endless if "Boss" in part))
            # The harder modes start at parts 1 and 2 without that check.
            self.assertFalse(any(boss["Index"] == 0 for part in stage["Part"][:3] for boss in part.get("Boss", [])))


class ItemTest(unittest.TestCase):
    def test_items_effects_and_particles_have_their_pictures(self):
        names = CONFIG["inGameItem"]["formatter"]
        for kind in range(7):
            self.assertIn(f"{names['prefix']}-{kind}-{names['postfixForStand'] % 0}", frames(names["prefix"]))
        names = CONFIG["itemEffect"]["formatter"]
        for effect, phase, layer in itertools.product(range(5), ("start", "move"), ("overlay", "normal")):
            if (effect, phase) != (3, "move"):  # The pick-up flash plays once.
                self.assertIn(f"{names['prefix']}-{effect}-{names['postfix'][phase][layer] % 0}", frames(names["prefix"]))
        for emitter in ("gold", "jewel", "feather", "speedSlow", "speedFast"):
            texture = json.loads((RESOURCES / f"effect-{emitter}.json").read_text())["texture"]
            self.assertTrue((RESOURCES / texture).exists(), texture)

    def test_patterns_fit_where_the_run_puts_them(self):
        _, long_patterns, short_patterns = CONFIG["coinPattern"]
        self.assertLessEqual(max(map(len, long_patterns + short_patterns)), 29)
        self.assertLessEqual(min(map(len, short_patterns)), 10)
        self.assertEqual([sum(map(len, pattern)) for pattern in CONFIG["bossGemPattern"]], list(range(1, 13)))

    def test_every_hazard_can_be_dodged_at_any_speed(self):
        wall = [{"height": height, "interval": 0} for height in range(20, 400, 90)]
        self.assertFalse(can_dodge(wall, 1, 0))
        for pattern in itertools.chain(*CONFIG["randomAttack"]["pattern"]):
            self.assertLessEqual(len(pattern), 4)
            for scale, first_tap in itertools.product((SLOWEST_SCALE, 1.4, 2.2, 4), (0, 3)):
                self.assertTrue(can_dodge(pattern, scale, first_tap), (pattern, scale))


if __name__ == "__main__":
    unittest.main()
