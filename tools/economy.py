#!/usr/bin/env python3
"""Writes the game's prices and rewards from the few growth parameters below.

    tools/economy.py            rewrites the numbers in content/ that follow from the parameters
    tools/economy.py --check    only says which of them differ, and fails if any do

Every number that this writes is kept in content/ beside what is authored by hand, and is never changed there: change
a parameter here and run it again. A level's difficulty and coin scale, a checkpoint's pay, the prices of stats,
weapons and machines, and the coins and gems of chests (the hidden ones too), missions, daily and chain rewards all come
from here.
"""

import argparse
import math
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# --- The parameters -------------------------------------------------------------------------------------------------

# The campaign's levels, the endless one last. Difficulty multiplies the hit points and mass of what the boulder meets.
# Level 1 is for learning, at difficulty 1. From SECOND_DIFFICULTY at level 2 it climbs to LAST_DIFFICULTY at the
# endless level, steeply at first and then more gently: its logarithm grows as a power of the level's number. Level
# 1's last row is FIRST_RAMP times harder than its first; later levels, whose players know the game, ramp up less:
# level n by FIRST_RAMP to the power 1 / sqrt(n).
LEVEL_COUNT = 11
SECOND_DIFFICULTY = 2.4
LAST_DIFFICULTY = 210
FIRST_RAMP = 1.9
# Some levels' layouts ask more of the boulder than others at one difficulty: a horde more than a sprint, say. Their
# difficulty is this much of what their number gives, so that none asks for too many runs; measured with
# tools/campaign_figures.py.
LAYOUT_FACTOR = {3: 1.7, 5: 1.6, 6: 0.7, 8: 0.55, 9: 0.4, 10: 0.45}
# Level n pays COIN_GROWTH times what level n - 1 pays, and its last row COIN_RAMP times its first. Prices climb at the
# same pace, so that a level's upgrades cost about the same number of its runs.
COIN_GROWTH = 1.52
COIN_RAMP = 1.4
# At coin scale 1: what a row adds to a win (doubling to its last row), and what a checkpoint pays the first time it is
# passed (five times as much at the last).
ROW_BONUS = 10
CHECKPOINT_COINS = 20
# What a level-1 run pays, about, which the rewards below are reckoned in.
RUN_COINS = 300
# How dear everything is: the first upgrade of a stat costs PRICE, and the upgrades that keep up with the next level
# PRICE_GROWTH times more than those of this one. It is below COIN_GROWTH, so that early levels, whose runs pay
# little, ask for about as many of them as late levels do.
PRICE = 2200
PRICE_GROWTH = 1.6
# A weapon's upgrade costs this share of a stat's, and buying one this many times a stat's first upgrade.
WEAPON_UPGRADE = 0.5
WEAPON_PURCHASE = 2
# In the garage a gem pays for this many stats' first upgrades' worth of coins.
UPGRADES_PER_GEM = 1.7
# An event starts its own machine with this many of its first upgrades' worth of event coins.
EVENT_STARTING_UPGRADES = 2
# A machine's upgrade, one for every two levels, costs this many times a stat's first upgrade at its level.
MACHINE_UPGRADE = 5
# Rewards, in runs of the level that pays them (login days and chain steps pay times the coin scale of the player's
# level; a daily mission's coins, which do not, keep up with a player who gets half a level further each day).
DAILY_COINS = (0.4, 0.6, 0.9)
DAILY_MISSION_COINS = 1
DAILY_MASTER_COINS = 3
# The least that a bonus is worth, in runs of the first of the levels that it serves.
MIN_COIN_BONUS = 0.3
# A level's hidden chest pays this many of its runs, for the jump that finds it.
HIDDEN_CHEST_COINS = 1
# Gems: each chain of missions pays FIRST_CHAIN_GEMS for its first step and LAST_CHAIN_GEMS for its last; the chain
# of timed rewards pays TIMED_CHAIN_GEMS for its first step, each step CHAIN_GROWTH times more than the last.
FIRST_CHAIN_GEMS = 2
LAST_CHAIN_GEMS = 15
TIMED_CHAIN_GEMS = 5
CHAIN_GROWTH = 1.5
# The endless level, past its rows: each checkpoint is this much harder and pays this much more than the one before.
ENDLESS_DIFFICULTY_STEP = 0.11
ENDLESS_COIN_STEP = 0.05

# --- What follows from them -----------------------------------------------------------------------------------------


def tidy(value, digits=3):
    """Three significant digits, as the game's own growth rules keep."""
    if value == 0:
        return 0
    unit = 10 ** (math.floor(math.log10(abs(value))) + 1 - digits)
    tidied = round(value / unit) * unit
    return int(tidied) if tidied >= 10 ** (digits - 1) else float(f"{tidied:.{digits}g}")


def number(value):
    return f"{tidy(value):g}" if isinstance(tidy(value), float) else str(tidy(value))


def level_difficulty(level):
    if level == 1:
        return 1
    power = math.log(math.log(LAST_DIFFICULTY) / math.log(SECOND_DIFFICULTY)) / math.log(LEVEL_COUNT - 1)
    by_number = math.exp(math.log(SECOND_DIFFICULTY) * (level - 1) ** power)
    return by_number * LAYOUT_FACTOR.get(level, 1)


def difficulty_ramp(level):
    return FIRST_RAMP ** (1 / math.sqrt(level))


def coin_scale(level):
    return COIN_GROWTH ** (level - 1)


def growth(first, last):
    return "{from: %s, to: %s}" % (number(first), number(last))


def level_lines(level, is_endless=False):
    """The numbers of one plan of the level set; the endless level's also hold its growth past its rows."""
    scale = coin_scale(level)
    lines = {
        "difficulty": growth(level_difficulty(level), level_difficulty(level) * difficulty_ramp(level)),
        "coinScale": growth(scale, scale * COIN_RAMP),
        "bonus": growth(ROW_BONUS * scale, 2 * ROW_BONUS * scale),
        "coins": growth(CHECKPOINT_COINS * scale, 5 * CHECKPOINT_COINS * scale),
        # A cargo level's delivery: a run's worth of its coins, or four within the time.
        "smallDeliveryBonus": number(RUN_COINS * scale),
        "bigDeliveryBonus": number(4 * RUN_COINS * scale),
    }
    if is_endless:
        last_difficulty = level_difficulty(level) * difficulty_ramp(level)
        last_coins = 5 * CHECKPOINT_COINS * scale
        lines["customData"] = "'" + (
            '{"coinReward": {"inc": %s, "mult": %s}, "difficulty": {"inc": %s, "mult": %s}, '
            '"coinMultiplier": {"inc": %s, "mult": %s}}'
            % (number(last_coins * ENDLESS_COIN_STEP), 1 + ENDLESS_COIN_STEP / 2,
               number(last_difficulty * ENDLESS_DIFFICULTY_STEP / 2), 1 + ENDLESS_DIFFICULTY_STEP / 2,
               number(scale * COIN_RAMP * ENDLESS_COIN_STEP / 2), 1 + ENDLESS_COIN_STEP / 2)) + "'"
    return lines


def per_row(total_growth, rows):
    """The growth of each row of a table whose rows span the campaign's levels, its last row at the last level."""
    return total_growth ** ((LEVEL_COUNT - 1) / (rows - 1))


# The machine's stats: their rows, and what their first upgrade costs in PRICE. Their rows span the campaign.
STATS = {
    "TorqueIntensityMultiplier": (41, 1),
    "MassMultiplier": (41, 1),
    "Fuel": (41, 1),
    "PassiveDamage": (51, 1),
    "CoinMultiplier": (36, 1.6),
    "JumpCooldown": (16, 1.6),
}


def stat_price(stat):
    rows, weight = STATS[stat]
    return "{from: %s, times: %s}" % (number(PRICE * weight), number(per_row(PRICE_GROWTH, rows)))


# A weapon has ten levels a tier and a tier a level.
WEAPON_ROWS_PER_LEVEL = 10


def weapon_prices():
    times = number(PRICE_GROWTH ** (1 / WEAPON_ROWS_PER_LEVEL))
    return {"price": "{from: %s, times: %s}" % (number(PRICE * WEAPON_UPGRADE), times),
            "purchaseCost": "{from: %s, times: %s}" % (number(PRICE * WEAPON_PURCHASE), times)}


def coins(runs, level=1):
    """A round number of coins, as a reward table shows it."""
    return tidy(runs * RUN_COINS * coin_scale(level), 2)


def chain_gems(steps):
    ratio = (LAST_CHAIN_GEMS / FIRST_CHAIN_GEMS) ** (1 / (steps - 1))
    return [round(FIRST_CHAIN_GEMS * ratio**step) for step in range(steps)]


# --- Writing them ---------------------------------------------------------------------------------------------------


class Content:
    """The content files, edited in memory and written back only when asked."""

    def __init__(self):
        self.texts = {}
        self.changed = []

    def text(self, path):
        if path not in self.texts:
            with open(os.path.join(CONTENT, path)) as source:
                self.texts[path] = source.read()
        return self.texts[path]

    def set(self, path, pattern, value, within=None):
        """Puts VALUE in place of the one group of PATTERN, which must match once in the file (or in the text WITHIN
        a span of it)."""
        text = self.text(path)
        start, end = within or (0, len(text))
        found = list(re.finditer(pattern, text[start:end], re.MULTILINE))
        if len(found) != 1:
            raise SystemExit(f"content/{path}: '{pattern}' matches {len(found)} times, not once")
        match = found[0]
        old = match.group(1)
        if old == value:
            return
        self.changed.append(f"content/{path}: {old} -> {value}")
        at = start + match.start(1)
        self.texts[path] = text[:at] + value + text[start + match.end(1):]

    def write(self):
        for path, text in self.texts.items():
            with open(os.path.join(CONTENT, path), "w") as out:
                out.write(text)


def plan_spans(text):
    starts = [match.start() for match in re.finditer(r"^  - levelName: ", text, re.MULTILINE)]
    ends = starts[1:] + [text.index("\nnodes:")]
    return list(zip(starts, ends))


def endless_level(content):
    """The number of the campaign's endless level: the one whose template's level manager never reaches a finish."""
    path = "LevelSets/MainLevelSet.yaml"
    text = content.text(path)
    for level, (start, end) in enumerate(plan_spans(text), 1):
        template = re.search(r"levelPath: ([^,}\s]+)", text[start:end]).group(1)
        if re.search(r"^InfiniteLevelManager:", content.text(f"{template}.yaml"), re.MULTILINE):
            return level
    raise SystemExit(f"content/{path} has no endless level, whose template holds an InfiniteLevelManager")


def write_levels(content):
    path = "LevelSets/MainLevelSet.yaml"
    spans = plan_spans(content.text(path))
    if len(spans) != LEVEL_COUNT:
        raise SystemExit(f"content/{path} has {len(spans)} levels, not {LEVEL_COUNT}")
    endless = endless_level(content)
    for level in range(1, LEVEL_COUNT + 1):
        for key, value in level_lines(level, level == endless).items():
            # The spans move as numbers change length, so they are found afresh for each.
            span = plan_spans(content.text(path))[level - 1]
            if key.endswith("DeliveryBonus") and f"    {key}:" not in content.text(path)[span[0]:span[1]]:
                continue
            content.set(path, rf"^    {key}: (.*)$", value, span)


def write_prices(content):
    for stat in STATS:
        content.set(f"BoulderStats/{stat}.yaml", r"^  price: (.*)$", stat_price(stat))
    for key, value in weapon_prices().items():
        content.set("Tables/Weapon.yaml", rf"^  {key}: (.*)$", value)


def write_list(content, path, key, values, indent="  "):
    content.set(path, rf"^{indent}{key}: \[(.*)\]$", ", ".join(str(value) for value in values))


def write_rewards(content):
    # The login days: each page of seven has its coin days in order, first, second and third.
    path = "Settings/DailyRewards.yaml"
    for list_name in ("oneTimeRewards", "repeatingRewards"):
        text = content.text(path)
        start = text.index(f"{list_name}:")
        days = [match for match in re.finditer(r"\{coinReward: (\d+)\}", text[start:])][:len(DAILY_COINS)]
        # From the last, so that the places found stay where they are.
        for day, runs in reversed(list(zip(days, DAILY_COINS))):
            at = start + day.start(1)
            content.set(path, r"^(\d+)", str(coins(runs)), (at, at + len(day.group(1))))
    missions = "Missions/MissionTracker.yaml"
    write_list(content, missions, "dailyMissionRewards",
               [coins(DAILY_MISSION_COINS, 1 + day / 2) for day in range(8)])
    write_list(content, missions, "dailyMasterRewards",
               [coins(DAILY_MASTER_COINS, 1 + day / 2) for day in range(8)])
    for found in reversed(list(re.finditer(r"^      gemRewards: \[(.*)\]$", content.text(missions), re.MULTILINE))):
        steps = len(found.group(1).split(","))
        content.set(missions, r"^      gemRewards: \[(.*)\]$", ", ".join(map(str, chain_gems(steps))),
                    (found.start(), found.end()))
    for step in range(5):
        content.set("Settings/ChainRewards.yaml", rf"^gemReward{step + 1}: (\d+)$",
                    str(round(TIMED_CHAIN_GEMS * CHAIN_GROWTH**step)))
    bonuses = "Settings/CoinBonusRewards.yaml"
    every = int(re.search(r"^levelsPerBonus: (\d+)$", content.text(bonuses), re.MULTILINE).group(1))
    bands = math.ceil(LEVEL_COUNT / every)
    write_list(content, bonuses, "minCoinBonuses", [coins(MIN_COIN_BONUS, 1 + band * every) for band in range(bands)],
               indent="")


def write_hidden_chests(content):
    for level in range(1, LEVEL_COUNT + 1):
        path = f"Levels/Level{level}.yaml"
        if not os.path.exists(os.path.join(CONTENT, path)) or "LevelChest:" not in content.text(path):
            continue
        content.set(path, r"LevelChest: \{chestID: \w+, coinReward: (\d+)\}", str(coins(HIDDEN_CHEST_COINS, level)))


def write_tutorial_pay(content):
    # The tutorial pays for the first upgrade, which its garage lesson leads to.
    content.set("Variables/OnboardingLevelMinCoinReward.yaml", r"^value: (\d+)$", str(tidy(PRICE, 2)))


def write_gem_value(content):
    content.set("Variables/Garage/CoinsPerGem.yaml", r"^value: (\d+)$", str(tidy(UPGRADES_PER_GEM * PRICE, 2)))


def write_event(content):
    path = "server/catalog.json"
    content.set(path, r'"startingCoins": (\d+)', str(tidy(EVENT_STARTING_UPGRADES * PRICE, 2)))


def machine_price(upgrade):
    return 0 if upgrade == 0 else tidy(PRICE * MACHINE_UPGRADE * PRICE_GROWTH ** (2 * (upgrade - 1)), 2)


def write_machine_prices(content):
    # An ad pays for a machine's upgrade short of coins, up to ten first upgrades' worth.
    content.set("UI/Screens/MainGarageScreen.yaml", r"maxAdCoinBonus: (\d+)", str(10 * machine_price(1)))
    path = "Tables/Machine.yaml"
    rows = list(re.finditer(r"price: (\d+)\}$", content.text(path), re.MULTILINE))
    for row, found in reversed(list(enumerate(rows))):
        price = machine_price(row)
        content.set(path, r"(\d+)", str(price), (found.start(1), found.end(1)))


def write_all(content):
    write_levels(content)
    write_prices(content)
    write_machine_prices(content)
    write_tutorial_pay(content)
    write_event(content)
    write_gem_value(content)
    write_rewards(content)
    write_hidden_chests(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="change nothing; fail if content differs")
    arguments = parser.parse_args()
    content = Content()
    write_all(content)
    for change in content.changed:
        print(change)
    if arguments.check:
        if content.changed:
            print("These numbers differ from what tools/economy.py makes of its parameters.", file=sys.stderr)
            return 1
        return 0
    content.write()
    return 0


if __name__ == "__main__":
    sys.exit(main())
