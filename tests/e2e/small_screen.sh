#!/usr/bin/env bash
# The window fits the screen: on a screen of the smallest size the game is made for (1024 x 720)
# the window opens whole on it at that size, not at 1280 x 760 partly off it, and the main
# menu's picture is taken at that size; on a large screen it keeps 1280 x 760, centred. Starts a
# display of each size of its own (xvfb-run), inside whatever display it was given.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: small_screen.sh GAME}

# On one screen (run inside its display, in the game's folder): SCREEN is the screen's size and
# WANT the window's as WIDTHxHEIGHT+X+Y.
on_screen() {
  local sw=${SCREEN%x*} sh=${SCREEN#*x} pid id
  timeout 300 ./umbravale --menushot > out.log 2>&1 || { cat out.log; fail "--menushot on $SCREEN failed"; }
  [ "$(png_size menu.png)" = "${WANT%%+*}" ] || fail "menu.png on $SCREEN is $(png_size menu.png)"
  ./umbravale play > play.log 2>&1 &
  pid=$!
  id=$(wait_window 100 "$pid") || { cat play.log; fail "no window on $SCREEN"; }
  eval "$(xdotool getwindowgeometry --shell "$id")"
  python3 "$here/close_window.py" "$id"
  wait_exit "$pid" 60 || { cat play.log; fail "the game on $SCREEN did not end cleanly"; }
  [ "${WIDTH}x${HEIGHT}+${X}+${Y}" = "$WANT" ] || fail "on $SCREEN the window is ${WIDTH}x${HEIGHT} at $X,$Y, not $WANT"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] ||
    fail "on $SCREEN the window is not on the screen"
}

if [ -n "${SCREEN:-}" ]; then
  on_screen
  exit 0
fi
enter_fresh_folder "$game"
# -noreset: a window search that ends while the game is still connecting would otherwise reset the
# display and drop the game's connection.
for screen_want in 1024x720:1024x720+0+0 1920x1080:1280x760+320+160; do
  SCREEN=${screen_want%%:*} WANT=${screen_want#*:} \
    xvfb-run -a -s "-screen 0 ${screen_want%%:*}x24 -noreset" bash "$here/small_screen.sh" "$game" || exit 1
done
echo "small_screen: ok"
