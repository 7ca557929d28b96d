#!/bin/sh
# The golden hours, each with a fixed seed and a fixed start time, in a fresh
# data folder:
#   hour           a new game left alone for an hour of game time
#   scripted-hour  a new game played for an hour by the tap script scripted-hour.script
# A run's status lines and its final record (savetool show) must be the files
# beside this script (NAME-status.txt, NAME-record.json), byte for byte: any
# change to the road of the cars, the economy, the timing or what a tap
# reaches shows here.
#
#   golden.sh SECONDGEAR SAVETOOL [RUN...]           compare fresh runs with the files
#   golden.sh SECONDGEAR SAVETOOL --update [RUN...]  write the files from fresh runs
# Without a RUN, both.
#
# After a deliberate change: `make golden`, then look at the diff before committing.
set -eu
exe=$1
savetool=$2
shift 2
mode=check
if [ "${1:-}" = "--update" ]; then
    mode=--update
    shift
fi
runs=${*:-hour scripted-hour}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/sg-golden.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# A known environment: the built-in password, English, dates in UTC.
play() {
    env -u SECONDGEAR_SAVE_PASSWORD LC_ALL=C LANG=C TZ=UTC \
        "$exe" --headless --seconds 3600 --new-game --seed 1 --start-time 1798761600 --data-dir "$dir/data" "$@"
}

failed=0
for run in $runs; do
    case $run in
        hour|scripted-hour) ;;
        *) echo "golden.sh: no golden run \"$run\" (hour, scripted-hour)" >&2; exit 2 ;;
    esac
    dir=$work/$run
    mkdir -p "$dir"
    if [ "$run" = hour ]; then
        play >"$dir/out" 2>"$dir/err" || { cat "$dir/err" >&2; echo "golden.sh: the run $run failed" >&2; exit 1; }
    else
        play --script "$here/scripted-hour.script" >"$dir/out" 2>"$dir/err" ||
            { cat "$dir/err" >&2; echo "golden.sh: the run $run failed" >&2; exit 1; }
    fi
    if grep -q '^error' "$dir/err"; then
        grep '^error' "$dir/err" | sort | uniq -c >&2
        echo "golden.sh: the run $run logged errors" >&2
        exit 1
    fi
    # The data folder and this folder are the run's own; the rest must not move.
    sed -e "s|$dir/data|DATA|g" -e "s|$here/||g" "$dir/out" >"$dir/status.txt"
    "$savetool" show "$dir/data/Kest-Ron" >"$dir/record.json"

    if [ "$mode" = "--update" ]; then
        cp "$dir/status.txt" "$here/$run-status.txt"
        cp "$dir/record.json" "$here/$run-record.json"
        echo "golden.sh: wrote $here/$run-status.txt and $here/$run-record.json"
        continue
    fi
    diff -u "$here/$run-status.txt" "$dir/status.txt" || failed=1
    diff -u "$here/$run-record.json" "$dir/record.json" || failed=1
done
if [ $failed -ne 0 ]; then
    echo "golden.sh: a golden hour changed; if that was meant, run 'make golden' and commit the files" >&2
    exit 1
fi
