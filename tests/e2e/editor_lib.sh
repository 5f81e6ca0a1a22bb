# Shared steps of the editor's end-to-end runs, sourced by each: the window tests' display and
# prefix (tests/wine/gui_lib.sh), the service runs' helpers (lib.sh: w, the store's keys), the
# editor installed with the account stand-in, and the places of the window's controls in its
# client area under Wine, as the window tells them.
#   editor_setup TEMPLATE WORK EDITOR.exe WINDOW_TOOL.exe STAND_IN.dll
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../wine/gui_lib.sh"

caption='Brelmik - Tavorin'
accounts_key=$editor_accounts_key
editor_win='C:\Program Files\Tavorin Test\tavorin.exe'

editor_setup() {
  gui_setup "$1" "$2" "$4"
  work=$GUI_WORK
  export WINE_ERRORS=$work/commands.err
  install_dir="$WINEPREFIX/drive_c/Program Files/Tavorin Test"
  mkdir -p "$install_dir"
  cp "$3" "$install_dir/"
  "$(dirname "${BASH_SOURCE[0]}")/../../tools/install-account-stand-in" "$WINEPREFIX" "$install_dir" tavorin.exe "$5"
  # The working folder of the editor's runs, apart from the program's.
  run_dir=$GUI_WORK/run
  mkdir -p "$run_dir"
}

# add_editor_account NAME [GROUP...]: an account that the editor's stand-in lists, in those
# local groups.
add_editor_account() { add_account_to "$accounts_key" "$@"; }

# The user who runs the programs under Wine (GetUserNameA answers the Unix user).
runner=$(id -un)

# store_week ACCOUNT DAY1..DAY7: the account's stored day strings.
store_week() {
  local account=$1 day=1; shift
  for text in "$@"; do
    w reg add "$store_key\\Time_restrictions\\$account" /v "Time$day" /t REG_SZ /d "$text" /f >/dev/null
    day=$((day + 1))
  done
}

# The account's stored day strings, "Time1=..." a line; nothing when the key is missing.
stored_week() {
  { w reg query "$store_key\\Time_restrictions\\$1" 2>/dev/null || true; } |
    sed -n 's/^ *\(Time[1-7]\) *REG_SZ *\(.*\)$/\1=\2/p' | sort
}

# week_lines DAY1..DAY7: the lines that stored_week prints for those days.
week_lines() {
  local day=1
  for text in "$@"; do echo "Time$day=$text"; day=$((day + 1)); done
}

# start_in FOLDER: the editor started with FOLDER as its working folder; its PID in EDITOR_PID.
start_in() {
  pushd "$1" >/dev/null
  gui_start "$editor_win"
  popd >/dev/null
  EDITOR_PID=$GUI_PID
}

# The editor started in the working folder; its window up (editor_window_up).
start_editor() {
  start_in "${1:-$run_dir}"
  editor_window_up
}

# Once the editor's window is up and painted: the window in EDITOR_WINDOW, the shown page's
# place in page_x and page_y, the About tab's in about_tab, the grid's in GRID_* (gui_grid).
editor_window_up() {
  EDITOR_WINDOW=$(gui_window "$caption") || fail "the editor's window did not come up"
  { read -r page_x page_y _; read -r about_tab; read -r GRID_X GRID_Y GRID_WIDTH GRID_HEIGHT; } \
    <<<"$(gui_place "$caption" TavorinWindow SysTabControl32:About TavorinStringGrid)"
  wait_painted
}

# Until the window's first paint is through: a point of the page's background is no longer
# black, and the grid, a child that paints after its parent, shows its lines and its first
# data cell.
wait_painted() {
  wait_until "$GUI_WAIT" editor_page_painted ||
    fail "waited $GUI_WAIT s for the page to be painted; it stayed $(editor_page_point)"
  gui_grid_wait "$EDITOR_WINDOW"
  wait_until "$GUI_WAIT" editor_grid_painted ||
    fail "waited $GUI_WAIT s for the grid's first cell to be painted; it is $(cell_colour 0 1)"
}
editor_page_point() { gui_pixel "$EDITOR_WINDOW" $((page_x + 700)) $((page_y + 390)); }
editor_page_painted() { [ "$(editor_page_point)" != "#000000" ]; }
editor_grid_painted() { [[ $(cell_colour 0 1) =~ ^#(FFFFFF|FF0000)$ ]]; }

cell_colour() { gui_pixel "$EDITOR_WINDOW" "$(gui_cell_x "$1")" "$(gui_cell_y "$2")"; }  # COL ROW
click_cell() { gui_click_cell "$EDITOR_WINDOW" "$1" "$2"; }
# flip_cell COL ROW: clicks the cell and waits until it shows the other colour.
flip_cell() {
  local before after
  before=$(cell_colour "$1" "$2")
  case $before in '#FF0000') after='#FFFFFF' ;; *) after='#FF0000' ;; esac
  click_cell "$1" "$2"
  gui_expect "cell $1,$2 after a click" "$after" cell_colour "$1" "$2"
}
click_control() { gui_click_control "$EDITOR_WINDOW" "$caption" "$1"; }  # CONTROL (gui_place)
click_save() { click_control 'Button:Save user settings'; }
click_remove() { click_control 'Button:Remove user settings'; }
# pick_account KEY ROW COLOUR: moves the account list by KEY (Down, Up...) and waits until the
# grid shows the cell (0, ROW) in COLOUR, from the newly chosen account's week.
pick_account() {
  # A click on the list's field gives it the focus (and drops the list); Escape closes the
  # list, so the key changes the choice in the field as it would in the list.
  click_control ComboBox
  gui_key "$EDITOR_WINDOW" Escape
  gui_key "$EDITOR_WINDOW" "$1"
  gui_expect "cell 0,$2 after $1 in the account list" "$3" cell_colour 0 "$2"
}
show_about() {
  local left top width height
  read -r left top width height <<<"$about_tab"
  gui_click "$EDITOR_WINDOW" $((left + width / 2)) $((top + height / 2))
}

# The About page's logo is shown: its blue tile, left of its clock.
logo_shown() {
  local logo red_part blue_part
  logo=$(gui_pixel "$EDITOR_WINDOW" $((page_x + 24 + 5)) $((page_y + 63 + 60)))
  [[ $logo =~ ^#[0-9A-Fa-f]{6}$ ]] || return 1
  red_part=$((16#${logo:1:2})) blue_part=$((16#${logo:5:2}))
  [ "$blue_part" -gt 120 ] && [ "$red_part" -lt 90 ]
}
# after_input: returns once the editor has handled every input given so far. Input is handled
# in order, so the About page, shown by a later click, shows that everything before it is done.
after_input() {
  show_about
  wait_until "$GUI_WAIT" logo_shown || fail "waited $GUI_WAIT s for the About page after a click on its tab"
}

# Closes the window as its close button would; the program's exit code in EDITOR_EXIT.
close_editor() {
  gui_tool close "$caption" >/dev/null
  wait_until "$GUI_WAIT" process_ended "$EDITOR_PID" || fail "waited $GUI_WAIT s for the editor to end after the close; it still runs"
  EDITOR_EXIT=0
  wait "$EDITOR_PID" || EDITOR_EXIT=$?
}

expect_eq() {  # WHAT ACTUAL EXPECTED
  [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}
