#!/usr/bin/env bash
# Runs clang-tidy over src/ with the repository's .clang-tidy and fails on any warning. It takes half an hour on six
# cores, so ./check leaves it out.   tools/tidy.sh [BUILD_FOLDER] [FILE_REGEX ...]
#   BUILD_FOLDER   a configured build, for its compile_commands.json (default: build)
#   FILE_REGEX     only the sources that match, as run-clang-tidy takes them (default: all of src/)
# SCARVALE_JOBS sets how many files are read at once (default: the number of cores).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${1:-build}
shift || true
(($#)) || set -- "$PWD/src/"
[[ -f $build/compile_commands.json ]] || {
  echo "tidy: no $build/compile_commands.json; configure first: cmake --preset release" >&2
  exit 2
}
report=$(mktemp)
trap 'rm -f "$report"' EXIT
run-clang-tidy-16 -p "$build" -quiet -j "${SCARVALE_JOBS:-$(nproc)}" "$@" >"$report" 2>/dev/null || true
# Each warning once, however many sources include its header.
warnings=$(grep -E ': (warning|error): ' "$report" | sort -u || true)
if [[ -n $warnings ]]; then
  echo "$warnings"
  echo "tidy: $(wc -l <<<"$warnings") warnings" >&2
  exit 1
fi
files=$(grep -c '^clang-tidy-16' "$report" || true)
((files > 0)) || {
  echo "tidy: no source file matched $*" >&2
  exit 2
}
echo "tidy: no warnings in $files files"
