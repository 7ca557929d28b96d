#!/bin/sh
# Plays docs/shots/dev.script in a --dev window and presses the developer
# options with xdotool as the script reaches its marks (a tap script's finger
# reaches the game's screens, not the options window).
#
#   dev-options.sh SECONDGEAR DATA_DIR
#
# Run it in the folder that gets the shots/ pictures, on an X display of
# 1280 x 1024 (Xvfb :9 -screen 0 1280x1024x24; DISPLAY=:9
# SDL_RENDER_DRIVER=software): the window then opens 518 x 921 and the
# options' rows stand where the presses below go.
set -eu
game=$1
data=$2
script=$(dirname "$0")/dev.script
mkdir -p shots

# Presses the window's pixel (x, y), then takes the pointer off the window.
# The options window claims a press only once it has seen the pointer over it
# for a frame, hence the pauses.
press() {
    id=$(xdotool search --name '^Second Gear$' | head -n 1)
    xdotool mousemove --window "$id" "$1" "$2" sleep 0.15 click 1 sleep 0.15 mousemove 0 0
}

# The pointer starts off the window, so that only the script's finger and
# the presses below touch the game.
xdotool mousemove 0 0
"$game" --dev --window --data-dir "$data" --start-time 1798761600 --script "$script" --seconds 52 |
while IFS= read -r line; do
    printf '%s\n' "$line"
    case $line in
        *"screenshot shots/3-dev-options.png") press 332 358 ;;    # 加金钱: 1M
        *"screenshot shots/3-coins-counted.png") press 486 92 ;;   # 游戏速度: the slider's right end, 16
        *"screenshot shots/4-game-speed-16.png") press 332 118 ;;    # 恢复游戏速度
    esac
done
