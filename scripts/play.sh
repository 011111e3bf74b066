#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (developer modes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
exec "$root/build/umbravale" "$@"
