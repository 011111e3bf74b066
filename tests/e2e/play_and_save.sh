#!/usr/bin/env bash
# End to end: start without a save, skip the splash, pass the menu, click the ground so the player
# walks, wait past the 60 s autosave, close the window. The clicks on the menu and the ground are
# quick ones, released before the game's next frame, as a player clicks, each once its screen
# shows. The game must exit with 0 and save.txt must hold the new game's kit and the new position.
# Needs a display (run under xvfb-run).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: play_and_save.sh GAME}
enter_fresh_folder "$game"

./umbravale > out.log 2>&1 &
pid=$!
win=$(wait_window 100 "$pid") || { cat out.log; fail "no window"; }
# Once the splash shows, Escape skips it (after its first 0.3 s, so it is pressed again while the
# splash still shows): a key the menu ignores, so that a press that reaches the menu, come up
# between a look and the press, cannot start the game unseen. The menu is then awaited without
# a press.
wait_screen 300 "$win" "$pid" splash || { cat out.log; fail "the splash did not show"; }
end=$((SECONDS + 300))
while [ "$SECONDS" -lt "$end" ] && python3 "$here/screen_shown.py" "$win" splash; do
  hold_key "$win" Escape
  sleep 0.3
done
wait_screen 300 "$win" "$pid" menu || { cat out.log; fail "the main menu did not show"; }
[ -f save.txt ] && fail "a save file exists before play"
quick_click "$win" 640 445 1               # NEW GAME (the menu's first button)
wait_play 300 "$win" "$pid" || { cat out.log; fail "NEW GAME did not start play"; }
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
