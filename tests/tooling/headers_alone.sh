#!/usr/bin/env bash
# Every header of the project builds alone, included first in a file of its own: it includes what
# it uses. A layer's header is compiled against that layer's include root (so it may reach only its
# own and the lower layers), a test's or benchmark's against the project's root with GoogleTest and
# Google Benchmark beside it. Only a compile error counts; warnings are the build's business.
# Usage: headers_alone.sh SOURCE_DIR BUILD_DIR CXX RAYLIB_INCLUDE
set -u
src=$1 build=$2 cxx=$3 raylib=$4
cd "$src" || exit 1

# compile_alone HEADER: compiles a file that includes only HEADER; prints the compiler's errors and
# fails when it does not build.
compile_alone() {
  local header=$1 layer=${1%%/*} root
  case $layer in
  tests | bench) root=$src ;;
  *) root=$build/layers/$layer ;;
  esac
  local out
  if ! out=$(printf '#include "%s"\n' "$header" |
    "$cxx" -std=c++20 -fsyntax-only -x c++ -I "$root" -isystem "$raylib" - 2>&1); then
    printf '%s does not build alone:\n%s\n' "$header" "$out"
    return 1
  fi
}
export -f compile_alone
export src build cxx raylib

headers=$(git ls-files '*.h' 2>/dev/null || find . -name '*.h' -not -path './build*' -not -path './third_party/*' | sed 's|^\./||')
count=$(printf '%s\n' "$headers" | grep -c .)
if printf '%s\n' "$headers" | xargs -P "$(nproc)" -I{} bash -c 'compile_alone "$1"' _ {}; then
  echo "every one of the $count headers builds alone"
else
  echo "headers_alone: a header does not build alone (above)"
  exit 1
fi
