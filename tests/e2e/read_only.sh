#!/usr/bin/env bash
# Every mode that writes a file, in a folder that cannot be written: each says what it could not
# write on the standard error output and ends with 1, and nothing appears in the folder; so does
# play, whose closing save fails, while a signal during its start-up, before any save is due,
# ends it with 0. Needs a display (run under xvfb-run); as root the game runs as an unprivileged
# user.
set -uo pipefail
set -m  # the game in a process group of its own, as from a terminal: SIGINT reaches it
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: read_only.sh GAME}
enter_fresh_folder "$game"
logs=$(mktemp -d "${TMPDIR:-/tmp}/umbravale_logs.XXXXXX")
at_exit 'rm -rf "$logs"'
share_display "$dir"
chmod 555 "$dir"
before=$(ls -A "$dir")

# refused SECONDS MESSAGE MODE...: the mode ends with 1 within SECONDS, naming what it could not
# write (MESSAGE, a fixed string, on the standard error output), and leaves the folder as it was.
refused() {
  local limit=$1 message=$2
  shift 2
  as_player "$dir" timeout "$limit" ./umbravale "$@" > "$logs/out.log" 2> "$logs/err.log"
  local rc=$?
  [ "$rc" -eq 1 ] || { cat "$logs/out.log" "$logs/err.log"; fail "$* in a read-only folder ended with $rc"; }
  grep -qF -- "$message" "$logs/err.log" || { cat "$logs/err.log"; fail "$* did not say: $message"; }
  [ "$(ls -A "$dir")" = "$before" ] || fail "$* wrote into the read-only folder: $(ls -A "$dir")"
}

refused 300 "--mapdump: map.txt could not be written" --mapdump
refused 300 "--sfxdump: 41 sound file(s) could not be written" --sfxdump
refused 300 "--swordsheet: swords.png could not be written" --swordsheet
refused 600 "--splash: 0 of the 6 pictures splash_0.png to splash_5.png were written" --splash
refused 300 "--menushot: menu.png was not written" --menushot
refused 600 "Blood.png could not be written" --shot Blood
refused 600 "shot.png could not be written" --shot ""
refused 600 "tour_00_start.png could not be written" --tour
refused 600 "tour_00_warmup.png could not be written" --cover

# Play there: every way of closing (the window's close button, SIGTERM, SIGHUP, Ctrl+C's SIGINT)
# makes a closing save that fails; the game says so on the standard error output, since the chat
# closes with the window, and ends with 1.
player=()
if [ "$(id -u)" -eq 0 ]; then
  player=(setpriv --reuid=65534 --regid=65534 --clear-groups -- env HOME="$dir")
  [ -e "$dir/.xauth" ] && player+=(XAUTHORITY="$dir/.xauth")
fi
for how in window TERM HUP INT; do
  "${player[@]}" ./umbravale play > "$logs/out.log" 2> "$logs/err.log" &
  pid=$!
  win=$(wait_window 100 "$pid") || { cat "$logs/err.log"; fail "no window for play ($how) in a read-only folder"; }
  wait_play 300 "$win" "$pid" || { cat "$logs/err.log"; fail "no play shown ($how) in a read-only folder"; }
  if [ "$how" = window ]; then python3 "$here/close_window.py" "$win"; else kill "-$how" "$pid"; fi
  wait_exit "$pid" 60
  rc=$?
  [ "$rc" -eq 1 ] || { cat "$logs/err.log"; fail "play closed by $how in a read-only folder ended with $rc"; }
  grep -qxF "The game could not be saved: the game has no permission to write in its folder." "$logs/err.log" ||
    { cat "$logs/err.log"; fail "play closed by $how did not say that the game could not be saved"; }
  [ "$(ls -A "$dir")" = "$before" ] || fail "play wrote into the read-only folder: $(ls -A "$dir")"
done

# A signal as soon as the game catches it there, before its window: no save is due yet, so the
# game ends with 0 and says nothing of a save.
for sig in TERM INT HUP; do
  "${player[@]}" ./umbravale play > "$logs/out.log" 2> "$logs/err.log" &
  pid=$!
  caught_first "$pid" 100 "play in a read-only folder" "$logs/err.log"
  kill "-$sig" "$pid"
  wait_exit "$pid" 60
  rc=$?
  [ "$rc" -eq 0 ] || { cat "$logs/err.log"; fail "SIG$sig at the start in a read-only folder ended with $rc"; }
  grep -q "could not be saved" "$logs/err.log" && fail "SIG$sig at the start said a save failed"
  [ "$(ls -A "$dir")" = "$before" ] || fail "the start wrote into the read-only folder: $(ls -A "$dir")"
done

# The self-test cannot write its scratch save: its save checks fail, and so does the run (without
# a display, where it needs no frames and takes a second).
as_player "$dir" env -u DISPLAY timeout 300 ./umbravale --selftest > "$logs/out.log" 2> "$logs/err.log"
rc=$?
[ "$rc" -eq 1 ] || fail "--selftest in a read-only folder ended with $rc"
tail -n 1 "$logs/out.log" | grep -q '^SELFTEST FAILED: ' || fail "--selftest summary: $(tail -n 1 "$logs/out.log")"
[ "$(ls -A "$dir")" = "$before" ] || fail "--selftest wrote into the read-only folder"
echo "read_only: ok"
