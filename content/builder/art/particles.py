"""Particle emitters, which the engine reads as they are written."""

import json

from ..registry import kind
from ..source import SourceError, check_keys, read_json

# The fields of the engine's ParticleSettings, each with the length of its array; 0 is a plain number.
_VARYING = {"life": 0, "angle": 0, "speed": 0, "startSize": 0, "endSize": 0, "startSpin": 0, "endSpin": 0,
            "startColor": 4, "endColor": 4}
_NUMBERS = {
    **_VARYING,
    **{f"{name}Variance": length for name, length in _VARYING.items()},
    **dict.fromkeys(["totalParticles", "duration", "emissionRate", "radialAcceleration", "tangentialAcceleration"], 0),
    "positionVariance": 2,
    "gravity": 2,
}


@kind("particles")
def _particles(name, entry, sources):
    emitter = read_json(sources.find(entry)) if isinstance(entry, str) else entry
    if not isinstance(emitter, dict) or not emitter:
        raise SourceError("an emitter is an object of settings")
    check_keys(emitter, [*_NUMBERS, "texture", "additive"])
    for key, length in _NUMBERS.items():
        if key in emitter and not _has_shape(emitter[key], length):
            raise SourceError(f"{key} is {f'an array of {length} numbers' if length else 'a number'}")
    return {name: json.dumps(emitter, separators=(",", ":")).encode()}


def _has_shape(value, length):
    if length == 0:
        return isinstance(value, (int, float))
    return isinstance(value, list) and len(value) == length and all(_has_shape(each, 0) for each in value)
