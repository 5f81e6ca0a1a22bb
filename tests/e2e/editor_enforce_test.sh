#!/usr/bin/env bash
# The editor and the running service in one prefix: the current half hour forbidden for Alice
# and saved in the editor blocks her account once the service has reread the store and made
# its next pass.
#   editor_enforce_test.sh SERVICE_EXE EDITOR.exe WINDOW_TOOL.exe STAND_IN.dll TEMPLATE WORK
source "$(dirname "$0")/editor_lib.sh"
editor_setup "$5" "$6" "$2" "$3" "$4"
cp "$1" "$install_dir/"
log_file=$WINEPREFIX/drive_c/tavorin-log/debug_tavorin.log
report_log() {
  local status=$?
  if [ $status -ne 0 ]; then
    echo "--- log:" >&2
    tail -n 20 "$log_file" 2>/dev/null | cut -c1-120 >&2 || true
  fi
  (exit $status)
  gui_cleanup
}
trap report_log EXIT

install_service
install_account_stand_in "$4"
write_store REG_DWORD 3
add_service_account Alice
# Alice is the editor's only account; the runner is an administrator but no normal account.
add_editor_account Alice
add_editor_account "$runner" Administrators
w reg add "$accounts_key\\$runner" /v Flags /t REG_DWORD /d 0x101 /f >/dev/null

w net start Tavorin | grep -q 'started successfully' || fail "net start failed"
start_editor

# The cells of the half hour now, row Monday 1 ... Sunday 7 and column hours x 2 + minutes
# div 30, and of the next one as well when the slot ends before the service's pass may come.
read -r weekday hour minute second < <(date '+%u %-H %-M %-S')
column=$((hour * 2 + minute / 30))
left=$(( (30 - minute % 30) * 60 - second ))
cells=("$column $weekday")
if [ $left -lt 180 ]; then
  if [ $column -lt 47 ]; then cells+=("$((column + 1)) $weekday"); else cells+=("0 $((weekday % 7 + 1))"); fi
fi
zeros=$(printf '0%.0s' {1..48})
week=("$zeros" "$zeros" "$zeros" "$zeros" "$zeros" "$zeros" "$zeros")
for cell in "${cells[@]}"; do
  read -r col row <<<"$cell"
  flip_cell "$col" "$row"
  day=${week[row - 1]}
  week[row - 1]=${day:0:col}1${day:col + 1}
done
gui_key "$EDITOR_WINDOW" Return
saved=$SECONDS
gui_expect "saved week" "$(week_lines "${week[@]}")" stored_week Alice
logon_hours_are Alice "$blocked_hours" && fail "Alice was blocked before the save"

# The service rereads the store 2 minutes after its start and checks every 20 s after that.
wait_until 200 logon_hours_are Alice "$blocked_hours" ||
  fail "waited 200 s after the save for Alice's logon hours to be none; they are '$(logon_hours Alice)'"
blocked_within=$((SECONDS - saved))
wait_until "$e2e_wait" log_has "User account successfully blocked: Alice" || fail "waited $e2e_wait s for the block in the log"
close_editor
echo "PASS (cells ${cells[*]}; Alice blocked ${blocked_within} s after the save)"
