#!/usr/bin/env bash
# The interface writes no field of the player record P: it gives orders (world/player_orders.h)
# and calls the functions of the layer that owns what it changes. No source of ui/ assigns to P
# or to a field of it, steps one, grows or shrinks a list of it, swaps one, or takes a writable
# reference or a pointer to P or to one of its fields.
# Usage: player.sh SOURCE_DIR
set -u
root=${1:?source folder}
here=$(cd "$(dirname "$0")" && pwd)
cd "$root" || exit 1

name='[A-Za-z_][A-Za-z0-9_]*'
idx='\[([^][]|\[[^]]*\])*\]'                              # an index, which may hold one more
field="\bP\.${name}(\.${name}|${idx})*"                    # P.hp, P.path[0].x
write='([-+*/%&|^]?=[^=]|<<=|>>=|\+\+|--)'
grow='(push_back|emplace_back|insert|erase|resize|clear|pop_back|assign|swap)'
patterns=(
    "\bP[[:space:]]*=[^=]"
    "${field}[[:space:]]*${write}"
    "(\+\+|--)[[:space:]]*${field}"
    "${field}\.${grow}[[:space:]]*\("
    "\b(swap|exchange)[[:space:]]*\([[:space:]]*P\b"
    "(^|[(,=])[[:space:]]*&[[:space:]]*P\b"
    "(^|[;{(,])[[:space:]]*[A-Za-z_][A-Za-z0-9_:<>]*[[:space:]]*&[[:space:]]*${name}[[:space:]]*[=:][[:space:]]*P\b"
)

source "$here/scan.sh"
report_writes "the interface writes the player record:" "" ui
[ "$found" = 0 ] && echo "no source of ui/ writes a field of the player"
exit "$found"
