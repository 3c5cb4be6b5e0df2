"""Reads the manifests, and unfolds their shorthands ("define", "each", "frames", "${key}") into plain jobs."""

import itertools
import re
from dataclasses import dataclass
from pathlib import Path

from . import config
from .registry import PACKAGES
from .source import SourceError, read_json
from .tween import overlay, tween


@dataclass(frozen=True)
class Job:
    """One entry of a manifest: the unit of work, of parallelism and of rebuilding."""

    manifest: Path
    root: Path
    section: str
    name: str
    entry: object

    @property
    def id(self):
        return f"{self.manifest.relative_to(self.root.parent)}:{self.section}:{self.name}"


def find_jobs(content, sections):
    jobs = []
    tree = config.merge_folder(content / "config")
    for root in (content / package for package in PACKAGES):
        for path in sorted(root.rglob("*manifest.json")):
            manifest = read_json(path)
            try:
                jobs += [Job(path, root, *_quote(list(job), tree)) for job in _unfold_manifest(manifest, sections)]
            except (SourceError, AttributeError, TypeError, ValueError) as error:
                raise SourceError(f"{path}: {error}") from error
    return jobs


def unfold(entries):
    """A map of names to entries, with every "each" and every animation replaced by what it stands for."""
    result = {}
    for pattern, template in entries.items():
        for name, entry in _variants(pattern, template):
            if name in result:
                raise SourceError(f"{name} is made twice")
            result[name] = entry
    return result


def find_frame(path, name):
    """The entry of a frame in one of a manifest's sheets."""
    manifest = read_json(path)
    for sheet in unfold(_resolve(manifest.get("sheets", {}), manifest.get("define", {}))).values():
        frames = unfold({key: value for key, value in sheet.items() if key.endswith(".png")})
        if name in frames:
            return frames[name]
    raise SourceError(f"{path} has no frame {name}")


def _quote(value, tree):
    """Replaces each "${key}" by what the configuration holds there, the innermost first."""
    if isinstance(value, list):
        return [_quote(item, tree) for item in value]
    if isinstance(value, dict):
        return {key: _quote(item, tree) for key, item in value.items()}
    while isinstance(value, str) and (match := re.search(r"\$\{([^{}]+)\}", value)):
        quoted = config.look_up(tree, match[1])
        value = quoted if match[0] == value else value.replace(match[0], str(quoted))
    return value


def _unfold_manifest(manifest, sections):
    definitions = manifest.pop("define", {})
    for section, entries in manifest.items():
        if section not in sections:
            raise SourceError(f'unknown section "{section}" (known: {", ".join(sorted(sections))})')
        for name, entry in unfold(_resolve(entries, definitions)).items():
            # A sheet's frames are unfolded here, so that their variables can take part in a quote.
            yield section, name, unfold(entry) if section == "sheets" else entry


def _resolve(value, definitions, chain=()):
    """Replaces each "@name" by its definition, and lays an object with "like" over the one that it names."""
    if isinstance(value, str) and re.fullmatch(r"@[\w-]+", value):
        if value[1:] not in definitions or value in chain:
            raise SourceError(f"{value} is not defined, or is defined by itself")
        return _resolve(definitions[value[1:]], definitions, chain + (value,))
    if isinstance(value, list):
        return [_resolve(item, definitions, chain) for item in value]
    if isinstance(value, dict):
        value = {key: _resolve(item, definitions, chain) for key, item in value.items()}
        return overlay(value.pop("like", {}), value)
    return value


def _variants(name, entry):
    if isinstance(entry, dict) and "each" in entry:
        template = {key: value for key, value in entry.items() if key != "each"}
        for row in _rows(entry["each"]):
            yield from _variants(str(_substitute(name, row)), _substitute(template, row))
    elif isinstance(entry, dict) and isinstance(entry.get("frames"), list):
        base = dict(entry)
        keys, first = base.pop("frames"), base.pop("first", 0)
        count, loop = base.pop("count", len(keys)), base.pop("loop", False)
        for index, frame in enumerate(tween([overlay(base, key) for key in keys], count, loop)):
            yield name % (first + index), frame
    else:
        yield name, entry


def _rows(each):
    """A list of rows is taken as it is; an object of lists gives every combination."""
    if isinstance(each, list):
        return each
    return [dict(zip(each, values)) for values in itertools.product(*each.values())]


def _substitute(value, row):
    if isinstance(value, str):
        if value.startswith("{") and value.endswith("}") and value[1:-1] in row:
            part = row[value[1:-1]]
            # A drawing in a row may use the row's other variables.
            return _substitute(part, row) if isinstance(part, dict) else part
        return re.sub(r"\{(\w+)\}", lambda match: str(row.get(match[1], match[0])), value)
    if isinstance(value, list):
        return [_substitute(item, row) for item in value]
    if isinstance(value, dict):
        return {str(_substitute(key, row)): _substitute(item, row) for key, item in value.items()}
    return value
