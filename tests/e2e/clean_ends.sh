#!/usr/bin/env bash
# Every way the game ends is a clean end, at the moments the other scripts do not reach. A refused
# second game whose window is minimised ends with 1 at once on SIGTERM, SIGHUP or Ctrl+C, having
# touched nothing. The modes that need no window end with the status of their work when their
# display ends in the middle of it or as they close their window. A display that ends right
# after the game's window is made ends the game with 0 before play, writing nothing and without
# the X library's own message. A signal while the program is still being loaded, before its own
# start-up code runs, is a close request as at any other moment: 0, nothing written.
# Each display is one of the script's own (Xvfb), so that it can be ended; the moments inside the
# game are reached through the hooks preloaded into it (preload_hooks.c).
set -uo pipefail
# Job control: each game runs in a process group of its own, as from a terminal, and so is not
# started with SIGINT ignored as a script's background jobs otherwise are.
set -m
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
enter_with_hooks clean_ends.sh "$@"

# folder_state: every file in the folder with its size and time, but for the script's logs and
# display files.
folder_state() { ls -lA --time-style=+%s.%N | grep -v -E '^total |\.log$|display\.no$'; }

# no_xlib_end LOG WHAT: the game did not end through the X library's own message.
no_xlib_end() { ! grep -q "XIO" "$1" || { cat "$1"; fail "$2: the game ended through the X library's message"; }; }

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

# --- A windowless mode's display ends ----------------------------------------------------------
# display_ends_after PATTERN ARGS...: runs the game with ARGS on a display of its own, which ends
# once the game has written the first file whose name matches PATTERN (the game waits stopped
# until the display has gone); returns the exit status. at_stop is then the number of files
# matching PATTERN when the display ended.
count_written() {
  # shellcheck disable=SC2086 # the pattern names the files
  at_stop=$(ls -d $stop_pattern 2>/dev/null | wc -l)
}
display_ends_after() {
  local rc
  stop_pattern=$1
  shift
  while_stopped=count_written display_ends_at "$hooks" UMB_STOP_AFTER "$stop_pattern" "$@"
  rc=$?
  [ "$hooked" = yes ] || { cat out.log err.log; fail "'$*' wrote no file $stop_pattern"; }
  return "$rc"
}

display_ends_after map.txt --mapdump
rc=$?
[ "$rc" -eq 0 ] || { cat err.log; fail "--mapdump whose display ended ended with $rc"; }
[ "$(wc -l < map.txt)" -eq 96 ] && [ "$(awk '{ print length($0) }' map.txt | sort -u)" = 248 ] ||
  fail "--mapdump whose display ended left map.txt not whole"
no_xlib_end err.log --mapdump

display_ends_after swords.png --swordsheet
rc=$?
[ "$rc" -eq 0 ] || { cat err.log; fail "--swordsheet whose display ended ended with $rc"; }
[ "$(png_size swords.png)" = 1872x248 ] || fail "--swordsheet whose display ended left swords.png not whole"
no_xlib_end err.log --swordsheet

# The display ends after the first sound's file: the dump goes on to the last.
display_ends_after 'sfx_*.wav' --sfxdump
rc=$?
[ "$rc" -eq 0 ] || { cat err.log; fail "--sfxdump whose display ended ended with $rc"; }
[ "$at_stop" -eq 1 ] || fail "--sfxdump had written $at_stop sound files when its display ended, not 1"
[ "$(ls sfx_*.wav | wc -l)" -eq 41 ] || fail "--sfxdump whose display ended wrote $(ls sfx_*.wav | wc -l) files"
for f in sfx_*.wav; do
  [ "$(head -c 4 "$f")" = RIFF ] || fail "--sfxdump whose display ended left $f not a WAV file"
done
no_xlib_end err.log --sfxdump

# The display ends during the self-test's save checks, about halfway.
display_ends_after 'selftest_save.txt*' --selftest
rc=$?
[ "$rc" -eq 0 ] || { cat out.log err.log; fail "--selftest whose display ended ended with $rc"; }
[ "$(grep -c '^\[ OK \] ' out.log)" -eq 121 ] || { cat out.log; fail "--selftest whose display ended did not pass 121 checks"; }
[ "$(tail -n 1 out.log)" = "SELFTEST PASSED: 0 failure(s)" ] || fail "--selftest summary: $(tail -n 1 out.log)"
no_xlib_end err.log --selftest
rm -f map.txt swords.png sfx_*.wav out.log err.log
[ -z "$(ls -A | grep -v -E '^(umbravale|armour\.txt|weapons\.txt|items\.txt|display\.no|xvfb\.log|first\.log|second\.log)$')" ] ||
  fail "a windowless mode whose display ended left behind: $(ls -A)"

# --- A picture mode's display ends ------------------------------------------------------------
# Once its last picture is written the work is done: the mode ends with 0 whatever becomes of the
# display then. A display gone before that makes the mode say so and end with 1.
# picture_mode_ends PATTERN STATUS ARGS...: ARGS' display ends after PATTERN is written; the game
# must end with STATUS, without the X library's message.
picture_mode_ends() {
  local pattern=$1 status=$2 rc
  shift 2
  display_ends_after "$pattern" "$@"
  rc=$?
  [ "$rc" -eq "$status" ] || { cat err.log; fail "$* whose display ended after $pattern ended with $rc, not $status"; }
  no_xlib_end err.log "$* whose display ended after $pattern"
}
picture_mode_ends splash_5.png 0 --splash
for i in 0 1 2 3 4 5; do
  [ "$(png_size "splash_$i.png")" = 1280x760 ] || fail "--splash whose display ended left splash_$i.png not whole"
done
grep -q -e "went away" -e "were written" err.log &&
  { cat err.log; fail "--splash whose work was done said it was not"; }
rm -f splash_*.png
picture_mode_ends splash_4.png 1 --splash
grep -qx -- "--splash: the display went away before the work was done" err.log ||
  { cat err.log; fail "--splash whose display ended before its last picture did not say so"; }
[ -e splash_5.png ] && fail "--splash whose display ended before its last picture wrote it all the same"
rm -f splash_*.png
picture_mode_ends menu.png 0 --menushot
[ "$(png_size menu.png)" = 1280x760 ] || fail "--menushot whose display ended left menu.png not whole"
grep -q -e "went away" -e "not written" err.log &&
  { cat err.log; fail "--menushot whose work was done said it was not"; }
rm -f menu.png out.log err.log

# --- The display ends right after the window is made -------------------------------------------
# Stopped as soon as its window exists (still hidden, or just shown), the game finds its display
# gone: the menu (no argument) ends with 0 and writes nothing; play, whose save is due only once
# it has begun, ends with 0.
for args in "" play; do
  for run in 1 2 3; do
    own_display
    before=$(folder_state)
    # shellcheck disable=SC2086 # no argument at all for the menu
    ./umbravale $args > out.log 2>&1 &
    pid=$!
    end=$((SECONDS + 100))
    until window_of "$pid" > /dev/null; do
      kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ] || { cat out.log; fail "no window for '$args'"; }
    done
    kill -STOP "$pid"
    stop_display
    kill -CONT "$pid"
    wait_exit "$pid" 60
    rc=$?
    [ "$rc" -eq 0 ] || { cat out.log; fail "the display lost right after the window was made ('$args', run $run): $rc"; }
    no_xlib_end out.log "the display lost right after the window was made ('$args', run $run)"
    if [ -z "$args" ]; then
      [ "$(folder_state)" = "$before" ] || fail "the display lost before the menu's play: the game wrote $(ls -A)"
    fi
    rm -f save.txt out.log
  done
done

# --- A signal while the program is still being loaded -------------------------------------------
# No display: a game that missed the signal would say it needs a window and end with 1.
for sig in TERM INT HUP; do
  for args in play ""; do
    before=$(folder_state)
    # shellcheck disable=SC2086 # no argument at all for the menu
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY LD_PRELOAD="$hooks" UMB_SIGNAL_AT_LOAD="$sig" ./umbravale $args \
      > out.log 2>&1
    rc=$?
    [ "$rc" -eq 0 ] || { cat out.log; fail "SIG$sig while the game was loaded ('$args') ended it with $rc"; }
    [ "$(folder_state)" = "$before" ] || fail "SIG$sig while the game was loaded ('$args') wrote $(ls -A)"
  done
done
echo "clean_ends: ok"
