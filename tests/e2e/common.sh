# common.sh -- helpers of the end-to-end scripts: a fresh working folder holding the game and its
# content files, the end of every process a script starts when the script ends, waiting for the
# game's own window, its screens and its end, scripted input, running the game as a user who cannot
# write everywhere, and displays of a script's own.
#
# Every time limit here only guards against a hang: each is several times what the step takes
# on a 2-core machine at load 40, where a game runs some twenty times slower than alone.

# Every process a script starts (its games, their displays and stand-in encoders, and whatever
# those start in turn) carries the script's mark in its environment, also once its parent has
# gone; when the script ends, however it ends (a fail, an error, SIGTERM, SIGHUP, Ctrl+C), they are
# ended with it before its folders go, so that no game of a failed script is left on the display
# for the next script to find. A script started by another adds its own mark to the one it got.
# (A time limit of ctest ends the script's processes itself, every one still below it.)
run_mark="$$-$SRANDOM"
export UMB_E2E_RUN="${UMB_E2E_RUN:+$UMB_E2E_RUN/}$run_mark"

# marked: the processes that carry this script's mark, but for the script itself, in marked_pids.
# The search runs without the mark, so that it does not find itself.
marked() {
  local f pid
  marked_pids=()
  for f in $(env -u UMB_E2E_RUN grep -l -s -z -E "^UMB_E2E_RUN=(.*/)?$run_mark(/.*)?\$" /proc/[0-9]*/environ); do
    pid=${f#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || marked_pids+=("$pid")
  done
}

# end_marked: ends every marked process, until none is left (a process started meanwhile is found
# on the next look). The games and the rest are killed; the displays (Xvfb, and xvfb-run, which
# ends its own) are asked to end with SIGTERM, so that they remove their lock files, and killed
# when they have not ended 10 s later.
end_marked() {
  local pid looks=0
  while marked && [ ${#marked_pids[@]} -gt 0 ] && [ "$looks" -lt 200 ]; do
    for pid in "${marked_pids[@]}"; do
      case "$(cat "/proc/$pid/comm" 2>/dev/null)" in
        Xvfb | xvfb-run)
          if [ "$looks" -lt 100 ]; then kill -TERM "$pid" && kill -CONT "$pid"; else kill -KILL "$pid"; fi ;;
        *) kill -KILL "$pid" ;;
      esac
    done 2>/dev/null
    sleep 0.1
    looks=$((looks + 1))
  done
  wait 2>/dev/null
}

# at_exit COMMAND: COMMAND runs when the script ends, after its processes have ended, in the order
# given.
exit_steps=()
at_exit() { exit_steps+=("$1"); }
run_exit_steps() {
  local step
  end_marked 2> /dev/null
  for step in "${exit_steps[@]}"; do eval "$step"; done
}
trap run_exit_steps EXIT
# SIGTERM and SIGHUP end the script at once, through the steps above; Ctrl+C's SIGINT, which the
# shell would let pass when the program it waits for does not end by it, ends it as well.
trap 'exit 130' INT

# Held presses are held this long, well over one frame of a loaded machine, so that the game
# sees the button or key down across frames.
HOLD=${HOLD:-0.6}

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

# enter_fresh_folder GAME: dir becomes a fresh folder (above), removed when the script ends, and
# the working directory.
enter_fresh_folder() {
  dir=$(fresh_folder "$1")
  at_exit 'chmod -R u+w "$dir"; rm -rf "$dir"'
  cd "$dir" || exit 1
}

# enter_with_hooks SCRIPT ARGS...: for a script run as SCRIPT GAME HOOKS, game and hooks (the
# library of hooks to preload into the game, preload_hooks.c) are set from ARGS, and dir becomes a
# fresh folder (above) and the working directory.
enter_with_hooks() {
  local script=$1
  game=${2:?usage: $script GAME HOOKS}
  hooks=${3:?usage: $script GAME HOOKS}
  [ -f "$hooks" ] || fail "no hooks at $hooks"
  hooks=$(cd "$(dirname "$hooks")" && pwd)/$(basename "$hooks")
  enter_fresh_folder "$game"
}

# window_of PID [TITLE] [shown]: prints the id of the window of the game PID (found by the
# process its _NET_WM_PID names, never by its title alone) whose title matches the pattern TITLE
# (the game's own, ^Umbravale$, when not given); with shown, only once the window shows on the
# display. Fails while there is none.
window_of() {
  local shown=()
  [ "${3:-}" = shown ] && shown=(--onlyvisible)
  xdotool search --all "${shown[@]}" --pid "$1" --name "${2:-^Umbravale\$}" 2> /dev/null |
    awk 'NR == 1 { print } END { exit NR == 0 }'
}

# wait_window SECONDS PID [TITLE]: prints the id of the game's window (or of its window whose
# title matches the pattern TITLE) once it is shown; gives up after SECONDS, or as soon as the
# game PID has ended.
wait_window() {
  local end=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$end" ]; do
    window_of "$2" "${3:-}" shown && return 0
    kill -0 "$2" 2> /dev/null || return 1
    sleep 0.1
  done
  return 1
}

# window_shown PID: whether the game's window is on the display.
window_shown() { window_of "$1" "" shown > /dev/null; }

# wait_screen SECONDS WINDOW PID SCREEN: waits until the screen (splash, menu or play, as
# screen_shown.py tells them) shows in the game's window; fails after SECONDS or when the game PID
# has ended. wait_play SECONDS WINDOW PID: the same for play (the world is built, loaded and
# drawn: a save is due at a close from then on).
wait_screen() {
  local end=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$end" ]; do
    kill -0 "$3" 2>/dev/null || return 1
    python3 "$(dirname "${BASH_SOURCE[0]}")/screen_shown.py" "$2" "$4" 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}
wait_play() { wait_screen "$1" "$2" "$3" play; }

# wait_caught PID SECONDS: waits until the game PID has started (it is the game's program, no
# longer the shell that starts it) and catches SIGTERM; fails after SECONDS or when it has ended.
# It returns 2 when the game's window was seen shown before a look that found SIGTERM not yet
# caught: the window came first. (Each look asks for the window before it reads what the game
# catches, so that a window shown after the handlers were put in place is never taken for one
# shown before.)
wait_caught() {
  local end=$((SECONDS + $2)) mask shown
  while [ "$SECONDS" -lt "$end" ]; do
    kill -0 "$1" 2>/dev/null || return 1
    if [ "$(basename "$(readlink "/proc/$1/exe" 2>/dev/null)")" = umbravale ]; then
      shown=no
      window_shown "$1" && shown=yes
      mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
      if [ -n "$mask" ] && (((0x$mask >> 14) & 1)); then return 0; fi
      [ "$shown" = no ] || return 2
    fi
    sleep 0.01
  done
  return 1
}

# caught_first PID SECONDS WHAT LOG: wait_caught (above), failing when the game WHAT never
# catches SIGTERM (LOG shown then) or shows its window first.
caught_first() {
  wait_caught "$1" "$2"
  case $? in
    0) ;;
    2) fail "$3 showed its window before it caught SIGTERM" ;;
    *) cat "$4"; fail "$3 never caught SIGTERM" ;;
  esac
}

# wait_exit PID SECONDS: waits for the process to end and returns its exit status; a process
# still running after SECONDS is killed and 124 returned.
wait_exit() {
  local end=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$end" ]; do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 124
  fi
  wait "$1"
}

# press WINDOW X Y BUTTON: a mouse press held across frames, at window point (X, Y).
press() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool mousedown "$4"
  sleep "$HOLD"
  xdotool mouseup "$4"
}

# quick_click WINDOW X Y BUTTON: a press and its release sent at once, at window point (X, Y):
# both reach the game between two of its frames.
quick_click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool mousedown "$4" mouseup "$4"
}

# hold_key WINDOW KEY: a key press held across frames.
hold_key() {
  xdotool keydown --window "$1" "$2"
  sleep "$HOLD"
  xdotool keyup --window "$1" "$2"
}

# share_display DIR: a copy of the display's authority file in DIR, readable by the user of
# as_player; nothing when the display needs none.
share_display() {
  if [ -n "${XAUTHORITY:-}" ] && [ -r "$XAUTHORITY" ]; then
    cp "$XAUTHORITY" "$1/.xauth" && chmod 644 "$1/.xauth"
  fi
}

# as_player DIR COMMAND...: runs the command as an unprivileged user when the tests run as root
# (who may write into any folder), else as it is; with the display authority of share_display.
as_player() {
  local dir=$1
  shift
  if [ "$(id -u)" -ne 0 ]; then
    "$@"
    return
  fi
  local auth=()
  [ -e "$dir/.xauth" ] && auth=(XAUTHORITY="$dir/.xauth")
  setpriv --reuid=65534 --regid=65534 --clear-groups -- env HOME="$dir" "${auth[@]}" "$@"
}

# own_display: an X server of its own (Xvfb) on a free display number, which DISPLAY then names
# and xpid runs; its number and log are kept in display.no and xvfb.log in the working folder.
# It never resets: a reset, when its last client leaves (a window search that ends while the
# game is still connecting), would drop the game's connection on the way. stop_display ends it
# and waits until it has gone.
xpid=""
own_display() {
  rm -f display.no
  Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp -noreset 5> display.no > xvfb.log 2>&1 &
  xpid=$!
  local end=$((SECONDS + 100))
  while [ ! -s display.no ] && [ "$SECONDS" -lt "$end" ]; do sleep 0.05; done
  [ -s display.no ] || { cat xvfb.log; fail "no display of its own"; }
  export DISPLAY=":$(head -n 1 display.no)"
}
stop_display() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  xpid=""
}

# display_ends_at HOOKS VARIABLE VALUE ARGS...: runs the game with ARGS on a display of its own
# (its output in out.log and err.log), with the preloaded hooks HOOKS (preload_hooks.c) set by
# VARIABLE=VALUE, and ends the display once the game has stopped itself at the hook's moment;
# the game, let go on, then finds the display gone. Where the moment has not come by the time play
# shows in the game's window (with shows set, once its window whose title matches that pattern
# shows), the display ends then; neither coming within 600 s fails. hooked then says whether the
# moment came before the display ended (yes or no); a command in while_stopped runs while the game
# waits stopped there. Returns the game's exit status, 124 for a game left running (ended 300 s
# after its display).
display_ends_at() {
  local hooks=$1 variable=$2 value=$3 pid end win="" state
  shift 3
  own_display
  env LD_PRELOAD="$hooks" "$variable=$value" ./umbravale "$@" > out.log 2> err.log &
  pid=$!
  hooked=no
  end=$((SECONDS + 600))
  while :; do
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)
    if [ "$state" = T ]; then hooked=yes; break; fi
    kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ] || {
      kill -KILL "$pid" 2>/dev/null
      cat out.log err.log
      fail "'$*' with $variable=$value: the game ended, or neither the hook's moment nor play came"
    }
    [ -n "$win" ] || win=$(window_of "$pid" "${shows:-}" shown)
    if [ -n "${shows:-}" ]; then [ -n "$win" ] && break; fi
    [ -n "$win" ] && python3 "$(dirname "${BASH_SOURCE[0]}")/screen_shown.py" "$win" play 2>/dev/null && break
    sleep 0.05
  done
  [ "$hooked" = yes ] && [ -n "${while_stopped:-}" ] && $while_stopped
  stop_display
  # The moment can also come just after the last look (in play) or once the display has gone:
  # a game stopped there is let go on as well.
  end=$((SECONDS + 300))
  while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do
    [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" = T ] && kill -CONT "$pid"
    sleep 0.1
  done
  wait_exit "$pid" 0
}

# cpu_ticks PID: the time the game's main thread has run, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/task/$1/stat"; }

# wait_asleep PID SECONDS: waits until the game's main thread sleeps in its wait for window
# events: asleep, and no time run over a whole second (a frame loop that draws runs all the
# time); fails after SECONDS.
wait_asleep() {
  local end=$((SECONDS + $2)) before after state
  while [ "$SECONDS" -lt "$end" ]; do
    before=$(cpu_ticks "$1") || return 1
    sleep 1
    after=$(cpu_ticks "$1") || return 1
    state=$(awk '{ print $3 }' "/proc/$1/task/$1/stat")
    if [ "$state" = S ] && [ $((after - before)) -le 1 ]; then return 0; fi
  done
  return 1
}

# png_size FILE: the picture's width and height, as WIDTHxHEIGHT.
png_size() { python3 -c 'import sys,struct; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }

fail() { echo "FAIL: $*"; exit 1; }
