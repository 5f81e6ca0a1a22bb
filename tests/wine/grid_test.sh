#!/usr/bin/env bash
# The string grid under Wine on a display of its own: its look at 820 x 156 (the handler's
# colours, black header lines, silver data lines, the hours over the even columns, no scroll
# bar), and the cells that a press, a second click, a double-click, a drag out and back, Shift
# with a press from the parked selection, the moving keys with and without Shift, the wheel,
# Tab and a click on another control report; losing the focus to another program that covers
# the window and getting it back reports nothing. After each step the red cells on the screen
# are exactly those reported an odd number of times.
#   grid_test.sh FORM.exe WINDOW_TOOL.exe TEST_PREFIX WORK_DIR
form=$1 tool=$2 prefix=$3 work=$(realpath -m "$4")
. "$(dirname "$0")/gui_lib.sh"
gui_setup "$prefix" "$work" "$tool"
log=$work/events.log
: >"$log"
caption="Grid test form"

step=start
fail() { echo "FAIL ($step): $*"; echo "--- events:"; cat "$log"; FAIL_SAID=1; exit 1; }

# The cells' places come from the window (gui_grid): its client area in GRID_X...
cell_x() { gui_cell_x "$1"; }
cell_y() { gui_cell_y "$1"; }
click_cell() { xdotool mousemove --window "$window" "$(cell_x "$1")" "$(cell_y "$2")" click 1; }

# take_lines: the log lines since the last call, in TAKEN. A click on the form's mark label,
# after the input, shows when everything before it is handled, since input is handled in
# order; being elsewhere, it also parts two clicks on one cell, which would else make a
# double-click.
take_lines() {
  xdotool mousemove --window "$window" "$mark_x" "$mark_y" click 1
  wait_until "$GUI_WAIT" grid_mark_came || fail "waited $GUI_WAIT s for the click on the mark after the input"
  TAKEN=$(tail -n +$((seen + 1)) "$log" | sed '/^mark$/,$d')
  seen=$(wc -l <"$log")
}
grid_mark_came() { grep -qx mark <<<"$(tail -n +$((seen + 1)) "$log")"; }

# The log lines since the last call must be exactly the arguments (none: no line at all).
expect_lines() {
  take_lines
  local want=""
  [ $# -eq 0 ] || want=$(printf '%s\n' "$@")
  [ "$TAKEN" = "$want" ] || fail "got [${TAKEN//$'\n'/; }], want [${want//$'\n'/; }]"
}

# The grid's client area as text lines "X,Y #RRGGBB", from one screenshot.
grid_pixels() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -crop "${GRID_WIDTH}x$GRID_HEIGHT+$GRID_X+$GRID_Y" +repage -depth 8 txt:- |
    sed -n 's/^\([0-9]*,[0-9]*\):.*\(#[0-9A-F]\{6\}\).*/\1 \2/p' >"$work/pixels.txt"
}
pixel() { grep -m1 "^$1,$2 " "$work/pixels.txt" | cut -d' ' -f2; }

# The red data cells on the screen must be those reported an odd number of times, every other
# data cell white, read at the middle of each cell.
check_colours() {
  grid_pixels
  local expected actual whites
  expected=$({ grep '^select' "$log" || true; } | tr ' ' '\n' | { grep , || true; } | sort | uniq -c |
    awk '$1 % 2 == 1 {print $2}' | sort)
  awk -F'[, ]' -v across="$GRID_COL_PITCH" -v down="$GRID_ROW_PITCH" '
    $1 % across == int((across - 1) / 2) && $2 % down == int((down - 1) / 2) && $2 >= down {
      print int($1 / across) "," int($2 / down), $3
    }' "$work/pixels.txt" >"$work/cells.txt"
  actual=$(awk '$2 == "#FF0000" {print $1}' "$work/cells.txt" | sort)
  whites=$(awk '$2 == "#FFFFFF"' "$work/cells.txt" | wc -l)
  [ "$actual" = "$expected" ] || fail "red cells [${actual//$'\n'/ }], reported [${expected//$'\n'/ }]"
  [ $((whites + $(echo -n "$expected" | grep -c , || true))) = 336 ] || fail "$whites white data cells"
}

gui_start "$form" "$(winepath_of "$log")"
form_pid=$GUI_PID
window=$(gui_window "$caption") || fail "the form did not come up"
mark_shown() { grep -q '^mark at' "$log"; }
wait_until "$GUI_WAIT" mark_shown || fail "waited $GUI_WAIT s for the form to show its mark label"
read -r _ _ mark_left mark_top mark_width mark_height < <(grep -m1 '^mark at' "$log")
mark_x=$((mark_left + mark_width / 2)) mark_y=$((mark_top + mark_height / 2))
seen=$(wc -l <"$log")
# The grid, a child, paints after the form: its lines, then its last data cell white show the
# first paint through.
gui_grid "$window" "$caption"
painted() { [ "$(gui_pixel "$window" "$(cell_x 47)" "$(cell_y 7)")" = "#FFFFFF" ]; }
wait_until "$GUI_WAIT" painted || fail "waited $GUI_WAIT s for the grid's first paint"

step=look
[ "$(gui_size "$window")" = 900x260 ] || fail "client size $(gui_size "$window")"
grid_pixels
face=$(gui_pixel "$window" 880 250)  # the form's own background is the button face
[ "$(pixel 25 9)" = "$face" ] || fail "header cell (1,0) is $(pixel 25 9), not the button face $face"
[ "$(pixel 16 5)" = "#000000" ] || fail "line right of header cell (0,0) is $(pixel 16 5)"
[ "$(pixel 100 18)" = "#000000" ] || fail "line under the header is $(pixel 100 18)"
[ "$(pixel 16 18)" = "#000000" ] || fail "header line crossing is $(pixel 16 18)"
[ "$(pixel 16 30)" = "#C0C0C0" ] || fail "line between data cells (0,1) and (1,1) is $(pixel 16 30)"
[ "$(pixel 100 37)" = "#C0C0C0" ] || fail "line under row 1 is $(pixel 100 37)"
# No scroll bar: the last column and row and their lines reach the client area's far edges.
[ "$(pixel 815 151)" = "#C0C0C0" ] || fail "bottom right line is $(pixel 815 151)"
[ "$(pixel 807 145)" = "#FFFFFF" ] || fail "cell (47,7) is $(pixel 807 145)"
[ "$(pixel 3 145)" = "#FFFFFF" ] || fail "cell (0,7) is $(pixel 3 145)"
# The hours: text in the header cells of even columns, none over the odd ones.
dark_in() {  # COL: the dark pixels of header cell (COL, 0)
  awk -F'[, ]' -v c="$1" -v across="$GRID_COL_PITCH" -v down="$GRID_ROW_PITCH" '
    $1 >= c * across && $1 < (c + 1) * across - 1 && $2 < down - 1 && $3 ~ /^#[0-7][0-9A-F][0-7][0-9A-F][0-7][0-9A-F]$/
  ' "$work/pixels.txt" | wc -l
}
for col in 0 24 46; do [ "$(dark_in "$col")" -gt 0 ] || fail "no hour over column $col"; done
for col in 1 25 47; do [ "$(dark_in "$col")" = 0 ] || fail "text over odd column $col"; done
# The sunken edge lies outside the client area.
edge=$(gui_pixel "$window" $((GRID_X - 1)) 100)
[ "$edge" != "#FFFFFF" ] && [ "$edge" != "$face" ] || fail "no sunken edge left of the cells ($edge)"
check_colours

step=press
click_cell 5 3
expect_lines "select 5,3"
check_colours

step="second click on the same cell"
click_cell 5 3
expect_lines "select 5,3"
check_colours

step=double-click
xdotool mousemove --window "$window" "$(cell_x 7)" "$(cell_y 2)" click --repeat 2 --delay 80 1
expect_lines "select 7,2"
check_colours

step="drag out and back"
# Each move waits until the grid has reported the cells it adds (the press 1, then 4, then
# all 12 of (2,1)-(5,3)): a move sent before the last one is handled would be merged with it.
reported() { tail -n +$((seen + 1)) "$log" | grep '^select' | tr ' ' '\n' | grep -c , || true; }
reported_at_least() { [ "$(reported)" -ge "$1" ]; }
xdotool mousemove --window "$window" "$(cell_x 2)" "$(cell_y 1)" mousedown 1
for target in "2 1 1" "5 1 4" "5 3 12" "2 1 12"; do
  read -r col row cells <<<"$target"
  xdotool mousemove --window "$window" "$(cell_x "$col")" "$(cell_y "$row")"
  wait_until "$GUI_WAIT" reported_at_least "$cells" ||
    fail "waited $GUI_WAIT s for $cells cells of the drag at ($col,$row); $(reported) came"
done
xdotool mouseup 1
take_lines
drag_cells=$(grep '^select' <<<"$TAKEN" | tr ' ' '\n' | grep , | sort)
[ "$(echo "$drag_cells" | wc -l)" = 12 ] || fail "the drag reported [${drag_cells//$'\n'/ }]"
[ "$(echo "$drag_cells" | sort -u | awk -F, '$1 >= 2 && $1 <= 5 && $2 >= 1 && $2 <= 3' | wc -l)" = 12 ] ||
  fail "the drag reported [${drag_cells//$'\n'/ }], not the 12 cells of (2,1)-(5,3) once each"
check_colours

step="click on another control"
gui_click_control "$window" "$caption" Button:Other
expect_lines "exit" "click Other"
check_colours

step="shift press with the selection parked"
xdotool keydown shift
xdotool mousemove --window "$window" "$(cell_x 3)" "$(cell_y 2)" click 1
xdotool keyup shift
expect_lines "select 0,1 0,2 1,1 1,2 2,1 2,2 3,1 3,2"
check_colours

step=keys
click_cell 10 4
expect_lines "select 10,4"
for key_cells in "Right:select 11,4" "shift+Right:select 12,4" "shift+Left:select 11,4" "Home:select 0,4" \
                 "End:select 47,4" "Prior:select 47,1" "Next:select 47,7" "Down:" "shift+Up:select 47,6" \
                 "Left:select 46,6"; do
  step="key ${key_cells%%:*}"
  gui_key "$window" "${key_cells%%:*}"
  if [ -n "${key_cells#*:}" ]; then expect_lines "${key_cells#*:}"; else expect_lines; fi
done
check_colours

step=wheel
# turn_wheel BUTTON...: turns for the window under the pointer, over the grid, not the mark.
turn_wheel() {
  xdotool mousemove --window "$window" "$(cell_x 10)" "$(cell_y 4)"
  local button
  for button in "$@"; do xdotool click --window "$window" "$button"; done
}
turn_wheel 4
expect_lines "select 46,5"
turn_wheel 5
expect_lines "select 46,6"
turn_wheel 5 5
expect_lines "select 46,7"
check_colours

step="tab to the button and back"
gui_key "$window" Tab
expect_lines "exit"
gui_key "$window" shift+Tab
expect_lines
check_colours

step="focus to another program and back"
xdotool mousemove --window "$window" "$(cell_x 20)" "$(cell_y 2)" mousedown 1
xdotool mousemove --window "$window" "$(cell_x 22)" "$(cell_y 3)"
xdotool mouseup 1
expect_lines "select 20,2" "select 20,3 21,2 21,3 22,2 22,3"
check_colours
gui_start "$form" "$(winepath_of "$log")" cover
cover_pid=$GUI_PID
active() { gui_tool active "$1"; }
wait_until "$GUI_WAIT" active "Grid cover" || fail "waited $GUI_WAIT s for the cover to be the active window"
# The cover has the focus now: a key for the grid's window goes nowhere (the mark, under the
# cover, waits for the form's return).
gui_key "$window" Right
gui_tool close "Grid cover"
gui_wait_exit "$cover_pid"
# A click on the form's own background gives it the activation back, and the focus returns
# to the grid, its active control.
xdotool mousemove --window "$window" 880 250 click 1
wait_until "$GUI_WAIT" active "$caption" || fail "waited $GUI_WAIT s for the form to be active again"
expect_lines
check_colours
gui_key "$window" Right
expect_lines "select 21,2"
check_colours

step=close
gui_tool close "$caption"
gui_wait_exit "$form_pid"
echo "grid window test passed"
