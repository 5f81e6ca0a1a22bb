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
add_account "$user"
restrict "$user" 1

started=$SECONDS
w net start Tavorin | grep -q 'started successfully' || fail "net start failed"
wait_until 25 log_has "Shutting down computer" || fail "no power-off in the log"
requested_within=$((SECONDS - started))
wait_until 30 no_prefix_process || fail "processes outlived the power-off:"$'\n'"$(prefix_processes)"
ended_within=$((SECONDS - started))
# Read the log before anything else runs in the prefix: the next program started there boots
# it again, which starts the service again.
messages=$(log_messages | sed -n '/^Checking user:/,$p' | sed -E 's/day=[0-9]+ position\[[0-9]+\]/day=D position[S]/')
# A program started while Wine still ends the prefix can end with it: ask again.
wait_until 30 logon_hours_are "$user" "$blocked_hours" || fail "logon hours: $(logon_hours "$user")"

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
