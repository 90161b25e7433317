#!/usr/bin/env python3
"""Draws one picture of the whole campaign: a strip of screenshots for each level, top to bottom, left to right along
the run, as a boulder strong enough for every level sees it with the throttle held down.

    tools/campaign_overview.py [--build build] [--out docs/campaign.png] [--levels 1,2,...] [--shots 6]

It plays each level through scarvale-drive twice, in build/overview/: once to time the run, and once to take the shots
evenly along it, up to its end. It puts them together itself, so it needs nothing but Python.
"""

import argparse
import concurrent.futures
import os
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Wide enough to read a level's look, small enough for eleven strips to make one picture.
SHOT_SIZE = (325, 150)
GAP = 4
# The driver's clock: how often a run is looked at, and how long one may go on at most.
STEP = 0.5
MAX_SECONDS = 200
BACKGROUND = (34, 27, 58)


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA picture without interlacing, as rows of RGB bytes."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 255
        previous = line
        if channels == 4:
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[0::4], line[1::4], line[2::4]
            rows.append(rgb)
        else:
            rows.append(line)
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def play(build, level, shots):
    """Plays a level with the throttle held down, twice: once to time the run, once to shoot it evenly along."""
    sys.path.insert(0, str(ROOT / "tools"))
    from run_play_scripts import Play

    folder = build / "overview"
    folder.mkdir(parents=True, exist_ok=True)
    game = Play(folder / f"level{level}.play", build, False)
    game.folder, game.data = folder / f"level{level}", folder / f"level{level}" / "data"
    shutil.rmtree(game.folder, ignore_errors=True)
    game.data.mkdir(parents=True)
    paths = [game.folder / f"shot_{shot}.png" for shot in range(shots)]
    with (game.folder / "log.txt").open("w") as game.log:
        try:
            seconds = None
            for shoot_at in (None, "measured"):
                game.do_save("strong")
                game.do_launch("--size", f"{SHOT_SIZE[0]}x{SHOT_SIZE[1]}", "--pref", "TUTORIAL_STATE=0",
                               "--pref", f"SELECTED_LEVEL_NUMBER={level}", "--pref", "WAS_RESTART_KEY=1")
                game.send("wait 2")
                game.send("key Right down")
                elapsed, taken = 0.0, 0
                while elapsed < MAX_SECONDS:
                    game.send(f"wait {STEP}")
                    elapsed += STEP
                    if shoot_at and taken < shots and elapsed >= seconds * (taken + 0.5) / shots:
                        game.send(f"shot {paths[taken]}")
                        taken += 1
                    if game.send("state")["gameState"] != "GameRunning":
                        break
                seconds = elapsed
                game.do_quit()
        finally:
            game.kill_processes()
    return paths


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--out", type=Path, default=ROOT / "docs/campaign.png")
    parser.add_argument("--levels", default="1,2,3,4,5,6,7,8,9,10,11")
    parser.add_argument("--shots", type=int, default=6)
    options = parser.parse_args()
    levels = [int(level) for level in options.levels.split(",")]

    jobs = int(os.environ.get("SCARVALE_JOBS", 3))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        strips = list(pool.map(lambda level: play(options.build, level, options.shots), levels))

    width, height = SHOT_SIZE
    total_width = options.shots * width + (options.shots + 1) * GAP
    total_height = len(levels) * height + (len(levels) + 1) * GAP
    canvas = [bytearray(bytes(BACKGROUND) * total_width) for _ in range(total_height)]
    for row, strip in enumerate(strips):
        for column, path in enumerate(strip):
            shot_width, shot_height, pixels = read_png(path)
            top, left = GAP + row * (height + GAP), GAP + column * (width + GAP)
            for y in range(min(height, shot_height)):
                canvas[top + y][left * 3:(left + min(width, shot_width)) * 3] = pixels[y][:min(width, shot_width) * 3]
    write_png(options.out, total_width, total_height, canvas)
    print(f"{options.out}: {len(levels)} levels, {options.shots} shots each")


if __name__ == "__main__":
    main()
