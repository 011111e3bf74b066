#!/usr/bin/env bash
# A game closed at log-out keeps its play. Minimised as a window manager minimises it (unmapped,
# its WM_STATE iconic), the game's frame sleeps until the window gets an event; SIGTERM, SIGHUP
# and Ctrl+C still wake it and save it whole, and it ends with 0. When the display itself
# goes away (its X server ends), minimised or not, after a hang-up or without one, the game saves
# before it ends, with 0. Each run gets a display of its own (Xvfb), so that one can be ended.
set -uo pipefail
# Job control: the game runs in a process group of its own, as from a terminal, and so is not
# started with SIGINT ignored as a script's background jobs otherwise are.
set -m
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: logout.sh GAME}
enter_fresh_folder "$game"

# whole_save: a whole save.txt stands in the folder.
whole_save() { [ -f save.txt ] && [ "$(head -n 1 save.txt)" = "umbravale 1" ] && [ "$(tail -n 1 save.txt)" = end ]; }

# saved_within MS: whether a whole save.txt stands in the folder within MS milliseconds.
saved_within() {
  local end=$(($(date +%s%N) / 1000000 + $1))
  until whole_save; do
    [ $(($(date +%s%N) / 1000000)) -lt "$end" ] || return 1
    sleep 0.02
  done
}

# start_play MINIMISED: a new game on a display of its own; pid names it. It returns once play
# shows in its window; minimised then, once the frame sleeps in its wait.
start_play() {
  rm -f save.txt save.txt.*
  own_display
  ./umbravale play > out.log 2>&1 &
  pid=$!
  local win
  win=$(wait_window 100 "$pid") || { cat out.log; fail "no window"; }
  wait_play 300 "$win" "$pid" || { cat out.log; fail "no play shown"; }
  if [ "$1" = yes ]; then
    python3 "$here/minimise_window.py" "$win" || fail "the window could not be minimised"
    wait_asleep "$pid" 100 || { cat out.log; fail "the minimised game's frame does not wait for events"; }
  fi
}

# ended_whole WHAT: the game has ended with 0 and left a whole save of the new game.
ended_whole() {
  wait_exit "$pid" 60
  local rc=$?
  [ "$rc" -eq 0 ] || { cat out.log; fail "$1: the game ended with $rc"; }
  whole_save || fail "$1: no whole save"
  grep -q '^inv .* - Bone dagger$' save.txt || fail "$1: the save lacks the new game's kit"
  stop_display
}

# Minimised, a signal: the save is whole with no other event to wake the frame. A frame left
# asleep never saves, so the limit only guards against that hang; a loaded machine alone can take
# a second or more to let the game run and the check see its file.
for sig in TERM HUP INT; do
  start_play yes
  kill "-$sig" "$pid"
  saved_within 60000 || { cat out.log; fail "SIG$sig to the minimised game: no whole save within 60 s"; }
  ended_whole "SIG$sig to the minimised game"
done

# A log-out: a hang-up, and the display ends right after it.
start_play yes
kill -HUP "$pid"
stop_display
ended_whole "a hang-up and the display ending"

# The display ends, minimised or not, with no signal at all.
for minimised in yes no; do
  start_play "$minimised"
  stop_display
  ended_whole "the display ending (minimised: $minimised)"
done
echo "logout: ok"
