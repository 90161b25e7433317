#!/usr/bin/env bash
# Counts the instructions of the proving ground's frames beside those of Box2D alone stepping the same bodies, with
# callgrind, for a machine whose timings are too noisy or that has no hardware counters. Needs valgrind, which the
# game does not: apt-get install valgrind.
#   tools/count_proving.sh [COURSES...]     1 and 4 unless given; each takes a few minutes
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

if ! command -v valgrind >/dev/null || ! command -v callgrind_annotate >/dev/null; then
  echo "This needs valgrind. As root, run: apt-get install valgrind" >&2
  exit 1
fi
build release build scarvale-bench
# valgrind cannot read every kind of debug section that the compiler writes.
objcopy --strip-debug build/scarvale-bench build/scarvale-bench-counted

count() {
  local courses=$1 out=build/proving-$1.callgrind
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*StepBare*' --toggle-collect='*PlayFrames*' \
    build/scarvale-bench-counted --benchmark_filter="ProvingGroundFrames/courses:$courses/" >"$out.log" 2>&1
  callgrind_annotate --inclusive=yes "$out" 2>/dev/null | awk -v courses="$courses" '
    /PlayFrames/ && !frames { gsub(",", "", $1); frames = $1 }
    /StepBare/ && !bare { gsub(",", "", $1); bare = $1 }
    END { printf "%s courses: frames %.3f G, bare Box2D %.3f G, %.2f times\n", courses, frames / 1e9, bare / 1e9, frames / bare }'
}

(($# > 0)) || set -- 1 4
for courses in "$@"; do count "$courses" & done
wait
