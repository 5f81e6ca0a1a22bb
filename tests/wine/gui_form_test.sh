#!/usr/bin/env bash
# The test form under Wine on a display of its own: its caption and client size, a JPEG centred
# and cut off in an image control, a label's enter and leave events, the combo box's change
# event on a pick by the keys and by the mouse and not on a choice made in code, Enter on the
# default button, and an exception of a handler shown in the error box while the program goes
# on; then the form closes and the program ends with 0. Started minimised (show command 7), the
# form stays hidden and its OnShow waits until the application's window is restored.
#   gui_form_test.sh FORM.exe WINDOW_TOOL.exe TEST_PREFIX WORK_DIR
form=$1 tool=$2 prefix=$3 work=$(realpath -m "$4")
. "$(dirname "$0")/gui_lib.sh"
gui_setup "$prefix" "$work" "$tool"
log=$work/events.log

fail() { echo "FAIL: $*"; echo "--- events:"; cat "$log" 2>/dev/null; FAIL_SAID=1; exit 1; }
# Waits until the log has a line matching $1.
wait_line() {
  has_line() { grep -q "$1" "$log" 2>/dev/null; }
  wait_until "$GUI_WAIT" has_line "$1" || fail "waited $GUI_WAIT s for an event matching '$1'"
}
count() { grep -c "$1" "$log" || true; }
# True when the colour $1 (#RRGGBB) is close to red (r) or blue (b).
is_colour() {
  local r=$((16#${1:1:2})) g=$((16#${1:3:2})) b=$((16#${1:5:2}))
  case $2 in
    r) [ "$r" -gt 200 ] && [ "$g" -lt 70 ] && [ "$b" -lt 70 ] ;;
    b) [ "$b" -gt 200 ] && [ "$r" -lt 70 ] && [ "$g" -lt 70 ] ;;
  esac
}

# 800 x 60: wider than the page, red on the left, blue on the right.
convert -size 400x60 xc:'#FF0000' -size 400x60 xc:'#0000FF' +append -quality 95 "$work/picture.jpg"
gui_start "$form" "$(winepath_of "$log")" "$(winepath_of "$work/picture.jpg")"
window=$(gui_window "Gui test form")
wait_line '^combo field'
[ "$(gui_size "$window")" = 600x400 ] || fail "client size $(gui_size "$window"), not 600x400"
[ "$(count '^change')" = 0 ] || fail "choosing an entry in code ran OnChange"

# The picture: centred, so its halves meet at the page's middle, and cut off at its edges.
read -r _ sheet_left sheet_top sheet_width sheet_height < <(grep '^sheet' "$log")
middle_y=$((sheet_top + sheet_height / 2))
middle_x=$((sheet_left + sheet_width / 2))
# The picture is painted once its left edge shows red.
left_red() { is_colour "$(gui_pixel "$window" "$((sheet_left + 1))" "$middle_y")" r; }
wait_until "$GUI_WAIT" left_red || fail "waited $GUI_WAIT s for red at the page's left edge"
is_colour "$(gui_pixel "$window" "$((middle_x - 4))" "$middle_y")" r || fail "no red left of the middle"
is_colour "$(gui_pixel "$window" "$((middle_x + 4))" "$middle_y")" b || fail "no blue right of the middle"
is_colour "$(gui_pixel "$window" "$((sheet_left + sheet_width - 2))" "$middle_y")" b || fail "no blue at the right edge"
outside=$(gui_pixel "$window" "$((sheet_left - 3))" "$middle_y")
is_colour "$outside" r && fail "the picture is not cut off at the page's edge ($outside)"
above=$(gui_pixel "$window" "$middle_x" "$((middle_y - 40))")
is_colour "$above" r || is_colour "$above" b && fail "the picture is not centred vertically ($above)"

# The label: enter and leave.
gui_click_free() { xdotool mousemove --window "$window" "$1" "$2"; }
gui_click_free "$((sheet_left + 20))" "$((sheet_top + 15))"
wait_line '^enter Label1'
gui_click_free "$((sheet_left + 300))" "$((sheet_top + 200))"
wait_line '^leave Label1'

# The combo box: by the keys, then by the mouse.
combo_x=$((sheet_left + 100)) combo_y=$((sheet_top + 70))
gui_click "$window" "$combo_x" "$combo_y"   # takes the focus and drops the list
gui_key "$window" Escape
gui_key "$window" Down
wait_line '^change 1 beta'
field_height=$(sed -n 's/^combo field height //p' "$log")
# The dropped list starts below the field; its third entry. The list is shown once that
# point changes colour.
entry_y=$((sheet_top + 60 + field_height + 2 * 19 + 9))
undropped=$(gui_pixel "$window" "$combo_x" "$entry_y")
# Away from the first click's point: a second click there so soon would be a double-click.
gui_click "$window" "$((combo_x + 50))" "$combo_y"
dropped() { [ "$(gui_pixel "$window" "$combo_x" "$entry_y")" != "$undropped" ]; }
wait_until "$GUI_WAIT" dropped || fail "waited $GUI_WAIT s for the dropped list; the point stayed $undropped"
gui_click "$window" "$combo_x" "$entry_y"
wait_line '^change 2 gamma'

# Enter with the focus on the combo box clicks the default button.
gui_key "$window" Return
wait_line '^click Save'

# An exception of a handler: the error box with its text; then the program goes on.
gui_click "$window" "$((sheet_left + 500))" "$((sheet_top + 75))"
# The application window has the box's caption too: wait for the box itself.
gui_tool wait-box "Gui test app" || fail "waited 90 s for the error box; none came"
box=$(gui_tool text "Gui test app") || fail "no error box"
grep -qx 'Deliberate failure' <<<"$box" || fail "the error box says: $box"
gui_tool close "Gui test app"
gui_tool wait-gone "Gui test app" || fail "the error box did not go"
gui_click "$window" "$((sheet_left + 330))" "$((sheet_top + 75))"
saved_twice() { [ "$(count '^click Save')" = 2 ]; }
wait_until "$GUI_WAIT" saved_twice || fail "waited $GUI_WAIT s for a second Save click: the program did not go on after the error box"

gui_tool close "Gui test form"
gui_wait_exit "$GUI_PID" || fail "the program did not end"
wait_line '^end'
wait "$GUI_PID" || fail "exit code $?"
echo "events:"; cat "$log"

# start /min asks for SW_SHOWMINNOACTIVE; /wait keeps start running as long as the program.
log=$work/minimised.log
gui_start start /wait /min /unix "$form" "$(winepath_of "$log")"
wait_line '^run'
# Once the program waits for input with none pending, all its start is handled.
gui_tool idle "Gui test app" || fail "the minimised program did not come to wait for input"
[ "$(count '^show')" = 0 ] || fail "OnShow ran before the restore"
[ -z "$(xdotool search --onlyvisible --name '^Gui test form$' 2>/dev/null)" ] || fail "the form shows while minimised"
gui_tool restore "Gui test app" || fail "no application window"
wait_line '^show'
window=$(gui_window "Gui test form")
gui_tool close "Gui test form"
gui_wait_exit "$GUI_PID" || fail "the minimised start did not end"
echo "minimised start:"; cat "$log"
