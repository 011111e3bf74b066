#!/usr/bin/env bash
# A game whose display goes away while it starts is never left running, and never ends through a
# crash or a signal: wherever the display ends from its first moment on, the game ends as at a
# close. Before play that is 0 (a display gone before the game could reach it at all: 1, "could not
# open its window" and nothing written), in play 0 with the game saved whole. The moments are
# those of the window's making, where a display that ends a third of a second after the start
# finds the game, reached exactly through the hooks preloaded into the game (preload_hooks.c):
# - before each reply the system's GL library waits for from the display (a reply it does not
#   get can crash it);
# - before writes to the display, from the connection's first to one in play (a write to a
#   display that has gone must not end the game through SIGPIPE);
# - and, for a second game refused in the folder, before each reply the GL library waits for while
#   the refusal's window is made: the refused game ends with 1 all the same.
# Each display is one of the script's own (Xvfb), so that it can be ended.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
enter_with_hooks display_lost.sh "$@"

# whole_save: a whole save of a new game stands in the folder.
whole_save() {
  [ -f save.txt ] && [ "$(head -n 1 save.txt)" = "umbravale 1" ] && [ "$(tail -n 1 save.txt)" = end ] &&
    grep -q '^inv .* - Bone dagger$' save.txt
}

# lost_at VARIABLE N: play whose display ends at the hook's Nth moment (or in play, where the
# moment does not come before it) must end as at a close. Sets hooked (display_ends_at).
lost_at() {
  local variable=$1 n=$2 rc what
  rm -f save.txt save.txt.*
  display_ends_at "$hooks" "$variable" "$n" play
  rc=$?
  what="the display ended at $variable=$n (the moment came: $hooked)"
  [ "$rc" -ne 124 ] || { cat out.log err.log; fail "$what: the game was left running"; }
  grep -q XIO err.log && { cat err.log; fail "$what: the game ended through the X library's message"; }
  if [ "$rc" -eq 1 ] && grep -q "could not open its window" err.log; then
    local ours='^(umbravale|armour\.txt|weapons\.txt|items\.txt|display\.no|xvfb\.log|out\.log|err\.log)$'
    [ -z "$(ls -A | grep -v -E "$ours")" ] || fail "$what: the game that could not open its window wrote $(ls -A)"
    return 1
  fi
  [ "$rc" -eq 0 ] || { cat err.log; fail "$what: the game ended with $rc"; }
  if [ -e save.txt ]; then whole_save || fail "$what: the save is not whole"; fi
  if [ "$hooked" = no ]; then whole_save || fail "$what: the display ended in play, and no whole save"; fi
  return 0
}

# Every reply the GL library waits for while the game starts, and one step past the last (the
# display then ends in play).
n=1
while :; do
  lost_at UMB_STOP_AT_GL_REPLY "$n"
  [ "$hooked" = yes ] || break
  n=$((n + 1))
  [ "$n" -le 100 ] || fail "the GL library waited for more than 100 replies"
done
[ "$n" -gt 1 ] || fail "the GL library waited for no reply from the display"

# Writes to the display: the first (the connection's set-up, before which the game cannot know
# the display at all), a spread through the window's making, and one deep in play.
lost_at UMB_STOP_AT_DISPLAY_WRITE 1
[ $? -eq 1 ] || fail "the display ended before the game's first write to it: the game did not say it has no window"
for n in 2 5 10 20 40 60 80 100 120; do
  lost_at UMB_STOP_AT_DISPLAY_WRITE "$n" ||
    fail "the display ended at write $n: the game said it could not open its window"
done
lost_at UMB_STOP_AT_DISPLAY_WRITE 400 || fail "the display ended in play: the game said it could not open its window"
whole_save || fail "the display ended at write 400, in play: no whole save"
# A second game, refused, whose display ends while its refusal's window is made (at each reply the
# GL library waits for) or while the refusal shows: 1, having said why and touched nothing. The
# script holds the folder's lock itself, as a running game would.
rm -f save.txt save.txt.*
exec 9< .
flock -n 9 || fail "the folder's lock could not be taken"
before=$(ls -lA --time-style=+%s.%N | grep -v -E '^total |\.log$|display\.no$')
n=1
while :; do
  shows='^Umbravale: already running$' display_ends_at "$hooks" UMB_STOP_AT_GL_REPLY "$n" play
  rc=$?
  what="the refused game's display ended at the GL library's reply $n (the moment came: $hooked)"
  [ "$rc" -eq 1 ] || { cat out.log err.log; fail "$what: the game ended with $rc"; }
  grep -q "already running in this folder" err.log || { cat err.log; fail "$what: the game did not say why"; }
  grep -q XIO err.log && { cat err.log; fail "$what: the game ended through the X library's message"; }
  [ "$(ls -lA --time-style=+%s.%N | grep -v -E '^total |\.log$|display\.no$')" = "$before" ] ||
    fail "$what: the game touched the folder"
  [ "$hooked" = yes ] || break
  n=$((n + 1))
  [ "$n" -le 100 ] || fail "the GL library waited for more than 100 replies while the refusal opened"
done
exec 9<&-
echo "display_lost: ok"
