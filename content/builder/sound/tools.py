"""The programs that make sound, and the steps that music and effects share."""

import re
import subprocess

from ..source import SourceError

RATE = 44100
# Vorbis overshoots a little, so the ceiling keeps well below full scale.
CEILING_DB = -2.0
# Floating-point files between the steps: nothing is rounded, so nothing needs dither.
FLOAT = ("-e", "floating-point", "-b", "32")
_EAR_WEIGHTING = ("highpass", 38, "treble", 4, 1500)
_HEADROOM_DB = 12


def run(*command):
    """Everything that the program printed."""
    result = subprocess.run(list(map(str, command)), capture_output=True, text=True, errors="replace", check=False)
    output = result.stdout + result.stderr
    if result.returncode:
        raise SourceError(f"{command[0]}: {output.strip()}")
    return output


def sox(*arguments):
    # -R seeds the noise, so that a build is repeatable.
    output = run("sox", "-R", *arguments)
    if "clipped" in output:
        raise SourceError(f"the sound clips; lower a gain: {output.strip()}")
    return output


def mix(inputs, output):
    if len(inputs) == 1:
        sox(*inputs, output)
    else:
        sox("-m", *(argument for path in inputs for argument in ("-v", 1, path)), output)


def fold(source, seconds, output):
    """Makes a loop: what rings on after `seconds` is laid over the start, as it would be heard on the next turn."""
    frames = f"{round(seconds * RATE)}s"
    body, tail = output.with_suffix(".body.wav"), output.with_suffix(".tail.wav")
    sox(source, body, "pad", 0, frames, "trim", 0, frames)
    sox(source, tail, "pad", 0, seconds * 2, "trim", frames, frames)
    mix([body, tail], output)


def _statistic(path, name, *effects):
    return float(re.search(rf"^{name} +(\S+)", sox(path, "-n", *effects), re.MULTILINE)[1])


def peak(path):
    return _statistic(path, "Pk lev dB", "stats")


def loudness(path, window=None):
    """The level in dB as the ear weighs it: of the whole sound, or of its loudest `window` seconds."""
    weighted = ("gain", -_HEADROOM_DB, *_EAR_WEIGHTING)
    if window is None:
        return _statistic(path, "RMS lev dB", *weighted, "stats") + _HEADROOM_DB
    return _statistic(path, "RMS Pk dB", *weighted, "pad", 5 * window, 5 * window, "stats", "-w", window) + _HEADROOM_DB


def master(source, target_db, window=None):
    """The sound as Ogg Vorbis at the target loudness, or as near to it as its peaks allow."""
    top = peak(source)
    if top < -80:
        raise SourceError("the sound is silent")
    gain = min(target_db - loudness(source, window), CEILING_DB - top)
    wave, ogg = source.with_suffix(".master.wav"), source.with_suffix(".ogg")
    sox(source, "-D", "-b", 16, "-e", "signed", wave, "gain", gain)
    run("oggenc", "--quiet", "--serial", 1, "--quality", 4, "--output", ogg, wave)
    return ogg.read_bytes()
