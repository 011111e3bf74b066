#!/usr/bin/env bash
# One game at a time in a folder, and no save lost on the way: a second game started to play
# where one is playing says so, in a window of its own too, and ends with 1 before it touches
# anything, whatever is planted at or removed from the name an older game kept its lock file
# under, while a developer mode that never writes the save still runs; no game removes what it did not make; a killed game does not
# block the next start; a save cut short is copied before it is saved over; and a capture mode
# writes nothing beside a damaged save. Needs a display (run under xvfb-run).
set -uo pipefail
set -m  # each game in a process group of its own, as from a terminal
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: one_game.sh GAME}
# The refusal's window is pictured beside the game, outside the folder the games play in.
refused_shot=$(cd "$(dirname "$game")" && pwd)/refusal_window.png
rm -f "$refused_shot"
enter_fresh_folder "$game"

# start_play ARGS...: starts the game in the background and waits for its window and for play to
# show in it; sets pid.
start_play() {
  local win
  ./umbravale "$@" > first.log 2>&1 &
  pid=$!
  win=$(wait_window 100 "$pid") || { cat first.log; fail "no window for '$*'"; }
  wait_play 300 "$win" "$pid" || { cat first.log; fail "no play shown for '$*'"; }
}

# The first game plays; it saves once (SIGTERM ends it), so that there is a save to protect.
start_play play
kill -TERM "$pid"
wait_exit "$pid" 60 || fail "the first game did not end cleanly"
[ "$(ls -A)" = "$(printf '%s\n' armour.txt first.log items.txt save.txt umbravale weapons.txt)" ] ||
  fail "a game that ended as it should left something behind: $(ls -A)"
# An older game's lock file stands in the folder: it is not this game's to remove.
echo 4242 > save.txt.lock
start_play play
# The first game is held still while a second one runs beside it, so that whatever changes in the
# folder then is the second game's doing: the first one's log grows and it autosaves a minute into
# play.

# listing: the folder's entries to the nanosecond, without the first game's log; the total of
# blocks is left out too, as it counts that log's.
listing() { ls -lA --time-style=+%s.%N | grep -v -e ' first\.log$' -e '^total '; }

# refused ARGS...: a second game started so is refused at once and touches nothing: it says why on
# the standard error output and in a small window of its own, which a desktop user sees; closed
# (the first time by Enter on it, then by its close button), the game ends with 1. The first
# refusal's window is pictured beside the game as refusal_window.png, to be looked at.
refused() {
  local before rc second win saved
  kill -STOP "$pid"
  before=$(listing)
  saved=$(cat save.txt)
  # shellcheck disable=SC2068 # no argument at all for the menu
  ./umbravale $@ > second.log 2>&1 &
  second=$!
  win=$(wait_window 100 "$second" '^Umbravale: already running$') ||
    { cat second.log; fail "the second game ('$*') showed no refusal"; }
  sleep 0.5
  kill -0 "$second" 2>/dev/null || { wait "$second"; echo "ended with $?"; cat second.log; fail "the second game ('$*') did not wait for its refusal to be read"; }
  if [ ! -e "$refused_shot" ]; then
    wait_screen 100 "$win" "$second" refusal || { cat second.log; fail "the refusal's window drew nothing"; }
    python3 "$here/window_shot.py" "$win" "$refused_shot" || fail "the refusal's window could not be pictured"
    # The refusal takes a press from its second frame on only (one read with its first may have
    # been made before it showed anything): the mouse goes onto its OK button, and once the button
    # shows lit, in a frame drawn after one that read the mouse's move, Return comes.
    xdotool mousemove --window "$win" 5 5
    sleep 0.2
    xdotool mousemove --window "$win" 495 145
    wait_screen 100 "$win" "$second" refusal_pointed || fail "the refusal's OK button did not light under the mouse"
    # Typed as a user types, at the focused window: a key sent to a named window goes by XTEST
    # while that window has the focus, and its release, once the press has closed the window,
    # would go to a window no longer there and leave Return held down in the server, to repeat
    # into the next game's window.
    xdotool windowfocus --sync "$win"
    xdotool key Return
  else
    python3 "$here/close_window.py" "$win"
  fi
  wait_exit "$second" 60
  rc=$?
  [ "$rc" -eq 1 ] || { cat second.log; fail "a second game ('$*') ended with $rc"; }
  grep -q "already running in this folder" second.log || { cat second.log; fail "the second game did not say why"; }
  grep -q "could not open its window" second.log && fail "the second game got as far as its window"
  rm -f second.log
  [ "$(listing)" = "$before" ] || fail "the second game ('$*') touched the folder: $(ls -A)"
  [ "$(cat save.txt)" = "$saved" ] || fail "the second game changed save.txt"
  kill -CONT "$pid"
}

# A second game, with or without the menu: refused at once, nothing touched.
for args in play ""; do
  # shellcheck disable=SC2086 # no argument at all for the menu
  refused $args
done
# The older lock file deleted while the first game plays, then a folder, a link to the save and
# a link to nothing planted in its place: a second game is refused each time.
rm save.txt.lock
refused play
mkdir save.txt.lock
refused play
rmdir save.txt.lock
ln -s save.txt save.txt.lock
refused play
rm save.txt.lock
ln -s nowhere save.txt.lock
refused play
# A developer mode that never writes the save still runs beside it.
timeout 300 ./umbravale --mapdump > second.log 2>&1 || { cat second.log; fail "--mapdump beside a game failed"; }
rm -f map.txt second.log

# The first game is killed outright, yet the next game plays and saves; at its end what was
# planted is still there.
kill -KILL "$pid"
wait "$pid" 2>/dev/null
start_play play
kill -TERM "$pid"
wait_exit "$pid" 60
rc=$?
[ "$rc" -eq 0 ] || { cat first.log; fail "the game after a killed one ended with $rc"; }
[ "$(readlink save.txt.lock)" = nowhere ] || fail "a game removed the link planted in its folder"
rm save.txt.lock

# A save cut at a line end (here: its end mark lost) loads, and a copy of it is kept before the
# game saves over it.
head -n -1 save.txt > cut.txt
mv cut.txt save.txt
cut=$(cat save.txt)
start_play play
for ((i = 0; i < 600; i++)); do
  [ -e save.txt.bak ] && break
  sleep 0.1
done
[ "$(cat save.txt.bak 2>/dev/null)" = "$cut" ] || fail "no copy of the cut save was kept at the start"
kill -TERM "$pid"
wait_exit "$pid" 60 || fail "the game over a cut save did not end cleanly"
[ "$(tail -n 1 save.txt)" = end ] || fail "the save over the cut one is not whole"
[ "$(cat save.txt.bak)" = "$cut" ] || fail "the copy of the cut save changed"

# A capture mode over a damaged save: it plays, and writes nothing beside the save.
rm -f save.txt.bak
printf 'umbravale 1\nskills 5000 5O00 7000 1154\ninv W 0 - Sword of Yesteryear\ninv F 0 - Bread\n' > save.txt
damaged=$(cat save.txt)
timeout 600 ./umbravale --shot Blood > capture.log 2>&1 || { cat capture.log; fail "--shot over a damaged save failed"; }
rm -f Blood.png capture.log
./umbravale --tour > capture.log 2>&1 &
pid=$!
win=$(wait_window 100 "$pid") || { cat capture.log; fail "the tour's window did not show"; }
wait_play 300 "$win" "$pid" || { cat capture.log; fail "the tour's scenes did not show"; }
kill -TERM "$pid"
wait_exit "$pid" 60 || { cat capture.log; fail "the tour over a damaged save did not end cleanly"; }
rm -f tour_*.png capture.log
ls save.txt?* > /dev/null 2>&1 && fail "a capture mode wrote beside the save: $(ls save.txt?*)"
[ "$(cat save.txt)" = "$damaged" ] || fail "a capture mode changed the damaged save"
echo "one_game: ok"
