#!/usr/bin/env bash
# The bag, the gear and the bank change only through content/possessions' operations: no game
# source outside content/possessions.cpp assigns to them, grows or shrinks them, changes an
# entry's fields or binds a writable reference to them. (Tests and benchmarks set them up
# directly; they are not scanned.)
# Usage: possessions.sh SOURCE_DIR
set -u
root=${1:?source folder}
here=$(cd "$(dirname "$0")" && pwd)
cd "$root" || exit 1

grow='(push_back|emplace_back|insert|erase|resize|clear|pop_back|assign|swap)'
write='([-+*/]?=[^=]|\+\+|--)'
idx='\[([^][]|\[[^]]*\])*\]'  # an index, which may hold one more: wornItem[armours[i].slot]
patterns=(
    "(^|[;{(])[[:space:]]*(inv|bank|eqItem)[[:space:]]*=[^=]"
    "\b(inv|bank)[[:space:]]*\.${grow}\b"
    "\b(inv|bank)${idx}[[:space:]]*=[^=]"
    "\b(inv|bank|wornItem)${idx}\.[a-z]+[[:space:]]*${write}"
    "(--|\+\+)[[:space:]]*(inv|bank|wornItem)\["
    "\beqItem\.[a-z]+[[:space:]]*${write}"
    "\bwornItem${idx}[[:space:]]*=[^=]"
    "(^|[^t][[:space:]]|[(,])(Item|BankEntry)[[:space:]]*&[[:space:]]*[A-Za-z_]+[[:space:]]*[=:][[:space:]]*(inv|bank|wornItem|eqItem)\b"
)

source "$here/scan.sh"
report_writes "written around content/possessions:" content/possessions.cpp \
    core audio content world render dialogue ui shell devmodes app
[ "$found" = 0 ] && echo "only content/possessions.cpp writes the bag, the gear and the bank"
exit "$found"
