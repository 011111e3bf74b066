#!/usr/bin/env bash
# The developer modes run end to end in a fresh folder: the dumps and the capture modes each
# write their artefacts, exit with 0 and leave no save file. Needs a display (run under
# xvfb-run).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: dev_modes.sh GAME}
enter_fresh_folder "$game"

# run SECONDS ARGS...: the game with ARGS must end with 0 within SECONDS (several times its time on
# a 2-core machine at load 40).
run() {
  local limit=$1
  shift
  timeout "$limit" ./umbravale "$@" > out.log 2>&1
  local rc=$?
  [ "$rc" -eq 0 ] || { cat out.log; fail "$* ended with $rc"; }
}

run 300 --mapdump
[ "$(wc -l < map.txt)" -eq 96 ] || fail "map.txt has $(wc -l < map.txt) lines"
[ "$(awk '{ print length($0) }' map.txt | sort -u)" = "248" ] || fail "map.txt lines are not 248 wide"
grep -q '[^g.~#d,_*s^cLpwbDNSIJGVMQX]' map.txt && fail "map.txt holds a character outside the legend"

run 300 --sfxdump
n=$(ls sfx_*.wav 2>/dev/null | wc -l)
[ "$n" -eq 41 ] || fail "--sfxdump wrote $n WAV files"
for f in sfx_*.wav; do
  [ "$(head -c 4 "$f")" = "RIFF" ] || fail "$f is not a WAV file"
done

run 600 --splash
for i in 0 1 2 3 4 5; do
  [ -s "splash_$i.png" ] || fail "splash_$i.png missing"
done
[ -e splash_6.png ] && fail "more than six splash pictures"

run 300 --menushot
[ -s menu.png ] || fail "menu.png missing"

run 300 --swordsheet
[ -s swords.png ] || fail "swords.png missing"

# The rule self-test: its report alone on the standard output, every check passing, exit 0,
# nothing left behind.
timeout 300 ./umbravale --selftest > selftest.log 2> selftest.err
rc=$?
[ "$rc" -eq 0 ] || { cat selftest.log; fail "--selftest ended with $rc"; }
[ "$(grep -c '^\[ OK \] ' selftest.log)" -eq 121 ] || { cat selftest.log; fail "--selftest did not pass 121 checks"; }
[ "$(tail -n 1 selftest.log)" = "SELFTEST PASSED: 0 failure(s)" ] || fail "--selftest summary: $(tail -n 1 selftest.log)"
grep -v -E '^\[ OK \] |^SELFTEST PASSED: ' selftest.log && fail "--selftest printed more than its report"
ls selftest_save.txt* > /dev/null 2>&1 && fail "--selftest left selftest_save.txt behind"

run 600 --shot "Blood"
[ -s Blood.png ] || fail "--shot wrote no Blood.png"
# The prefix names a picture in the game's folder only.
run 600 --shot "../escape"
[ -s .escape.png ] || fail "--shot ../escape wrote no .escape.png"
[ -e ../escape.png ] && { rm -f ../escape.png; fail "--shot wrote outside the game's folder"; }

run 3600 --cover
names="warmup cover_dragon cover_dragon_wide cover_dragon_low cover_portrait cover_cape_glade cover_pyrrhax
  cover_castle cover_wisps cover_bazaar cover_pyramid cover_pharaoh cover_scorpion cover_wexel"
i=0
for n in $names; do
  f=$(printf 'tour_%02d_%s.png' "$i" "$n")
  [ -s "$f" ] || fail "--cover wrote no $f"
  [ "$(png_size "$f")" = "1920x1080" ] || fail "$f is $(png_size "$f"), not 1920x1080"
  i=$((i + 1))
done
[ "$(ls tour_*.png | wc -l)" -eq 14 ] || fail "--cover wrote $(ls tour_*.png | wc -l) pictures"

# Without the video encoder the trailer says so and ends with 1 at once.
timeout 600 env PATH=/nonexistent ./umbravale --trailer > out.log 2>/dev/null
rc=$?
[ "$rc" -eq 1 ] || fail "--trailer without the encoder ended with $rc"
grep -qx "could not start ffmpeg" out.log || { cat out.log; fail "--trailer did not report the missing encoder"; }
[ -e trailer_video.mp4 ] && fail "--trailer without the encoder left a video"

# Closing the window in the middle of the tour ends it with 0, without saving.
./umbravale --tour > out.log 2>&1 &
pid=$!
win=$(wait_window 100 "$pid") || { cat out.log; fail "the tour's window did not show"; }
wait_play 300 "$win" "$pid" || { cat out.log; fail "the tour's scenes did not show"; }
python3 "$here/close_window.py" "$win"
wait_exit "$pid" 60
rc=$?
[ "$rc" -eq 0 ] || { cat out.log; fail "the closed tour ended with $rc"; }
[ -e tour_48_spec_frost.png ] && fail "the closed tour ran to its end"

[ -e save.txt ] && fail "a developer mode wrote save.txt"
echo "dev_modes: ok"
