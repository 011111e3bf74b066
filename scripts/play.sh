#!/usr/bin/env bash
# Sets up, builds and starts the game. Only the game and its data files are built; the tests and
# benchmarks are the test command's (scripts/test.sh). Extra arguments go to the game (developer
# modes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" umbravale
exec "$root/build/umbravale" "$@"
