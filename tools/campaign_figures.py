#!/usr/bin/env python3
"""Plays the campaign with the driver's autopilot and prints the figures that the economy is tuned by.

    tools/campaign_figures.py [--build build] [--seeds 1,2,3] [--jobs 3] [--plot docs/campaign_figures.svg]

It plays `campaign 10` from a fresh folder on each seed, and once more without upgrades; it lets each weapon kind
alone, at equal cost, roll one level; and it sends the strongest machine down the endless level. Then it prints the
runs that each level took, the length of the runs, the level where the game stalls without upgrades, the longest
stretch of runs after which nothing could be bought, the weapon table and the endless run, and plots runs, coins and
power by level. A full measurement takes some minutes; `--quick` plays one seed to level 2 and skips the rest.
"""

import argparse
import concurrent.futures
import csv
import json
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile

from economy import Content, endless_level

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Noon UTC on Monday 6 January 2025, as the driver scripts start.
NOW = 1736164800
LAST_LEVEL = 10
# The level on which the weapons are compared, each alone on a machine with nothing else bought, at the first level
# of the level's tier: every kind's upgrades cost the same, so that is equal cost.
WEAPON_LEVEL = 2
WEAPON_SEEDS = (1, 2, 3)
# The kinds that mount on the boulder, by the number that saves give them.
WEAPON_KINDS = {
    "Spikes": 0, "Laser": 1, "PhaseEngine": 2, "PhaseSabers": 3, "StunGun": 4, "C4Drone": 5, "Rocket": 6,
    "RollerMines": 7, "FlameThrower": 8, "PhaseBall": 10, "Lance": 11, "Shockwave": 13, "Shotgun": 14,
    "MachineGun": 15, "PortableBlackHole": 16, "DiscBlades": 17, "Dash": 18, "Overdrive": 19, "PlasmaGun": 20,
    "StaticDischarge": 21, "Slam": 22, "Mortar": 23,
}
WEAPON_COLUMNS = ("distance", "kills", "damage")


def drive(build, commands, seed=1, prefs=(), data_dir=None):
    """Runs the driver on a fresh folder (or the one given) and returns its answers, one a command."""
    with tempfile.TemporaryDirectory(prefix="scarvale-figures-") as fresh:
        folder = data_dir or fresh
        arguments = [os.path.join(build, "scarvale-drive"), "--data-dir", folder, "--seed", str(seed), "--now", str(NOW)]
        for key, value in prefs:
            arguments += ["--pref", f"{key}={value}"]
        done = subprocess.run(arguments, input="\n".join(commands) + "\n", capture_output=True, text=True)
        answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
        if len(answers) < len(commands):
            raise RuntimeError(f"the driver answered {len(answers)} of {len(commands)} commands:\n{done.stderr[-2000:]}")
        return answers


def campaign(build, seed, no_upgrades=False, last_level=LAST_LEVEL):
    command = f"campaign {last_level}" + (" --no-upgrades" if no_upgrades else "")
    answer = drive(build, [command], seed)[0]
    stalled = None
    if not answer["ok"]:
        found = re.search(r"level (\d+) is not completed", answer.get("error", ""))
        if not found:
            raise RuntimeError(f"seed {seed}: {answer.get('error')}")
        stalled = int(found.group(1))
    return {"seed": seed, "runs": answer.get("runs", []), "stalled": stalled}


def power(run):
    return run["power"]["weapons"] + run["power"]["stats"]


def runs_by_level(runs):
    counts = {}
    for run in runs:
        counts[run["level"]] = counts.get(run["level"], 0) + 1
    return counts


def longest_gap(runs):
    """The most runs in a row after which the garage had nothing to sell for the coins."""
    longest = current = 0
    for run in runs:
        if "bought" not in run:
            continue
        current = 0 if run["bought"] > 0 else current + 1
        longest = max(longest, current)
    return longest


def print_campaigns(played):
    levels = sorted({run["level"] for game in played for run in game["runs"]})
    print("Runs per level (level 0 is the tutorial)")
    print("seed  " + " ".join(f"{level:>4}" for level in levels) + "  total")
    for game in played:
        counts = runs_by_level(game["runs"])
        print(f"{game['seed']:>4}  " + " ".join(f"{counts.get(level, 0):>4}" for level in levels) +
              f"  {len(game['runs']):>5}" + (f"  stalled on {game['stalled']}" if game["stalled"] else ""))
    runs = [run for game in played for run in game["runs"]]
    won = [run["seconds"] for run in runs if run["won"]]
    lost = [run for run in runs if not run["won"]]
    print()
    print(f"Won runs: {len(won)}, {min(won):.0f} to {max(won):.0f} s, median {statistics.median(won):.0f} s")
    for level in levels:
        seconds = [run["seconds"] for run in runs if run["won"] and run["level"] == level]
        if seconds:
            print(f"  level {level:>2}: {min(seconds):5.0f} to {max(seconds):5.0f} s")
    if lost:
        paid = [run["coins"] for run in lost]
        print(f"Lost runs: {len(lost)}, paying {min(paid)} to {max(paid)} coins")
    print("Longest stretch of runs with nothing new to buy: " +
          ", ".join(f"seed {game['seed']}: {longest_gap(game['runs'])}" for game in played))


def level_figures(played):
    """Per level, over the seeds: the mean runs, the mean coins a run paid and the mean power at its first run."""
    figures = {}
    for level in sorted({run["level"] for game in played for run in game["runs"]}):
        runs, coins, powers = [], [], []
        for game in played:
            mine = [run for run in game["runs"] if run["level"] == level]
            if not mine:
                continue
            runs.append(len(mine))
            coins.append(statistics.mean(run["coins"] for run in mine))
            powers.append(power(mine[0]))
        figures[level] = (statistics.mean(runs), statistics.mean(coins), statistics.mean(powers))
    return figures


def weapon_run(build, kind, seed, level=WEAPON_LEVEL):
    """One run of the level with the weapon of that kind alone on the machine (none for None)."""
    weapon_level = (level - 1) * 10 + 1
    items = [] if kind is None else [{"i": WEAPON_KINDS[kind], "l": weapon_level, "s": 0, "t": level}]
    inventory = {"items": items, "machines": [{"i": "Machine-4slot-Standard", "s": [], "l": 1, "e": True}],
                 "shards": [], "stats": []}
    prefs = [("TUTORIAL_STATE", 0), ("UNLOCKED_LEVELS", json.dumps(list(range(1, level + 1)))),
             ("COMPLETED_LEVELS", json.dumps(list(range(1, level)))),
             # The level's own pickups would mount a second weapon.
             ("WEAPON_TRIGGER_LANCE", 1), ("WEAPON_TRIGGER_MACHINEGUN", 1), ("WEAPON_TRIGGER_MORTAR", 1),
             ("INVENTORY", json.dumps(inventory, separators=(",", ":")))]
    commands = ["until SagaMapScreen/Content/Play", "wait 3", "tap SagaMapScreen/Content/Play", "wait 4", "state",
                "run"]
    answers = drive(build, commands, seed, prefs)
    if answers[4].get("level") != level or not answers[5]["ok"]:
        raise RuntimeError(f"{kind} on level {level}, seed {seed}: {answers[4].get('level')}, {answers[5]}")
    return answers[5]


def weapon_table(build, pool):
    kinds = [None] + sorted(WEAPON_KINDS)
    played = {kind: [pool.submit(weapon_run, build, kind, seed) for seed in WEAPON_SEEDS] for kind in kinds}
    table = {}
    for kind, runs in played.items():
        answers = [run.result() for run in runs]
        table[kind] = {column: statistics.mean(answer[column] for answer in answers) for column in WEAPON_COLUMNS}
        table[kind]["won"] = sum(answer["won"] for answer in answers)
    return table


def print_weapon_table(table):
    level = (WEAPON_LEVEL - 1) * 10 + 1
    print(f"Each kind alone at level {level} on level {WEAPON_LEVEL}, nothing else bought, mean of seeds "
          + ", ".join(map(str, WEAPON_SEEDS)) + " (* the best of a column; runs won)")
    best = {column: max(table[kind][column] for kind in WEAPON_KINDS) for column in WEAPON_COLUMNS}
    bare = table[None]
    print(f"{'kind':<18}" + "".join(f"{column:>11}" for column in WEAPON_COLUMNS) + "   won  better than none at")
    for kind in [None] + sorted(WEAPON_KINDS, key=lambda k: -table[k]["distance"]):
        row = table[kind]
        cells = "".join(f"{row[c]:>10.0f}" + ("*" if kind and row[c] == best[c] else " ") for c in WEAPON_COLUMNS)
        better = [c for c in WEAPON_COLUMNS if kind and row[c] > bare[c]]
        print(f"{kind or '(none)':<18}{cells}   {row['won']:>3}  {', '.join(better) if kind else ''}")
    useless = [kind for kind in WEAPON_KINDS if all(table[kind][c] <= bare[c] for c in WEAPON_COLUMNS)]
    everything = [kind for kind in WEAPON_KINDS if all(table[kind][c] == best[c] for c in WEAPON_COLUMNS)]
    print("No better than no weapon: " + (", ".join(useless) or "none"))
    print("Best at everything: " + (", ".join(everything) or "none"))


# The strongest machine: the 5-slot one with five weapons at their last level and every stat at its last row.
STRONGEST_WEAPONS = ("MachineGun", "Rocket", "FlameThrower", "Laser", "Mortar")
STAT_ROWS = {0: 41, 2: 41, 3: 16, 5: 36, 8: 51, 10: 41}
LEADERBOARD_SCORE = "LeaderboardPopup/Panel/Content/Board/List/Viewport/Content/RowWithoutRewards/Score"


def endless(build, seed=1):
    """The strongest machine down the endless level, and what the leaderboard then shows for the player."""
    items = [{"i": WEAPON_KINDS[kind], "l": 110, "s": slot, "t": 11} for slot, kind in enumerate(STRONGEST_WEAPONS)]
    inventory = {"items": items, "machines": [{"i": "Machine-5slot-Standard", "s": [], "l": 1, "e": True}],
                 "shards": [], "stats": [{"t": t, "i": rows - 1, "m": rows} for t, rows in STAT_ROWS.items()]}
    level = endless_level(Content())
    prefs = [("TUTORIAL_STATE", 0), ("UNLOCKED_LEVELS", json.dumps(list(range(1, level + 1)))),
             ("COMPLETED_LEVELS", json.dumps(list(range(1, level)))),
             ("INVENTORY", json.dumps(inventory, separators=(",", ":")))]
    commands = ["until SagaMapScreen/Content/Play", "wait 3", "tap SagaMapScreen/Content/Play",
                "until NicknameInputPopup/Panel/Content/Name 5", "wait 0.5", "tap NicknameInputPopup/Panel/Content/Name",
                "type Rocky", "tap NicknameInputPopup/Panel/Buttons/Submit", "wait 4", "state", "run",
                "until ResultsScreen/Content/Buttons/Home 30", "until RunChestPopup/Claim 15", "wait 2.2",
                "tap RunChestPopup/Claim", "gone RunChestPopup 3", "tap ResultsScreen/Content/Home", "wait 2",
                "gone SagaMapScreen/AnimationBlocker 30", "until SagaMapScreen/Content/TopBar/Leaderboard 30", "wait 2",
                "tap SagaMapScreen/Content/TopBar/Leaderboard", "until LeaderboardPopup/Panel/Close 5", "wait 1.5",
                "ui"]
    answers = drive(build, commands, seed, prefs)
    failed = [answer for answer in answers if not answer["ok"]]
    run = answers[10]
    if failed or answers[9].get("level") != level:
        raise RuntimeError(f"the endless run: level {answers[9].get('level')}, {failed[:1]}")
    shown = [item["text"] for item in answers[-1]["items"] if item["path"].endswith(LEADERBOARD_SCORE)]
    return {"distance": run["distance"], "seconds": run["seconds"], "deathCondition": run["deathCondition"],
            "leaderboard": shown[0] if shown else None}


def plot(figures, path):
    """Three small charts side by side, in an SVG of its own: runs, coins a run (on a log scale) and power."""
    levels = sorted(figures)
    charts = [("runs on the level", [figures[level][0] for level in levels], False),
              ("coins a run (log scale)", [figures[level][1] for level in levels], True),
              ("power at its first run", [figures[level][2] for level in levels], False)]
    width, height, margin = 300, 220, 40
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * 3}" height="{height}" '
             'font-family="sans-serif" font-size="11">', f'<rect width="{width * 3}" height="{height}" fill="#fff"/>']
    for index, (title, values, is_log) in enumerate(charts):
        left = index * width + margin
        inner_w, inner_h = width - margin - 15, height - 2 * margin
        scaled = [math.log10(max(value, 1)) if is_log else value for value in values]
        top = max(scaled) or 1
        bottom = min(scaled) if is_log else 0
        span = (top - bottom) or 1

        def x(i):
            return left + inner_w * i / max(len(levels) - 1, 1)

        def y(v):
            return margin + inner_h * (1 - (v - bottom) / span)

        parts.append(f'<text x="{left + inner_w / 2}" y="20" text-anchor="middle" font-weight="bold">{title}</text>')
        parts.append(f'<line x1="{left}" y1="{margin + inner_h}" x2="{left + inner_w}" y2="{margin + inner_h}" '
                     'stroke="#888"/>')
        parts.append(f'<line x1="{left}" y1="{margin}" x2="{left}" y2="{margin + inner_h}" stroke="#888"/>')
        for label in (bottom, top):
            text = f"{10 ** label:,.0f}" if is_log else f"{label:,.0f}"
            parts.append(f'<text x="{left - 4}" y="{y(label) + 4}" text-anchor="end">{text}</text>')
        for i, level in enumerate(levels):
            parts.append(f'<text x="{x(i)}" y="{margin + inner_h + 14}" text-anchor="middle">{level}</text>')
        points = " ".join(f"{x(i):.1f},{y(v):.1f}" for i, v in enumerate(scaled))
        parts.append(f'<polyline points="{points}" fill="none" stroke="#f2662b" stroke-width="2"/>')
        for i, v in enumerate(scaled):
            parts.append(f'<circle cx="{x(i):.1f}" cy="{y(v):.1f}" r="3" fill="#f2662b"/>')
        parts.append(f'<text x="{left + inner_w / 2}" y="{height - 8}" text-anchor="middle">level</text>')
    parts.append("</svg>")
    with open(path, "w") as out:
        out.write("\n".join(parts) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("SCARVALE_JOBS", 3)))
    parser.add_argument("--plot", default=os.path.join(ROOT, "docs", "campaign_figures.svg"))
    parser.add_argument("--quick", action="store_true", help="one seed to level 2, nothing else: a smoke test")
    parser.add_argument("--save", help="also write what was played to this JSON file")
    parser.add_argument("--only", choices=["campaign", "stall", "weapons", "endless"], action="append")
    arguments = parser.parse_args()
    seeds = [int(seed) for seed in arguments.seeds.split(",")]
    only = set(arguments.only or ["campaign", "stall", "weapons", "endless"])
    if arguments.quick:
        seeds, only = seeds[:1], {"campaign"}

    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        last = 2 if arguments.quick else LAST_LEVEL
        games = [pool.submit(campaign, arguments.build, seed, False, last) for seed in seeds] if "campaign" in only else []
        stall = pool.submit(campaign, arguments.build, seeds[0], True) if "stall" in only else None
        saved = {}
        if games:
            played = [game.result() for game in games]
            saved["campaigns"] = played
            print_campaigns(played)
            if not arguments.quick:
                plot(level_figures(played), arguments.plot)
                print(f"Plotted runs, coins and power by level in {os.path.relpath(arguments.plot)}")
        if "weapons" in only:
            table = weapon_table(arguments.build, pool)
            saved["weapons"] = {kind or "(none)": row for kind, row in table.items()}
            print()
            print_weapon_table(table)
        if "endless" in only:
            far = endless(arguments.build)
            saved["endless"] = far
            print()
            print(f"The strongest machine on the endless level: {far['distance']:.0f} m in {far['seconds']:.0f} s, "
                  f"ended by {far['deathCondition']}; the leaderboard shows {far['leaderboard']}")
        if stall:
            game = stall.result()
            saved["withoutUpgrades"] = game
            print()
            print(f"Without upgrades, seed {game['seed']}: " + (f"stalls on level {game['stalled']}" if game["stalled"]
                                                                 else "never stalls"))
    if arguments.save:
        with open(arguments.save, "w") as out:
            json.dump(saved, out, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
