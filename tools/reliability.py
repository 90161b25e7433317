#!/usr/bin/python3
"""Long measurements of how well the game holds up, outside ./check. See docs/driver.md, "Holding up".

    tools/reliability.py saves                  makes the new, mid-campaign and finished saves the others start from
    tools/reliability.py monkey --hours 10      random play from those saves, with the network, focus and clock changing
    tools/reliability.py kills --count 200      SIGKILLs at random moments of purchases, claims and results
    tools/reliability.py fuzz --minutes 10      every fuzzer of tests/fuzz/, in the fuzz build
    tools/reliability.py disk                   a full disk and a read-only data folder in mid-game
    tools/reliability.py hash                   `campaign 10` in the optimised and the sanitizer build give one hash

Each writes what it found to build/reliability/NAME.json and says it on standard output; the exit status is 0 only
when nothing went wrong. Long runs use at most --jobs processes (3 unless told otherwise).
"""

import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# As the driver scripts start: seed 1, a Monday noon.
SEED = 1
NOW = 1736164800
# Longer than any one command of these runs takes, even under the sanitizers.
COMMAND_TIME_LIMIT_SECONDS = 900


class DriverGone(Exception):
    """The driver ended, or stopped answering, in the middle of a command."""


class Driver:
    """One launch of scarvale-drive on a data folder, spoken to a command at a time."""

    def __init__(self, build, data, log_path, seed=SEED, now=NOW, flags=()):
        self.log = open(log_path, "a")
        command = [build / "scarvale-drive", "--data-dir", data, "--seed", str(seed), "--now", str(now), *flags]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
                                        env=os.environ | {"TZ": "UTC"})

    def send(self, command, time_limit=COMMAND_TIME_LIMIT_SECONDS):
        """The answer, as JSON. Raises `DriverGone` when none comes."""
        print(f"> {command}", file=self.log, flush=True)
        timer = threading.Timer(time_limit, self.process.kill)
        timer.start()
        try:
            self.process.stdin.write(f"{command}\n".encode())
            self.process.stdin.flush()
            reply = self.process.stdout.readline().decode()
        except BrokenPipeError:
            reply = ""
        finally:
            timer.cancel()
        if not reply:
            raise DriverGone(f"the driver ended with status {self.process.wait()} during: {command}")
        return json.loads(reply)

    def quit(self):
        """The exit status of a clean end."""
        try:
            self.process.communicate(timeout=COMMAND_TIME_LIMIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        return self.process.returncode

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.log.close()


def write_report(out, name, report):
    out.mkdir(parents=True, exist_ok=True)
    (out / f"{name}.json").write_text(json.dumps(report, indent=2, ensure_ascii=False) + "\n")
    print(json.dumps(report.get("summary", report), indent=2, ensure_ascii=False))


def tail(path, lines=30):
    text = Path(path).read_text(errors="replace").splitlines() if Path(path).exists() else []
    return text[-lines:]


# --- Saves ---------------------------------------------------------------------------------------------------------

# What the autopilot plays from an empty folder to make each save. The tutorial is level 0; the campaign ends at 10.
SAVE_CAMPAIGNS = {"new": None, "mid": 5, "finished": 10}


def make_saves(build, out, names=SAVE_CAMPAIGNS):
    """Folders that a launch can start from, made by playing. Kept until the build's driver changes."""
    folder = out / "saves"
    stamp = str((build / "scarvale-drive").stat().st_mtime)
    made = {}
    for name in names:
        data = folder / name
        if (folder / f"{name}.stamp").exists() and (folder / f"{name}.stamp").read_text() == stamp:
            made[name] = data
            continue
        shutil.rmtree(data, ignore_errors=True)
        data.mkdir(parents=True)
        level = SAVE_CAMPAIGNS[name]
        if level is not None:
            driver = Driver(build, data, folder / f"{name}.log")
            answer = driver.send(f"campaign {level}")
            status = driver.quit()
            if not answer["ok"] or status != 0:
                raise SystemExit(f"cannot make the {name} save: {answer.get('error', status)} (see {folder}/{name}.log)")
        (folder / f"{name}.stamp").write_text(stamp)
        made[name] = data
    return made


def copy_save(save, data):
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(save, data)


def command_saves(arguments):
    saves = make_saves(arguments.build, arguments.out)
    write_report(arguments.out, "saves", {name: str(path) for name, path in saves.items()})
    return True


# --- Monkey --------------------------------------------------------------------------------------------------------

def monkey_session(build, out, save_name, save, seed, seconds, chunk):
    """Plays SECONDS of random play in chunks, changing the network, focus or clock between them. Answers what
    happened, and how much game time was played before it."""
    rng = random.Random(seed)
    folder = out / "monkey" / f"{save_name}-{seed}"
    copy_save(save, folder / "data")
    log_path = folder / "log.txt"
    log_path.unlink(missing_ok=True)
    # Launches fall on any day and hour of two years, so day ends, week ends and events turn over.
    now = NOW + rng.randrange(0, 2 * 365 * 86400)
    driver = Driver(build, folder / "data", log_path, seed=seed, now=now)
    played, outcome, detail, visited = 0.0, "ok", "", set()
    try:
        while played < seconds:
            change = rng.choice(["network off", "network on", "focus", "clock", "none", "none"])
            if change == "focus":
                driver.send("focus off")
                driver.send(f"clock {rng.randrange(1, 3 * 86400)}")
                driver.send("focus on")
            elif change == "clock":
                # Now and then the device's clock is set back, as a player hunting for energy does.
                driver.send(f"clock {rng.choice([-1, 1]) * rng.randrange(1, 2 * 86400)}")
            elif change != "none":
                driver.send(change)
            length = min(chunk, seconds - played)
            answer = driver.send(f"monkey {length}")
            if not answer["ok"]:
                outcome, detail = "stuck", answer["error"]
                break
            played += length
            state = driver.send("state")
            visited.add(f"{state.get('screen')}/{state.get('gameState')}")
            if state.get("faults"):
                outcome = "fault"
                lines = driver.send("log").get("lines", [])
                detail = [line for line in lines if "rror" in line or "ault" in line][-10:]
                break
    except DriverGone as gone:
        outcome, detail = "crash", [str(gone), *tail(log_path)]
    status = driver.quit() if driver.process.poll() is None else driver.process.returncode
    if outcome == "ok" and status != 0:
        outcome, detail = "crash", [f"the driver ended with status {status}", *tail(log_path)]
    if outcome == "ok":
        shutil.rmtree(folder / "data", ignore_errors=True)
    return {"save": save_name, "seed": seed, "now": now, "seconds": played, "outcome": outcome, "detail": detail,
            "visited": sorted(visited), "folder": str(folder)}


def command_monkey(arguments):
    build = arguments.build
    out = arguments.out / ("monkey-sanitize" if arguments.sanitize else "")
    saves = make_saves(arguments.build, arguments.out)
    if arguments.sanitize:
        build = arguments.sanitize
        ready_sanitizer(build, arguments.build)
    total = arguments.hours * 3600
    sessions = []
    plans, planned, seed = [], 0.0, arguments.first_seed
    while planned < total:
        name = list(saves)[seed % len(saves)]
        length = min(arguments.session_seconds, total - planned)
        plans.append((name, seed, length))
        planned += length
        seed += 1
    started = time.monotonic()
    with ThreadPoolExecutor(arguments.jobs) as pool:
        futures = [pool.submit(monkey_session, build, out, name, saves[name], seed, length, arguments.chunk)
                   for name, seed, length in plans]
        for future in futures:
            session = future.result()
            sessions.append(session)
            if session["outcome"] != "ok":
                print(f"{session['outcome']}: {session['save']} seed {session['seed']}: {session['detail']}")
    played = sum(session["seconds"] for session in sessions)
    counts = {kind: sum(session["outcome"] == kind for session in sessions) for kind in ("fault", "stuck", "crash")}
    summary = {"build": str(build), "sessions": len(sessions), "gameHours": round(played / 3600, 3),
               "wallMinutes": round((time.monotonic() - started) / 60, 1), **counts,
               "bySave": {name: round(sum(s["seconds"] for s in sessions if s["save"] == name) / 3600, 3)
                          for name in saves},
               "visited": sorted({place for session in sessions for place in session["visited"]})}
    write_report(arguments.out, "monkey-sanitize" if arguments.sanitize else "monkey",
                 {"summary": summary, "failures": [s for s in sessions if s["outcome"] != "ok"]})
    return not any(counts.values())


# --- Kills ---------------------------------------------------------------------------------------------------------

# Changes to these keys are the money itself.
CURRENCY_KEYS = {"PLAYER_COINS", "PLAYER_GEMS", "PLAYER_EVENT_COINS"}
# These change beside the money or on their own, and show neither what was bought nor that a reward was taken.
BOOKKEEPING_PREFIXES = ("PLAYER_COINS_", "PLAYER_GEMS_", "PLAYER_EVENT_COINS_", "SAVE_KEYS", "WRITELOCK", "AGP_",
                        "EVENT_DATABASE", "ANALYTICS", "TRACK_EVENT", "NUM_GAMES", "SESSION", "LEVEL_START_TIME",
                        "LEVEL_ATTEMPTS", "COIN_DOUBLER_SHOW", "WIN_STREAK", "LOSE_STREAK", "NO_PROGRESS_STREAK",
                        "WAS_RESTART_KEY", "HUB_FIRST_OPEN_TIME", "MISSIONS_SENT_ANALYTICS")

# Where the kills fall: the autopilot buys in the garage, takes results and chests, claims missions, gifts and the
# daily reward between runs. Each starts from a save and plays one command.
KILL_SCENARIOS = [
    {"name": "first-runs", "save": "new", "command": "campaign 3"},
    {"name": "mid-campaign", "save": "mid", "command": "campaign 10"},
    # Random taps on a finished game: the store, missions, the daily reward, the event, the garage.
    {"name": "claims", "save": "finished", "command": "monkey 600"},
]

HISTORY_SQL = """
CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);
CREATE TABLE history(seq INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT, value);
CREATE TRIGGER history_set AFTER INSERT ON prefs BEGIN INSERT INTO history(key, value) VALUES(new.key, new.value); END;
CREATE TRIGGER history_delete AFTER DELETE ON prefs BEGIN INSERT INTO history(key, value) VALUES(old.key, NULL); END;
"""


def with_history(data):
    """Has prefs.db of the folder keep every change it stores, in the same transactions as the game's."""
    with closing(sqlite3.connect(data / "prefs.db")) as database:
        database.executescript(HISTORY_SQL)


def read_history(data):
    with closing(sqlite3.connect(data / "prefs.db")) as database:
        integrity = database.execute("PRAGMA integrity_check").fetchone()[0]
        rows = database.execute("SELECT key, value FROM history ORDER BY seq").fetchall()
        prefs = dict(database.execute("SELECT key, value FROM prefs").fetchall())
    return integrity, rows, prefs


def is_bookkeeping(key):
    return key.startswith(BOOKKEEPING_PREFIXES)


def flushes(rows, boundaries):
    """The history cut into stored saves. A save writes its keys in ascending order, so a key that does not ascend
    starts another; and a kill can only fall between two saves. Neighbouring saves may still be read as one."""
    groups, start = [], 0
    for index in range(1, len(rows) + 1):
        if index == len(rows) or index in boundaries or rows[index][0] <= rows[index - 1][0]:
            groups.append((start, index))
            start = index
    return groups


def as_number(value):
    try:
        return int(value)
    except (TypeError, ValueError):
        return None


def money_without_record(rows, boundaries):
    """Saves that change a balance but nothing that says why: money paid for what is not stored yet (and is lost by
    a kill), or a reward paid whose claim is not stored yet (and is paid again after one)."""
    found, balances, examined = [], {}, 0
    for start, end in flushes(rows, boundaries):
        keys = [key for key, _ in rows[start:end]]
        changes = {}
        for key, value in rows[start:end]:
            if key in CURRENCY_KEYS:
                before, after = balances.get(key), as_number(value)
                if before is not None and after is not None and after != before:
                    changes[key] = after - before
                balances[key] = after
        examined += bool(changes)
        if changes and not any(key not in CURRENCY_KEYS and not is_bookkeeping(key) for key in keys):
            found.append({"rows": [start, end], "changes": changes, "keys": keys,
                          "next": [key for key, _ in rows[end:end + 12]]})
    return found, examined


def kill_trial(build, out, scenario, save, index, duration, seed):
    """Kills a launch playing the scenario at a random moment, then launches again on what the kill left."""
    rng = random.Random(seed * 1000 + index)
    folder = out / "kills" / f"{scenario['name']}-{index}"
    data = folder / "data"
    copy_save(save, data)
    with_history(data)
    log_path = folder / "log.txt"
    log_path.unlink(missing_ok=True)
    delay = rng.uniform(0.05, duration)
    driver = Driver(build, data, log_path, seed=seed)
    timer = threading.Timer(delay, driver.process.kill)
    timer.start()
    try:
        driver.send(scenario["command"])
        finished = True
    except DriverGone:
        finished = False
    timer.cancel()
    if driver.process.poll() is None:
        driver.kill()
    else:
        driver.log.close()
    integrity, rows, killed = read_history(data)
    result = {"scenario": scenario["name"], "index": index, "delay": round(delay, 3), "finished": finished,
              "rows": len(rows), "keys": [key for key, _ in rows], "integrity": integrity, "problems": []}
    if integrity != "ok":
        result["problems"].append(f"prefs.db is damaged: {integrity}")
    # The next launch: it must start, come to the hub through whatever the kill left open, and count no fault.
    relaunch = Driver(build, data, log_path, seed=seed, now=NOW + 600)
    try:
        answer = relaunch.send("campaign 0")
        if not answer["ok"]:
            result["problems"].append(f"after the kill, the game does not come to the hub: {answer['error']}")
        state = relaunch.send("state")
        if state.get("faults"):
            result["problems"].append(f"after the kill, {state['faults']} faults")
        result["after"] = {"coins": state.get("coins"), "gems": state.get("gems"), "screen": state.get("screen")}
    except DriverGone as gone:
        result["problems"].append(f"after the kill, the game does not start again: {gone}")
    status = relaunch.quit() if relaunch.process.poll() is None else relaunch.process.returncode
    if status != 0 and not result["problems"]:
        result["problems"].append(f"after the kill, the launch ended with status {status}")
    result["killed"] = {"coins": as_number(killed.get("PLAYER_COINS")), "gems": as_number(killed.get("PLAYER_GEMS"))}
    if not result["problems"]:
        shutil.rmtree(data, ignore_errors=True)
    else:
        result["log"] = tail(log_path)
    return result


def reference_run(build, out, scenario, save, seed):
    """The scenario played to its end, with its stored history, and how long it takes."""
    folder = out / "kills" / f"{scenario['name']}-reference"
    data = folder / "data"
    copy_save(save, data)
    with_history(data)
    (folder / "log.txt").unlink(missing_ok=True)
    started = time.monotonic()
    driver = Driver(build, data, folder / "log.txt", seed=seed)
    answer = driver.send(scenario["command"])
    seconds = time.monotonic() - started
    status = driver.quit()
    if not answer["ok"] or status != 0:
        raise SystemExit(f"the {scenario['name']} scenario fails without a kill: {answer.get('error', status)}")
    return seconds, read_history(data)[1]


def command_kills(arguments):
    saves = make_saves(arguments.build, arguments.out)
    started = time.monotonic()
    trials, findings, diverged, balance_changes = [], [], 0, 0
    for number, scenario in enumerate(KILL_SCENARIOS):
        count = arguments.count // len(KILL_SCENARIOS) + (number < arguments.count % len(KILL_SCENARIOS))
        duration, reference = reference_run(arguments.build, arguments.out, scenario, saves[scenario["save"]], SEED)
        with ThreadPoolExecutor(arguments.jobs) as pool:
            results = list(pool.map(lambda index: kill_trial(arguments.build, arguments.out, scenario,
                                                             saves[scenario["save"]], index, duration, SEED),
                                    range(count)))
        trials += results
        # Each kill shows where one save ended. Where the history of a killed launch is not the reference's, the
        # game did not play alike, and that kill tells nothing of where saves end.
        keys = [key for key, _ in reference]
        alike = [result for result in results if result["keys"] == keys[:result["rows"]]]
        boundaries = {result["rows"] for result in alike}
        diverged += len(results) - len(alike)
        for result in results:
            del result["keys"]
        found, examined = money_without_record(reference, boundaries)
        balance_changes += examined
        findings += [{"scenario": scenario["name"], **finding} for finding in found]
    failed = [trial for trial in trials if trial["problems"]]
    summary = {"kills": len(trials), "killedMidway": sum(not trial["finished"] for trial in trials),
               "failedToRestart": len(failed), "savesChangingABalance": balance_changes,
               "moneyWithoutRecord": len(findings),
               "playedOtherwiseThanTheReference": diverged,
               "wallMinutes": round((time.monotonic() - started) / 60, 1)}
    write_report(arguments.out, "kills", {"summary": summary, "failures": failed, "moneyWithoutRecord": findings})
    for finding in findings:
        print(f"{finding['scenario']}: {finding['changes']} stored with only {finding['keys']}; "
              f"next: {finding['next']}")
    return not failed and not findings


# --- Fuzz ----------------------------------------------------------------------------------------------------------

# A few inputs of the right shape for each fuzzer to grow from.
FUZZ_SEEDS = {
    "sheet_fuzzer": ["ID,Level,Damage\nspikes,1,12.5\nrocket,2,\"1,5\"\n", "a;b\n\"x\"\"y\",\n"],
    "localized_text_fuzzer": ["key,en,ar\nHELLO,\"Hi, <b>{0}</b>\",مرحبا\n", "A,\"<size=75%>x</size>\"\n"],
    "rich_text_fuzzer": ["<b>bold</b> <size=75%>small</size> <sprite=0 color=#56CB00> <link=\"terms\">t</link>",
                         "<color=#71FF41><line-height=85%>x</line-height></color>"],
    "record_fuzzer": ['{"items":[{"i":0,"l":11,"s":2,"t":2}],"machines":[{"i":"Machine-4slot-Standard",'
                      '"s":[{"i":1,"p":false}],"l":1,"e":true}],"shards":[],"stats":[{"t":0,"i":0,"m":41}]}',
                      '{"amount":6,"maxEnergy":10,"lastGained":-1,"timeElapsed":0}',
                      '{"id":"BLOSSOM_RUSH","isActive":1,"startDate":"2025-01-06T00:00:00Z","eventProgress":0.5}'],
    "service_request_fuzzer": ["\x0blogin\n{\"deviceId\":\"x\",\"platform\":\"IOS\"}",
                               "\x0bsetPlayerData\n{\"key\":\"INVENTORY\",\"value\":{\"a\":1},\"writeLock\":\"1\"}",
                               "\x0bscoresAroundPlayer\n{\"key\":\"ENDLESS\",\"period\":\"2025-01-06\"}",
                               "\x07/packages/GAME_DATA_1.zip\n", "\x03/api/runScript\n{\"key\":\"GET_TIME\"}"],
    "service_reply_fuzzer": [b"\x40{\"version\":12,\"main\":{\"name\":\"m\",\"url_levels\":\"x\"},\"groups\":[]}",
                             b"\xc8{\"error\":{\"code\":1004,\"description\":\"no\",\"data\":{\"a\":1}}}",
                             b"\x00"],
}


def zip_seed():
    import io
    import zipfile
    bytes_ = io.BytesIO()
    with zipfile.ZipFile(bytes_, "w") as archive:
        archive.writestr("GameData/levels.csv", "a,b\n1,2\n")
        archive.writestr("manifest.json", '{"version":3}')
    return bytes_.getvalue()


def fuzzer_names():
    return sorted(path.stem for path in (ROOT / "tests/fuzz").glob("*_fuzzer.cpp"))


def build_fuzzers(fuzz_build, release_build, names):
    if not (fuzz_build / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", "fuzz"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", fuzz_build, "-j", "3", "--target", *names], cwd=ROOT, check=True)
    subprocess.run(["cmake", "--build", release_build, "-j", "3", "--target", "baked"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    borrow_content(fuzz_build, release_build)


def ready_sanitizer(sanitize_build, release_build):
    """Brings both builds' driver up to the tree, so that the sanitizer build and the content it borrows from the
    optimised one are of one source."""
    for build, targets in ((release_build, ["scarvale-drive", "baked"]), (sanitize_build, ["scarvale-drive"])):
        subprocess.run(["cmake", "--build", build, "-j", "3", "--target", *targets], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
    borrow_content(sanitize_build, release_build)


def borrow_content(build, release_build):
    """Gives a sanitizer build that has only built its programs the optimised build's baked content: baking it
    again under the sanitizers would give the same files, slowly."""
    content = build / "content"
    content.mkdir(exist_ok=True)
    for entry in (release_build / "content").iterdir():
        if not (content / entry.name).exists():
            (content / entry.name).symlink_to(entry.resolve())


def run_fuzzer(fuzz_build, out, name, seconds):
    folder = out / "fuzz" / name
    corpus, findings = folder / "corpus", folder / "findings"
    corpus.mkdir(parents=True, exist_ok=True)
    findings.mkdir(exist_ok=True)
    seeds = [seed if isinstance(seed, bytes) else seed.encode() for seed in FUZZ_SEEDS.get(name, [])]
    if name == "zip_fuzzer":
        seeds.append(zip_seed())
    for number, seed in enumerate(seeds):
        (corpus / f"seed-{number}").write_bytes(seed)
    command = [fuzz_build / name, corpus, f"-max_total_time={seconds}", "-timeout=10", "-rss_limit_mb=2048",
               f"-artifact_prefix={findings}/", "-print_final_stats=1"]
    with open(folder / "log.txt", "w") as log:
        status = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT, cwd=folder).returncode
    lines = (folder / "log.txt").read_text(errors="replace").splitlines()
    runs = next((line.split(":")[1].strip() for line in lines if line.startswith("stat::number_of_executed_units")),
                "?")
    return {"fuzzer": name, "status": status, "runs": runs, "corpus": len(list(corpus.iterdir())),
            "findings": sorted(path.name for path in findings.iterdir()),
            "detail": [line for line in lines if "ERROR" in line or "SUMMARY" in line or "deadly" in line][:6]}


def command_fuzz(arguments):
    names = arguments.only or fuzzer_names()
    build_fuzzers(arguments.fuzz_build, arguments.build, names)
    with ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(pool.map(lambda name: run_fuzzer(arguments.fuzz_build, arguments.out, name,
                                                        int(arguments.minutes * 60)), names))
    summary = {result["fuzzer"]: f"{result['runs']} runs, {len(result['findings'])} findings" for result in results}
    write_report(arguments.out, "fuzz", {"summary": summary, "results": results})
    return all(result["status"] == 0 and not result["findings"] for result in results)


# --- Disk ----------------------------------------------------------------------------------------------------------

def disk_trial(build, out, save, kind):
    """Plays from the save on a small file system of its own, which fills up, or turns read-only as the kernel
    turns a failing card read-only, once the hub shows; then the autopilot plays on through runs and purchases. The
    game must tell the player once that it cannot save and play on without a fault; the save stored before must come
    back whole."""
    folder = out / "disk" / kind
    shutil.rmtree(folder, ignore_errors=True)
    mount, image, log_path = folder / "mount", folder / "disk.img", folder / "log.txt"
    mount.mkdir(parents=True)
    subprocess.run(["truncate", "-s", "48M", image], check=True)
    subprocess.run(["mkfs.ext4", "-q", image], check=True)
    subprocess.run(["mount", "-o", "loop,errors=remount-ro", image, mount], check=True)
    result = {"kind": kind, "problems": []}
    try:
        data = mount / "data"
        copy_save(save, data)
        driver = Driver(build, data, log_path)
        driver.send("campaign 0")
        before = driver.send("state")
        # Going to the background stores everything: this is the last good save.
        driver.send("focus off")
        driver.send("focus on")
        good = prefs_of(data)
        if kind == "full":
            fill(mount / "filler")
        else:
            device = Path(subprocess.run(["findmnt", "-no", "SOURCE", mount], capture_output=True, text=True,
                                         check=True).stdout.strip()).name
            Path(f"/sys/fs/ext4/{device}/trigger_fs_error").write_text("read-only in mid-game\n")
        driver.send("log")
        # A change of a setting is the first write: the hub says at once that it could not be stored.
        driver.send("wait 3")
        driver.send("tap SagaMapScreen/Settings")
        driver.send("until SettingsPopup/Sound 5")
        driver.send("tap SettingsPopup/Sound")
        shown = driver.send("until GenericTextPopup/Panel/Content/Description 5").get("ok")
        driver.send("wait 0.5")
        driver.send(f"shot {folder / 'message.png'}")
        driver.send("key Escape")
        driver.send("wait 0.5")
        driver.send("key Escape")
        answer = driver.send("campaign 7")
        after = driver.send("state")
        lines = driver.send("log").get("lines", [])
        result.update(coinsBefore=before.get("coins"), coinsAfter=after.get("coins"), campaign=answer.get("ok"),
                      error=answer.get("error"), faults=after.get("faults"))
        # Each is said once for as long as saving fails: once by the log, and once to the player, who closes it.
        logged = [line for line in lines if "Could not save" in line]
        result["logged"] = logged[:2]
        result["loggedTimes"] = len(logged)
        result["toldTimes"] = sum("told that the game cannot be saved" in line for line in lines)
        closed = sum("ClosePopup: GenericTextPopup" in line for line in lines)
        if not logged:
            result["problems"].append("the log does not say that the game could not be saved")
        if not shown or not closed:
            result["problems"].append("the hub did not tell the player that the game could not be saved")
        if after.get("faults"):
            result["problems"].append(f"{after['faults']} faults")
        status = driver.quit()
        if status != 0:
            result["problems"].append(f"the launch ended with status {status}")
        # What is left on the disk is the last good save, whole, and the game starts on it.
        rescued = folder / "rescued"
        shutil.copytree(data, rescued, ignore=shutil.ignore_patterns("lock"))
        survived = prefs_of(rescued)
        lost = sorted(key for key in good if key not in survived)
        result["keysLost"] = lost
        if survived.get("PLAYER_COINS") is None:
            result["problems"].append("the stored save is gone")
        elif lost:
            result["problems"].append(f"the stored save lost {lost}")
        result["keysChanged"] = sorted(key for key in good if key in survived and survived[key] != good[key])
        again = Driver(build, rescued, log_path, now=NOW + 600)
        again.send("campaign 0")
        state = again.send("state")
        result["coinsAtRelaunch"] = state.get("coins")
        if state.get("faults") or again.quit() != 0:
            result["problems"].append("the next launch faults")
        if str(state.get("coins")) != str(survived.get("PLAYER_COINS")):
            result["problems"].append(f"the next launch has {state.get('coins')} coins, the save holds "
                                      f"{survived.get('PLAYER_COINS')}")
    finally:
        subprocess.run(["umount", mount])
        image.unlink(missing_ok=True)
    return result


def fill(path):
    """Writes until not one more byte fits."""
    with open(path, "wb", buffering=0) as filler:
        for size in (1 << 20, 4096, 1):
            try:
                while filler.write(b"\0" * size):
                    pass
            except OSError:
                pass


def prefs_of(data):
    try:
        with closing(sqlite3.connect(f"file:{data / 'prefs.db'}?mode=ro", uri=True)) as database:
            return dict(database.execute("SELECT key, value FROM prefs").fetchall())
    except sqlite3.Error:
        return {}


def command_disk(arguments):
    if os.geteuid() != 0:
        raise SystemExit("disk mounts a loop device, which takes root")
    saves = make_saves(arguments.build, arguments.out, ["mid"])
    results = [disk_trial(arguments.build, arguments.out, saves["mid"], kind) for kind in ("full", "read-only")]
    write_report(arguments.out, "disk", {"summary": {r["kind"]: r["problems"] or "ok" for r in results},
                                         "results": results})
    return not any(result["problems"] for result in results)


# --- Hash ----------------------------------------------------------------------------------------------------------

def campaign_hash(build, out, name, seed, now):
    folder = out / "hash" / name
    shutil.rmtree(folder, ignore_errors=True)
    (folder / "data").mkdir(parents=True)
    driver = Driver(build, folder / "data", folder / "log.txt", seed=seed, now=now)
    answer = driver.send("campaign 10", time_limit=3 * COMMAND_TIME_LIMIT_SECONDS)
    state = driver.send("state")
    status = driver.quit()
    return {"build": str(build), "ok": answer["ok"] and status == 0, "error": answer.get("error"),
            "runs": len(answer.get("runs", [])), "hash": state.get("hash"), "faults": state.get("faults")}


def command_hash(arguments):
    builds = {"optimised": arguments.build, "sanitizer": arguments.sanitize}
    ready_sanitizer(arguments.sanitize, arguments.build)
    with ThreadPoolExecutor(2) as pool:
        results = dict(zip(builds, pool.map(
            lambda name: campaign_hash(builds[name], arguments.out, name, arguments.seed, arguments.now), builds)))
    same = len({result["hash"] for result in results.values()}) == 1 and all(r["ok"] for r in results.values())
    write_report(arguments.out, "hash", {"summary": {"same": same, "seed": arguments.seed, "now": arguments.now,
                                                     **{name: r["hash"] for name, r in results.items()}},
                                         "results": results})
    return same


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the optimised build (build/)")
    parser.add_argument("--sanitize", type=Path, default=ROOT / "build-sanitize", help="the sanitizer build")
    parser.add_argument("--fuzz-build", type=Path, default=ROOT / "build-fuzz", help="the fuzz build")
    parser.add_argument("--out", type=Path, default=None, help="where results go (BUILD/reliability)")
    parser.add_argument("--jobs", type=int, default=3, help="processes at once (3)")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("saves", help="makes the saves that the others start from")
    monkey = commands.add_parser("monkey", help="random play for a number of game hours")
    monkey.add_argument("--hours", type=float, default=10)
    monkey.add_argument("--session-seconds", type=float, default=900, help="game time of one launch")
    monkey.add_argument("--chunk", type=float, default=60, help="game time between two changes of network or clock")
    monkey.add_argument("--first-seed", type=int, default=1)
    monkey.add_argument("--sanitized", dest="sanitized", action="store_true", help="plays the sanitizer build")
    kills = commands.add_parser("kills", help="SIGKILLs during purchases, claims and results")
    kills.add_argument("--count", type=int, default=200)
    fuzz = commands.add_parser("fuzz", help="every fuzzer for a while")
    fuzz.add_argument("--minutes", type=float, default=10)
    fuzz.add_argument("--only", nargs="*", help="these fuzzers alone")
    commands.add_parser("disk", help="a full disk and a read-only data folder in mid-game")
    hashes = commands.add_parser("hash", help="campaign 10 in both builds gives one hash")
    hashes.add_argument("--seed", type=int, default=7)
    hashes.add_argument("--now", type=int, default=NOW)
    arguments = parser.parse_args()
    arguments.build, arguments.sanitize = arguments.build.resolve(), arguments.sanitize.resolve()
    arguments.fuzz_build = arguments.fuzz_build.resolve()
    arguments.out = (arguments.out or arguments.build / "reliability").resolve()
    if arguments.command == "monkey" and not arguments.sanitized:
        arguments.sanitize = None
    handler = globals()[f"command_{arguments.command}"]
    sys.exit(0 if handler(arguments) else 1)


if __name__ == "__main__":
    main()
