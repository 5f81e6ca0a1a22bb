#!/usr/bin/env bash
# A GoogleTest program that makes windows, under Wine on a display of its own in a copy of
# the test prefix; its exit code is the test's.
#   window_gtest.sh PROGRAM.exe WINDOW_TOOL.exe TEST_PREFIX WORK_DIR
set -euo pipefail
program=$1
. "$(dirname "$0")/gui_lib.sh"
gui_setup "$3" "$4" "$2"
"$wine" "$program"
