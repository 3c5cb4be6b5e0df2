"""The kinds of output. Each is a section of the manifests, and a small module that registers itself here."""

import importlib
import pkgutil
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

PACKAGES = ("art", "sound")


@dataclass(frozen=True)
class Kind:
    make: Callable
    package: str


_kinds = {}


def kind(section):
    """Registers `make(name, entry, sources)`, which returns {file name: bytes}, for one section of the manifests."""

    def register(make):
        _kinds[section] = Kind(make, make.__module__.split(".")[1])
        return make

    return register


def kinds():
    for package in PACKAGES:
        for module in pkgutil.iter_modules([str(Path(__file__).parent / package)]):
            importlib.import_module(f"{__package__}.{package}.{module.name}")
    return _kinds
