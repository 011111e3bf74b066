#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, Ctrl+C) are a close request: during play the
# game saves and ends with 0; before play (the splash) and during a capture mode it ends with 0
# and writes no save. Needs a display (run under xvfb-run).
set -uo pipefail
# Job control: the game runs in a process group of its own, as from a terminal, and so is not
# started with SIGINT ignored as a script's background jobs otherwise are.
set -m
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: signals.sh GAME}
enter_fresh_folder "$game"

# signalled SIGNAL ARGS...: starts the game, sends SIGNAL a few seconds after its window shows
# and prints the exit status.
signalled() {
  local sig=$1 pid win
  shift
  ./umbravale "$@" >> out.log 2>&1 &
  pid=$!
  win=$(wait_window 100 "$pid") || {
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    echo "the game ended with $?"
    cat out.log
    fail "no window for '$*'"
  }
  sleep 3
  kill "-$sig" "$pid"
  wait_exit "$pid" 60
}

# Play without the menu (any other argument): a new game, saved at the signal.
signalled TERM play
rc=$?
[ "$rc" -eq 0 ] || { cat out.log; fail "SIGTERM during play ended with $rc"; }
head -n 1 save.txt 2>/dev/null | grep -q '^umbravale 1$' || fail "SIGTERM during play wrote no save"
grep -q '^inv .* - Bone dagger$' save.txt || fail "the save after SIGTERM lacks the new game's kit"

# A logout, then Ctrl+C in the terminal: the loaded game is saved again, whole.
for sig in HUP INT; do
  before=$(stat -c %Y.%s save.txt)
  sleep 1.1
  signalled "$sig" play
  rc=$?
  [ "$rc" -eq 0 ] || { cat out.log; fail "SIG$sig during play ended with $rc"; }
  [ "$(stat -c %Y.%s save.txt)" != "$before" ] || fail "SIG$sig during play did not save"
  [ "$(tail -n 1 save.txt)" = end ] || fail "the save after SIG$sig lacks its end mark"
done

# Before play and during a capture mode nothing is saved.
rm -f save.txt save.txt.*
signalled TERM
rc=$?
[ "$rc" -eq 0 ] || { cat out.log; fail "SIGTERM during the splash ended with $rc"; }
signalled TERM --tour
rc=$?
[ "$rc" -eq 0 ] || { cat out.log; fail "SIGTERM during the tour ended with $rc"; }
signalled INT --tour
rc=$?
[ "$rc" -eq 0 ] || { cat out.log; fail "SIGINT during the tour ended with $rc"; }
[ -e tour_48_spec_frost.png ] && fail "the tour ran to its end"
ls save.txt* > /dev/null 2>&1 && fail "a signal before play or during a capture mode wrote a save"
echo "signals: ok"
