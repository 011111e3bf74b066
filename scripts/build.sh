#!/usr/bin/env bash
# Sets up the machine (scripts/setup.sh) and builds in build/ the targets named as arguments
# (the play script names the game alone), or without arguments everything: the game, its tests
# and benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$root/build" -j"$(nproc)" "${targets[@]}"
