#!/usr/bin/env bash
# Sets up, builds and runs every test: the headless tests, then the window tests under a virtual
# display when the machine has none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)" -L headless
if [ -n "${DISPLAY:-}" ]; then
  ctest --output-on-failure -L window
else
  xvfb-run -a -s "-screen 0 1280x800x24" ctest --output-on-failure -L window
fi
