#!/usr/bin/python3
"""Runs a GoogleTest program as one shard a core (or SCARVALE_JOBS shards), and shows only what failed. Further
arguments go to the program."""

import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

SHARDS = int(os.environ.get("SCARVALE_JOBS", 0)) or os.cpu_count()
TIME_LIMIT_SECONDS = 1200


def run_shard(index):
    """Answers how many tests passed, and the output of each that did not."""
    environment = os.environ | {"GTEST_TOTAL_SHARDS": str(SHARDS), "GTEST_SHARD_INDEX": str(index)}
    command = ["timeout", "--verbose", str(TIME_LIMIT_SECONDS), *sys.argv[1:], "--gtest_color=no"]
    shard = subprocess.run(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, errors="replace")
    tests = shard.stdout.split("[ RUN      ] ")[1:]
    failures = [test for test in tests if not re.search(r"\[       OK \]|\[  SKIPPED \]", test)]
    passed = len(tests) - len(failures)
    if shard.returncode != 0 and not failures:
        failures.append(f"outside any test, with status {shard.returncode}\n{shard.stdout[-4000:]}")
    return passed, failures


def main():
    with ThreadPoolExecutor(SHARDS) as pool:
        shards = list(pool.map(run_shard, range(SHARDS)))
    failures = [failure for _, failures in shards for failure in failures]
    for failure in failures:
        print(f"FAILED {failure}")
    print(f"tests: {sum(passed for passed, _ in shards)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
