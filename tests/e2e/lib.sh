# Shared steps of the end-to-end tests, sourced by each: a fresh prefix copied from the
# booted template, the service program installed in a folder whose path has a blank, and
# the standard error of the prefix's services (the event log under Wine) in a file.

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine-env"
set -euo pipefail
name_failures
service_win='C:\Program Files\Tavorin Test\tavorin_service.exe'
log_win='C:\tavorin-log'
# How long a test waits for one event of the service (a log line, a state, a process's end)
# before it fails. It only bounds a hang: beside a second suite and other builds, a whole
# service run took at most 13 s.
e2e_wait=90

# e2e_begin SERVICE_EXE TEMPLATE_PREFIX WORK_DIR
e2e_begin() {
  local service_exe=$1 template=$2
  work=$3
  rm -rf "$work"
  mkdir -p "$work"
  export WINEPREFIX=$work/prefix
  # err+eventlog: Wine prints each error event on the standard error of the writer.
  export WINEDEBUG=-all,err+eventlog
  events=$work/events.err
  export WINE_ERRORS=$work/commands.err
  log_file=$WINEPREFIX/drive_c/tavorin-log/debug_tavorin.log
  prefix_copy "$template" "$WINEPREFIX"
  trap e2e_end EXIT
  # The server stays up for the whole test, and with it services.exe between commands.
  prefix_up "$events"
  install_dir="$WINEPREFIX/drive_c/Program Files/Tavorin Test"
  mkdir -p "$install_dir"
  cp "$service_exe" "$install_dir/"
}

e2e_end() {
  local status=$?
  failure_note $status
  prefix_down
  if [ $status -ne 0 ]; then
    echo "--- events:" >&2
    grep -a 'eventlog' "$events" >&2 || true
    echo "--- log:" >&2
    tail -n 20 "$log_file" 2>/dev/null | cut -c1-120 >&2 || true
  fi
  rm -rf "$WINEPREFIX"
}

# True while a process of this prefix runs the service program.
service_process_runs() { grep -q 'tavorin_service\.exe' <<<"$(prefix_process_list)"; }
service_process_gone() { ! service_process_runs; }

# The Windows processes of this prefix (their command lines start with a drive), "PID COMMAND"
# a line; the Wine server is none of them.
prefix_processes() { grep -E '^[0-9]+ [A-Za-z]:\\' <<<"$(prefix_process_list)" || true; }
no_prefix_process() { [ -z "$(prefix_processes)" ]; }

install_service() {
  timeout "$e2e_wait" "$wine" "$service_win" /INSTALL /SILENT 2>>"$work/commands.err" || fail "/INSTALL /SILENT failed"
}

service_state() { service_state_of Tavorin; }
service_is() { [ "$(service_state)" = "$1" ]; }

# write_store DEBUG_TYPE DEBUG_DATA: the level and the log folder, no restricted account.
write_store() {
  w reg add "$store_key" /v Debug /t "$1" /d "$2" /f >/dev/null
  w reg add "$store_key" /v Path /t REG_SZ /d "$log_win" /f >/dev/null
  mkdir -p "$(dirname "$log_file")"
}

log_has() { grep -aqF "$1" "$log_file" 2>/dev/null; }
events_have() { grep -aqF "$1" "$events"; }

# The messages of the log in order, without their stamps and CRs.
log_messages() { sed -n 's/^\[ .* \] //p' "$log_file" 2>/dev/null | tr -d '\r'; }

# install_account_stand_in DLL: the installed service loads the test-only netapi32.dll.
install_account_stand_in() {
  "$(dirname "${BASH_SOURCE[0]}")/../../tools/install-account-stand-in" \
    "$WINEPREFIX" "$install_dir" tavorin_service.exe "$1"
}

# add_account_to KEY NAME [GROUP...]: an account under the stand-in's KEY, in those local groups.
add_account_to() {
  local key=$1 name=$2; shift 2
  w reg add "$key\\$name" /f >/dev/null
  if [ $# -gt 0 ]; then
    local groups; groups=$(printf '%s\\0' "$@")
    w reg add "$key\\$name" /v Groups /t REG_MULTI_SZ /d "${groups%\\0}" /f >/dev/null
  fi
}

# add_service_account NAME: an account that the service's stand-in knows.
add_service_account() { add_account_to "$service_accounts_key" "$@"; }

# The account's logon hours as the stand-in keeps them (hex digits), empty while unset.
logon_hours() {
  { w reg query "$service_accounts_key\\$1" /v LogonHours 2>/dev/null || true; } |
    sed -n 's/^ *LogonHours *REG_BINARY *//p'
}
# The same, read from the registry file that the prefix's server writes as it ends: for a
# prefix that no program may start in again (every start boots it, which starts the service).
ended_prefix_logon_hours() {
  prefix_down
  registry_file_value "$WINEPREFIX/system.reg" "${service_accounts_key#HKLM\\}\\$1" LogonHours
}
logon_hours_are() { [ "$(logon_hours "$1")" = "$2" ]; }
blocked_hours=$(printf '00%.0s' {1..21})
unblocked_hours=$(printf 'FF%.0s' {1..21})

# restrict ACCOUNT CHAR...: a schedule for each account whose every half hour is the
# account's character, written in one import.
restrict() {
  local reg=$work/schedule.reg rule day
  printf 'Windows Registry Editor Version 5.00\r\n' >"$reg"
  while [ $# -ge 2 ]; do
    rule=$(printf "%48s" "" | tr ' ' "$2")
    printf '\r\n[%s\\Time_restrictions\\%s]\r\n' "${store_key/#HKLM\\/HKEY_LOCAL_MACHINE\\}" "$1" >>"$reg"
    for day in 1 2 3 4 5 6 7; do printf '"Time%d"="%s"\r\n' "$day" "$rule" >>"$reg"; done
    shift 2
  done
  w reg import "$(winepath_of "$reg")" >/dev/null
}

