# Window tests under Wine on a display of their own: source this file, then
#   gui_setup TEST_PREFIX WORK_DIR WINDOW_TOOL.exe
# starts Xvfb on a free display, copies the test prefix to WORK_DIR/prefix and arranges that
# everything ends (the prefix's processes, then Xvfb) when the script exits. Then:
#   gui_start PROGRAM.exe ARGS...    starts a program in the prefix; its PID in GUI_PID
#   gui_window CAPTION               prints the X window of that caption (waits up to 20 s)
#   gui_click W X Y                  left click at client (X, Y) of window W
#   gui_drag W X1 Y1 X2 Y2           press at (X1, Y1), move with the button held, release at (X2, Y2)
#   gui_key W KEY...                 keys (xdotool names) to the focused control of W's program
#   gui_pixel W X Y                  the colour at client (X, Y) of W, as #RRGGBB
#   gui_size W                       the client size of W, as "WIDTHxHEIGHT"
#   gui_tool close|restore|text CAPTION   the window tool in the prefix (no window manager here)
#   gui_wait_exit PID [SECONDS]      waits until PID ends; fails after SECONDS (20)
# No window manager runs: a window is closed with gui_tool close, not with Alt+F4.

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine-env"

gui_setup() {  # TEST_PREFIX WORK_DIR WINDOW_TOOL.exe
  local source_prefix; source_prefix=$(realpath "$1")
  GUI_WORK=$(realpath -m "$2")
  GUI_TOOL=$(realpath "$3")
  rm -rf "$GUI_WORK"
  mkdir -p "$GUI_WORK"
  trap gui_cleanup EXIT
  # Xvfb picks a free display and writes its number to the descriptor.
  local fifo=$GUI_WORK/display
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  GUI_XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo" || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=:$number
  # Hard links: Wine replaces the registry files by renaming and never writes the installed files.
  cp -al "$source_prefix" "$GUI_WORK/prefix"
  local hive
  for hive in "$GUI_WORK"/prefix/*.reg; do cp --remove-destination "$source_prefix/${hive##*/}" "$hive"; done
  export WINEPREFIX=$GUI_WORK/prefix WINEDEBUG=-all
}

gui_cleanup() {
  "$wineserver" -k 2>/dev/null || true
  [ -z "${GUI_XVFB_PID:-}" ] || kill "$GUI_XVFB_PID" 2>/dev/null || true
  rm -rf "$GUI_WORK/prefix"
}

gui_start() {
  "$wine" "$@" >>"$GUI_WORK/program.out" 2>&1 &
  GUI_PID=$!
}

gui_window() {  # CAPTION
  local window
  for _ in $(seq 100); do
    window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.2
  done
  echo "no window \"$1\"" >&2
  return 1
}

gui_click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

gui_drag() {
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1
  sleep 0.1
  xdotool mousemove --window "$1" "$4" "$5"
  sleep 0.1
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

gui_wait_exit() {  # PID [SECONDS]
  local tries=$(( ${2:-20} * 5 ))
  for _ in $(seq "$tries"); do
    kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null; return 0; }
    sleep 0.2
  done
  echo "process $1 did not end" >&2
  return 1
}
