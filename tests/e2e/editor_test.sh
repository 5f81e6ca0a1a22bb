#!/usr/bin/env bash
# One end-to-end run of the editor under Wine and Xvfb, in a fresh prefix:
#   editor_test.sh CASE EDITOR.exe WINDOW_TOOL.exe STAND_IN.dll URL_RECORDER.exe TEMPLATE WORK
source "$(dirname "$0")/editor_lib.sh"
case_name=$1 editor=$2 tool=$3 stand_in=$4 recorder=$5
editor_setup "$6" "$7" "$editor" "$tool" "$stand_in"

red='#FF0000' white='#FFFFFF'
allowed=$(printf '0%.0s' {1..48})
# Alice may not log on from 22:00 to 02:00 on Mondays.
monday=11110000000000000000000000000000000000000000$(printf '1%.0s' {1..4})

# Alice and Bob as the stand-in lists them, the runner an administrator.
standard_accounts() {
  add_editor_account Alice
  add_editor_account Bob
  add_editor_account "$runner" Users Administrators
}

case $case_name in
  window)
    standard_accounts
    store_week Alice "$monday" "$allowed" "$allowed" "$allowed" "$allowed" "$allowed" "$allowed"
    start_editor
    expect_eq "client size" "$(gui_size "$EDITOR_WINDOW")" 928x584
    expect_eq "Monday 00:00" "$(cell_colour 0 1)" "$red"
    expect_eq "Monday 01:30" "$(cell_colour 3 1)" "$red"
    expect_eq "Monday 02:00" "$(cell_colour 4 1)" "$white"
    expect_eq "Monday 23:30" "$(cell_colour 47 1)" "$red"
    expect_eq "Tuesday 00:00" "$(cell_colour 0 2)" "$white"
    # The first account is chosen: what is saved goes to Alice.
    w reg delete "$store_key\\Time_restrictions\\Alice" /f >/dev/null
    click_save
    gui_expect "saved week" "$(week_lines "$monday" "$allowed" "$allowed" "$allowed" "$allowed" "$allowed" "$allowed")" stored_week Alice
    close_editor
    ;;

  edit_and_save)
    standard_accounts
    start_editor
    flip_cell 10 2
    gui_drag "$EDITOR_WINDOW" "$(gui_cell_x 20)" "$(gui_cell_y 3)" "$(gui_cell_x 23)" "$(gui_cell_y 3)"
    gui_expect "the last cell dragged over" "$red" cell_colour 23 3
    expect_eq "a cell dragged over" "$(cell_colour 21 3)" "$red"
    click_save
    tuesday=$(printf '0%.0s' {1..10})1$(printf '0%.0s' {1..37})
    wednesday=$(printf '0%.0s' {1..20})1111$(printf '0%.0s' {1..24})
    expected=$(week_lines "$allowed" "$tuesday" "$wednesday" "$allowed" "$allowed" "$allowed" "$allowed")
    gui_expect "saved week" "$expected" stored_week Alice
    # Enter clicks the default button.
    w reg delete "$store_key\\Time_restrictions\\Alice" /f >/dev/null
    gui_key "$EDITOR_WINDOW" Return
    gui_expect "week saved by Enter" "$expected" stored_week Alice
    close_editor
    expect_eq "exit code" "$EDITOR_EXIT" 0
    ;;

  remove_and_pick)
    standard_accounts
    store_week Alice "$monday" "$allowed" "$allowed" "$allowed" "$allowed" "$allowed" "$allowed"
    store_week Bob "$allowed" "$monday" "$allowed" "$allowed" "$allowed" "$allowed" "$allowed"
    start_editor
    click_remove
    alice_kept() { w reg query "$store_key\\Time_restrictions\\Alice" >/dev/null 2>&1; }
    removed() { ! alice_kept; }
    wait_until "$GUI_WAIT" removed || fail "waited $GUI_WAIT s for Alice's key to go after Remove; it is still there"
    expect_eq "removed schedule still shown" "$(cell_colour 0 1)" "$red"
    pick_account Down 2 "$red"
    expect_eq "Bob's Monday" "$(cell_colour 0 1)" "$white"
    pick_account Up 1 "$white"
    close_editor
    ;;

  not_administrator)
    add_editor_account Alice
    add_editor_account "$runner" Users
    start_editor
    expect_eq "no save button" "$(gui_pixel "$EDITOR_WINDOW" $((page_x + 616)) $((page_y + 87)))" \
      "$(gui_pixel "$EDITOR_WINDOW" $((page_x + 616)) $((page_y + 130)))"
    flip_cell 0 1
    gui_key "$EDITOR_WINDOW" Return
    after_input
    expect_eq "stored by Enter" "$(stored_week Alice)" ""
    # Closing with a toggle unsaved asks nothing.
    close_editor
    expect_eq "exit code" "$EDITOR_EXIT" 0
    ;;

  no_account)
    # The runner is an administrator but no normal account (a temporary duplicate's flag).
    add_editor_account "$runner" Administrators
    w reg add "$accounts_key\\$runner" /v Flags /t REG_DWORD /d 0x101 /f >/dev/null
    start_editor
    click_cell 0 1
    click_save
    click_remove
    gui_key "$EDITOR_WINDOW" Return
    after_input
    w reg query "$store_key\\Time_restrictions" >/dev/null 2>&1 && fail "the store has restrictions"
    close_editor
    ;;

  about)
    standard_accounts
    # The address's scheme opens the recorder instead of a browser.
    mkdir -p "$WINEPREFIX/drive_c/recorder"
    cp "$recorder" "$WINEPREFIX/drive_c/recorder/url_recorder.exe"
    w reg add 'HKCR\https\shell\open\command' /ve /d '"C:\recorder\url_recorder.exe" "%1"' /f >/dev/null
    start_editor
    # The logo at its place shows the page.
    after_input
    gui_click "$EDITOR_WINDOW" $((page_x + 168 + 40)) $((page_y + 154 + 8))
    opened=$WINEPREFIX/drive_c/recorder/opened.txt
    recorded() { tr -d '\r' <"$opened" 2>/dev/null; }
    gui_expect "address opened by the link" "https://www.brelmik.com/" recorded
    close_editor
    ;;

  background_*)
    standard_accounts
    # Green, give or take the JPEG's rounding.
    greenish() { [ $((16#${1:1:2})) -lt 16 ] && [ $((16#${1:3:2})) -gt 240 ] && [ $((16#${1:5:2})) -lt 16 ]; }
    case $case_name in
      background_present) convert -size 2000x1200 xc:'#00FF00' -quality 100 "$run_dir/background.jpg" ;;
      background_warned)
        # As some cameras write it: 4 stray bytes before the scan, which libjpeg warns about.
        convert -size 2000x1200 xc:'#00FF00' -quality 100 "$run_dir/background.jpg"
        perl -0777 -pi -e 's/\xFF\xDA/\x00\x00\x00\x00\xFF\xDA/' "$run_dir/background.jpg" ;;
      background_folder) mkdir "$run_dir/background.jpg" ;;
      background_in_program_folder) convert -size 2000x1200 xc:'#00FF00' "$install_dir/background.jpg" ;;
      background_undecodable) echo "not a picture" >"$run_dir/background.jpg" ;;
    esac
    if [ "$case_name" = background_undecodable ]; then
      start_in "$run_dir"
      # The error box comes first, the window after it is closed.
      box=$(x_window --visible Tavorin "$GUI_WAIT") || fail "no error box"
      xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 && fail "the window came before the box"
      gui_key "$box" Return
      editor_window_up
    else
      start_editor
    fi
    # Between the legend and the memo, where only the page shows.
    page_centre_x=$((page_x + 700)) page_centre_y=$((page_y + 390))
    if [ "$case_name" = background_present ] || [ "$case_name" = background_warned ]; then
      colour=$(gui_pixel "$EDITOR_WINDOW" $page_centre_x $page_centre_y)
      greenish "$colour" || fail "background of the schedule page: $colour"
      show_about
      about_green() { colour=$(gui_pixel "$EDITOR_WINDOW" $((page_x + 5)) $((page_y + 300))); greenish "$colour"; }
      wait_until "$GUI_WAIT" about_green || fail "waited $GUI_WAIT s for the About page's green background; saw $colour"
    else
      colour=$(gui_pixel "$EDITOR_WINDOW" $page_centre_x $page_centre_y)
      ! greenish "$colour" || fail "a background is shown"
      expect_eq "plain page" "$(gui_pixel "$EDITOR_WINDOW" $page_centre_x $page_centre_y)" \
        "$(gui_pixel "$EDITOR_WINDOW" $((page_x + 5)) $((page_y + 5)))"
    fi
    close_editor
    ;;

  *)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
