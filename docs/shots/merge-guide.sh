#!/bin/sh
# Plays docs/shots/merge-guide.script in a --dev window, the guide off, and presses the developer
# options' 1M coins with xdotool as the script reaches its mark (a tap
# script's finger reaches the game's screens, not the options window).
#
#   rooms.sh SECONDGEAR DATA_DIR
#
# Run it in the folder that gets the shots/ pictures, on an X display of
# 1280 x 1024 (Xvfb :9 -screen 0 1280x1024x24; DISPLAY=:9
# SDL_RENDER_DRIVER=software): the window then opens 518 x 921 and the
# options' rows stand where the press below goes.
set -eu
game=$1
data=$2
script=$(dirname "$0")/merge-guide.script
mkdir -p shots

press() {
    id=$(xdotool search --name '^Second Gear$' | head -n 1)
    xdotool mousemove --window "$id" "$1" "$2" sleep 0.15 click 1 sleep 0.15 mousemove 0 0
}

xdotool mousemove 0 0
"$game" --dev --window --guide off --data-dir "$data" --script "$script" --seconds 51 |
while IFS= read -r line; do
    printf '%s\n' "$line"
    case $line in
        *"screenshot shots/0-dev-coins.png") press 332 358 ;;  # 加金钱: 1M
    esac
done
