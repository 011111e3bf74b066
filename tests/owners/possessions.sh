#!/usr/bin/env bash
# The bag, the gear and the bank change only through content/possessions' operations: no game
# source outside content/possessions.cpp assigns to them, grows or shrinks them, changes an
# entry's fields or binds a writable reference to them. (Tests and benchmarks set them up
# directly; they are not scanned.)
# Usage: possessions.sh SOURCE_DIR
set -u
root=${1:?source folder}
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

found=0
for p in "${patterns[@]}"; do
    hits=$(grep -nE "$p" --include='*.cpp' --include='*.h' -r core audio content world render dialogue ui shell devmodes app |
           grep -v '^content/possessions\.cpp:')
    if [ -n "$hits" ]; then
        echo "written around content/possessions:"
        echo "$hits"
        found=1
    fi
done
[ "$found" = 0 ] && echo "only content/possessions.cpp writes the bag, the gear and the bank"
exit "$found"
