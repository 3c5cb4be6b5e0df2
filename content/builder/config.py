"""Merges the configuration files into the one tree that is built into the game."""

import json
import re

from .source import SourceError, read_json, write_if_changed


def merge_folder(folder):
    """Objects merge by key and arrays element by element; null leaves an element to another file."""
    tree, authors = {}, {}
    for path in sorted(folder.rglob("*.json")):
        tree = _merge(tree, read_json(path), "", path, authors)
    return tree


def look_up(tree, key_path):
    """The value at a path such as "vehicle[3].name"."""
    try:
        for name, index in re.findall(r"([^.\[\]]+)|\[(\d+)\]", key_path):
            tree = tree[name or int(index)]
    except (LookupError, TypeError) as error:
        raise SourceError(f"the configuration has no {key_path}") from error
    return tree


def write(folder, output):
    text = json.dumps(merge_folder(folder), ensure_ascii=False, separators=(",", ":"))
    write_if_changed(output, text.encode("utf-8") + b"\n")


def _merge(old, new, key_path, path, authors):
    if new is None:
        return old
    if old is None:
        authors[key_path] = path
        if not isinstance(new, (dict, list)):
            return new
        old = type(new)()
    if isinstance(old, dict) and isinstance(new, dict):
        for key, value in new.items():
            old[key] = _merge(old.get(key), value, f"{key_path}.{key}" if key_path else key, path, authors)
    elif isinstance(old, list) and isinstance(new, list):
        old += [None] * (len(new) - len(old))
        for index, value in enumerate(new):
            old[index] = _merge(old[index], value, f"{key_path}[{index}]", path, authors)
    elif not key_path:
        raise SourceError(f"{path}: a configuration file holds one object")
    else:
        raise SourceError(f"{path}: {key_path} is already given by {authors[key_path]}")
    return old
