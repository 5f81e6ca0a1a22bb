#!/usr/bin/env bash
# At level 3, one account forbidden in every half hour that owns no process and one allowed
# in every half hour: the first pass blocks the first and unblocks the second, and logs each
# account's lines in order, the check line with the local day and half hour.
#   enforce_test.sh SERVICE_EXE TEMPLATE WORK STAND_IN_DLL
source "$(dirname "$0")/lib.sh"
e2e_begin "$1" "$2" "$3"

install_service
install_account_stand_in "$4"
write_store REG_DWORD 3
add_service_account Anton
add_service_account Bella
restrict Anton 1 Bella 0

# Monday 0 ... Sunday 6, and hours x 2 + minutes div 30, of the local time now.
day_and_slot() { date '+%u %H %M' | awk '{ printf "%d %d", ($1 + 6) % 7, $2 * 2 + int($3 / 30) }'; }
before=$(day_and_slot)
started=$SECONDS
w net start Tavorin | grep -q 'started successfully' || fail "net start failed"
wait_until "$e2e_wait" logon_hours_are Anton "$blocked_hours" ||
  fail "waited $e2e_wait s for Anton's logon hours to be none; they are '$(logon_hours Anton)'"
wait_until "$e2e_wait" logon_hours_are Bella "$unblocked_hours" ||
  fail "waited $e2e_wait s for Bella's logon hours to be all; they are '$(logon_hours Bella)'"
after=$(day_and_slot)
set_within=$((SECONDS - started))

# The lines of the first pass.
pass=$(log_messages | sed -n '/^Checking user:/,$p' | head -n 7)
while read -r day slot; do
  [ "$day $slot" = "$before" ] || [ "$day $slot" = "$after" ] ||
    fail "checked day $day, slot $slot; the local time gave $before to $after"
done < <(sed -n 's/^Time control check: day=\([0-9]*\) position\[\([0-9]*\)\]=.*/\1 \2/p' <<<"$pass")
ones=$(printf '1%.0s' {1..48})
zeros=$(printf '0%.0s' {1..48})
expected="Checking user:Anton
Time control check: day=D position[S]=1 rule=$ones
FILTER: found user with time restrictions:Anton
User account successfully blocked: Anton
Checking user:Bella
Time control check: day=D position[S]=0 rule=$zeros
User account successfully unblocked: Bella"
actual=$(sed -E 's/day=[0-9]+ position\[[0-9]+\]/day=D position[S]/' <<<"$pass")
[ "$actual" = "$expected" ] || fail "the pass logged:"$'\n'"$pass"
log_has "invoking shutdown" && fail "a power-off was requested"
events_have "err:eventlog" && fail "unexpected error events"
echo "PASS (both set within ${set_within} s of net start)"
