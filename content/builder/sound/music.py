"""Pieces of music: a score, played, levelled and closed into a loop."""

import tempfile
from pathlib import Path

from ..registry import kind
from ..source import check_keys
from . import score, tools

LOUDNESS_DB = -21
_RING_OUT_SECONDS = 1.5


@kind("music")
def _music(name, entry, sources):
    check_keys(entry, ("score", "loop", "gain"))
    with tempfile.TemporaryDirectory() as folder:
        played, piece = Path(folder, "played.wav"), Path(folder, "piece.wav")
        seconds = score.perform(sources.find(entry["score"]), played)
        if entry.get("loop", True):
            tools.fold(played, seconds, piece)
        else:
            tools.sox(played, piece, "fade", 0, seconds + _RING_OUT_SECONDS, _RING_OUT_SECONDS)
        return {f"bgm-{name}.ogg": tools.master(piece, LOUDNESS_DB + entry.get("gain", 0))}
