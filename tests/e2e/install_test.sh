#!/usr/bin/env bash
# "/INSTALL /SILENT" registers the service as the control manager keeps it, with the quoted
# path; "/UNINSTALL /SILENT" removes it.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

install_service
config=$(w reg query "$service_key")
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$config"; }
[ "$(value Type)" = 0x10 ] || fail "Type is $(value Type)"
[ "$(value Start)" = 0x2 ] || fail "Start is $(value Start)"
[ "$(value ErrorControl)" = 0x1 ] || fail "ErrorControl is $(value ErrorControl)"
[ "$(value ObjectName)" = LocalSystem ] || fail "ObjectName is $(value ObjectName)"
[ "$(value DisplayName)" = Tavorin ] || fail "DisplayName is $(value DisplayName)"
[ "$(value ImagePath)" = "\"$service_win\"" ] || fail "ImagePath is $(value ImagePath)"

timeout "$e2e_wait" "$wine" "$service_win" /UNINSTALL /SILENT 2>>"$work/commands.err" || fail "/UNINSTALL /SILENT failed"
service_removed() { ! timeout "$e2e_wait" "$wine" reg query "$service_key" >/dev/null 2>&1; }
wait_until "$e2e_wait" service_removed || fail "waited $e2e_wait s for the service key to go; it is still there"
echo "PASS"
