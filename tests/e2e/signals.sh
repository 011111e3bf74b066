#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, Ctrl+C) are a close request from the game's
# first moment on: during play the game saves and ends with 0; during start-up, before play (the
# splash) and during a capture mode it ends with 0 and writes no save; nothing is left behind.
# Needs a display (run under xvfb-run).
set -uo pipefail
# Job control: the game runs in a process group of its own, as from a terminal, and so is not
# started with SIGINT ignored as a script's background jobs otherwise are.
set -m
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: signals.sh GAME}
enter_fresh_folder "$game"

# signalled SIGNAL ARGS...: starts the game, sends SIGNAL once play shows in its window (in play
# and in the tour, which has loaded the save by then) or a few seconds after its window shows (the
# splash or the menu) and prints the exit status.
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
  case "${1:-}" in
    play | --tour) wait_play 300 "$win" "$pid" || { cat out.log; fail "no play shown for '$*'"; } ;;
    *) sleep 3 ;;
  esac
  kill "-$sig" "$pid"
  wait_exit "$pid" 60
}

# left_behind: what is in the folder besides the game, its content files, its log and a whole save.
left_behind() {
  local f
  for f in $(ls -A); do
    case "$f" in
      umbravale | armour.txt | weapons.txt | items.txt | out.log) ;;
      save.txt) [ "$(tail -n 1 save.txt)" = end ] || echo "a cut save.txt" ;;
      *) echo "$f" ;;
    esac
  done
}

# at_start SIGNAL WHEN ARGS...: starts the game and signals it the moment it catches termination
# signals (WHEN=caught: its window must not have shown before, so the handlers came first) or the
# moment its window shows (WHEN=window: the world is still being built); prints the exit status.
at_start() {
  local sig=$1 when=$2 pid
  shift 2
  ./umbravale "$@" >> out.log 2>&1 &
  pid=$!
  if [ "$when" = caught ]; then
    caught_first "$pid" 100 "'$*'" out.log
  else
    wait_window 100 "$pid" > /dev/null || { cat out.log; fail "no window for '$*'"; }
  fi
  kill "-$sig" "$pid"
  wait_exit "$pid" 60
}

# A signal during start-up, play or the menu: 0, and nothing left behind; before play no save.
for when in caught window; do
  for sig in TERM INT HUP; do
    for args in play ""; do
      # shellcheck disable=SC2086 # no argument at all for the menu
      at_start "$sig" "$when" $args
      rc=$?
      [ "$rc" -eq 0 ] || { cat out.log; fail "SIG$sig at the start ($when, '$args') ended with $rc"; }
      [ -z "$(left_behind)" ] || fail "SIG$sig at the start ($when, '$args') left behind: $(left_behind)"
      if [ "$when" = caught ] || [ -z "$args" ]; then
        [ -e save.txt ] && fail "SIG$sig before play ($when, '$args') wrote a save"
      fi
      rm -f save.txt
    done
  done
done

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
