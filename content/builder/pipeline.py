"""Decides which jobs are out of date, runs them on every core, and keeps the resource folder exact."""

import fcntl
import fnmatch
import hashlib
import json
import os
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import manifest, registry
from .source import SourceError, Sources, write_if_changed


def resource_folder(build_folder):
    return build_folder / "resources" / "960x640"


def build(content, build_folder, filters=()):
    """Brings the resources up to date, or only those that match a filter. Returns how many jobs were run."""
    state_path = build_folder / "content" / "state.json"
    state_path.parent.mkdir(parents=True, exist_ok=True)
    with open(state_path.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        ledger = _Ledger(state_path, resource_folder(build_folder))
        jobs = manifest.find_jobs(content, registry.kinds())
        ledger.keep_only(jobs)
        due = [job for job in jobs if _matches(job, filters) and not ledger.is_current(job)]
        errors = _run_all(due, ledger)
        errors += ledger.settle()
    if errors:
        raise SourceError("\n".join(errors))
    return len(due)


def _matches(job, filters):
    return not filters or any(fnmatch.fnmatch(job.id, f"*{pattern}*") for pattern in filters)


def _run_all(jobs, ledger):
    errors = []
    if not jobs:
        return errors
    # The slow kinds start first, so that no core is left with one of them at the end.
    jobs = sorted(jobs, key=lambda job: registry.kinds()[job.section].package != "sound")
    with ProcessPoolExecutor(min(len(jobs), os.cpu_count())) as pool:
        for job, future in [(job, pool.submit(_run, job)) for job in jobs]:
            try:
                ledger.record(job, *future.result())
            except SourceError as error:
                ledger.forget(job)
                errors.append(f"{job.manifest}: {job.name}: {error}")
    return errors


def _run(job):
    sources = Sources([job.manifest.parent, job.root])
    try:
        return registry.kinds()[job.section].make(job.name, job.entry, sources), sources.used
    except SourceError:
        raise
    except Exception as error:  # A value of the wrong shape: its author still needs to hear where it is.
        raise SourceError(f"{type(error).__name__}: {error}") from error


def _digest(data):
    return hashlib.blake2b(data, digest_size=12).hexdigest()


class _Ledger:
    """What each job was last made from, and which files it made."""

    def __init__(self, path, output):
        self._path = path
        self._output = output
        self._file_digests = {}
        output.mkdir(parents=True, exist_ok=True)
        self._present = {path.relative_to(output).as_posix() for path in output.rglob("*") if path.is_file()}
        code = Path(__file__).parent
        self._code = {
            package: [self._file_digest(path) for path in sorted([*code.glob("*.py"), *code.glob(f"{package}/*.py")])]
            for package in registry.PACKAGES
        }
        try:
            self._records = json.loads(path.read_text())
        except (OSError, ValueError):
            self._records = {}

    def keep_only(self, jobs):
        self._records = {job.id: self._records[job.id] for job in jobs if job.id in self._records}

    def is_current(self, job):
        record = self._records.get(job.id)
        return (
            record is not None
            and record["recipe"] == self._recipe(job)
            and self._present.issuperset(record["outputs"])
            and all(self._file_digest(path) == digest for path, digest in record["inputs"].items())
        )

    def record(self, job, files, inputs):
        for name, data in files.items():
            if Path(name).is_absolute() or ".." in Path(name).parts:
                raise SourceError(f"{name}: resources lie within the resource folder")
            (self._output / name).parent.mkdir(parents=True, exist_ok=True)
            write_if_changed(self._output / name, data)
        self._records[job.id] = {
            "recipe": self._recipe(job),
            "inputs": {path: self._file_digest(path) for path in sorted(inputs)},
            "outputs": sorted(files),
        }

    def forget(self, job):
        self._records.pop(job.id, None)

    def settle(self):
        """Removes the files that no job makes and saves the records. Returns a message for each name made twice."""
        makers = {}
        made = set()
        for job_id, record in self._records.items():
            made.update(record["outputs"])
            for name in record["outputs"]:
                # Half-size copies lie flat, so names in different folders clash too.
                makers.setdefault(Path(name).name, []).append(job_id)
        for name in self._present - made:
            (self._output / name).unlink()
        clashes = {name: ids for name, ids in makers.items() if len(ids) > 1}
        # Nobody knows whose file survived a clash, so both jobs run again.
        for job_id in sum(clashes.values(), []):
            self._records.pop(job_id, None)
        write_if_changed(self._path, json.dumps(self._records).encode())
        return [f"{name} is made twice: by {' and by '.join(ids)}" for name, ids in clashes.items()]

    def _recipe(self, job):
        return _digest(json.dumps([job.entry, self._code[registry.kinds()[job.section].package]]).encode())

    def _file_digest(self, path):
        if path not in self._file_digests:
            self._file_digests[path] = _digest(Path(path).read_bytes()) if Path(path).is_file() else None
        return self._file_digests[path]
