"""Plays ABC scores on the General MIDI instruments."""

import re

from ..source import SourceError
from . import tools

DRUM_CHANNEL = 10
_SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
_SYNTHESIZER = (
    # Decoding instruments takes longer than playing a piece, so only those in use are loaded. A reset would select
    # the piano, the largest of them, on every channel.
    "synth.dynamic-sample-loading=1",
    "synth.default-soundfont=",
    "player.reset-synth=0",
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.45",
    "synth.reverb.level=0.6",
)


def perform(score, output):
    """Writes the sound of an ABC file, tail and all, and returns the length of its bars in seconds."""
    midi = output.with_suffix(".mid")
    complaints = re.findall(r"^(?:Error|Warning).*", tools.run("abc2midi", score, "-o", midi), re.MULTILINE)
    if complaints:
        raise SourceError("\n".join(f"{score}: {complaint}" for complaint in complaints))
    settings = (argument for setting in _SYNTHESIZER for argument in ("-o", setting))
    commands = output.with_suffix(".commands")
    commands.write_text(f"load {_SOUND_FONT} 0\nprog {DRUM_CHANNEL - 1} 0\n")
    tools.run("fluidsynth", "-niq", "-f", commands, *settings, "-r", tools.RATE, "-O", "float", "-F", output, midi)
    return _length(score, tools.run("mftext", midi))


def _length(score, events):
    tempos = set(re.findall(r"quarter-note=(\d+)", events))
    if len(tempos) != 1:
        raise SourceError(f"{score}: a score has one tempo")
    ticks_per_beat = int(re.search(r"division=(\d+)", events)[1])
    # The converter ends each track a few ticks after its last bar.
    ends = re.findall(r"Time=(\d+) +Meta event, end of track", events)
    half_beats = max(round(2 * int(ticks) / ticks_per_beat) for ticks in ends)
    return half_beats / 2 * int(tempos.pop()) / 1e6
