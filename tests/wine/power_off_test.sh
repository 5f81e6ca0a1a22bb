#!/usr/bin/env bash
# The forced power-off under Wine ends every process of the prefix: run the probe in a copy
# of the test prefix beside a long-running sentinel, and check that the log line reached the
# file and that both processes end.
#   power_off_test.sh PROBE.exe TEST_PREFIX WORK_DIR
set -euo pipefail
probe=$1 source_prefix=$2 work=$3
source "$(dirname "$0")/../../tools/wine-env"
rm -rf "$work"
mkdir -p "$work"
# Hard links: Wine replaces the registry files by renaming and never writes the installed files.
cp -al "$source_prefix" "$work/prefix"
for hive in "$work"/prefix/*.reg; do cp --remove-destination "$source_prefix/${hive##*/}" "$hive"; done
export WINEPREFIX=$work/prefix WINEDEBUG=-all
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work/prefix"' EXIT
windows_work="Z:${work//\//\\}\\"

"$wine" cmd /c "echo up> ${windows_work}sentinel.txt & ping -n 60 127.0.0.1" >/dev/null 2>&1 &
sentinel=$!
for _ in $(seq 100); do [ -f "$work/sentinel.txt" ] && break; sleep 0.2; done
[ -f "$work/sentinel.txt" ] || { echo "the sentinel did not start"; exit 1; }

"$wine" "$probe" "$windows_work" >/dev/null 2>&1 &
probe_pid=$!

ended() { ! kill -0 "$1" 2>/dev/null; }
for _ in $(seq 150); do ended "$sentinel" && ended "$probe_pid" && break; sleep 0.2; done
ended "$sentinel" || { echo "the sentinel outlived the power-off"; exit 1; }
ended "$probe_pid" || { echo "the probe outlived the power-off"; exit 1; }

log=$work/debug_tavorin.log
[ -f "$log" ] || { echo "no log file"; exit 1; }
grep -q '^\[ .* \] Shutting down computer'$'\r''$' "$log" || { echo "log lacks the line:"; cat -A "$log"; exit 1; }
echo "power-off ended the sentinel and the probe; log: $(tr -d '\r' <"$log")"
