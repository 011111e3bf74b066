#!/usr/bin/env bash
# End to end: start without a save, pass the splash and the menu, click the ground so the player
# walks, wait past the 60 s autosave, close the window. The clicks on the menu and the ground are
# quick ones, released before the game's next frame, as a player clicks. The game must exit with 0 and save.txt
# must hold the new game's kit and the new position. Needs a display (run under xvfb-run).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: play_and_save.sh GAME}
enter_fresh_folder "$game"

./umbravale > out.log 2>&1 &
pid=$!
win=$(wait_window 100 "$pid") || { cat out.log; fail "no window"; }
# The space bar skips the splash (after its first 0.3 s); once the menu shows, its first button.
for ((i = 0; i < 100; i++)); do
  python3 "$here/screen_shown.py" "$win" menu && break
  hold_key "$win" space
  sleep 0.5
done
python3 "$here/screen_shown.py" "$win" menu || fail "the main menu did not show"
[ -f save.txt ] && fail "a save file exists before play"
quick_click "$win" 640 445 1               # NEW GAME (the menu's first button)
for ((i = 0; i < 100; i++)); do
  python3 "$here/screen_shown.py" "$win" menu || break
  sleep 0.5
done
kill -0 "$pid" 2>/dev/null || fail "the game ended in the menu"
python3 "$here/screen_shown.py" "$win" menu && fail "NEW GAME did not start play"
sleep 2
quick_click "$win" 880 300 1               # the ground beside the player: walk there
sleep 5
echo "waiting for the autosave"
for ((i = 0; i < 300; i++)); do
  [ -f save.txt ] && break
  sleep 1
done
[ -f save.txt ] || fail "no autosave after 60 s of play"
grep -q '^player ' save.txt || fail "the autosave has no player line"
python3 "$here/close_window.py" "$win"
wait_exit "$pid" 60
rc=$?
[ "$rc" -eq 124 ] && fail "the game did not end on the close request"
[ "$rc" -eq 0 ] || fail "exit code $rc"
head -n 1 save.txt | grep -q '^umbravale 1$' || fail "save.txt does not begin with the magic line"
for item in "Bone dagger" "Bronze axe" "Oxidite pickaxe" "Bronze platebody" "Coins"; do
  grep -q "^inv .* - $item\$" save.txt || fail "save.txt lacks $item"
done
read -r _ x z _ < <(grep '^player ' save.txt)
[ "$x $z" != "8 9" ] || fail "the player did not move (still at 8 9)"
echo "play_and_save: ok (exit 0, player at $x $z)"
