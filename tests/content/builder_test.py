"""Tests of the content builder, on small source trees of their own."""

import array
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from builder import config, pipeline, review
from builder.sound import effects, music, tools
from builder.source import SourceError

RED, GREEN, BLUE = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)
SHAPES = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" fill="#f00">
  <g id="tile" transform="translate(50 50)"><rect width="10" height="10"/></g>
  <g id="clock" data-box="-20 -20 40 40" transform="translate(120 120)">
    <rect data-name="hand" data-pivot="0 0" x="4" y="-3" width="12" height="6" fill="#00f"/>
  </g>
  <g id="frame" data-box="-10 -10 20 20">
    <rect x="-9" y="-9" width="18" height="18" fill="#00f" stroke="#f00" stroke-width="2"/>
  </g>
</svg>"""


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = pipeline.resource_folder(self.root / "build")
        self.write("art/shapes.svg", SHAPES)

    def write(self, name, source):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(source if isinstance(source, str) else json.dumps(source))

    def build(self, tree="art", **sections):
        if sections:
            self.write(f"{tree}/manifest.json", sections)
        return pipeline.build(self.root, self.root / "build")

    def picture(self, name):
        return dict(review.built_pictures(self.output, [name]))[name]


class Pipeline(BuilderTest):
    def test_redoes_exactly_what_changed(self):
        self.write("art/other.svg", SHAPES)
        pictures = {"a.png": "shapes.svg#tile", "b.png": "other.svg#tile"}
        self.assertEqual(self.build(pictures=pictures), 2)
        self.assertEqual(self.build(), 0)

        self.write("art/other.svg", SHAPES.replace("#f00", "#0f0"))
        self.assertEqual(self.build(), 1)
        self.assertEqual(self.picture("b.png").getpixel((5, 5)), GREEN)

        (self.output / "a.png").unlink()
        self.assertEqual(self.build(), 1)

        self.assertEqual(self.build(pictures={"a.png": {"svg": "shapes.svg#tile", "scale": 2}}), 1)
        self.assertEqual([path.name for path in self.output.iterdir()], ["a.png"])

    def test_follows_the_configuration_and_the_frames_that_an_entry_quotes(self):
        self.write("art/pets/manifest.json", {"sheets": {"pets": {"pet.png": "pet.svg#tile"}}})
        self.write("art/pets/pet.svg", SHAPES)
        entry = {"each": {"n": [0]}, "frame": "pets/manifest.json#pet.png", "scale": "${scales.${pet[{n}].kind}}"}
        for scale in (2, 3):
            self.write("config/pets.json", {"pet": [{"kind": "big"}], "scales": {"big": scale}})
            self.build(pictures={"${pet[{n}].kind}.png": entry})
            self.assertEqual(self.picture("big.png").size, (10 * scale, 10 * scale))

        self.write("art/pets/pet.svg", SHAPES.replace("#f00", "#0f0"))
        self.build()
        self.assertEqual(self.picture("big.png").getpixel((5, 5)), GREEN)

    def test_a_bad_source_fails_with_its_name_until_it_is_mended(self):
        self.write("art/torn.svg", "<svg><g></svg>")
        cases = {
            "torn.svg": "torn.svg",
            "no such file: lost.svg": "lost.svg",
            "configuration has no pet.name": {"text": "${pet.name}"},
            'no element "ghost"': "shapes.svg#ghost",
            "unknown option scael": {"svg": "shapes.svg", "scael": 2},
            "pose names foot": {"svg": "shapes.svg#clock", "pose": {"foot": False}},
            "@nothing is not defined": "@nothing",
            "Error": {"svg": "shapes.svg", "scale": "big"},
        }
        for message, entry in cases.items():
            for attempt in range(2):
                with self.subTest(message, attempt=attempt):
                    with self.assertRaisesRegex(SourceError, f"manifest.json.*{message}"):
                        self.build(pictures={"a.png": entry})

    def test_an_emitter_that_the_engine_would_misread_fails(self):
        cases = {"unknown option sped": {"sped": 9}, "gravity is an array": {"gravity": -9}, "life is a": {"life": "1"}}
        for message, emitter in cases.items():
            with self.subTest(message), self.assertRaisesRegex(SourceError, f"sparks.json: {message}"):
                self.build(particles={"sparks.json": emitter})
        self.assertEqual(self.build(particles={"sparks.json": {"speed": 9, "gravity": [0, -9]}}), 1)

    def test_a_name_made_twice_fails_and_the_survivor_is_remade(self):
        self.build(pictures={"a.png": "shapes.svg#tile"})
        self.write("art/more/manifest.json", {"sheets": {"a": {"x.png": "shapes.svg#clock"}}})
        self.assertRaisesRegex(SourceError, "a.png is made twice", self.build)
        (self.root / "art/more/manifest.json").unlink()
        self.build()
        self.assertEqual(self.picture("a.png").getcolors(), [(100, RED)])


class Art(BuilderTest):
    def test_layers_are_placed_recoloured_and_flipped(self):
        layers = [
            {"svg": "shapes.svg#tile", "at": [-20, -20], "anchor": [0, 0]},
            {"svg": "shapes.svg#clock", "flip": "x"},
        ]
        self.build(pictures={"a.png": {"layers": layers, "size": [40, 40], "recolor": {"#F00": "#0f0"}}})
        picture = self.picture("a.png")
        self.assertEqual([picture.getpixel(at) for at in ((0, 0), (9, 9), (8, 20))], [GREEN, GREEN, BLUE])
        self.assertEqual(picture.getpixel((32, 20))[3], 0)

    def test_stretching_keeps_the_outline(self):
        self.build(pictures={"a.png": {"svg": "shapes.svg#frame", "stretch": [100, 30]}})
        picture = self.picture("a.png")
        self.assertEqual([picture.getpixel((x, 15)) for x in range(100)], [RED] * 2 + [BLUE] * 96 + [RED] * 2)

    def test_an_animation_is_posed_between_its_keys_and_shares_equal_frames(self):
        keys = [{}, {"pose": {"hand": {"rotate": 180}}}]
        self.build(sheets={"s": {"t%d.png": {"svg": "shapes.svg#clock", "frames": keys, "count": 4, "loop": True}}})
        covered = [self.picture(f"t{index}.png").getchannel("A").getbbox() for index in range(3)]
        self.assertEqual(covered, [(24, 17, 36, 23), (17, 24, 23, 36), (4, 17, 16, 23)])
        frames = json.loads((self.output / "s.json").read_text())["frames"]
        self.assertEqual(frames["t1.png"]["rect"], frames["t3.png"]["rect"])

    def test_tiles_keep_their_colour_to_the_edge_of_a_halved_sheet(self):
        colors = {"f00": RED, "0f0": GREEN, "00f": BLUE}
        tile = {"each": {"c": list(colors)}, "svg": "shapes.svg#tile", "recolor": {"#f00": "#{c}"}}
        self.build(sheets={"s": {"{c}": tile}})
        half = Image.open(self.output / "s.png").reduce(2)
        for name, frame in json.loads((self.output / "s.json").read_text())["frames"].items():
            x, y, width, height = (length // 2 for length in frame["rect"])
            self.assertEqual(half.crop((x - 1, y - 1, x + width + 1, y + height + 1)).getcolors(), [(49, colors[name])])

    def test_a_bitmap_font_has_steady_digits_on_one_base_line(self):
        self.build(fonts={"f": {"characters": "147", "height": 40, "outline": 0}})
        lines = [line.split() for line in (self.output / "f.fnt").read_text().splitlines()]
        common, *glyphs = [
            {key: int(value) for key, value in (field.split("=") for field in fields)}
            for tag, *fields in lines
            if tag in ("common", "char") and fields[0] != "id=32"
        ]
        self.assertEqual([chr(glyph["id"]) for glyph in glyphs], list("147"))
        self.assertEqual(len({glyph["xadvance"] for glyph in glyphs}), 1)
        alpha = Image.open(self.output / "f.png").getchannel("A")
        for glyph in glyphs:
            x, y = glyph["x"], glyph["y"]
            ink = alpha.crop((x, y, x + glyph["width"], y + glyph["height"])).getbbox()
            self.assertAlmostEqual(glyph["yoffset"] + ink[3], common["base"], delta=2)

    def test_a_font_family_shares_one_dense_picture(self):
        faces = {name: {"characters": "0", "fill": fill, "outline": 0} for name, fill in (("r", "#f00"), ("b", "#00f"))}
        self.build(**{"font-families": {"page": {"density": 2, **faces}}})
        page = Image.open(self.output / "page.png")
        for name, color in (("r", RED), ("b", BLUE)):
            # Later lines overwrite earlier ones, which leaves the fields of the last glyph.
            fields = dict(word.split("=") for word in (self.output / f"{name}.fnt").read_text().split() if "=" in word)
            x, y, width, height, page_width = (2 * int(fields[key]) for key in ("x", "y", "width", "height", "scaleW"))
            self.assertEqual((fields["file"], page_width), ('"page.png"', page.width))
            solid = {pixel for pixel in page.crop((x, y, x + width, y + height)).getdata() if pixel[3] == 255}
            self.assertEqual(solid, {color})


class Config(BuilderTest):
    def test_files_merge_by_key_and_by_element(self):
        self.write("config/a.json", {"hero": [{"name": "Pippa"}, {"name": "Wren"}]})
        self.write("config/deep/b.json", {"hero": [None, {"gem": 0}, {"gem": 9}], "on": False})
        expected = {"hero": [{"name": "Pippa"}, {"name": "Wren", "gem": 0}, {"gem": 9}], "on": False}
        self.assertEqual(config.merge_folder(self.root / "config"), expected)

    def test_a_value_given_twice_names_its_files(self):
        self.write("config/a.json", {"hero": [{"gem": 0}]})
        cases = {
            '{"hero": [{"gem": 0}]}': r"b.json: hero\[0\].gem is already given by .*a.json",
            '{"hero": {}}': "b.json: hero is already given by .*a.json",
            '{"x": 1, "x": 2}': 'b.json: the key "x" is given twice',
        }
        for source, message in cases.items():
            with self.subTest(source):
                self.write("config/b.json", source)
                self.assertRaisesRegex(SourceError, message, config.merge_folder, self.root / "config")


class Sound(BuilderTest):
    SCORE = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 9\n"

    def test_a_loop_is_as_long_as_its_bars_and_its_last_note_rings_into_the_start(self):
        self.write("sound/tune.abc", self.SCORE + "z4|z3c|\n")
        self.build("sound", music={"1": {"score": "tune.abc"}})
        path = self.output / "bgm-1.ogg"
        decoded = subprocess.run(["sox", path, "-t", "s16", "-c", "1", "-"], capture_output=True, check=True).stdout
        samples = array.array("h", decoded)
        self.assertEqual(len(samples), 2 * tools.RATE)
        self.assertGreater(max(samples[:2000]), max(samples[-2000:]) / 2)
        self.assertLess(tools.peak(path), -1)
        self.assertLess(tools.loudness(path), music.LOUDNESS_DB + 0.5)

    def test_a_short_bar_fails(self):
        self.write("sound/tune.abc", self.SCORE + "cdef|cde|cdef|\n")
        self.assertRaisesRegex(SourceError, "tune.abc", self.build, "sound", music={"1": {"score": "tune.abc"}})

    def test_unlike_effects_come_out_equally_loud(self):
        layers = {"tone": {"wave": "square", "pitch": 440, "gain": -20}, "hiss": {"wave": "pinknoise"}}
        self.build("sound", effects={name: {"layers": [{**layer, "length": 0.5}]} for name, layer in layers.items()})
        for name in layers:
            loudness = tools.loudness(self.output / f"sfx-{name}.ogg", effects.LOUDNESS_WINDOW_SECONDS)
            self.assertAlmostEqual(loudness, effects.LOUDNESS_DB, delta=1)


if __name__ == "__main__":
    unittest.main()
