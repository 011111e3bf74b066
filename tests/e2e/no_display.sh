#!/usr/bin/env bash
# Without a display: the modes that need no window (the sound dump, the self-test, the map dump
# and the weapon sheet) do their work and end with 0; every other mode says on the standard
# error output that it needs a window and ends with 1, without crashing and without writing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: no_display.sh GAME}
enter_fresh_folder "$game"

headless() { env -u DISPLAY -u WAYLAND_DISPLAY timeout "$@"; }

works() {
  local limit=$1
  shift
  headless "$limit" ./umbravale "$@" > out.log 2> err.log
  local rc=$?
  [ "$rc" -eq 0 ] || { cat out.log err.log; fail "$* without a display ended with $rc"; }
}

works 300 --sfxdump
[ "$(ls sfx_*.wav 2>/dev/null | wc -l)" -eq 41 ] || fail "--sfxdump without a display wrote $(ls sfx_*.wav | wc -l) files"
works 300 --mapdump
[ "$(wc -l < map.txt)" -eq 96 ] || fail "map.txt has $(wc -l < map.txt) lines"
works 300 --swordsheet
[ -s swords.png ] || fail "--swordsheet without a display wrote no swords.png"
works 300 --selftest
[ "$(grep -c '^\[ OK \] ' out.log)" -eq 121 ] || { cat out.log; fail "--selftest without a display did not pass 121 checks"; }
[ "$(tail -n 1 out.log)" = "SELFTEST PASSED: 0 failure(s)" ] || fail "--selftest summary: $(tail -n 1 out.log)"
rm -f sfx_*.wav map.txt swords.png out.log err.log
before=$(ls -A)

for mode in "" play --splash --menushot "--shot Blood" --tour --cover --trailer; do
  # shellcheck disable=SC2086 # the mode and its argument are two words
  headless 60 ./umbravale $mode > out.log 2> err.log
  rc=$?
  [ "$rc" -eq 1 ] || { cat err.log; fail "'$mode' without a display ended with $rc"; }
  grep -q "could not open its window" err.log || { cat err.log; fail "'$mode' did not say it needs a window"; }
  rm -f out.log err.log
  [ "$(ls -A)" = "$before" ] || fail "'$mode' without a display wrote $(ls -A)"
done
echo "no_display: ok"
