#!/usr/bin/env python3
"""Lays the driver scripts' screenshots out on contact sheets, one a topic, to look at side by side with the style
picture. Run the scripts first (./check, or tools/run_play_scripts.py with the folders below), then:

    tools/contact_sheets.py [--build build] [--out build/sheets] [SHEET...]

Each sheet gathers the pictures that its patterns find under BUILD/play/; a pattern that finds nothing is named on
standard error, as its script has not run or no longer takes that picture. Without names it makes every sheet, and
`folders` makes one more sheet for each folder of tests/play.
"""

import argparse
import glob
import os
import subprocess
import sys

# Patterns are relative to BUILD/play/. Order is the order on the sheet.
SHEETS = {
    "screens": [
        "map/look/*.png",
        "garage/look/en_*.png",
        "garage/look/ar_*.png",
        "events/garage/garage.png",
        "run/tutorial_screens/*.png",
        "levels/banners/*.png",
        "levels/race/*.png",
        "art/race_card/*.png",
        "levels/arrows/*.png",
        "results/level_one/*.png",
        "art/results_arabic/*.png",
        "store/look/*.png",
        "leaderboard/endless/*.png",
    ],
    "popups": [
        "interface/stock_popups/*.png",
        "interface/pause/*.png",
        "interface/controls/*.png",
        "ads/popups/*.png",
        "ads/arabic/*.png",
        "hub/boosters/*.png",
        "hub/missions_chains/*.png",
        "hub/missions_day/*.png",
        "rewards/look/*.png",
        "rewards/chain/*.png",
        "rewards/daily/*.png",
        "economy/lootbox/*.png",
        "store/single_offers/*.png",
        "store/free_gems/*.png",
        "events/garage/tickets.png",
        "events/garage/info_*.png",
        "events/reward/*.png",
        "gifts/time_warning/*.png",
        "gifts/doubler/*.png",
        "rateme/asking/*.png",
        "versioncheck/popups/*.png",
        "cloud/conflict/*.png",
        "backend/nickname/*.png",
        "run/continue/*.png",
        "garage/preview/*.png",
        "garage/tutorial_look/*.png",
    ],
    "weapons": [
        "weapons/contact_sheet/*.png",
        "art/top_tier/*.png",
        "garage/items/*.png",
        "garage/list_scroll/every_weapon.png",
    ],
    "themes": [
        "levels/themes/*.png",
        "map/areas/*.png",
    ],
}


def make_sheet(tool, out, pictures, columns, cell):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    command = [tool, out, *pictures, "--columns", str(columns), "--cell", str(cell)]
    return subprocess.run(command).returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--out")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--cell", type=int, default=360)
    parser.add_argument("sheets", nargs="*")
    args = parser.parse_args()
    play = os.path.join(args.build, "play")
    out = args.out or os.path.join(args.build, "sheets")
    tool = os.path.join(args.build, "scarvale-sheet")
    if not os.path.exists(tool):
        sys.exit(f"{tool} is missing: build first")

    wanted = args.sheets or list(SHEETS)
    ok = True
    for name in wanted:
        if name == "folders":
            for folder in sorted(glob.glob(os.path.join(play, "*", ""))):
                pictures = sorted(glob.glob(os.path.join(folder, "*", "*.png")))
                topic = os.path.basename(os.path.dirname(folder))
                if pictures:
                    ok &= make_sheet(tool, os.path.join(out, "folders", topic + ".png"), pictures, args.columns,
                                     args.cell)
            continue
        if name not in SHEETS:
            print(f"no sheet called {name}; there are {', '.join(SHEETS)} and folders", file=sys.stderr)
            ok = False
            continue
        pictures = []
        for pattern in SHEETS[name]:
            found = sorted(glob.glob(os.path.join(play, pattern)))
            if not found:
                print(f"{name}: nothing at {pattern}", file=sys.stderr)
            pictures += found
        if pictures:
            ok &= make_sheet(tool, os.path.join(out, name + ".png"), pictures, args.columns, args.cell)
        else:
            ok = False
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
