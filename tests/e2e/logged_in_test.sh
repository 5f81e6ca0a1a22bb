#!/usr/bin/env bash
# The Unix user, who owns every process of the prefix, forbidden in every half hour: the
# first pass blocks the account, logs the power-off and requests it, and Wine ends every
# process of the prefix.
#   logged_in_test.sh SERVICE_EXE TEMPLATE WORK STAND_IN_DLL
source "$(dirname "$0")/lib.sh"
e2e_begin "$1" "$2" "$3"

user=$(id -un)
install_service
install_account_stand_in "$4"
write_store REG_DWORD 3
add_service_account "$user"
restrict "$user" 1

started=$SECONDS
w net start Tavorin | grep -q 'started successfully' || fail "net start failed"
wait_until "$e2e_wait" log_has "Shutting down computer" || fail "waited $e2e_wait s for the power-off in the log; it has:"$'\n'"$(log_messages)"
requested_within=$((SECONDS - started))
wait_until "$e2e_wait" no_prefix_process || fail "waited $e2e_wait s for the power-off to end the prefix's processes; left:"$'\n'"$(prefix_processes)"
ended_within=$((SECONDS - started))
# No program may start in the prefix again: each start boots it, which starts the service,
# which powers it off again. The log is a file; the logon hours are read from the registry
# file that the server writes as it ends.
messages=$(log_messages | sed -n '/^Checking user:/,$p' | sed -E 's/day=[0-9]+ position\[[0-9]+\]/day=D position[S]/')
hours=$(ended_prefix_logon_hours "$user")
[ "$hours" = "$blocked_hours" ] || fail "logon hours in the ended prefix: '$hours', expected none ($blocked_hours)"

# ExitWindowsEx returns before Wine ends the prefix, so the first tick goes on with its
# reload and may log and flush it; nothing else may follow the request.
expected="Checking user:$user
Time control check: day=D position[S]=1 rule=$(printf '1%.0s' {1..48})
FILTER: found user with time restrictions:$user
FILTER: User logged in, invoking shutdown
User account successfully blocked: $user
Shutting down computer"
reload="Reading times for user: $user"
for day in 1 2 3 4 5 6 7; do reload+=$'\n'"Time $day : $(printf '1%.0s' {1..48})"; done
head -n 6 <<<"$messages" | diff <(echo "$expected") - >&2 || fail "the pass logged other lines"
after=$(tail -n +7 <<<"$messages")
count=0
[ -z "$after" ] || count=$(wc -l <<<"$after")
[ "$after" = "$(head -n "$count" <<<"$reload")" ] || fail "after the request:"$'\n'"$after"
echo "PASS (request within ${requested_within} s of net start, no process left within ${ended_within} s;" \
  "$count lines of the reload after the request)"
