"""Tests of how ./play builds: silent and at once when nothing changed, and plain about a build folder it may not use.

They run tools/setup.sh in a small copy of the repository, with a cmake and a ninja that only note that they ran."""

import os
import pwd
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

TOOLS = {
    "cmake": 'echo cmake >> "$CALLS"; mkdir -p build; touch build/build.ninja build/CMakeCache.txt\n',
    "ninja": 'echo ninja >> "$CALLS"; touch build/quenfall; echo "[1/1] Linking CXX executable quenfall"\n',
}


class BuildIfChangedTest(unittest.TestCase):
    def setUp(self):
        scratch = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, scratch)
        self.folder, self.bin, self.calls = scratch / "repository", scratch / "bin", scratch / "calls"
        (self.folder / "tools").mkdir(parents=True)
        shutil.copy(ROOT / "tools/setup.sh", self.folder / "tools")
        self.bin.mkdir()
        for name, script in TOOLS.items():
            (self.bin / name).write_text("#!/bin/sh\n" + script)
            (self.bin / name).chmod(0o755)
        for name in ["CMakeLists.txt", "engine/a.cpp", "engine/b.cpp", "content/builder/__pycache__/cli.pyc",
                     "docs/a.md", "tests/a.cpp", "tools/gallery"]:
            self.write(name)
        self.calls.touch()
        # So that another user, below, may read everything and note calls.
        self.calls.chmod(0o666)
        for path in [scratch, *scratch.rglob("*")]:
            if path.is_dir():
                path.chmod(0o755)

    def write(self, name, text="x"):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def play(self, user=None):
        """Builds as ./play does; gives the exit code, what was printed and which tools ran."""
        self.calls.write_text("")
        command = ["bash", "-c", "set -euo pipefail; source tools/setup.sh; build_if_changed default build quenfall"]
        if user:
            command = ["setpriv", f"--reuid={user}", f"--regid={pwd.getpwnam(user).pw_gid}", "--clear-groups"] + command
        environment = dict(os.environ, PATH=f"{self.bin}:{os.environ['PATH']}", CALLS=str(self.calls))
        environment.pop("CI", None)
        done = subprocess.run(command, cwd=self.folder, env=environment, capture_output=True, text=True)
        calls = self.calls.read_text().split()
        return done.returncode, done.stdout + done.stderr, calls

    def play_later(self):
        """Builds, and waits until the clock has moved on, so that whatever changes next is newer than the build."""
        result = self.play()
        built = (self.folder / "build/.quenfall-sources").stat().st_mtime_ns
        clock = self.folder.parent / "clock"
        while True:
            clock.touch()
            if clock.stat().st_ctime_ns > built:
                return result
            time.sleep(0.001)

    def test_builds_only_when_something_it_is_made_of_changed(self):
        self.assertEqual(self.play_later(), (0, "[1/1] Linking CXX executable quenfall\n", ["cmake", "ninja"]))
        self.assertEqual(self.play(), (0, "", []))

        for name in ["docs/a.md", "tests/a.cpp", "tools/gallery", "README.md", "content/builder/__pycache__/a.pyc",
                     "build/x"]:
            self.write(name, "changed")
            self.assertEqual(self.play(), (0, "", []), name)

        def rename_keeping_the_time():
            old = (self.folder / "engine/b.cpp").stat().st_mtime - 100
            os.utime(self.folder / "engine/a.cpp", (old, old))
            (self.folder / "engine/a.cpp").rename(self.folder / "engine/c.cpp")

        def copy_keeping_the_time():
            # As cp -p and rsync -a do: new bytes, under the time of the original, from before the build.
            old = (self.folder / "build/.quenfall-sources").stat().st_mtime - 1
            self.write("engine/a.cpp", "copied")
            os.utime(self.folder / "engine/a.cpp", (old, old))

        changes = {
            "a source": lambda: self.write("engine/a.cpp", "changed"),
            "a source copied in, with its old time": copy_keeping_the_time,
            "a new source": lambda: self.write("content/config/new.json", "{}"),
            "a source renamed, with its old time": rename_keeping_the_time,
            "a removed source": lambda: (self.folder / "engine/b.cpp").unlink(),
            "the configuration": lambda: self.write("build/CMakeCache.txt", "changed"),
            "the missing program": lambda: (self.folder / "build/quenfall").unlink(),
        }
        for change, make in changes.items():
            make()
            self.assertEqual(self.play_later(), (0, "[1/1] Linking CXX executable quenfall\n", ["ninja"]), change)
            self.assertEqual(self.play(), (0, "", []), change)

    def test_says_in_one_line_what_to_do_with_a_folder_of_another_user(self):
        if os.getuid() != 0:
            self.skipTest("only root can leave a folder that another user may not change")
        if not shutil.which("setpriv"):
            self.skipTest("there is no setpriv to play as another user")
        user = "nobody"
        self.play_later()

        # Nothing to build: the game starts at once, whoever built it.
        self.assertEqual(self.play(user), (0, "", []))

        self.write("engine/a.cpp", "changed")
        code, printed, calls = self.play(user)
        self.assertEqual((code, calls), (1, []))
        self.assertEqual(len(printed.splitlines()), 1, printed)
        self.assertIn("holds files of root", printed)
        self.assertIn(f"sudo chown -R {user}: {self.folder.resolve() / 'build'}'", printed)


if __name__ == "__main__":
    unittest.main()
