#!/usr/bin/env bash
# Plays one session of `tessera play` in the current X display, as a person would, then leaves the
# window. Arguments: the program, the data folder, the window size, the file F12 writes, the
# puzzle, then the steps: "key K" presses a key (xdotool's names), "shot FILE" saves the window
# into FILE, "wait S" waits S seconds, "click X,Y" clicks at a window point.
set -euo pipefail
program=$1 data=$2 size=$3 shot=$4 puzzle=$5
shift 5

"$program" play --data "$data" --size "$size" --screenshot "$shot" "$puzzle" &
player=$!
window=$(xdotool search --sync --onlyvisible --name Tessera | head -n 1)
sleep 1
xdotool windowfocus "$window" 2>/dev/null || true
while [ $# -ge 2 ]; do
    case $1 in
        key) xdotool key "$2"; sleep 0.3 ;;
        shot) xdotool key F12; sleep 0.5; cp "$shot" "$2" ;;
        wait) sleep "$2" ;;
        click) xdotool mousemove --window "$window" "${2%,*}" "${2#*,}" click 1; sleep 0.5 ;;
        *) echo "play_keys.sh: unknown step $1" >&2; kill "$player"; exit 2 ;;
    esac
    shift 2
done
xdotool key Escape
wait "$player"
