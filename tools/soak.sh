#!/bin/sh
# usage: soak.sh [FIRST_SEED]
# The long forms of the monkey and the fuzzing, under the sanitizers, and of the kills. See
# docs/testing.md. A finding in one part does not stop the others.
set -eu
cd "$(dirname "$0")/.."

seed=${1:-1}
actions=200000 kills=1000 seconds=300
shares=50 # each is one process, with a range of seeds of its own; many, so that the last ones end together
jobs=${JOBS:-$(nproc)}
failed=

# part NAME COMMAND...: runs it, and tells how long it took
part() {
    name=$1 start=$(date +%s)
    shift
    "$@" || failed="$failed $name"
    echo "$name: $(($(date +%s) - start)) s"
}

# soak PRESET OPTION TOTAL
soak() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target plankway-monkey
    seq "$seed" 1000 $((seed + 1000 * (shares - 1))) |
        xargs -P "$jobs" -n 1 "build/$1/bin/plankway-monkey" "$2" $(($3 / shares)) --seed
}

fuzz() {
    cmake --build --preset soak --target plankway-fuzz
    tools/fuzz.sh soak $seconds
}

tools/install.sh play test
part monkey soak soak --actions $actions
part kills soak release --kills $kills
part fuzzing fuzz
if [ -n "$failed" ]; then
    echo "Found something in:$failed."
    exit 1
fi
echo "Nothing found in $actions actions, $kills kills and $seconds seconds of each fuzz target."
