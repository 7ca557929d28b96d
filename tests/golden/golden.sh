#!/bin/sh
# The golden hour: a new game left alone for an hour of game time, with a fixed
# seed and a fixed start time, in a fresh data folder. Its status lines and its
# final record (savetool show) must be the files beside this script, byte for
# byte: any change to the road of the cars, the economy or the timing shows here.
#
#   golden.sh SECONDGEAR SAVETOOL           compare a fresh run with the files
#   golden.sh SECONDGEAR SAVETOOL --update  write the files from a fresh run
#
# After a deliberate change: `make golden`, then look at the diff before committing.
set -eu
exe=$1
savetool=$2
mode=${3:-check}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/sg-golden.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# A known environment: the built-in password, English, dates in UTC.
env -u SECONDGEAR_SAVE_PASSWORD LC_ALL=C LANG=C TZ=UTC \
    "$exe" --headless --seconds 3600 --new-game --seed 1 --start-time 1798761600 --data-dir "$work/data" \
    >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; echo "golden.sh: the run failed" >&2; exit 1; }
if grep -q '^error' "$work/err"; then
    grep '^error' "$work/err" | sort | uniq -c >&2
    echo "golden.sh: the run logged errors" >&2
    exit 1
fi
# The data folder is the run's own; the rest must not move.
sed "s|$work/data|DATA|g" "$work/out" >"$work/status.txt"
"$savetool" show "$work/data/Kest-Ron" >"$work/record.json"

if [ "$mode" = "--update" ]; then
    cp "$work/status.txt" "$here/hour-status.txt"
    cp "$work/record.json" "$here/hour-record.json"
    echo "golden.sh: wrote $here/hour-status.txt and $here/hour-record.json"
    exit 0
fi
failed=0
diff -u "$here/hour-status.txt" "$work/status.txt" || failed=1
diff -u "$here/hour-record.json" "$work/record.json" || failed=1
if [ $failed -ne 0 ]; then
    echo "golden.sh: the golden hour changed; if that was meant, run 'make golden' and commit the files" >&2
    exit 1
fi
