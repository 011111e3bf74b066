#!/usr/bin/env bash
# Every picture mode and the map dump on a full disk: the file cannot be written whole, so the
# mode says so on the standard error output, ends with 1 and leaves no cut file behind. As root
# the game runs on a small memory disk with only a few kilobytes free, so that each file is cut
# short mid-write; otherwise each file's name is a link to /dev/full, which takes nothing. Needs a display (run
# under xvfb-run).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: full_disk.sh GAME}

disk=""
if [ "$(id -u)" -eq 0 ]; then
  disk=$(mktemp -d "${TMPDIR:-/tmp}/umbravale_full.XXXXXX")
  size=$(( $(du -k "$game" | cut -f1) + 2048 ))
  if mount -t tmpfs -o "size=${size}k" tmpfs "$disk" 2> /dev/null; then
    at_exit 'cd /; umount "$disk"; rmdir "$disk"'
    cp "$game" "$disk/"
    for f in armour.txt weapons.txt items.txt; do
      if [ -f "$(dirname "$game")/$f" ]; then cp "$(dirname "$game")/$f" "$disk/"; fi
    done
    dir=$disk
    # Fill the disk, then give back 4 KB: every picture is larger than that.
    dd if=/dev/zero of="$dir/filler" bs=64k 2> /dev/null
    truncate -s -4K "$dir/filler"
  else
    rmdir "$disk"
    disk=""
  fi
fi
if [ -z "$disk" ]; then
  enter_fresh_folder "$game"
fi
cd "$dir" || exit 1
logs=$(mktemp -d "${TMPDIR:-/tmp}/umbravale_logs.XXXXXX")
at_exit 'rm -rf "$logs"'

# full SECONDS MESSAGE PICTURES -- MODE...: the mode ends with 1 within SECONDS, says MESSAGE (a
# fixed string) on the standard error output, and neither a PNG nor a cut file is left.
full() {
  local limit=$1 message=$2
  shift 2
  local pictures=()
  while [ "$1" != "--" ]; do pictures+=("$1"); shift; done
  shift
  if [ -z "$disk" ]; then
    for p in "${pictures[@]}"; do ln -sf /dev/full "$p"; done
  fi
  timeout "$limit" ./umbravale "$@" > "$logs/out.log" 2> "$logs/err.log"
  local rc=$?
  [ "$rc" -eq 1 ] || { cat "$logs/out.log" "$logs/err.log"; fail "$* on a full disk ended with $rc"; }
  grep -qF -- "$message" "$logs/err.log" || { cat "$logs/err.log"; fail "$* did not say: $message"; }
  ls -A | grep -q '\.png$' && fail "$* left a picture on the full disk: $(ls -A | grep '\.png$')"
  for p in "${pictures[@]}"; do
    if [ -e "$p" ] || [ -L "$p" ]; then fail "$* left $p on the full disk"; fi
  done
  return 0
}

full 300 "--mapdump: map.txt could not be written (the disk is full)" map.txt -- --mapdump
full 300 "--swordsheet: swords.png could not be written (the disk is full)" swords.png -- --swordsheet
full 300 "--menushot: menu.png was not written" menu.png -- --menushot
full 600 "--splash: 0 of the 6 pictures splash_0.png to splash_5.png were written" \
  splash_0.png splash_1.png splash_2.png splash_3.png splash_4.png splash_5.png -- --splash
full 600 "Blood.png could not be written (the disk is full)" Blood.png -- --shot Blood
full 600 "tour_00_start.png could not be written (the disk is full)" tour_00_start.png -- --tour
full 600 "tour_00_warmup.png could not be written (the disk is full)" tour_00_warmup.png -- --cover
if [ -n "$disk" ]; then echo "full_disk: ok (a full memory disk)"; else echo "full_disk: ok (links to /dev/full)"; fi
