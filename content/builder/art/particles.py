"""Particle emitters, which the engine reads as they are written."""

import json

from ..registry import kind
from ..source import SourceError, read_json


@kind("particles")
def _particles(name, entry, sources):
    emitter = read_json(sources.find(entry)) if isinstance(entry, str) else entry
    if not isinstance(emitter, dict) or not emitter:
        raise SourceError("an emitter is an object of settings")
    return {name: json.dumps(emitter, separators=(",", ":")).encode()}
