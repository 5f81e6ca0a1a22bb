#!/usr/bin/env bash
# Run by hand, not by the control manager, the program writes the system's text for error
# 1063 as an error event and ends.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

hand=$work/hand.err
status=0
# Under Wine the program takes some 10 s to give up on the control manager.
timeout "$e2e_wait" "$wine" "$service_win" 2>"$hand" || status=$?
[ $status -ne 124 ] || fail "waited $e2e_wait s for the program run by hand to end; it still ran"
grep -aqF 'err:eventlog:ReportEventW L"Service controller connect failed.' "$hand" ||
  fail "no 1063 event: $(grep -a eventlog "$hand")"
[ "$(grep -ac 'err:eventlog' "$hand")" = 1 ] || fail "more than one event: $(grep -a eventlog "$hand")"
echo "PASS"
