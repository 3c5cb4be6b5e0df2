"""Whatever the configuration or the code names was built, and every text fits the values that its caller gives.

A journey meets only the hero, map and dialog that it plays. This reads all of them, without running the game.
"""

import fnmatch
import itertools
import json
import os
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

from builder import config, pipeline

CONFIG = config.merge_folder(ROOT / "content" / "config")
RESOURCES = pipeline.resource_folder(Path(os.environ.get("QUENFALL_BUILD", ROOT / "build")))
DESCRIPTIONS = {path.name: json.loads(path.read_text()) for path in RESOURCES.glob("*.json") if "-info." not in path.name}
FRAMES = {frame for description in DESCRIPTIONS.values() for frame in description.get("frames", ())}
BUILT = {path.name for path in RESOURCES.iterdir()} | FRAMES
CODE = "\n".join(re.sub(r"(?m)(^|\s)//.*", "", path.read_text()) for path in sorted((ROOT / "Classes").rglob("*.[ch]*")))

FILE_NAME = r"[\w%{}-]+\.(?:png|jpg|fnt|json|ttf|ogg)"
PLACEHOLDER = re.compile(r"%(?:(\d+)\$)?[\d.]*([dsf])")


def leaves(node, key=""):
    if isinstance(node, dict):
        for name, child in node.items():
            yield from leaves(child, f"{key}.{name}" if key else name)
    elif isinstance(node, list):
        for index, child in enumerate(node):
            yield from leaves(child, f"{key}[{index}]")
    else:
        yield key, node


VALUES = dict(leaves(CONFIG))
TEXTS = {key: value for key, value in VALUES.items() if isinstance(value, str)}
FILES = {key: value.lstrip("#") for key, value in TEXTS.items() if re.fullmatch("#?" + FILE_NAME, value)}


def look_up(table, name):
    """The entry whose pattern fits. In a pattern, * is anything and | parts alternatives."""
    for patterns, entry in table.items():
        if any(fnmatch.fnmatchcase(name, pattern.replace("[", "[[]")) for pattern in patterns.split("|")):
            return entry
    return None


# What the game fills into the names of pictures.

HEROES = range(len(CONFIG["character"]) - 1)
SKINS = {(hero, index): skin for hero in HEROES for index, skin in enumerate(CONFIG["character"][hero]["skin"])}
SETS = {(*skin, index): bonus for skin in SKINS for index, bonus in enumerate(SKINS[skin].get("set", []))}
LEVELS = range(1, 36)
VEHICLES = range(len(CONFIG["vehicle"]))
RARENESSES = {vehicle["rareness"] for vehicle in CONFIG["vehicle"]}
RANKS = range(4)
MAPS = range(len(CONFIG["Map"]))
PRIZES = {challenge["giftType"] for group in CONFIG["challenge"] for challenge in group}
STORIES = CONFIG["layer"]["story"]["story"]
TIP_GROUPS = ("common", "minion", "boss", "meteor", "longJump", "jump", "maxLevel")
FIRST_FRAME = [0]

FORMATS_IN_CONFIG = {
    "layer.character.*|*.skin.only.*|*.Skill[*": HEROES,
    "*.skin.background.*|*.panel.character.*|*.row.skin.*|*.userPanel.background.*|*.gameResult.character.*": SKINS,
    "*.skin.buy.*": [skin for skin in SKINS if "gold" in SKINS[skin]],
    "*.skin.gemBuy.*": [skin for skin in SKINS if "gem" in SKINS[skin]],
    "*.skin.set.text.*": SETS,
    "*.skin.set.*": {bonus["vehicleType"] for bonus in SETS.values()},
    "*.shop.upgrade.*": LEVELS,
    "*.photo.*ormatter|*.row.vehicle.*|*.userPanel.pet.*|*.gameResult.vehicle.*": VEHICLES,
    "layer.vehicleBook.*": set(VEHICLES) - {24, 26},  # The book keeps these two secret.
    "layer.vehicle.vehicle.background.*|*.hybrid.image.*": VEHICLES,
    "*.vehicles.elem.rank.*|*.vehicle.rank.*": list(itertools.product(RARENESSES, RANKS)),
    "*.elem.button.*|*.elem.nameBg.*": {vehicle["statClass"] for vehicle in CONFIG["vehicle"]},
    "*.elem.rareness.*": RARENESSES,
    "*.elem.rank.*": RANKS,
    "layer.vehicle.tab.*": range(4),
    "layer.monsterBook.*": range(30),
    "*.shop.item.map.*|scene.home.bgFormat": MAPS,
    "layer.mapOpen.*": MAPS[1:],
    "*.reward.*": PRIZES,
    "layer.mail.*": range(10),
    "layer.lastrank.*": range(3),
    "layer.currency.*": [
        (good, product)
        for good, products in zip(("hammer", "gold", "gem", "gift"), CONFIG["currency"])
        for product in range(len(products))
    ],
    "layer.story.*": [(index, page) for index, story in enumerate(STORIES) for page in range(story["pageCount"])],
    "scene.credit.*": range(CONFIG["scene"]["credit"]["nPage"]),
    "playerTip.*": [(kind, tip) for kind, group in enumerate(TIP_GROUPS) for tip in range(len(CONFIG["playerTip"]["text"][group]))],
    "*.vehicleEffect.icon.*": [14],
    "*.icon.goddess.*": range(5),
    "*.controlPanel.message.icon.*": range(7),
    "randomAttack.warning.line.*|extra.hitEffect.*|extra.*.circle": range(2),
    "randomAttack.warning.sign.*|extra.*.formatter*|layer.loading.*": FIRST_FRAME,
}

FORMATS_IN_CODE = {
    "attack-{}Particle-{}.png": [
        (use, (level - 1) % 10 + (10 if level > 30 else 0)) for use in ("contact", "move") for level in LEVELS
    ],
    "currency-layer-tab-*": ("hammer", "gold", "gem"),
    "home-layer-left-1-row-background-num{}.png": range(3),
    "resume-countdown{}.png": (1, 2, 3),
    "signing-{}.png": (1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 15, 16, 18, 20),
    "giftpackage-{}*": ("no", "yes"),
    # Sounds have a test of their own, and no unit has a voice.
    "bgm-*|sfx-*|voice-*": (),
}


class FileTest(unittest.TestCase):
    def assert_built(self, names, among=BUILT):
        names = set(names)
        self.assertTrue(names)
        self.assertEqual(sorted(names - among), [])

    def filled(self, table, key, fill):
        cases = look_up(table, key)
        self.assertIsNotNone(cases, f"Tell this test which values the game fills into {key}")
        return [fill(case if isinstance(case, tuple) else (case,)) for case in cases]

    def test_what_the_configuration_names(self):
        # A postfix is half of a name; the tests of its sheet put it together.
        files = {key: name for key, name in FILES.items() if "postfix" not in key and not key.startswith("server.")}
        self.assert_built(name for name in files.values() if "%" not in name)
        for key, name in files.items():
            if "%" in name:
                with self.subTest(key):
                    self.assert_built(self.filled(FORMATS_IN_CONFIG, key, name.__mod__))

    def test_what_the_code_names(self):
        # The configuration's overlay is optional, and the record of pending purchases is written by the game.
        names = set(re.findall(rf'"(?=[^\W\d]|1x1)({FILE_NAME})"', CODE)) - {"config-0.json", "purchases.json"}
        self.assert_built(name for name in names if "{" not in name)
        for name in (name for name in names if "{" in name):
            with self.subTest(name):
                filled = self.filled(FORMATS_IN_CODE, name, lambda values: name.format(*values))
                self.assertEqual([each for each in filled if each not in BUILT], [])

    def test_what_sheets_fonts_and_emitters_name(self):
        for name, description in DESCRIPTIONS.items():
            self.assert_built([name.replace(".json", ".png") if "frames" in description else description["texture"]])
        self.assert_built(re.search(r'file="(.*?)"', font.read_text())[1] for font in RESOURCES.glob("*.fnt"))

    def test_every_attack_kind_has_the_frames_that_it_counts(self):
        for kind in CONFIG["Attack"]:
            names = (f"{kind['Image File Prefix']}-{phase.lower()}{n}.png" for phase in kind["Frame"] for n in range(kind["Frame"][phase]))
            self.assert_built(names, among=set(DESCRIPTIONS[kind["Sprite Sheet Prefix"] + ".json"]["frames"]))

    def test_the_shared_effects_are_on_the_sheet_whose_batch_draws_them(self):
        extra = CONFIG["extra"]
        moods = ("angry", "cold", "exclamation", "hammer", "heart", "night", "question", "skull", "sleeping")
        names = [f"{extra['emoticon']['prefix']}-{mood}-0.png" for mood in moods]
        names.append(f"{extra['dieEffect']['prefix']}-{extra['dieEffect']['postfix'] % 0}")
        names += [name.replace("%d", "0") for key, name in FILES.items() if key.startswith("extra.") and "postfix" not in key]
        self.assert_built(names, among=set(DESCRIPTIONS["extra.json"]["frames"]))

    def test_sounds_and_music(self):
        lines = re.findall(r"(?:EffectWithName\(|playSound\(|\bk\w*Sounds?(?:\[\])? = )([^;]*);", CODE)
        phases = {"start", "move", "finish", "contact"}
        effects = {name for line in lines for name in re.findall(r'"([\w-]+)"', line)} - phases
        self.assertIn("tread", effects)
        effects |= {f"{prefix}-{phase}" for key, prefix in TEXTS.items() if key.endswith("Sound File Prefix") for phase in phases}
        effects |= {f"in-game-item-{effect}" for effect in range(len(CONFIG["itemEffect"]["effects"]))}
        self.assert_built(f"sfx-{name}.ogg" for name in effects)

        pieces = [index for key, index in VALUES.items() if "musicIndex" in key and index > 0]
        self.assert_built(f"bgm-{index}.ogg" for index in pieces + re.findall(r"kMusicIndex = (\d+)", CODE))


# The values that callers give to a text: d a whole number, f a fraction, s a text. Left out are the texts that are
# asked for by their full key and get whole numbers alone, since the call itself tells how many.
CALLERS = {
    "*.connect.failAuthenticate|*.connect.failGetAll|lang.GiftLayer.*.name": "s",
    "lang.ChallengeTipLayer.init.title|*.resetChallengeEntryContents.title": "s",
    "lang.ProudLayer.*.send[*|*.descriptionAndScore|*.buyGift|*.checkEventAndPurchases.gift?*": "sd",
    "*.checkEventAndPurchases.gift|lang.MailLayer.updateMessages.default": "ssd",
    "*.onMenuItemTouch.receiveSuccess|*.upgradeMapIntro[0]|layer.mapOpen.content.textFormatter": "ds",
    "*.onMenuItemTouch.reward": "sdd",
    "*.onMenuItemTouch.rewardWithBonus": "sddf",
    "message.challengeBonus": "f",
    "*.buyHammer|*.buyGold|*.buyGemKRW|*.upgradeName|*.upgradeDesc": "dd",
    "*.upgradeDescMaxLevel|*.upgradeMapIntro[1]|*.upgradeMapIntro[2]|message.describeMaxComboItem": "d",
    "lang.CharacterLayer.*.buy|lang.SkinLayer.*Buy|lang.OptionLayer.*.difficulty*Fail|*.checkDailyGift.*": "d",
    "*.updateTab0.remaining*|lang.InvitationLayer.*.success*|lang.MailLayer.updateMessages.*": "d",
    "lang.VehicleLayer.*Buy": "d",
    "lang.VehicleLayer.*.delete": "sd",
    "*.getDefaultStatString.default": "dsds",
    "message.hybridConfirm*": "ssssdsssd",
    "message.hybridSameTypeWarning*": "ssssdssd",
    "message.breedConfirm*": "ssssd",
}


def direct_calls():
    """The key and the number of values of each text("key", values...) in the code."""
    for call in re.finditer(r'\btext\(\s*"([^"]+)"\s*(?=[,)])', CODE):
        depth, count = 1, 0
        for token in re.compile(r'"(?:\\.|[^"\\])*"|[(){},]').finditer(CODE, call.end()):
            depth += (token[0] in "({") - (token[0] in ")}")
            count += token[0] == "," and depth == 1
            if depth == 0:
                break
        if "." in call[1]:
            yield call[1], count


def misfit(text, values):
    """What is wrong with a text for a caller that gives those values, if anything. A text may leave values out."""
    text = text.replace("%%", "")
    for position, (number, kind) in enumerate(PLACEHOLDER.findall(text)):
        index = int(number) - 1 if number else position
        if values[index : index + 1] != kind:
            return f"placeholder {position + 1} wants {kind}, but the caller gives '{values}'"
    return "a bare % must be doubled" if values and "%" in PLACEHOLDER.sub("", text) else None


class TextTest(unittest.TestCase):
    def test_every_text_that_the_code_asks_for_exists(self):
        asked = set(re.findall(r'"((?:lang\.|message\.\w+(?="))[^"%{]*)["%{]', CODE)) | {key for key, _ in direct_calls()}
        # "message" is also an element of some screens, with keys of its own.
        keys = {key.replace(" ${link}", "") for key in VALUES}
        keys |= {key[key.index(".message.") + 1 :] for key in keys if ".message." in key}
        self.assertGreater(len(asked), 100)
        self.assertEqual([key for key in sorted(asked) if not any(each.startswith(key) for each in keys)], [])

    def test_placeholders_fit_their_callers(self):
        for wrong, values in (("%d of %s", "sd"), ("%d and %d", "d"), ("%2$d", "ds"), ("%d% off", "d"), ("%s", "")):
            self.assertTrue(misfit(wrong, values), wrong)

        counts = dict(direct_calls())
        for key, text in TEXTS.items():
            if key in FILES or key.startswith("server.") or "%" not in text:
                continue
            with self.subTest(key):
                values = look_up(CALLERS, key) or "d" * counts.get(key, 0)
                self.assertEqual(len(values), counts.get(key, len(values)), "The call has changed; see CALLERS")
                self.assertIsNone(misfit(text, values), text)


if __name__ == "__main__":
    unittest.main()
