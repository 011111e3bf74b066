#!/usr/bin/env bash
# The developer dumps run end to end in a fresh folder: each writes its artefact, exits with 0
# and leaves no save file. Needs a display (run under xvfb-run).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: dev_modes.sh GAME}
dir=$(fresh_folder "$game")
trap 'rm -rf "$dir"' EXIT
cd "$dir"

run() {
  timeout 60 ./umbravale "$@" > out.log 2>&1
  local rc=$?
  [ "$rc" -eq 0 ] || { cat out.log; fail "$* ended with $rc"; }
}

run --mapdump
[ "$(wc -l < map.txt)" -eq 96 ] || fail "map.txt has $(wc -l < map.txt) lines"
[ "$(awk '{ print length($0) }' map.txt | sort -u)" = "248" ] || fail "map.txt lines are not 248 wide"
grep -q '[^g.~#d,_*s^cLpwbDNSIJGVMQX]' map.txt && fail "map.txt holds a character outside the legend"

run --sfxdump
n=$(ls sfx_*.wav 2>/dev/null | wc -l)
[ "$n" -eq 41 ] || fail "--sfxdump wrote $n WAV files"
for f in sfx_*.wav; do
  [ "$(head -c 4 "$f")" = "RIFF" ] || fail "$f is not a WAV file"
done

run --splash
for i in 0 1 2 3 4 5; do
  [ -s "splash_$i.png" ] || fail "splash_$i.png missing"
done
[ -e splash_6.png ] && fail "more than six splash pictures"

run --menushot
[ -s menu.png ] || fail "menu.png missing"

run --swordsheet
[ -s swords.png ] || fail "swords.png missing"

# The rule self-test: its report alone on the standard output, every check passing, exit 0,
# nothing left behind.
timeout 120 ./umbravale --selftest > selftest.log 2> selftest.err
rc=$?
[ "$rc" -eq 0 ] || { cat selftest.log; fail "--selftest ended with $rc"; }
[ "$(grep -c '^\[ OK \] ' selftest.log)" -eq 121 ] || { cat selftest.log; fail "--selftest did not pass 121 checks"; }
[ "$(tail -n 1 selftest.log)" = "SELFTEST PASSED: 0 failure(s)" ] || fail "--selftest summary: $(tail -n 1 selftest.log)"
grep -v -E '^\[ OK \] |^SELFTEST PASSED: ' selftest.log && fail "--selftest printed more than its report"
ls selftest_save.txt* > /dev/null 2>&1 && fail "--selftest left selftest_save.txt behind"

[ -e save.txt ] && fail "a developer mode wrote save.txt"
echo "dev_modes: ok"
