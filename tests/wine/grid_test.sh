#!/usr/bin/env bash
# The string grid under Wine on a display of its own, in the shape that the form reports, with
# fixed columns as well as a fixed row: its look (the handler's colours, black lines around and
# between the fixed cells, silver lines between data cells, the numbers over the even columns,
# no scroll bar), and the cells that a press, a second click, a double-click, a drag out over
# the fixed columns and back, Shift with a press from the parked selection, the moving keys with
# and without Shift, the wheel, Tab and a click on another control report, none of them fixed;
# losing the focus to another program that covers the window and getting it back reports
# nothing. After each step the red cells on the screen are exactly those reported an odd number
# of times.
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
click_cell() { gui_click_cell "$window" "$1" "$2"; }
# In the grid's client area: the middle of a column or row, and the line after it.
mid_x() { echo $(($(gui_cell_x "$1") - GRID_X)); }
mid_y() { echo $(($(gui_cell_y "$1") - GRID_Y)); }
line_x() { echo $((GRID_COL_PITCH * ($1 + 1) - 1)); }
line_y() { echo $((GRID_ROW_PITCH * ($1 + 1) - 1)); }
# cells LEFT TOP RIGHT BOTTOM: the cells of that rectangle column by column, as a report has them.
cells() {
  local col row list=()
  for ((col = $1; col <= $3; col++)); do for ((row = $2; row <= $4; row++)); do list+=("$col,$row"); done; done
  echo "${list[*]}"
}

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
  awk -F'[, ]' -v across="$GRID_COL_PITCH" -v down="$GRID_ROW_PITCH" -v left="$c" -v top="$r" '
    $1 % across == int((across - 1) / 2) && $2 % down == int((down - 1) / 2) && $1 >= left * across &&
    $2 >= top * down { print int($1 / across) "," int($2 / down), $3 }' "$work/pixels.txt" >"$work/cells.txt"
  actual=$(awk '$2 == "#FF0000" {print $1}' "$work/cells.txt" | sort)
  whites=$(awk '$2 == "#FFFFFF"' "$work/cells.txt" | wc -l)
  [ "$actual" = "$expected" ] || fail "red cells [${actual//$'\n'/ }], reported [${expected//$'\n'/ }]"
  [ $((whites + $(echo -n "$expected" | grep -c , || true))) = "$data_cells" ] || fail "$whites white data cells"
}

gui_start "$form" "$(winepath_of "$log")"
form_pid=$GUI_PID
window=$(gui_window "$caption") || fail "the form did not come up"
mark_shown() { grep -q '^mark at' "$log"; }
wait_until "$GUI_WAIT" mark_shown || fail "waited $GUI_WAIT s for the form to show its mark label"
read -r _ _ mark_left mark_top mark_width mark_height < <(grep -m1 '^mark at' "$log")
mark_x=$((mark_left + mark_width / 2)) mark_y=$((mark_top + mark_height / 2))
# The grid's shape, logged before the mark's place; every cell and pixel below follows from it.
read -r _ cols rows fixed_cols fixed_rows col_width row_height < <(grep -m1 '^shape ' "$log")
# The data cells run from (c, r) to (last_col, last_row).
c=$fixed_cols r=$fixed_rows last_col=$((cols - 1)) last_row=$((rows - 1))
data_cells=$(((cols - c) * (rows - r)))
# The steps need a fixed column and row, go up to five columns right of the first data column,
# and page from the fourth data row to the first and the last.
[ "$c" -ge 1 ] && [ "$r" -ge 1 ] && [ $((cols - c)) -ge 6 ] && [ $((rows - r)) -ge 4 ] ||
  fail "the steps need fixed columns and rows and 6 x 4 data cells, not $cols x $rows with $c x $r fixed"
seen=$(wc -l <"$log")
# The grid, a child, paints after the form: its lines, then its last data cell white show the
# first paint through.
gui_grid "$window" "$caption"
painted() { [ "$(gui_pixel "$window" "$(gui_cell_x "$last_col")" "$(gui_cell_y "$last_row")")" = "#FFFFFF" ]; }
wait_until "$GUI_WAIT" painted || fail "waited $GUI_WAIT s for the grid's first paint"

step=look
[ "$(gui_size "$window")" = 900x260 ] || fail "client size $(gui_size "$window")"
# The lines measured on the screen are the shape's: each cell followed by one line.
[ "$GRID_COL_PITCH x $GRID_ROW_PITCH" = "$((col_width + 1)) x $((row_height + 1))" ] ||
  fail "cells of $GRID_COL_PITCH x $GRID_ROW_PITCH pixels with their lines, for $col_width x $row_height"
# No scroll bar: the last column and row and their lines reach the client area's far edges.
[ "$GRID_WIDTH x $GRID_HEIGHT" = "$((cols * GRID_COL_PITCH)) x $((rows * GRID_ROW_PITCH))" ] ||
  fail "client area $GRID_WIDTH x $GRID_HEIGHT for $cols x $rows cells"
grid_pixels
face=$(gui_pixel "$window" 880 250)  # the form's own background is the button face
# expect_pixel WHAT X Y COLOUR: the grid's pixel at client (X, Y).
expect_pixel() { [ "$(pixel "$2" "$3")" = "$4" ] || fail "$1 at ($2,$3) is $(pixel "$2" "$3"), not $4"; }
odd=$((c + 1 - c % 2))  # the first odd data column, with no number over it
expect_pixel "header cell ($odd,0)" "$(mid_x $odd)" "$(mid_y 0)" "$face"
for ((col = 0; col < c; col++)); do
  for ((row = r; row <= last_row; row++)); do
    expect_pixel "fixed cell ($col,$row)" "$(mid_x $col)" "$(mid_y $row)" "$face"
  done
done
# Black: the lines within and around the fixed cells, over the whole width and height.
expect_pixel "line right of the corner cell (0,0)" "$(line_x 0)" "$(mid_y 0)" "#000000"
expect_pixel "line right of header cell ($c,0)" "$(line_x $c)" "$(mid_y 0)" "#000000"
expect_pixel "line under the header" "$(mid_x $c)" "$(line_y $((r - 1)))" "#000000"
expect_pixel "header line crossing" "$(line_x 0)" "$(line_y $((r - 1)))" "#000000"
expect_pixel "line between fixed cells (0,$r) and (1,$r)" "$(line_x 0)" "$(mid_y $r)" "#000000"
expect_pixel "line between fixed cell ($((c - 1)),$last_row) and data cell ($c,$last_row)" \
  "$(line_x $((c - 1)))" "$(mid_y $last_row)" "#000000"
expect_pixel "line under fixed cell (0,$r)" "$(mid_x 0)" "$(line_y $r)" "#000000"
expect_pixel "fixed line crossing right of ($((c - 1)),$r)" "$(line_x $((c - 1)))" "$(line_y $r)" "#000000"
# Silver: the lines between data cells.
expect_pixel "line between data cells ($c,$r) and ($((c + 1)),$r)" "$(line_x $c)" "$(mid_y $r)" "#C0C0C0"
expect_pixel "line under data cell ($c,$r)" "$(mid_x $c)" "$(line_y $r)" "#C0C0C0"
expect_pixel "bottom right line" "$(line_x "$last_col")" "$(line_y "$last_row")" "#C0C0C0"
expect_pixel "cell ($last_col,$last_row)" "$(mid_x "$last_col")" "$(mid_y "$last_row")" "#FFFFFF"
expect_pixel "cell ($c,$last_row)" "$(mid_x $c)" "$(mid_y "$last_row")" "#FFFFFF"
# The numbers: text in the header cells of even columns, none over the odd ones.
dark_in() {  # COL: the dark pixels of header cell (COL, 0)
  awk -F'[, ]' -v c="$1" -v across="$GRID_COL_PITCH" -v down="$GRID_ROW_PITCH" '
    $1 >= c * across && $1 < (c + 1) * across - 1 && $2 < down - 1 && $3 ~ /^#[0-7][0-9A-F][0-7][0-9A-F][0-7][0-9A-F]$/
  ' "$work/pixels.txt" | wc -l
}
for ((col = 0; col < cols; col += 2)); do [ "$(dark_in "$col")" -gt 0 ] || fail "no number over column $col"; done
for ((col = 1; col < cols; col += 2)); do [ "$(dark_in "$col")" = 0 ] || fail "text over odd column $col"; done
# The sunken edge lies outside the client area.
edge=$(gui_pixel "$window" $((GRID_X - 1)) $((GRID_Y + GRID_HEIGHT / 2)))
[ "$edge" != "#FFFFFF" ] && [ "$edge" != "$face" ] || fail "no sunken edge left of the cells ($edge)"
check_colours

step=press
click_cell $((c + 3)) $((r + 2))
expect_lines "select $((c + 3)),$((r + 2))"
check_colours

step="second click on the same cell"
click_cell $((c + 3)) $((r + 2))
expect_lines "select $((c + 3)),$((r + 2))"
check_colours

step=double-click
xdotool mousemove --window "$window" "$(gui_cell_x $((c + 5)))" "$(gui_cell_y $((r + 1)))" click --repeat 2 --delay 80 1
expect_lines "select $((c + 5)),$((r + 1))"
check_colours

step="drag out and back"
# From the second data column out to the right and down, on over the first fixed column, where
# the range follows the first data column, and back to the press. Each move waits until the
# grid has reported the cells it adds (the press 1, then 3, 9 and all 12 of the four columns
# and three rows): a move sent before the last one is handled would be merged with it.
reported() { tail -n +$((seen + 1)) "$log" | grep '^select' | tr ' ' '\n' | grep -c , || true; }
reported_at_least() { [ "$(reported)" -ge "$1" ]; }
xdotool mousemove --window "$window" "$(gui_cell_x $((c + 1)))" "$(gui_cell_y $r)" mousedown 1
for target in "$((c + 1)) $r 1" "$((c + 3)) $r 3" "$((c + 3)) $((r + 2)) 9" "0 $((r + 2)) 12" "$((c + 1)) $r 12"; do
  read -r col row count <<<"$target"
  xdotool mousemove --window "$window" "$(gui_cell_x "$col")" "$(gui_cell_y "$row")"
  wait_until "$GUI_WAIT" reported_at_least "$count" ||
    fail "waited $GUI_WAIT s for $count cells of the drag at ($col,$row); $(reported) came"
done
xdotool mouseup 1
take_lines
drag_cells=$(grep '^select' <<<"$TAKEN" | tr ' ' '\n' | grep , | sort)
want_cells=$(cells $c $r $((c + 3)) $((r + 2)) | tr ' ' '\n' | sort)
[ "$drag_cells" = "$want_cells" ] ||
  fail "the drag reported [${drag_cells//$'\n'/ }], not the 12 cells of ($c,$r)-($((c + 3)),$((r + 2))) once each"
check_colours

step="click on another control"
gui_click_control "$window" "$caption" Button:Other
expect_lines "exit" "click Other"
check_colours

step="shift press with the selection parked"
# The range runs from the corner cell (0,0); only its data cells come in.
xdotool keydown shift
xdotool mousemove --window "$window" "$(gui_cell_x $((c + 1)))" "$(gui_cell_y $((r + 1)))" click 1
xdotool keyup shift
expect_lines "select $(cells $c $r $((c + 1)) $((r + 1)))"
check_colours

step=keys
# Home and Left, Prior and Up stop at the first data column and row; End and Next at the last.
row=$((r + 3))
click_cell $((c + 3)) $row
expect_lines "select $((c + 3)),$row"
for key_cells in "Right:select $((c + 4)),$row" "shift+Right:select $((c + 5)),$row" \
                 "shift+Left:select $((c + 4)),$row" "Home:select $c,$row" "Left:" "End:select $last_col,$row" \
                 "Prior:select $last_col,$r" "Up:" "Next:select $last_col,$last_row" "Down:" \
                 "shift+Up:select $last_col,$((last_row - 1))" "Left:select $((last_col - 1)),$((last_row - 1))"; do
  step="key ${key_cells%%:*}"
  gui_key "$window" "${key_cells%%:*}"
  if [ -n "${key_cells#*:}" ]; then expect_lines "${key_cells#*:}"; else expect_lines; fi
done
check_colours

step=wheel
# turn_wheel BUTTON...: turns for the window under the pointer, over the grid, not the mark.
turn_wheel() {
  xdotool mousemove --window "$window" "$(gui_cell_x $((c + 3)))" "$(gui_cell_y $((r + 3)))"
  local button
  for button in "$@"; do xdotool click --window "$window" "$button"; done
}
# From the cell the keys left, the last but one of its column; the second notch down stops.
turn_wheel 4
expect_lines "select $((last_col - 1)),$((last_row - 2))"
turn_wheel 5
expect_lines "select $((last_col - 1)),$((last_row - 1))"
turn_wheel 5 5
expect_lines "select $((last_col - 1)),$last_row"
check_colours

step="tab to the button and back"
gui_key "$window" Tab
expect_lines "exit"
gui_key "$window" shift+Tab
expect_lines
check_colours

step="focus to another program and back"
xdotool mousemove --window "$window" "$(gui_cell_x $((c + 2)))" "$(gui_cell_y $((r + 1)))" mousedown 1
xdotool mousemove --window "$window" "$(gui_cell_x $((c + 4)))" "$(gui_cell_y $((r + 2)))"
xdotool mouseup 1
range=$(cells $((c + 2)) $((r + 1)) $((c + 4)) $((r + 2)))
expect_lines "select $((c + 2)),$((r + 1))" "select ${range#* }"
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
expect_lines "select $((c + 3)),$((r + 1))"
check_colours

step=close
gui_tool close "$caption"
gui_wait_exit "$form_pid"
echo "grid window test passed"
