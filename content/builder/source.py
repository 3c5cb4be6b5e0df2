"""Reading source files, and saying what is wrong with them."""

import json
from pathlib import Path


class SourceError(Exception):
    """A fault in a source file. The message is written for its author."""


def read_json(path):
    """Parses a JSON file, refusing a key that one object gives twice."""

    def unique(pairs):
        result = {}
        for key, value in pairs:
            if key in result:
                raise SourceError(f'{path}: the key "{key}" is given twice')
            result[key] = value
        return result

    try:
        return json.loads(Path(path).read_text(encoding="utf-8"), object_pairs_hook=unique)
    except ValueError as error:
        raise SourceError(f"{path}: {error}") from error


def write_if_changed(path, data):
    """Replaces the file in one step, and leaves its date alone when it already holds `data`."""
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def check_keys(entry, known):
    """Catches misspelt options, which would otherwise silently do nothing."""
    unknown = sorted(set(entry) - set(known))
    if unknown:
        raise SourceError(f"unknown option {', '.join(unknown)} (known: {', '.join(sorted(known))})")


class Sources:
    """Finds the files that one job reads and remembers them, so that the job is redone when one changes."""

    def __init__(self, folders):
        self._folders = folders
        self.used = set()

    def beside(self, path):
        """For the entries of the manifest at `path`; what they read counts for this job."""
        sources = Sources([path.parent, *self._folders[1:]])
        sources.used = self.used
        return sources

    def find(self, name):
        """The path of `name`: beside the manifest, else below the root of its tree, else as it is when absolute."""
        for folder in self._folders:
            path = folder / name
            # Places where the file is not count too: one that appears there later takes over.
            self.used.add(str(path))
            if path.is_file():
                return path
        raise SourceError(f"no such file: {name}")
