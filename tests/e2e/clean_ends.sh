#!/usr/bin/env bash
# Every way the game ends is a clean end, at the moments the other scripts do not reach. A refused
# second game whose window is minimised ends with 1 at once on SIGTERM, SIGHUP or Ctrl+C, having
# touched nothing. Each display is one of the script's own (Xvfb).
set -uo pipefail
# Job control: each game runs in a process group of its own, as from a terminal, and so is not
# started with SIGINT ignored as a script's background jobs otherwise are.
set -m
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: clean_ends.sh GAME}
enter_fresh_folder "$game"
trap 'stop_display; chmod -R u+w "$dir"; rm -rf "$dir"' EXIT

# folder_state: every file in the folder with its size and time, but for the script's logs and
# display files.
folder_state() { ls -lA --time-style=+%s.%N | grep -v -E '^total |\.log$|display\.no$'; }

# --- A minimised refusal, signalled ------------------------------------------------------------
own_display
./umbravale play > first.log 2>&1 &
first=$!
win=$(wait_window 100 "$first") || { cat first.log; fail "no window for the first game"; }
# Minimised, the first game's frame sleeps and leaves the machine to the second game.
python3 "$here/minimise_window.py" "$win" || fail "the first game's window could not be minimised"
for sig in TERM HUP INT; do
  before=$(folder_state)
  ./umbravale play > second.log 2>&1 &
  second=$!
  win=$(wait_window 100 "$second" '^Umbravale: already running$') || {
    kill -KILL "$second" 2>/dev/null
    cat second.log
    fail "the second game showed no refusal"
  }
  python3 "$here/minimise_window.py" "$win" || fail "the refusal's window could not be minimised"
  wait_asleep "$second" 100 || { cat second.log; fail "the minimised refusal's frame does not wait for events"; }
  kill "-$sig" "$second"
  wait_exit "$second" 30
  rc=$?
  [ "$rc" -eq 1 ] || { cat second.log; fail "SIG$sig to a minimised refusal: the second game ended with $rc"; }
  grep -q "already running in this folder" second.log || { cat second.log; fail "the second game did not say why"; }
  [ "$(folder_state)" = "$before" ] || fail "SIG$sig to a minimised refusal: the second game touched the folder"
done
kill -TERM "$first"
wait_exit "$first" 60 || { cat first.log; fail "the first game did not end cleanly"; }
stop_display
rm -f save.txt

echo "clean_ends: ok"
