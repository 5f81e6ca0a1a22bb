#!/usr/bin/env bash
# The forced power-off under Wine ends every process of the prefix: run the probe in a copy
# of the test prefix beside a long-running sentinel, and check that the log line reached the
# file and that both processes end.
#   power_off_test.sh PROBE.exe WINDOW_TOOL.exe TEST_PREFIX WORK_DIR
source "$(dirname "$0")/../../tools/wine-env"
set -euo pipefail
name_failures
probe=$1 tool=$2 source_prefix=$3 work=$4
# How long the test waits for one event; it only bounds a hang.
seconds=90
rm -rf "$work"
mkdir -p "$work"
prefix_copy "$source_prefix" "$work/prefix"
export WINEPREFIX=$work/prefix WINEDEBUG=-all
trap 'status=$?; failure_note $status; prefix_down; rm -rf "$work/prefix"' EXIT
# The probe's timer makes a message-only window.
DESKTOP_TOOL=$tool prefix_up
windows_work="$(winepath_of "$work")\\"

"$wine" cmd /c "echo up> ${windows_work}sentinel.txt & ping -n 600 127.0.0.1" >/dev/null 2>&1 &
sentinel=$!
sentinel_up() { [ -f "$work/sentinel.txt" ]; }
wait_until $seconds sentinel_up || fail "waited $seconds s for the sentinel's file; none came"

"$wine" "$probe" "$windows_work" >/dev/null 2>&1 &
probe_pid=$!

both_ended() { process_ended "$sentinel" && process_ended "$probe_pid"; }
wait_until $seconds both_ended || true
process_ended "$sentinel" || fail "waited $seconds s for the power-off to end the sentinel; it outlived it"
process_ended "$probe_pid" || fail "waited $seconds s for the power-off to end the probe; it outlived it"

log=$work/debug_tavorin.log
[ -f "$log" ] || fail "no log file"
grep -q '^\[ .* \] Shutting down computer'$'\r''$' "$log" || fail "log lacks the line:"$'\n'"$(cat -A "$log")"
echo "power-off ended the sentinel and the probe; log: $(tr -d '\r' <"$log")"
