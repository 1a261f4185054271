#!/usr/bin/env bash
# Plays one session of `tessera play` in the current X display, as a person would: a click on
# a cell, a screenshot, Ctrl+Z, another screenshot, then the window is closed.
# Arguments: the program, the data folder, the puzzle, the click's x and y in the window, and
# the two screenshot files.
set -euo pipefail
program=$1 data=$2 puzzle=$3 x=$4 y=$5 painted=$6 undone=$7
shot="$data/shot.png"

"$program" play --data "$data" --size 360x640 --screenshot "$shot" "$puzzle" &
player=$!
window=$(xdotool search --sync --onlyvisible --name Tessera | head -n 1)
sleep 1
xdotool windowfocus "$window" 2>/dev/null || true
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 1
xdotool key F12
sleep 0.5
cp "$shot" "$painted"
xdotool key ctrl+z
sleep 1
xdotool key F12
sleep 0.5
cp "$shot" "$undone"
xdotool key Escape
wait "$player"
