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
# A crash is not taken for the display's end when it is not: a crash while the window is made on a
# display that is there stays a crash, whatever has lost its other end on the game's standard
# input (a socket or a pipe, a TCP connection to the display's port on another host, a second
# connection to the display's own server that the server closed), and so does a crash once the
# window is made, in play or while a refusal shows, also with the display gone. Each display is
# one of the script's own (Xvfb), so that it can be ended.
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

# The crashes below leave no core behind.
ulimit -c 0

# A crash at the second reply the GL library waits for, the display there, with standard input a
# socket whose other end has closed (a launcher that passed it and went away), a pipe whose
# writer has closed, a TCP connection to the display's port (6000 and its number) on another
# loopback host, closed by that end, or a second connection to the display's own server, closed by
# the server (its first byte names no byte order): none of them is the connection the window's
# making opens to the display, and the game is killed by SIGSEGV and says nothing of the display.
hung_up_input='import os, socket, sys
number = int(os.environ["DISPLAY"].lstrip(":"))
if sys.argv[1] == "socket":
    ours, theirs = socket.socketpair()
    theirs.close()
    os.dup2(ours.fileno(), 0)
elif sys.argv[1] == "pipe":
    reader, writer = os.pipe()
    os.close(writer)
    os.dup2(reader, 0)
else:
    if sys.argv[1] == "tcp-connection-to-127.0.0.2":
        server = socket.socket()
        server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)  # a run before left its port waiting
        server.bind(("127.0.0.2", 6000 + number))
        server.listen(1)
        ours = socket.create_connection(("127.0.0.2", 6000 + number))
        theirs, _ = server.accept()
        theirs.close()
        server.close()
    else:
        ours = socket.socket(socket.AF_UNIX)
        ours.connect("/tmp/.X11-unix/X%d" % number)
        ours.sendall(b"?" + bytes(11))
    ours.settimeout(60)
    if ours.recv(1) != b"":
        sys.exit("the other end did not close the connection")
    os.dup2(ours.fileno(), 0)
os.execvp(sys.argv[2], sys.argv[2:])'
for input in socket pipe tcp-connection-to-127.0.0.2 second-display-connection; do
  for mode in play --splash --mapdump; do
    own_display
    python3 -c "$hung_up_input" "$input" env LD_PRELOAD="$hooks" UMB_CRASH_AT_GL_REPLY=2 ./umbravale "$mode" \
      > out.log 2> err.log &
    wait_exit $! 300 2> /dev/null
    rc=$?
    stop_display
    what="'$mode' crashed at the GL library's reply 2 with the display there and a $input on its standard input"
    [ "$rc" -eq 139 ] || { cat out.log err.log; fail "$what: it ended with $rc, not by SIGSEGV"; }
    grep -q "display went away" err.log && { cat err.log; fail "$what: it said the display went away"; }
  done
done

# crash_after_window TITLE ARGS...: the game run with ARGS stops itself at its 400th write to the
# display, by which time the window whose title matches TITLE shows; the display ends there, and
# the game, let go on, crashes at that write: it is killed by SIGSEGV, the guard of the window's
# making long gone.
crash_after_window() {
  local title=$1 pid end rc
  shift
  own_display
  env LD_PRELOAD="$hooks" UMB_STOP_AT_DISPLAY_WRITE=400 UMB_CRASH_AT_DISPLAY_WRITE=400 ./umbravale "$@" \
    > out.log 2> err.log &
  pid=$!
  end=$((SECONDS + 300))
  until [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2> /dev/null)" = T ]; do
    kill -0 "$pid" 2> /dev/null && [ "$SECONDS" -lt "$end" ] ||
      { kill -KILL "$pid" 2> /dev/null; cat out.log err.log; fail "'$*': the game did not come to its 400th write"; }
    sleep 0.05
  done
  window_of "$pid" "$title" shown > /dev/null ||
    { kill -KILL "$pid"; fail "'$*': no window matching $title showed by the game's 400th write"; }
  stop_display
  kill -CONT "$pid"
  wait_exit "$pid" 300 2> /dev/null
  rc=$?
  [ "$rc" -eq 139 ] ||
    { cat out.log err.log; fail "'$*' crashed with its window ($title) shown and the display gone: it ended with $rc"; }
}
rm -f save.txt save.txt.*
crash_after_window '^Umbravale$' play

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
crash_after_window '^Umbravale: already running$' play
exec 9<&-
echo "display_lost: ok"
