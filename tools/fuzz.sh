#!/bin/sh
# usage: fuzz.sh PRESET short|SECONDS [TARGET...]
# Runs the fuzz targets, or all of them, for that long each; JOBS limits the processes. See docs/fuzzing.md.
set -eu
cd "$(dirname "$0")/.."

preset=$1 length=$2
shift 2
program=build/$preset/bin/plankway-fuzz

if [ $# -ne 1 ]; then
    # shellcheck disable=SC2046
    [ $# -gt 0 ] || set -- $("$program" --list)
    printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -n 1 tools/fuzz.sh "$preset" "$length"
    exit
fi

target=$1 work=build/$preset/fuzz/$1
rm -rf "$work/seeds"
"$program" --target="$target" --write-seeds="$work"
[ ! -d "tests/fuzz/cases/$target" ] || cp "tests/fuzz/cases/$target"/* "$work/seeds"

if [ "$length" = short ]; then
    # The same inputs every time: in a fixed order, and none derived from an address or a thread's timing.
    case $target in
        game-* | http | rewards | templates) runs=0 ;; # their coverage varies, so only seeds and cases
        rich-text | save-file | shapes) runs=150 ;;
        *) runs=1000 ;;
    esac
    set -- -seed=1 -runs=$runs -use_cmp=0 -use_memmem=0 -timeout=300 \
        -seed_inputs="$(printf '%s,' "$work"/seeds/*)"
else
    mkdir -p "$work/corpus"
    set -- -max_total_time="$length" -timeout=60 "$work/corpus" "$work/seeds"
fi

# Leaks are looked for once, at the end: after each input it would mean running many of them twice.
if "$program" --target="$target" -dict="$work/dictionary" -max_len=16384 -detect_leaks=0 \
    -artifact_prefix="$work/" "$@" >"$work/log" 2>&1; then
    echo "$target: $(grep -a DONE "$work/log")"
else
    tail -n 80 "$work/log"
    echo "$target: FOUND something, see $work/log"
    exit 1
fi
