# common.sh -- helpers of the end-to-end scripts: a fresh working folder holding the game and its
# content files, and waiting for the game's window.

# fresh_folder GAME: a new temporary folder with the game and the content files beside it.
fresh_folder() {
  local game=$1 dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/umbravale_e2e.XXXXXX")
  cp "$game" "$dir/"
  for f in armour.txt weapons.txt items.txt; do
    if [ -f "$(dirname "$game")/$f" ]; then cp "$(dirname "$game")/$f" "$dir/"; fi
  done
  echo "$dir"
}

# wait_window SECONDS: prints the id of the game's window once it is shown.
wait_window() {
  local i id
  for ((i = 0; i < $1 * 10; i++)); do
    id=$(xdotool search --onlyvisible --name '^Umbravale$' 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# press WINDOW X Y BUTTON: a press held long enough for a frame to see it, at window point (X, Y).
press() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.15
  xdotool mousedown "$4"
  sleep 0.15
  xdotool mouseup "$4"
}

fail() { echo "FAIL: $*"; exit 1; }
