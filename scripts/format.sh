#!/usr/bin/env bash
# Formats every C++ file of the game, its tests and its benchmarks with the committed .clang-format,
# or with --check only says which are not formatted so and exits with 1. It always runs clang-format
# 19 by its own name, clang-format-19, which Debian 12 and 13 both install by that name, so every
# machine gives the same answer whatever clang-format comes first on the PATH; it installs that
# package when the machine lacks it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

formatter=clang-format-19
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if ! command -v "$formatter" >/dev/null; then
  echo "format: installing $formatter"
  as_root apt-get update -qq
  # No questions: sudo drops the caller's environment, so the setting goes on apt's command line.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$formatter" >/dev/null
fi

mapfile -t files < <(find core audio content world render dialogue ui shell devmodes app tests bench \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
if [ "${1:-}" = "--check" ]; then
  if "$formatter" --dry-run --Werror "${files[@]}"; then
    echo "format: all ${#files[@]} files are as .clang-format writes them ($("$formatter" --version))"
  else
    echo "format: the files above are not as .clang-format writes them: run bash scripts/format.sh" >&2
    exit 1
  fi
else
  "$formatter" -i "${files[@]}"
fi
