#!/usr/bin/env bash
# The About page over a background picture in one look of the system, in a fresh prefix:
# while Wine's theme is active the name and version labels let the picture show through; in
# the classic look (the theme switched off) they are opaque in the page's colour, the
# system's button face. The link label lets the picture through in both.
#   editor_look_test.sh themed|classic EDITOR.exe WINDOW_TOOL.exe STAND_IN.dll TEMPLATE WORK
source "$(dirname "$0")/editor_lib.sh"
look=$1
editor_setup "$5" "$6" "$2" "$3" "$4"
add_editor_account Alice
add_editor_account "$runner" Users Administrators
theme_key='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'
case $look in
  themed) ;;
  classic) w reg add "$theme_key" /v ThemeActive /t REG_SZ /d 0 /f >/dev/null ;;
  *) fail "unknown look $look" ;;
esac
convert -size 1200x800 xc:'#00FF00' -quality 100 "$run_dir/background.jpg"
start_editor
# The page is painted in one pass: once the logo shows, so does everything on it.
after_input
pixel() { gui_pixel "$EDITOR_WINDOW" $((page_x + $1)) $((page_y + $2)); }
picture=$(pixel 600 300)
# Points inside each label's place where no letter is drawn: above the name's capitals, in
# the empty line after the version's line feed, above the link's letters.
name=$(pixel 170 64) version=$(pixel 178 131) link=$(pixel 170 155)
expect_eq "link label" "$link" "$picture"
if [ "$look" = themed ]; then
  expect_eq "name label" "$name" "$picture"
  expect_eq "version label" "$version" "$picture"
else
  # "R G B" in decimal, as #RRGGBB.
  button_face=$(w reg query 'HKCU\Control Panel\Colors' /v ButtonFace |
    awk '/ButtonFace/ { printf "#%02X%02X%02X\n", $3, $4, $5 }')
  expect_eq "name label" "$name" "$button_face"
  expect_eq "version label" "$version" "$button_face"
fi
close_editor
echo "PASS: $look"
