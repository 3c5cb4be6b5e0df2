"""Sound effects: a few layers of tones, noise and played notes, mixed and levelled."""

import tempfile
from pathlib import Path

from ..registry import kind
from ..source import check_keys
from . import score, tools

LOUDNESS_DB = -17
LOUDNESS_WINDOW_SECONDS = 0.05
_LAYER_PEAK_DB = -18
_LAYER_OPTIONS = ("at", "length", "attack", "release", "gain", "filter")


@kind("effects")
def _effect(name, entry, sources):
    check_keys(entry, ("layers", "loop", "gain"))
    with tempfile.TemporaryDirectory() as folder:
        layers = [_layer(layer, Path(folder, f"layer{index}.wav")) for index, layer in enumerate(entry["layers"])]
        sound = Path(folder, "mixed.wav")
        tools.mix(layers, sound)
        if "loop" in entry:
            mixed, sound = sound, Path(folder, "loop.wav")
            tools.fold(mixed, entry["loop"], sound)
        return {f"sfx-{name}.ogg": tools.master(sound, LOUDNESS_DB + entry.get("gain", 0), LOUDNESS_WINDOW_SECONDS)}


def _layer(layer, output):
    raw = output.with_suffix(".raw.wav")
    (_play if "notes" in layer else _synthesize)(layer, raw)
    length, attack = layer["length"], layer.get("attack", 0.002)
    # Without a release the layer dies away from its attack on; a release is curved so that overlapping ends sum evenly.
    if "release" in layer:
        envelope = ("fade", "q", attack, length, layer["release"])
    else:
        decay = ("fade", "t", 0, length, round(length - attack - 0.001, 4))
        envelope = ("fade", "q", attack, *(decay if "notes" in layer else decay * 2))
    level = ("gain", "-n", _LAYER_PEAK_DB + layer.get("gain", 0))
    shaping = ("remix", "-", *layer.get("filter", "").split(), *envelope, *level, "pad", layer.get("at", 0))
    tools.sox(raw, output, *shaping)
    return output


def _synthesize(layer, output):
    check_keys(layer, ("wave", "pitch", *_LAYER_OPTIONS))
    pitch = layer.get("pitch", [])
    sweep = ["/".join(map(str, pitch if isinstance(pitch, list) else [pitch]))] if pitch else []
    source = ("-r", tools.RATE, "-n", *tools.FLOAT, output)
    tools.sox(*source, "synth", layer["length"], layer["wave"], *sweep, "gain", _LAYER_PEAK_DB)


def _play(layer, output):
    check_keys(layer, ("notes", "instrument", "step", *_LAYER_OPTIONS))
    instrument = layer["instrument"]
    voice = f"channel {score.DRUM_CHANNEL}" if instrument == "drums" else f"program {instrument}"
    tempo = round(15 / layer.get("step", 0.06))
    source = output.with_suffix(".abc")
    header = f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI {voice}\n%%MIDI chordattack 0\n"
    source.write_text(header + layer["notes"] + "\n")
    score.perform(source, output)
