#!/usr/bin/env bash
# The trailer's recording against stand-in encoders on the search path: one that never reads
# must not hang the game, and one that measures the frames shows the splash going to black
# with no bright frame before shot 0 fades in, and every frame whole after a resize of the
# window while it records. Needs a display (run under xvfb-run).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
game=${1:?usage: trailer.sh GAME}
enter_fresh_folder "$game"
mkdir fake

# An encoder that never reads: the first frame cannot go in, so after 10 s the recording ends
# with its reason and 1, and the encoder is ended.
printf '#!/bin/sh\necho $$ > encoder.pid\nexec sleep 300\n' > fake/ffmpeg
chmod +x fake/ffmpeg
start=$SECONDS
timeout 600 env PATH="$dir/fake:$PATH" ./umbravale --trailer > out.log 2>/dev/null
rc=$?
[ "$rc" -eq 1 ] || { cat out.log; fail "--trailer with a stalled encoder ended with $rc"; }
grep -qx "ffmpeg took no frame within 10 s and was ended; trailer_video.mp4 was not written" out.log ||
  { cat out.log; fail "--trailer did not report the stalled encoder"; }
[ -s encoder.pid ] || fail "the stand-in encoder never ran"
kill -0 "$(cat encoder.pid)" 2>/dev/null && fail "the stalled encoder was left running"
echo "stalled encoder ended after $((SECONDS - start)) s"

# An encoder that measures 200 frames and stops reading; the window is resized once shot 0 has
# faded in, while the encoder, from its 170th frame on, takes one frame a second and does not stop
# before the resize is done (the file resized), so that the recording cannot end before it.
printf '#!/bin/sh\nexec python3 "%s/frame_probe.py" "$@"\n' "$here" > fake/ffmpeg
env PATH="$dir/fake:$PATH" PROBE_FRAMES=200 PROBE_HOLD_AT=170 PROBE_WAIT_FOR=resized ./umbravale --trailer \
  > out.log 2>/dev/null &
pid=$!
win=$(wait_window 100 "$pid") || fail "the trailer's window did not show"
for ((i = 0; i < 12000; i++)); do
  [ -f frames.log ] && [ "$(wc -l < frames.log)" -ge 170 ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
xdotool windowsize --sync "$win" 1280 720
xdotool getwindowgeometry "$win" | grep -q "Geometry: 1280x720" || fail "the window was not resized"
touch resized
timeout 600 tail --pid="$pid" -f /dev/null
wait "$pid"
rc=$?
# The stand-in stops after 200 frames (the resize done), so the game reports the encoder gone.
[ "$rc" -eq 1 ] || { cat out.log; fail "--trailer with the measuring encoder ended with $rc"; }
grep -qx "ffmpeg stopped reading frames; trailer_video.mp4 is incomplete" out.log || { cat out.log; fail "no report of the encoder gone"; }
[ "$(wc -l < frames.log)" -ge 200 ] || fail "the encoder got $(wc -l < frames.log) whole frames, fewer than 200"

# After the splash has gone black the picture only brightens, as shot 0 fades in, and every
# frame from there keeps its black letterbox rows at top and bottom, before the resize and after.
python3 - frames.log <<'PY' || fail "the frames after the splash are wrong"
import sys
rows = [line.split() for line in open(sys.argv[1])]
mean = [float(r[1]) for r in rows]
top = [int(r[2]) for r in rows]
bottom = [int(r[3]) for r in rows]
black = next((i for i in range(100, len(mean)) if mean[i] < 0.5), None)
if black is None:
    sys.exit("the splash never went black")
for i in range(black + 1, black + 30):
    if mean[i] < mean[i - 1] - 1.0:
        sys.exit("frame %d (%.1f) is darker than frame %d (%.1f): a bright frame before the fade-in"
                 % (i, mean[i], i - 1, mean[i - 1]))
if mean[black + 30] < 5:
    sys.exit("shot 0 did not fade in (%.1f)" % mean[black + 30])
for i in range(black, len(mean)):
    if top[i] > 8 or bottom[i] > 8:
        sys.exit("frame %d lost its letterbox rows (top %d, bottom %d): the stream is out of step" % (i, top[i], bottom[i]))
print("splash black at frame %d; fade-in to %.1f by frame %d" % (black, mean[black + 30], black + 30))
PY
echo "trailer: ok"
