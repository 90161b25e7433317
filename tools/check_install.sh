#!/usr/bin/env bash
# Installs a build to a fresh prefix and starts what it installed from another folder: the game must find its
# content there and reach the hub, and the service its defaults.   tools/check_install.sh [BUILD_FOLDER]
set -euo pipefail
build=$(readlink -f "${1:-build}")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "check_install: $*" >&2
  exit 1
}
entry=$prefix/share/applications/scarvale.desktop
grep -qxF "Exec=\"$prefix/bin/scarvale\"" "$entry" || fail "$entry does not start $prefix/bin/scarvale"
for icon in scalable/apps/scarvale.svg {48x48,128x128,256x256}/apps/scarvale.png; do
  [[ -s $prefix/share/icons/hicolor/$icon ]] || fail "no icon $icon"
done
[[ ! -e $prefix/bin/content ]] || fail "the content went beside the program"

cd "$(mktemp -d -p "$prefix")"
"$prefix/bin/scarvale" --version >/dev/null
# The installed game needs a window; the driver, which is no part of an install, plays the same game without one, and
# beside the installed programs it finds the same content.
cp "$build/scarvale-drive" "$prefix/bin/"
answers=$(printf '%s\n' 'until SagaMapScreen/Content/Play 30' 'state' 'expect faults 0' |
  "$prefix/bin/scarvale-drive" --data-dir data --offline --pref TUTORIAL_STATE=0 2>driver.log) ||
  fail "the installed game did not reach the hub: $(tail -n 3 driver.log) $answers"

# The service reads its defaults at start and then says where it listens.
"$prefix/bin/scarvale-server" --data-dir service >server.out 2>server.log &
server=$!
for _ in $(seq 50); do
  grep -q "listening at" server.out && break
  kill -0 "$server" 2>/dev/null || fail "the installed service stopped: $(tail -n 3 server.log)"
  sleep 0.1
done
kill "$server"
wait "$server" || true
grep -q "listening at" server.out || fail "the installed service did not start"
echo "The installed game reached the hub, and the installed service started."
