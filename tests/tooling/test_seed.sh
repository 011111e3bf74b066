#!/usr/bin/env bash
# The test command's seed: the order it tells is the order the tests run in. A seed of 1 to 99999
# is told and handed to GoogleTest as it is; anything else (0 or a value that is no number, for which
# GoogleTest would draw a seed of its own, or a larger one, which it would fold into its range) is
# refused with a message before anything runs. Without a seed one is drawn and told. The command
# runs here as a copy beside stand-in stages that only say what they were given, so nothing is built.
# Usage: test_seed.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$src/scripts/test.sh" "$work/scripts/"
printf '#!/usr/bin/env bash\necho "formatting: seed $GTEST_RANDOM_SEED, shuffled $GTEST_SHUFFLE"\n' > "$work/scripts/format.sh"
printf '#!/usr/bin/env bash\nexit 1\n' > "$work/scripts/build.sh"  # the run ends at its build

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run SEED|-: the copy run with UMBRAVALE_TEST_SEED set to SEED (unset for -); its output in out
# and err, its status in rc.
run() {
  if [ "$1" = - ]; then
    env -u UMBRAVALE_TEST_SEED timeout 60 bash "$work/scripts/test.sh" > "$work/out" 2> "$work/err"
  else
    UMBRAVALE_TEST_SEED=$1 timeout 60 bash "$work/scripts/test.sh" > "$work/out" 2> "$work/err"
  fi
  rc=$?
}

for seed in 1 42 99999; do
  run "$seed"
  grep -qx "test.sh: the tests run in a shuffled order, seed $seed (UMBRAVALE_TEST_SEED=$seed runs that order again)" "$work/out" ||
    fail "seed $seed: not told as it is"
  grep -qx "formatting: seed $seed, shuffled 1" "$work/out" || fail "seed $seed: not the one the tests are given"
  [ "$rc" -eq 1 ] || fail "seed $seed: the run ended with $rc, not at its build with 1"
done

for seed in 0 00 007 100000 2147483648 -3 x 12x "1 2" " 5"; do
  run "$seed"
  [ "$rc" -eq 2 ] || fail "seed '$seed': ended with $rc, not refused with 2"
  grep -qF "UMBRAVALE_TEST_SEED must be a whole number from 1 to 99999 (it is '$seed')" "$work/err" ||
    fail "seed '$seed': no message saying why"
  [ -s "$work/out" ] && fail "seed '$seed': something ran: $(head -n 2 "$work/out")"
done

# Without a seed (or an empty one) a seed is drawn, told and given.
for unset in - ""; do
  run "$unset"
  told=$(sed -n 's/^test.sh: the tests run in a shuffled order, seed \([0-9]*\) .*/\1/p' "$work/out")
  [[ $told =~ ^[1-9][0-9]{0,4}$ ]] || fail "no seed given ('$unset'): none told in range: $(head -n 1 "$work/out")"
  grep -qx "formatting: seed $told, shuffled 1" "$work/out" || fail "no seed given ('$unset'): the seed told is not the one given"
done

[ "$failures" -eq 0 ] || exit 1
echo "every seed is told as the tests run it, or refused"
