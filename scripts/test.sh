#!/usr/bin/env bash
# Sets up, builds and runs every test in four stages: whether the code is formatted as the committed
# .clang-format writes it, the headless tests, then the window and end-to-end tests under a virtual
# display when the machine has none, then the headless tests again built with AddressSanitizer and
# UBSan (the readers' fuzz tests among them). Leak checking stays off: the graphics library keeps
# small allocations for music files it cannot decode. UMBRAVALE_NO_ASAN=1 skips the last stage. The
# formatting check runs before the build, so a file out of format is told in seconds, also when the
# build fails. A build that fails ends the run at once (there is nothing to test); a stage that fails
# does not stop the stages after it: each runs to its end, the run names the stages that failed and
# ends with 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

formatting() {
  bash "$root/scripts/format.sh" --check
}

# The test binaries run their tests in a shuffled order, each whole in one process, so a test that
# leans on what another left behind fails; the seed is told, and UMBRAVALE_TEST_SEED=N runs that
# order again. GoogleTest reads the two settings from the environment. Its seeds are 1 to 99999: it
# draws a seed of its own for 0 or a value that is no number, and folds a larger one into that
# range, so any other value is refused, and the seed told is the one the tests run with.
seed=${UMBRAVALE_TEST_SEED:-$(((RANDOM << 15 | RANDOM) % 99999 + 1))}
if ! [[ $seed =~ ^[1-9][0-9]{0,4}$ ]]; then
  echo "test.sh: UMBRAVALE_TEST_SEED must be a whole number from 1 to 99999 (it is '$seed')" >&2
  exit 2
fi
export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed
echo "test.sh: the tests run in a shuffled order, seed $seed (UMBRAVALE_TEST_SEED=$seed runs that order again)"

# The headless binary whole, in one process; then ctest's other headless tests (the scripts, the
# layers' walls, the owners' checks) side by side.
headless() {
  cd "$root/build" || return 1
  local rc=0
  ./umbravale_tests --gtest_brief=1 || rc=1
  ctest --output-on-failure -j"$(nproc)" -L script || rc=1
  return $rc
}

window() {
  cd "$root/build" || return 1
  if [ -n "${DISPLAY:-}" ]; then
    ctest --output-on-failure -L window
  else
    # -noreset: the server would otherwise reset whenever its last client leaves, and a game that
    # connects in that moment finds no display.
    xvfb-run -a -s "-screen 0 1280x800x24 -noreset" ctest --output-on-failure -L window
  fi
}

# build_progress LABEL: shows a build's steps as a line "LABEL: N%" each time the build is 5 percent
# further, or at the first step after a minute without a line, instead of a line a step; every
# other line it writes (a compiler's errors and warnings) goes through as it is.
build_progress() {
  local line pct shown=-100 at=$SECONDS
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      pct=${BASH_REMATCH[1]}
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      pct=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
    else
      printf '%s\n' "$line"
      continue
    fi
    if [ "$pct" -ge $((shown + 5)) ] || [ $((SECONDS - at)) -ge 60 ]; then
      echo "$1: $pct%"
      shown=$pct
      at=$SECONDS
    fi
  done
}

sanitized() {
  echo "building the tests with the sanitizers in build-asan"
  cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DUMBRAVALE_SANITIZE=ON \
    -DUMBRAVALE_BENCH=OFF >/dev/null || return 1
  cmake --build "$root/build-asan" -j"$(nproc)" --target umbravale_tests 2>&1 | build_progress build-asan || return 1
  cd "$root/build-asan" &&
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      ./umbravale_tests --gtest_brief=1
}

# stage NAME FUNCTION: runs the stage in a subshell of its own (a failing command ends that stage
# alone) and notes it when it fails.
failed=()
stage() {
  echo "== $1"
  local rc=0
  ("$2") || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "== $1: FAILED (status $rc)"
    failed+=("$1")
  fi
}

# report: names the stages that failed and ends with 1, or says that every stage passed.
report() {
  if [ ${#failed[@]} -gt 0 ]; then
    echo "test.sh: FAILED: $(printf '%s; ' "${failed[@]}" | sed 's/; $//')"
    exit 1
  fi
  echo "test.sh: every stage passed"
}

stage "formatting of the code" formatting
if ! bash "$root/scripts/build.sh" 2>&1 | build_progress build; then
  failed+=("the build")
  report
fi
stage "headless tests" headless
stage "window and end-to-end tests" window
if [ "${UMBRAVALE_NO_ASAN:-0}" != "1" ]; then
  stage "headless tests under AddressSanitizer and UBSan" sanitized
fi
report
