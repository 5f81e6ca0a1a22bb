# Window tests under Wine on a display of their own: source this file, then
#   gui_setup TEST_PREFIX WORK_DIR WINDOW_TOOL.exe
# starts Xvfb on a free display, copies the test prefix to WORK_DIR/prefix, brings it up with
# its desktop (prefix_up) and arranges that everything ends (the prefix's processes, then Xvfb)
# when the script exits. Then:
#   gui_start PROGRAM.exe ARGS...    starts a program in the prefix; its PID in GUI_PID
#   gui_window CAPTION               prints the X window of that caption (waits up to GUI_WAIT s)
#   gui_click W X Y                  left click at client (X, Y) of window W
#   gui_drag W X1 Y1 X2 Y2           press at (X1, Y1), move with the button held, release at (X2, Y2)
#   gui_key W KEY...                 keys (xdotool names) to the focused control of W's program
#   gui_pixel W X Y                  the colour at client (X, Y) of W, as #RRGGBB
#   gui_size W                       the client size of W, as "WIDTHxHEIGHT"
#   gui_tool close|restore|text|idle|place CAPTION ...   the window tool in the prefix (no window
#                                    manager here)
#   gui_place CAPTION CONTROL...     prints "LEFT TOP WIDTH HEIGHT" of each shown control (see
#                                    the tool), a line each
#   gui_click_control W CAPTION CONTROL   left click at the middle of that control of W
#   gui_grid W CAPTION               waits until the string grid of W shows its lines; its place
#                                    and cells in GRID_X, GRID_Y, GRID_WIDTH, GRID_HEIGHT,
#                                    GRID_COL_PITCH, GRID_ROW_PITCH
#   gui_grid_wait W                  the same for a grid whose GRID_X...GRID_HEIGHT are known
#   gui_cell_x COL, gui_cell_y ROW   the middle of a cell of that grid, in W's client area
#   gui_click_cell W COL ROW         left click in the middle of that cell
#   gui_wait_exit PID [SECONDS]      waits until PID ends; fails after SECONDS (GUI_WAIT)
#   gui_expect WHAT EXPECTED COMMAND...   waits until COMMAND prints EXPECTED; fails after
#                                    GUI_WAIT s with what it printed last
# No window manager runs: a window is closed with gui_tool close, not with Alt+F4.

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine-env"
set -euo pipefail
name_failures

# How long a window test waits for one event (a window, a repaint, a program's end) before it
# fails. It only bounds a hang: beside a second suite and other builds, a whole editor run,
# some twenty such waits, took at most 15 s.
GUI_WAIT=90

gui_setup() {  # TEST_PREFIX WORK_DIR WINDOW_TOOL.exe
  local source_prefix; source_prefix=$(realpath "$1")
  GUI_WORK=$(realpath -m "$2")
  GUI_TOOL=$(realpath "$3")
  rm -rf "$GUI_WORK"
  mkdir -p "$GUI_WORK"
  trap gui_cleanup EXIT
  xvfb_start "$GUI_WORK"
  GUI_XVFB_PID=$XVFB_PID
  prefix_copy "$source_prefix" "$GUI_WORK/prefix"
  export WINEPREFIX=$GUI_WORK/prefix WINEDEBUG=-all
  DESKTOP_TOOL=$GUI_TOOL prefix_up
}

gui_cleanup() {
  local status=$?
  failure_note $status
  prefix_down
  [ -z "${GUI_XVFB_PID:-}" ] || kill "$GUI_XVFB_PID" 2>/dev/null || true
  rm -rf "$GUI_WORK/prefix"
  return $status
}

# gui_cleanup_all: gui_cleanup once every process that the script started has ended
# (end_children), for a script that starts programs of its own: one left half started would
# start the prefix's server again while its folder is removed. gui_cleanup takes the exit
# status from $?, which a failed (exit) in an || list sets without ending the trap.
gui_cleanup_all() {
  local status=$?
  end_children
  if [ "$status" -eq 0 ]; then gui_cleanup; else (exit "$status") || gui_cleanup; fi
}

gui_start() {
  "$wine" "$@" >>"$GUI_WORK/program.out" 2>&1 &
  GUI_PID=$!
}

gui_window() { x_window "$1" "$GUI_WAIT"; }  # CAPTION

gui_click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

gui_drag() {
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1
  xdotool mousemove --window "$1" "$4" "$5"
  xdotool mouseup 1
}

gui_key() {
  local window=$1; shift
  xdotool key --window "$window" "$@" 2>/dev/null  # without a window manager it warns of the input focus
}

gui_pixel() {  # W X Y
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root "$GUI_WORK/shot.png"
  convert "$GUI_WORK/shot.png" -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
    sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1
}

gui_size() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "${WIDTH}x${HEIGHT}"
}

gui_tool() { "$wine" "$GUI_TOOL" "$@" 2>>"$GUI_WORK/program.out" | tr -d '\r'; }

gui_place() {  # CAPTION CONTROL...
  gui_tool place "$@" || fail "no shown control ${*:2} in the window \"$1\""
}

gui_click_control() {  # W CAPTION CONTROL
  local left top width height
  read -r left top width height <<<"$(gui_place "$2" "$3")"
  gui_click "$1" $((left + width / 2)) $((top + height / 2))
}

gui_grid() {  # W CAPTION
  read -r GRID_X GRID_Y GRID_WIDTH GRID_HEIGHT <<<"$(gui_place "$2" TavorinStringGrid)"
  gui_grid_wait "$1"
}
gui_grid_wait() {  # W
  wait_until "$GUI_WAIT" gui_grid_lines "$1" || fail "waited $GUI_WAIT s for the grid's lines to show"
}

# gui_grid_lines W: the pitches from one screenshot of the grid's client area; false until it
# shows two lines each way. The lines between data cells are silver and cross all the data
# rows or columns, so the columns of pixels with the most silver are the lines between
# columns, and so for the rows. The cells start at the client area's corner, each followed
# by its line.
gui_grid_lines() {
  local pitches
  import -window "$1" "$GUI_WORK/grid.png"
  pitches=$(convert "$GUI_WORK/grid.png" -crop "${GRID_WIDTH}x$GRID_HEIGHT+$GRID_X+$GRID_Y" +repage -depth 8 txt:- |
    awk -F'[,: ]+' -v width="$GRID_WIDTH" -v height="$GRID_HEIGHT" '
      function pitch(silver, size,   i, most, lines, previous, step) {
        for (i = 0; i < size; i++) if (silver[i] > most) most = silver[i]
        for (i = 0; i < size; i++) {
          if (most == 0 || silver[i] != most) continue
          if (lines == 1) step = i - previous
          else if (lines > 1 && i - previous != step) return 0
          previous = i
          lines++
        }
        return lines >= 2 ? step : 0
      }
      /#C0C0C0/ { column[$1]++; row[$2]++ }
      END { across = pitch(column, width); down = pitch(row, height); if (across && down) print across, down }')
  [ -n "$pitches" ] || return 1
  read -r GRID_COL_PITCH GRID_ROW_PITCH <<<"$pitches"
}

gui_cell_x() { echo $((GRID_X + GRID_COL_PITCH * $1 + (GRID_COL_PITCH - 1) / 2)); }
gui_cell_y() { echo $((GRID_Y + GRID_ROW_PITCH * $1 + (GRID_ROW_PITCH - 1) / 2)); }
gui_click_cell() { gui_click "$1" "$(gui_cell_x "$2")" "$(gui_cell_y "$3")"; }  # W COL ROW

gui_wait_exit() {  # PID [SECONDS]
  local seconds=${2:-$GUI_WAIT}
  if wait_until "$seconds" process_ended "$1"; then
    wait "$1" 2>/dev/null || true
    return 0
  fi
  echo "waited $seconds s for process $1 to end; it still runs" >&2
  return 1
}

gui_expect() {  # WHAT EXPECTED COMMAND...
  local what=$1 expected=$2 seen
  shift 2
  shows() { seen=$("$@"); [ "$seen" = "$expected" ]; }
  wait_until "$GUI_WAIT" shows "$@" || fail "$what: waited $GUI_WAIT s for '$expected', saw '$seen'"
}
