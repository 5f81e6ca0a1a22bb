#!/usr/bin/env bash
# A Debug value of type REG_SZ fails the start: one error event with the registry's message,
# and the service ends stopped.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

install_service
write_store REG_SZ 3
w net start Tavorin >/dev/null || true
wait_until "$e2e_wait" events_have "Service failed on start: Invalid data type for 'Debug'" ||
  fail "waited $e2e_wait s for the start failure event; the events:"$'\n'"$(grep -a eventlog "$events")"
wait_until "$e2e_wait" service_process_gone || fail "waited $e2e_wait s for the service program to end; it still runs"
service_is 1 || fail "the service is not stopped"
[ "$(grep -ac 'err:eventlog' "$events")" = 1 ] || fail "more than one event"
[ -e "$log_file" ] && fail "a log was written"
echo "PASS"
