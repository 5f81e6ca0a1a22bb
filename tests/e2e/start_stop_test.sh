#!/usr/bin/env bash
# Started with net start and stopped with net stop at a debug level:
#   start_stop_test.sh SERVICE_EXE TEMPLATE WORK LEVEL
# At level 3 the log shows "Service started", then "Service stopped" and "Service destroyed";
# at level 2 none of them. At either level a log of over 1 MiB is cut back at the stop.
source "$(dirname "$0")/lib.sh"
level=$4
e2e_begin "$1" "$2" "$3"

install_service
write_store REG_DWORD "$level"
# 12,000 numbered lines of 100 bytes: 1.2 MB, the oldest ones over the limit.
awk 'BEGIN { for (i = 1; i <= 12000; i++) printf "[ old ] line %06d %s\r\n", i, sprintf("%78s", "x") }' >"$log_file"
size_before=$(stat -c %s "$log_file")

w net start Tavorin | grep -q 'started successfully' || fail "net start failed"
wait_until "$e2e_wait" service_is 4 || fail "waited $e2e_wait s for the service to run; its state is '$(service_state)'"
if [ "$level" -ge 3 ]; then
  # The first tick, 2 s after the start, appends the start's line.
  wait_until "$e2e_wait" log_has "Service started" || fail "waited $e2e_wait s for the start in the log"
fi
w net stop Tavorin | grep -q 'stopped successfully' || fail "net stop failed"
wait_until "$e2e_wait" service_process_gone || fail "waited $e2e_wait s for the service program to end; it still runs"
service_is 1 || fail "the service is not stopped"

size_after=$(stat -c %s "$log_file")
[ "$size_after" -le $((1048576 + 1000)) ] || fail "log not cut back: $size_after bytes (was $size_before)"
log_has "line 000001 " && fail "the oldest line survived the cut-back"
log_has "line 012000 " || fail "the newest old line was cut"

messages=$(grep -aoE 'Service (started|stopped|shutdown|destroyed)' "$log_file" | tr '\n' ',' || true)
if [ "$level" -ge 3 ]; then
  [ "$messages" = "Service started,Service stopped,Service destroyed," ] || fail "life-cycle lines: $messages"
else
  [ -z "$messages" ] || fail "life-cycle lines at level $level: $messages"
fi
events_have "err:eventlog" && fail "unexpected error events"
echo "PASS"
