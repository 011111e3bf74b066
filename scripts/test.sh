#!/usr/bin/env bash
# Sets up, builds and runs every test: the headless tests, then the window tests under a virtual
# display when the machine has none, then the headless tests again built with AddressSanitizer
# and UBSan (the readers' fuzz tests among them). Leak checking stays off: the graphics library
# keeps small allocations for music files it cannot decode. UMBRAVALE_NO_ASAN=1 skips this step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)" -L headless
if [ -n "${DISPLAY:-}" ]; then
  ctest --output-on-failure -L window
else
  # -noreset: the server would otherwise reset whenever its last client leaves, and a game that
  # connects in that moment finds no display.
  xvfb-run -a -s "-screen 0 1280x800x24 -noreset" ctest --output-on-failure -L window
fi

if [ "${UMBRAVALE_NO_ASAN:-0}" != "1" ]; then
  echo "== headless tests under AddressSanitizer and UBSan"
  cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DUMBRAVALE_SANITIZE=ON \
    -DUMBRAVALE_BENCH=OFF >/dev/null
  cmake --build "$root/build-asan" -j"$(nproc)" --target umbravale_tests >/dev/null
  cd "$root/build-asan"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./umbravale_tests --gtest_brief=1
fi
