# scan.sh -- the search the owner checks share, sourced by them.
# report_writes MESSAGE OWNER FOLDER...: every line of the folders' C++ sources that matches one
# of the extended regular expressions in the array `patterns`, outside the file OWNER (a path
# from the source folder; "" for none), printed under MESSAGE. Sets found=1 when there is one.
found=0
report_writes() {
    local message=$1 owner=$2 p hits
    shift 2
    for p in "${patterns[@]}"; do
        hits=$(grep -nE "$p" --include='*.cpp' --include='*.h' -r "$@" | grep -v "^${owner//./\\.}:")
        if [ -n "$hits" ]; then
            echo "$message"
            echo "$hits"
            found=1
        fi
    done
}
