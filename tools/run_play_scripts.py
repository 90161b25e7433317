#!/usr/bin/python3
"""Plays the scripts of tests/play/ through scarvale-drive, each on a data folder of its own. See docs/driver.md."""

import argparse
import json
import os
import re
import shlex
import shutil
import socket
import sqlite3
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRIPTS = ROOT / "tests/play"
STEPS = SCRIPTS / "steps"
SAVES = SCRIPTS / "saves"

# A Monday noon, so that no script meets a day's end unless it asks for one.
DEFAULT_FLAGS = ["--seed", "1", "--now", "1736164800"]
TIME_LIMIT_SECONDS = 900
LOG_LINES_SHOWN = 25


class Failure(Exception):
    pass


class Play:
    """One script being played. Each `do_x` is the directive `@x`."""

    def __init__(self, script, build, is_verbose):
        self.script = script
        self.name = str(script.relative_to(SCRIPTS).with_suffix("")) if SCRIPTS in script.parents else script.stem
        self.build = build
        self.is_verbose = is_verbose
        self.folder = build / "play" / self.name
        self.data = self.folder / "data"
        self.log_path = self.folder / "log.txt"
        self.game = None
        self.server = None
        self.variables = {"DATA": str(self.data), "ROOT": str(ROOT), "BUILD": str(build)}

    def run(self):
        """Answers what went wrong, or None."""
        shutil.rmtree(self.folder, ignore_errors=True)
        self.data.mkdir(parents=True)
        watchdog = threading.Timer(TIME_LIMIT_SECONDS, self.kill_processes)
        watchdog.start()
        try:
            with self.log_path.open("a") as self.log:
                self.play_file(self.script)
                self.do_quit()
        except Failure as failure:
            lines = self.log_path.read_text(errors="replace").splitlines()[-LOG_LINES_SHOWN:]
            return "\n".join([str(failure), *(f"    | {line}" for line in lines), f"    (all of it: {self.log_path})"])
        finally:
            watchdog.cancel()
            self.kill_processes()
        return None

    def kill_processes(self):
        for process in filter(None, (self.game, self.server)):
            process.kill()
            process.wait()

    def play_file(self, path):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            try:
                self.play_line(re.sub(r"\$\{(\w+(?:[-+*]\w+)*)\}", self.substitute, line))
            except (Failure, OSError, TypeError, ValueError, sqlite3.Error) as error:
                raise Failure(f"{os.path.relpath(path)}:{number}: {line}\n    {error}") from None

    def substitute(self, match):
        """A remembered value as it is, or a sum of whole numbers and remembered ones: ${plain+total*2-1}."""
        tokens = re.split(r"([-+*])", match.group(1))
        if len(tokens) == 1:
            value = self.value_of(tokens[0])
            return value if isinstance(value, str) else compact(value)
        total, sign, product = 0, 1, None
        for token in tokens + ["+"]:
            if token in "+-":
                total += sign * product
                sign, product = (1 if token == "+" else -1), None
            elif token != "*":
                number = to_number(token if token.isdigit() else self.value_of(token))
                product = number if product is None else product * number
        return compact(total)

    def value_of(self, name):
        if name not in self.variables:
            raise Failure(f"nothing is remembered as {name}")
        return self.variables[name]

    def play_line(self, line):
        print(f"> {line}", file=self.log, flush=True)
        if self.is_verbose:
            print(f"> {line}")
        if not line.startswith("@"):
            return self.send(line)
        name, *arguments = shlex.split(line[1:], comments=True)
        if not hasattr(self, f"do_{name}"):
            raise Failure("no such directive")
        getattr(self, f"do_{name}")(*arguments)

    def send(self, command):
        if not self.game:
            self.do_launch()
        reply = ""
        try:
            self.game.stdin.write(f"{command}\n".encode())
            self.game.stdin.flush()
            reply = self.game.stdout.readline().decode()
        except BrokenPipeError:
            pass
        if not reply:
            raise Failure(f"the driver ended with status {self.game.wait()}")
        if self.is_verbose:
            print(reply, end="")
        answer = json.loads(reply)
        if not answer["ok"]:
            raise Failure(answer["error"])
        return answer

    def do_launch(self, *flags):
        self.do_quit()
        command = [self.build / "scarvale-drive", "--data-dir", self.data, *DEFAULT_FLAGS, *flags]
        self.game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
                                     cwd=self.folder, env=os.environ | {"TZ": "UTC"})

    def do_quit(self):
        if self.game:
            self.game.communicate()
            status, self.game = self.game.returncode, None
            if status != 0:
                raise Failure(f"the launch ended with status {status}")

    def do_faulted(self, count):
        """Ends the launch cleanly, which must have counted exactly that many faults, as a script that provokes one
        expects. Such a launch ends with status 1."""
        faults = self.send("state")["faults"]
        if faults != int(count):
            raise Failure(f"the launch had {faults} faults, not {count}")
        self.game.communicate()
        status, self.game = self.game.returncode, None
        if status != 1:
            raise Failure(f"the launch ended with status {status}")

    def do_kill(self):
        if self.send("state")["faults"]:
            raise Failure("the launch had faults")
        self.game.kill()
        self.game.communicate()
        self.game = None

    def do_include(self, name):
        self.play_file(STEPS / f"{name}.play")

    def do_remember(self, name, path):
        self.variables[name] = self.send(f"pick {path}")["value"]

    def do_define(self, name, text):
        self.variables[name] = text

    def do_server(self, *flags):
        """Stops the server that is running, if any, and starts one unless told `off`."""
        if self.server:
            self.server.terminate()
            self.server.wait()
        if flags == ("off",):
            return
        port = self.variables.setdefault("PORT", free_port())
        self.variables["SERVER"] = f"http://127.0.0.1:{port}"
        command = [self.build / "scarvale-server", "--port", str(port), *flags]
        self.server = subprocess.Popen(command, stdout=self.log, stderr=self.log, cwd=self.folder)
        while not is_listening(port):
            if self.server.poll() is not None:
                raise Failure(f"the server ended with status {self.server.returncode}")
            time.sleep(0.02)

    def do_operator(self, *arguments):
        """Runs one of the server's operator sub-commands to its end, beside whatever is running."""
        command = [self.build / "scarvale-server", *arguments]
        status = subprocess.run(command, stdout=self.log, stderr=self.log, cwd=self.folder).returncode
        if status != 0:
            raise Failure(f"the operator's command ended with status {status}")

    # What follows works on the data folder, so it first ends the launch that is running.

    def file(self, name):
        self.do_quit()
        return self.data / name

    def do_save(self, name):
        prefs = json.loads((SAVES / f"{name}.json").read_text())
        rows = [(key, compact(value) if isinstance(value, (dict, list)) else value) for key, value in prefs.items()]
        with closing(sqlite3.connect(self.file("prefs.db"))) as database, database:
            database.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")
            database.executemany("INSERT OR REPLACE INTO prefs VALUES(?, ?)", rows)

    def do_sql(self, name, statements):
        with closing(sqlite3.connect(self.file(name))) as database:
            database.executescript(statements)

    def do_write(self, name, text):
        self.file(name).parent.mkdir(parents=True, exist_ok=True)
        self.file(name).write_text(text.replace("\\n", "\n"))

    def do_copy(self, source, name):
        shutil.copyfile(SCRIPTS / source, self.file(name))

    def do_replace(self, name, old, new):
        text = self.file(name).read_text()
        if old not in text:
            raise Failure(f"{name} does not hold {old}")
        self.file(name).write_text(text.replace(old, new, 1))

    def do_truncate(self, name, size):
        os.truncate(self.file(name), int(size))

    def do_remove(self, name):
        self.file(name).unlink()

    def do_wipe(self):
        shutil.rmtree(self.file("."))
        self.data.mkdir()

    def do_exists(self, name):
        if not (self.data / name).exists():
            raise Failure("it is not there")

    def do_missing(self, name):
        if (self.data / name).exists():
            raise Failure("it is there")


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def to_number(value):
    """A remembered number, or one written out as text, such as a label's."""
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return value
    return float(value) if re.fullmatch(r"-?\d+", str(value)) is None else int(value)


def free_port():
    with socket.create_server(("127.0.0.1", 0)) as probe:
        return probe.getsockname()[1]


def is_listening(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


def find_scripts(paths):
    scripts = []
    for path in map(Path.resolve, paths):
        scripts += sorted(s for s in path.rglob("*.play") if STEPS not in s.parents) if path.is_dir() else [path]
    return scripts


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", nargs="*", type=Path, default=[SCRIPTS], help="scripts or folders (default: all)")
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the folder with scarvale-drive")
    parser.add_argument("-j", "--jobs", type=int, default=int(os.environ.get("SCARVALE_JOBS", 0)) or os.cpu_count())
    parser.add_argument("-v", "--verbose", action="store_true", help="show every command and its answer")
    options = parser.parse_args()

    def play(script):
        started = time.monotonic()
        game = Play(script, options.build.resolve(), options.verbose)
        problem = game.run()
        report = f"{'FAILED' if problem else 'ok':6} {game.name} ({time.monotonic() - started:.1f} s)\n"
        print(f"{report}{problem}\n" if problem else report, end="", flush=True)
        return problem is None

    with ThreadPoolExecutor(1 if options.verbose else options.jobs) as pool:
        results = list(pool.map(play, find_scripts(options.paths)))
    print(f"scripts: {results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
