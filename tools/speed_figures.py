#!/usr/bin/python3
"""What the game costs in time and memory, measured the same way each time, outside ./check. See bench/README.md.

    tools/speed_figures.py crowd       the busy stretch of the world beside Box2D's own step (bench, and callgrind)
    tools/speed_figures.py levels      each level's busiest stretch with five weapons: frame p99, draw calls, memory
    tools/speed_figures.py window      a real window under the software GL driver: launch to the hub, a run's frames
    tools/speed_figures.py memory      memory and nodes over 100 runs, and over an hour of endless runs
    tools/speed_figures.py all         all of these

Each writes what it found to build/speed/NAME.json and prints a table. `window` needs a display: it starts Xvfb on a
free display number when there is no DISPLAY. Nothing here asserts a time; read the figures.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from reliability import Driver, DriverGone  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent

# The machine gun, missiles, fireballs, laser and mortar at their highest level, on the 5-slot machine, with every
# stat well upgraded: a machine that carries the boulder through any level.
FIVE_WEAPONS = [15, 6, 8, 1, 23]
STRONG_STATS = [{"t": t, "i": 30, "m": 41} for t in (0, 2, 3, 5, 8, 10)]
# What the campaign's last level has, with the level's stars of a finished campaign before it.
LEVEL_PROGRESS = [9, 6, 9, 6, 9, 7, 6, 8, 8, 10, -1]
ENDLESS_LEVEL = 11
# The event's own machine has four slots.
EVENT_SLOTS = 4
# Stats are read over windows of this many seconds; the busiest is the one whose frames took longest.
WINDOW_SECONDS = 3
LONGEST_RUN_SECONDS = 150
FRAME_BUDGET_MS = 1000 / 60


def inventory(machine, slots, with_unused_machines):
    items = [{"i": weapon, "l": 109, "s": slot, "t": 11} for slot, weapon in enumerate(FIVE_WEAPONS[:slots])]
    machines = [{"i": machine, "s": [], "l": 1, "e": True}]
    if with_unused_machines:
        machines.insert(0, {"i": "Machine-4slot-Standard", "s": [], "l": 1, "e": False})
    return {"items": items, "machines": machines, "shards": [], "stats": STRONG_STATS}


def pref(key, value):
    return ["--pref", f"{key}={json.dumps(value, separators=(',', ':'))}"]


def level_prefs(level):
    """A save whose next level is LEVEL, with five weapons mounted."""
    progress = LEVEL_PROGRESS[:level - 1] + [-1] * (len(LEVEL_PROGRESS) - level + 1)
    return [*pref("TUTORIAL_STATE", 0), *pref("INVENTORY", inventory("Machine-5slot-Standard", 5, True)),
            *pref("UNLOCKED_LEVELS", list(range(1, level + 1))), *pref("COMPLETED_LEVELS", list(range(1, level))),
            *pref("LEVEL_PROGRESS", progress)]


def event_prefs():
    """The week's event open."""
    save = json.loads((ROOT / "tests/play/saves/event_unlocked.json").read_text())
    return [arg for key, value in save.items() for arg in pref(key, value)]


def event_weapons_prefs():
    """The event's machine full, once the event has made its own inventory."""
    event_inventory = inventory("Machine-4slot-Event", EVENT_SLOTS, False)
    for item in event_inventory["items"]:
        item["t"] = 1000
    return pref("EVENTS_INVENTORY", event_inventory)


class Launch:
    """A driver on a fresh data folder, or on the one it has when it `follows`, that fails loudly when a command
    does."""

    def __init__(self, build, out, name, flags, follows=False):
        self.data = out / name
        if not follows:
            shutil.rmtree(self.data, ignore_errors=True)
            self.data.mkdir(parents=True)
        self.driver = Driver(build, self.data, out / f"{name}.log", flags=flags)
        self.name = name

    def send(self, command):
        answer = self.driver.send(command)
        if not answer.get("ok"):
            raise DriverGone(f"{self.name}: {command}: {answer.get('error')}")
        return answer

    def maybe(self, command):
        return self.driver.send(command).get("ok", False)

    def quit(self):
        return self.driver.quit()


def start_level(launch, level):
    launch.send("until SagaMapScreen/Content/Play")
    launch.send("wait 3")
    if level == "event":
        launch.send("tap Content/Event/Enter")
        if launch.maybe("until EventInfoPopup/Close 5"):
            launch.send("wait 1")
            launch.send("tap EventInfoPopup/Close")
            launch.send("gone EventInfoPopup 2")
        launch.send("wait 1")
        launch.send("stats")
        launch.send("tap Content/Actions/Go")
    else:
        launch.send("stats")
        launch.send("tap SagaMapScreen/Content/Play")
        if level == ENDLESS_LEVEL:
            launch.send("until NicknameInputPopup/Panel/Buttons/Cancel 5")
            launch.send("wait 0.5")
            launch.send("tap NicknameInputPopup/Panel/Buttons/Cancel")
            launch.send("until GenericConfirmationPopup/Panel/Buttons/Yes 2")
            launch.send("wait 0.5")
            launch.send("stats")
            launch.send("tap GenericConfirmationPopup/Panel/Buttons/Yes")
    # The cover slides in, the scene reloads and the level is built; the run starts.
    launch.send("wait 4")
    loading = launch.send("stats")
    state = launch.send("state")
    if state["gameState"] != "GameRunning":
        raise DriverGone(f"{launch.name}: the run did not start ({state['gameState']}, {state['screen']})")
    return loading


def process_cpu_ms(pid):
    """What every thread of the process has had of the processor so far: the game's, and a software GL driver's."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def measure_stretches(launch):
    """Holds Right until the run ends; the stats of each window, with where the boulder was."""
    launch.send("key Right down")
    windows = []
    for _ in range(LONGEST_RUN_SECONDS // WINDOW_SECONDS):
        cpu_before = process_cpu_ms(launch.driver.process.pid)
        launch.send(f"wait {WINDOW_SECONDS}")
        stats = launch.send("stats")
        every_thread = (process_cpu_ms(launch.driver.process.pid) - cpu_before) / max(1, stats["frames"])
        state = launch.send("state")
        windows.append({"x": round(state["boulder"]["x"]), "state": state["gameState"],
                        "allThreadsCpuMs": round(every_thread, 2), **stats})
        if state["gameState"] != "GameRunning":
            break
    launch.send("key Right up")
    return windows


def enter_event(build, out, name):
    """Enters the event once, under a name for its board, so that it makes its own inventory; then quits."""
    launch = Launch(build, out, name, event_prefs())
    try:
        launch.send("until SagaMapScreen/Content/Play")
        launch.send("wait 3")
        launch.send("tap Content/Event/Enter")
        launch.send("until NicknameInputPopup/Panel/Content/Name 5")
        launch.send("wait 0.5")
        launch.send("tap NicknameInputPopup/Panel/Content/Name")
        launch.send("type Rocky")
        launch.send("tap NicknameInputPopup/Panel/Buttons/Submit")
        launch.send("until EventInfoPopup/Close 5")
    finally:
        launch.quit()


def level_figures(build, out, level, flags=(), name=None):
    name = name or f"level-{level}"
    if level == "event":
        enter_event(build, out, name)
        launch = Launch(build, out, name, [*event_weapons_prefs(), *flags], follows=True)
    else:
        launch = Launch(build, out, name, [*level_prefs(level), *flags])
    try:
        loading = start_level(launch, level)
        windows = measure_stretches(launch)
        seen = launch.send("state")
    finally:
        status = launch.quit()
    running = [w for w in windows if w["state"] == "GameRunning"] or windows
    # The processor time of the main thread leaves out what the rest of a busy machine took from it.
    cost = "cpuMs" if "cpuMs" in windows[0] else "frameMs"
    busiest = max(running, key=lambda w: w[cost]["p99"])
    return {
        "level": level,
        "loadFrameMs": loading["frameMs"]["max"],
        "loadCpuMs": loading.get("cpuMs", loading["frameMs"])["max"],
        "busiest": {"x": busiest["x"], "p99": busiest["frameMs"]["p99"], "max": busiest["frameMs"]["max"],
                    "cpuP99": busiest[cost]["p99"], "allThreadsCpuMs": busiest["allThreadsCpuMs"],
                    "drawCalls": busiest["drawCalls"], "screensPainted": busiest.get("screensPainted")},
        "worstP99": max(w["frameMs"]["p99"] for w in running),
        "mostDrawCalls": max(w["drawCalls"] for w in windows),
        "mostRssMb": max(w["rssMb"] for w in windows),
        "nodes": busiest["nodes"],
        "reached": windows[-1]["x"],
        "ending": windows[-1]["state"],
        "faults": seen["faults"],
        "status": status,
        "windows": windows,
    }


def keep(out, name, report):
    out.mkdir(parents=True, exist_ok=True)
    (out / f"{name}.json").write_text(json.dumps(report, indent=2) + "\n")
    print(f"(all of it in {out / name}.json)")


def print_table(header, rows):
    widths = [max(len(str(row[i])) for row in [header, *rows]) for i in range(len(header))]
    for row in [header, ["-" * w for w in widths], *rows]:
        print("  ".join(str(cell).rjust(width) for cell, width in zip(row, widths)))


def command_levels(arguments):
    out = arguments.out / "levels"
    levels = [*range(1, ENDLESS_LEVEL + 1), "event"]
    if arguments.only:
        levels = [int(level) if level.isdigit() else level for level in arguments.only]
    figures, failures = [], []
    for level in levels:
        try:
            figures.append(level_figures(arguments.build, out, level))
        except DriverGone as failure:
            failures.append(str(failure))
            print(failure, file=sys.stderr)
    print_table(["level", "busiest at m", "p99 ms", "p99 cpu ms", "max ms", "draw calls", "most calls", "MB",
                 "nodes", "load frame ms", "load cpu ms", "ended at m", "faults"],
                [[f["level"], f["busiest"]["x"], f["busiest"]["p99"], f["busiest"]["cpuP99"], f["busiest"]["max"],
                  f["busiest"]["drawCalls"], f["mostDrawCalls"], f["mostRssMb"], f["nodes"], f["loadFrameMs"],
                  f["loadCpuMs"], f["reached"], f["faults"]] for f in figures])
    keep(arguments.out, "levels", {"levels": figures, "failures": failures})
    return not failures and all(f["faults"] == 0 and f["status"] == 0 for f in figures)


# --- The busy stretch of the world -----------------------------------------------------------------------------------

def count_crowd(build, out):
    """Instructions of the played frames, and of Box2D's steps inside them, counted by callgrind."""
    # Beside the program, where it finds the content.
    counted = build / "scarvale-bench-counted"
    # valgrind cannot read every kind of debug section that the compiler writes.
    subprocess.run(["objcopy", "--strip-debug", build / "scarvale-bench", counted], check=True)
    profile = out / "crowd.callgrind"
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}", "--toggle-collect=*PlayCrowd*",
                    counted, "--benchmark_filter=WorldCrowd"], check=True, capture_output=True)
    listing = subprocess.run(["callgrind_annotate", "--inclusive=yes", profile], check=True, capture_output=True,
                             text=True).stdout

    def inclusive(function):
        for line in listing.splitlines():
            if function in line:
                return int(line.split()[0].replace(",", ""))
        raise SystemExit(f"callgrind counted no {function}")

    frames, box2d = inclusive("PlayCrowd"), inclusive("b2World::Step(")
    return {"framesG": round(frames / 1e9, 3), "box2dG": round(box2d / 1e9, 3), "frameOverBox2d": round(frames / box2d, 2)}


def command_crowd(arguments):
    out = arguments.out / "crowd"
    out.mkdir(parents=True, exist_ok=True)
    listing = subprocess.run([arguments.build / "scarvale-bench", "--benchmark_filter=WorldCrowd",
                              "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    timed = json.loads(listing)["benchmarks"][0]
    report = {"timed": {key: round(timed[key], 2) for key in ("frameMsPerSecond", "box2dMsPerSecond", "frameOverBox2d",
                                                             "drawCalls")}}
    if shutil.which("valgrind"):
        report["counted"] = count_crowd(arguments.build, out)
    print_table(["measured by", "frame over Box2D", "frames", "Box2D", "draw calls"],
                [["time", report["timed"]["frameOverBox2d"], f"{report['timed']['frameMsPerSecond']} ms/s",
                  f"{report['timed']['box2dMsPerSecond']} ms/s", report["timed"]["drawCalls"]]]
                + ([["instructions", report["counted"]["frameOverBox2d"], f"{report['counted']['framesG']} G",
                     f"{report['counted']['box2dG']} G", ""]] if "counted" in report else []))
    keep(arguments.out, "crowd", report)
    return True


# --- A real window, drawn in software --------------------------------------------------------------------------------

class VirtualDisplay:
    """DISPLAY as it is, or an Xvfb of our own for as long as this lives."""

    def __init__(self):
        self.process = None
        if os.environ.get("DISPLAY"):
            self.name = os.environ["DISPLAY"]
            return
        if not shutil.which("Xvfb"):
            raise SystemExit("There is no display, and no Xvfb to make one: as root, run apt-get install xvfb")
        number = next(n for n in range(90, 200) if not Path(f"/tmp/.X11-unix/X{n}").exists())
        self.name = f":{number}"
        self.process = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1400x700x24", "-nolisten", "tcp"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                break
            time.sleep(0.05)

    def close(self):
        if self.process:
            self.process.terminate()
            self.process.wait()


def launch_seconds(build, out, name, flags, until):
    launch = Launch(build, out, name, ["--window", *flags])
    try:
        if until:
            launch.send(f"until {until}")
        stats = launch.send("stats")
    finally:
        launch.quit()
    return {"launchSeconds": stats["launchSeconds"], "frames": stats["frames"]}


def command_window(arguments):
    out = arguments.out / "window"
    display = VirtualDisplay()
    saved = {key: os.environ.get(key) for key in ("DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "MESA_SHADER_CACHE_DIR")}
    os.environ.update(DISPLAY=display.name, LIBGL_ALWAYS_SOFTWARE="1")
    try:
        renderer = subprocess.run(["glxinfo", "-B"], capture_output=True, text=True).stdout if shutil.which(
            "glxinfo") else ""
        report = {"display": display.name, "renderer": next(
            (line.split(":", 1)[1].strip() for line in renderer.splitlines() if "renderer string" in line), "unknown")}
        # Each three times, as a launch's first second is at the mercy of the rest of the machine.
        report["bareWindow"] = [launch_seconds(arguments.build, out, f"bare-{i}", ["--scene", "Empty"], None)
                                for i in range(3)]
        # The hub shows with its first frame on screen; its buttons then bounce in for a while.
        report["hub"] = [launch_seconds(arguments.build, out, f"hub-{i}", [*pref("TUTORIAL_STATE", 0)],
                                        "SagaMapScreen/Content/TopBar/Area/Title") for i in range(3)]
        levels = [int(level) if level.isdigit() else level for level in (arguments.only or ["1"])]
        report["runs"] = []
        for level in levels:
            if not arguments.warm_shader_cache:
                # As on a player's first launch: the driver builds every shader it meets, none kept from before.
                shader_cache = out / f"run-{level}-shader-cache"
                shutil.rmtree(shader_cache, ignore_errors=True)
                os.environ["MESA_SHADER_CACHE_DIR"] = str(shader_cache)
            report["runs"].append(level_figures(arguments.build, out, level, ["--window"], f"run-{level}"))
    finally:
        for key, value in saved.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value
        display.close()
    print(f"drawn by {report['renderer']} on {report['display']}")
    print_table(["launch to", "seconds (three launches)"],
                [["a bare window", " ".join(str(r["launchSeconds"]) for r in report["bareWindow"])],
                 ["the hub", " ".join(str(r["launchSeconds"]) for r in report["hub"])]])
    print_table(["level", "busiest at m", "p99 ms", "max ms", f"{WINDOW_SECONDS} s with a frame late",
                 "slowest frame ms", "every thread's cpu ms a frame", "screens painted", "draw calls", "MB",
                 "loading frame ms"],
                [[f["level"], f["busiest"]["x"], f["busiest"]["p99"], f["busiest"]["max"],
                  f"{sum(w['frameMs']['max'] > FRAME_BUDGET_MS for w in f['windows'])} of {len(f['windows'])}",
                  max(w["frameMs"]["max"] for w in f["windows"]), f["busiest"]["allThreadsCpuMs"],
                  f["busiest"]["screensPainted"], f["busiest"]["drawCalls"], f["mostRssMb"], f["loadFrameMs"]]
                 for f in report["runs"]])
    keep(arguments.out, "window", report)
    return True


# --- Memory over many runs -------------------------------------------------------------------------------------------

def command_memory(arguments):
    """Endless runs with five weapons, from the quiet hub a few runs at a time, until there have been 100 runs and
    an hour of game time."""
    out = arguments.out / "memory"
    launch = Launch(arguments.build, out, "endless", level_prefs(ENDLESS_LEVEL))
    marks = []
    runs, seconds = 0, 0.0
    try:
        launch.send("until SagaMapScreen/Content/Play")
        launch.send("wait 3")
        while runs < arguments.runs or seconds < arguments.hours * 3600:
            played = launch.send(f"campaign {ENDLESS_LEVEL} --no-upgrades --runs {5 if runs < 10 else 10}")["runs"]
            runs += len(played)
            seconds += sum(run["seconds"] for run in played)
            # The driver keeps the log's lines until they are asked for.
            launch.send("log")
            stats = launch.send("stats")
            marks.append({"runs": runs, "gameSeconds": round(seconds), "rssMb": stats["rssMb"],
                          "nodes": stats["nodes"]})
            print(f"after {runs} runs, {seconds / 60:.0f} minutes: {stats['rssMb']} MB, {stats['nodes']} nodes",
                  flush=True)
        faults = launch.send("state")["faults"]
    finally:
        status = launch.quit()
    keep(arguments.out, "memory", {"marks": marks, "faults": faults, "status": status})
    return faults == 0 and status == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["crowd", "levels", "window", "memory", "all"])
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--out", type=Path)
    parser.add_argument("--only", nargs="*", help="levels to measure: 1 to 11, event (for window: 1)")
    parser.add_argument("--runs", type=int, default=100, help="memory: runs at least")
    parser.add_argument("--hours", type=float, default=1, help="memory: hours of game time at least")
    parser.add_argument("--warm-shader-cache", action="store_true",
                        help="window: let the GL driver keep the shaders it built in earlier launches")
    arguments = parser.parse_args()
    arguments.build = arguments.build.resolve()
    arguments.out = (arguments.out or arguments.build / "speed").resolve()
    commands = {"crowd": command_crowd, "levels": command_levels, "window": command_window, "memory": command_memory}
    chosen = list(commands) if arguments.command == "all" else [arguments.command]
    return 0 if all([commands[name](arguments) for name in chosen]) else 1


if __name__ == "__main__":
    sys.exit(main())
