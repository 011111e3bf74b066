#!/usr/bin/env bash
# Formats every C++ file of the game, its tests and its benchmarks with the committed .clang-format,
# or with --check only says which are not formatted so and exits with 1. It uses the clang-format
# that Debian 12's apt installs (version 14), installing it when the machine has none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if ! command -v clang-format >/dev/null; then
  echo "format: installing clang-format"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends clang-format >/dev/null
fi

mapfile -t files < <(find core audio content world render dialogue ui shell devmodes app tests bench \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
if [ "${1:-}" = "--check" ]; then
  if clang-format --dry-run --Werror "${files[@]}"; then
    echo "format: all ${#files[@]} files are as .clang-format writes them ($(clang-format --version))"
  else
    echo "format: the files above are not as .clang-format writes them: run bash scripts/format.sh" >&2
    exit 1
  fi
else
  clang-format -i "${files[@]}"
fi
